#include "core/generator/Reihenregeln.h"

#include "core/generator/Optionsleser.h"
#include "core/stats/Zaehlhilfen.h"

Regelwerte Regelwerte::aus(const Optionen& optionen) {
    const Optionsleser o(optionen);
    Regelwerte w;
    w.maxGleich = o.upDown(3);
    w.minGleich = o.upDown(9);
    w.paarErzwingen = o.an(8);
    w.keineDreier = o.an(18);
    w.quersummeVon = o.upDown(1);
    w.quersummeBis = o.upDown(2);
    w.letzte = {{{o.an(4), o.upDown(4)}, {o.an(5), o.upDown(5)}, {o.an(23), o.upDown(11)}}};
    w.geradeAn = o.an(25);
    w.geradeMin = o.upDown(15);
    w.ungeradeAn = o.an(26);
    w.ungeradeMin = o.upDown(16);
    w.juengsteAn = o.an(28);
    w.juengsteTreffer = o.upDown(17);
    w.juengsteZiehungen = o.upDown(18);
    w.naheAn = o.an(34);
    w.naheTreffer = o.upDown(20);
    w.naheZiehungen = o.upDown(21);
    w.fensterAn = o.an(9);
    w.fensterTreffer = o.upDown(6);
    w.primAn = o.an(22);
    w.primMin = o.upDown(10);
    w.zusatzzahl = o.an(35);
    return w;
}

namespace Reihenregeln {

std::uint64_t reihenmenge(const Kandidat& reihe) {
    std::uint64_t m = 0;
    for (const int z : reihe) {
        if (z < 0 || z > 63) continue; // never one of a candidate's numbers
        if ((m >> z) & 1u) return Ungleich;
        m |= 1ull << z;
    }
    return m;
}

int primzahlen(const Kandidat& c) {
    int n = 0;
    for (const int z : c)
        n += Zaehlhilfen::istPrimzahl(z);
    return n;
}

int gerade(const Kandidat& c) {
    int n = 0;
    for (const int z : c)
        n += z % 2 == 0;
    return n;
}

int ungerade(const Kandidat& c) {
    return 6 - gerade(c);
}

bool dreierodervierer(const Kandidat& c, int h, int d, const Regelwerte& w, const Regelkontext& k) {
    // d drawings are taken as d/2 weeks, in days and fractions of a day.
    const double ende = k.fenster.Enddatum;
    const double beginn = ende - (d / 2.0) * 7.0;
    return !k.index->erreicht(c, beginn, ende, k.fenster, h, w.zusatzzahl);
}

bool Secheroderfuenfer(const Kandidat& c, const Regelwerte& w, const Regelkontext& k) {
    return !k.index->erreicht(c, k.fenster.Startdatum, k.fenster.Enddatum, k.fenster,
                              w.fensterTreffer, w.zusatzzahl);
}

namespace {

// Numbers of the candidate among the first n bytes of a drawing.
int gemeinsam(const Kandidat& c, const Ziehungsbytes& z, int n) {
    int t = 0;
    for (const int zahl : c) {
        for (int b = 0; b < n; ++b)
            if (z[b] == zahl) {
                ++t;
                break;
            }
    }
    return t;
}

} // namespace

int Reihenpruefung(const Kandidat& c, int quersumme, const Regelwerte& w, const Regelkontext& k) {
    for (const auto& reihe : k.fruehere) {
        int gleich = 0;
        for (const int a : c)
            for (const int b : reihe)
                gleich += a == b;
        if (gleich > w.maxGleich || gleich < w.minGleich) return 1;
    }
    if (w.paarErzwingen) {
        bool paar = false;
        for (int i = 0; i < 5; ++i)
            paar = paar || c[i + 1] - c[i] == 1;
        if (!paar) return 2;
    }
    if (w.keineDreier) {
        for (int i = 0; i < 4; ++i)
            if (c[i + 1] - c[i] == 1 && c[i + 2] - c[i + 1] == 1) return 3;
    }
    if (quersumme < w.quersummeVon || quersumme > w.quersummeBis) return 4;
    const int bytes = w.zusatzzahl ? 7 : 6;
    for (int d = 0; d < 3; ++d) {
        // A maximum of 0 has already taken the drawing's numbers out of the pool.
        const auto& l = w.letzte[d];
        if (l.an && l.max > 0 && gemeinsam(c, k.letzte[d], bytes) > l.max) return 5 + d;
    }
    if (w.geradeAn && gerade(c) < w.geradeMin) return 8;
    if (w.ungeradeAn && ungerade(c) < w.ungeradeMin) return 9;
    // The history rules and the prime rule only apply while rule 10 is switched on.
    if (!w.juengsteAn) return 0;
    if (!dreierodervierer(c, w.juengsteTreffer, w.juengsteZiehungen, w, k)) return 10;
    if (w.naheAn && !dreierodervierer(c, w.naheTreffer, w.naheZiehungen, w, k)) return 11;
    if (w.fensterAn && !Secheroderfuenfer(c, w, k)) return 12;
    if (w.primAn && primzahlen(c) < w.primMin) return 13;
    return 0;
}

namespace {

// The candidate's numbers as bits over 0..63 (its numbers are 1..49).
std::uint64_t menge(const Kandidat& c) {
    std::uint64_t m = 0;
    for (const int z : c)
        m |= 1ull << z;
    return m;
}

// How many bytes lie in the set: bytes outside 0..63 never do.
template <typename Folge> int inMenge(std::uint64_t m, const Folge& werte, int n) {
    int t = 0;
    for (int i = 0; i < n; ++i) {
        const int b = werte[i];
        t += b >= 0 && b < 64 && ((m >> b) & 1u);
    }
    return t;
}

} // namespace

// Compiled for the popcount instruction as well, which counts the primes and the even
// numbers of the row's bitset at once.
__attribute__((target_clones("popcnt", "default"))) bool
besteht(const Kandidat& c, int quersumme, const Regelwerte& w, const Regelkontext& k) {
    if (quersumme < w.quersummeVon || quersumme > w.quersummeBis) return false;
    // A number outside 0..63 (a negative one too) sets a bit above the sixth.
    unsigned bits = 0;
    for (const int z : c)
        bits |= static_cast<unsigned>(z);
    if (bits > 63) return Reihenpruefung(c, quersumme, w, k) == 0;
    const std::uint64_t m = menge(c);
    int primzahlen = 0, gerade = 0;
    if (__builtin_popcountll(m) == 6) {
        constexpr std::uint64_t Geraden = 0x5555555555555555ull; // bits 0, 2, 4, ...
        primzahlen = __builtin_popcountll(m & Zaehlhilfen::Primzahlen);
        gerade = __builtin_popcountll(m & Geraden);
    } else {
        for (const int z : c) {
            primzahlen += (Zaehlhilfen::Primzahlen >> z) & 1u;
            gerade += (z & 1) == 0;
        }
    }
    if (w.juengsteAn && w.primAn && primzahlen < w.primMin) return false;
    if (w.geradeAn && gerade < w.geradeMin) return false;
    if (w.ungeradeAn && 6 - gerade < w.ungeradeMin) return false;
    // Neighbours: bit i of m & (m >> 1) says that i and i + 1 are both in the row.
    const std::uint64_t paare = m & (m >> 1);
    if (w.paarErzwingen && !paare) return false;
    if (w.keineDreier && (paare & (paare >> 1))) return false;
    const bool mitMengen = k.fruehereMengen.size() == k.fruehere.size();
    for (std::size_t r = 0; r < k.fruehere.size(); ++r) {
        // The candidate's numbers are distinct: each field of the earlier row that
        // holds one of them is one shared number.
        const std::uint64_t menge = mitMengen ? k.fruehereMengen[r] : Ungleich;
        const int gleich =
            menge != Ungleich ? __builtin_popcountll(m & menge) : inMenge(m, k.fruehere[r], 6);
        if (gleich > w.maxGleich || gleich < w.minGleich) return false;
    }
    const int bytes = w.zusatzzahl ? 7 : 6;
    for (int d = 0; d < 3; ++d) {
        const auto& l = w.letzte[d];
        if (!l.an || l.max <= 0) continue;
        // Each number of the candidate counts once, however often the drawing holds it.
        std::uint64_t gezogen = 0;
        for (int b = 0; b < bytes; ++b)
            if (k.letzte[d][b] >= 0 && k.letzte[d][b] < 64) gezogen |= 1ull << k.letzte[d][b];
        int gleich = 0;
        for (const int z : c)
            gleich += (gezogen >> z) & 1u;
        if (gleich > l.max) return false;
    }
    if (!w.juengsteAn) return true;
    if (!dreierodervierer(c, w.juengsteTreffer, w.juengsteZiehungen, w, k)) return false;
    if (w.naheAn && !dreierodervierer(c, w.naheTreffer, w.naheZiehungen, w, k)) return false;
    return !w.fensterAn || Secheroderfuenfer(c, w, k);
}

Uebereinstimmungskopplung koppeln39(int position3, int position9) {
    const auto* d3 = upDownDef(3);
    const auto* d9 = upDownDef(9);
    return {{position9, d3->max}, {d9->min, position3}};
}

Paritaetskopplung koppeln1516(int position15, int position16) {
    const auto* d15 = upDownDef(15);
    const auto* d16 = upDownDef(16);
    return {{d15->min, 6 - position16}, {d16->min, 6 - position15}};
}

} // namespace Reihenregeln
