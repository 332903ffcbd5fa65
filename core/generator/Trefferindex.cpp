#include "core/generator/Trefferindex.h"

#include "core/basis/Datum.h"
#include "core/draws/Ziehungsfenster.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <mutex>

// The helpers below that pass four words by value are always inlined into the scan,
// so no call passes them and the vector ABI note does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace {

bool imKandidat(int zahl, const Kandidat& c) {
    for (const int k : c)
        if (k == zahl) return true;
    return false;
}

// Drawings of a word whose hit count (s0 + 2 s1 + 4 s2) reaches h.
inline std::uint64_t mindestens(int h, std::uint64_t s0, std::uint64_t s1, std::uint64_t s2) {
    switch (h) {
    case 1:
        return s0 | s1 | s2;
    case 2:
        return s1 | s2;
    case 3:
        return s2 | (s1 & s0);
    case 4:
        return s2;
    case 5:
        return s2 & (s1 | s0);
    case 6:
        return s2 & s1;
    case 7:
        return s2 & s1 & s0;
    default:
        return h <= 0 ? ~0ull : 0;
    }
}

// For one word or, with the vector type below, four words at once. Always inlined:
// an out-of-line copy would be shared by the AVX2 and the plain form of the scan,
// which pass four words in different registers.
template <typename T>
[[gnu::always_inline]] inline void volladdierer(T a, T b, T c, T& summe, T& uebertrag) {
    const T ab = a ^ b;
    summe = ab ^ c;
    uebertrag = (a & b) | (c & ab);
}

// The drawings of word w that reach h hits, before the weekday and window masks.
inline std::uint64_t wortTreffer(const Trefferindex::Scan& s, int w, int h) {
    const auto& r = s.zahl;
    const auto& zz = s.zusatz;
    const std::uint64_t z = zz[0][w] | zz[1][w] | zz[2][w] | zz[3][w] | zz[4][w] | zz[5][w];
    std::uint64_t sa, ca, sb, cb, s0, cc, s1, s2;
    volladdierer(r[0][w], r[1][w], r[2][w], sa, ca);
    volladdierer(r[3][w], r[4][w], r[5][w], sb, cb);
    volladdierer(sa, sb, z, s0, cc);
    volladdierer(ca, cb, cc, s1, s2);
    return mindestens(h, s0, s1, s2);
}

using Vier = std::uint64_t __attribute__((vector_size(32)));

[[gnu::always_inline]] inline Vier laden(const std::uint64_t* p) {
    Vier v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <int H> [[gnu::always_inline]] inline Vier mindestensVier(Vier s0, Vier s1, Vier s2) {
    if constexpr (H == 1) return s0 | s1 | s2;
    if constexpr (H == 2) return s1 | s2;
    if constexpr (H == 3) return s2 | (s1 & s0);
    if constexpr (H == 4) return s2;
    if constexpr (H == 5) return s2 & (s1 | s0);
    if constexpr (H == 6) return s2 & s1;
    if constexpr (H == 7) return s2 & s1 & s0;
    return s0 ^ s0;
}

// The whole words [a, b) of a window, four at a time.
template <int H>
[[gnu::always_inline]] inline bool innenVier(const Trefferindex::Scan& s, int a, int b) {
    int w = a;
    for (; w + 4 <= b; w += 4) {
        const Vier z = laden(s.zusatz[0] + w) | laden(s.zusatz[1] + w) | laden(s.zusatz[2] + w) |
                       laden(s.zusatz[3] + w) | laden(s.zusatz[4] + w) | laden(s.zusatz[5] + w);
        Vier sa, ca, sb, cb, s0, cc, s1, s2;
        volladdierer(laden(s.zahl[0] + w), laden(s.zahl[1] + w), laden(s.zahl[2] + w), sa, ca);
        volladdierer(laden(s.zahl[3] + w), laden(s.zahl[4] + w), laden(s.zahl[5] + w), sb, cb);
        volladdierer(sa, sb, z, s0, cc);
        volladdierer(ca, cb, cc, s1, s2);
        const Vier m = mindestensVier<H>(s0, s1, s2) & laden(s.tage + w);
        if (m[0] | m[1] | m[2] | m[3]) return true;
    }
    for (; w < b; ++w)
        if (wortTreffer(s, w, H) & s.tage[w]) return true;
    return false;
}

// Compiled for AVX2 as well, which takes the four words in one register; the
// default form works on two halves.
__attribute__((target_clones("avx2", "default"))) bool innen(const Trefferindex::Scan& s, int a,
                                                             int b, int h) {
    switch (h) {
    case 1:
        return innenVier<1>(s, a, b);
    case 2:
        return innenVier<2>(s, a, b);
    case 3:
        return innenVier<3>(s, a, b);
    case 4:
        return innenVier<4>(s, a, b);
    case 5:
        return innenVier<5>(s, a, b);
    case 6:
        return innenVier<6>(s, a, b);
    case 7:
        return innenVier<7>(s, a, b);
    default:
        if (h > 7) return false;
        for (int w = a; w < b; ++w)
            if (s.tage[w]) return true;
        return false;
    }
}

} // namespace

Trefferindex::Trefferindex(Ziehungsliste liste) : m_liste(std::move(liste)) {
    static std::atomic<std::uint64_t> zaehler{0};
    m_kennung = ++zaehler;
    const auto& alle = *m_liste;
    m_n = static_cast<int>(alle.size());
    m_worte = (m_n + 63) / 64;
    m_daten.reserve(alle.size());
    m_zahlen.assign(static_cast<std::size_t>(50) * m_worte, 0);
    m_zusatz.assign(static_cast<std::size_t>(50) * m_worte, 0);
    m_samstag.assign(m_worte, 0);
    m_mittwoch.assign(m_worte, 0);
    m_jede.assign(m_worte, ~0ull);

    for (int i = 0; i < m_n; ++i) {
        const TZiehung& z = alle[i];
        if (i > 0 && z.Datum < m_daten.back()) m_sortiert = false;
        m_daten.push_back(z.Datum);
        const std::size_t w = i / 64;
        const std::uint64_t bit = 1ull << (i % 64);
        const int tag = Datum::wochentag(z.Datum);
        if (Ziehungsfenster::samstags(tag)) m_samstag[w] |= bit;
        if (tag == Wochentag::Mittwoch) m_mittwoch[w] |= bit;

        std::uint64_t menge = 0;
        bool doppelt = false;
        for (const auto zahl : z.Zahlen) {
            if (zahl < 1 || zahl > 49) continue;
            doppelt = doppelt || ((menge >> zahl) & 1u);
            menge |= 1ull << zahl;
        }
        const bool alt = z.Datum < Datum::Regelwechsel;
        const int zz = z.Zusatzzahl;
        const bool mitZusatz = alt && zz >= 1 && zz <= 49;
        if (doppelt || (mitZusatz && ((menge >> zz) & 1u))) {
            m_sonder.push_back(i);
            continue;
        }
        for (std::uint64_t rest = menge; rest; rest &= rest - 1)
            m_zahlen[static_cast<std::size_t>(std::countr_zero(rest)) * m_worte + w] |= bit;
        if (mitZusatz) m_zusatz[static_cast<std::size_t>(zz) * m_worte + w] |= bit;
    }
}

std::shared_ptr<const Trefferindex> Trefferindex::fuer(const Ziehungsliste& liste) {
    static std::mutex sperre;
    static std::shared_ptr<const Trefferindex> zuletzt;
    std::lock_guard<std::mutex> halten(sperre);
    if (!zuletzt || zuletzt->liste() != liste)
        zuletzt = std::make_shared<const Trefferindex>(liste);
    return zuletzt;
}

int Trefferindex::treffer(const TZiehung& z, const Kandidat& c, bool mitZusatzzahl) {
    // As the row check counts: every drawn number the row holds, a repeated one twice.
    int t = 0;
    for (const auto zahl : z.Zahlen)
        t += imKandidat(zahl, c);
    if (mitZusatzzahl && z.Datum < Datum::Regelwechsel && imKandidat(z.Zusatzzahl, c)) ++t;
    return t;
}

bool Trefferindex::erreichtEinzeln(std::span<const TZiehung> alle, const Kandidat& c, double nach,
                                   double bis, const Ziehungsfenster& filter, int h,
                                   bool mitZusatzzahl) {
    for (const auto& z : alle) {
        if (z.Datum <= nach || z.Datum > bis) continue;
        if (!filter.wochentagZaehlt(Datum::wochentag(z.Datum))) continue;
        if (treffer(z, c, mitZusatzzahl) >= h) return true;
    }
    return false;
}

bool Trefferindex::bereich(double nach, double bis, int& von, int& bis_) const {
    // A run asks for the same three windows tens of thousands of times: the last few
    // of this thread are kept with their positions.
    struct Fenster {
        std::uint64_t kennung = 0;
        double nach = 0, bis = 0;
        int von = 0, bis_ = 0;
    };
    thread_local std::array<Fenster, 4> zuletzt{};
    thread_local int naechstes = 0;
    for (const auto& f : zuletzt)
        if (f.kennung == m_kennung && f.nach == nach && f.bis == bis) {
            von = f.von;
            bis_ = f.bis_;
            return von < bis_;
        }
    von =
        static_cast<int>(std::upper_bound(m_daten.begin(), m_daten.end(), nach) - m_daten.begin());
    bis_ =
        static_cast<int>(std::upper_bound(m_daten.begin(), m_daten.end(), bis) - m_daten.begin());
    zuletzt[naechstes] = {m_kennung, nach, bis, von, bis_};
    naechstes = (naechstes + 1) % static_cast<int>(zuletzt.size());
    return von < bis_;
}

bool Trefferindex::sonderErreicht(const Kandidat& c, int von, int bis,
                                  const Ziehungsfenster& filter, int h, bool mitZusatzzahl) const {
    for (const int i : m_sonder) {
        if (i < von || i >= bis) continue;
        const TZiehung& z = (*m_liste)[i];
        if (filter.wochentagZaehlt(Datum::wochentag(z.Datum)) && treffer(z, c, mitZusatzzahl) >= h)
            return true;
    }
    return false;
}

const std::uint64_t* Trefferindex::tage(const Ziehungsfenster& filter) const {
    return filter.Samstag && filter.Mittwoch ? m_jede.data()
           : filter.Samstag                  ? m_samstag.data()
                                             : m_mittwoch.data();
}

Trefferindex::Scan Trefferindex::scan(const Kandidat& c, int von, int bis,
                                      const Ziehungsfenster& filter, bool mitZusatzzahl) const {
    Scan s;
    s.von = von;
    s.bis = bis;
    for (int k = 0; k < 6; ++k) {
        const int zahl = (c[k] >= 1 && c[k] <= 49) ? c[k] : 0; // row 0 stays empty
        s.zahl[k] = zeile(m_zahlen, zahl);
        // Row 0 of the Zusatzzahl stays empty too: without it, it adds nothing.
        s.zusatz[k] = zeile(m_zusatz, mitZusatzzahl ? zahl : 0);
    }
    s.tage = tage(filter);
    return s;
}

std::optional<Trefferindex::Scan>
Trefferindex::vorbereiten(const Kandidat& c, double nach, double bis, const Ziehungsfenster& filter,
                          int h, bool mitZusatzzahl, bool& entschieden) const {
    entschieden = false;
    if (!filter.Samstag && !filter.Mittwoch) return std::nullopt;
    int von = 0, bis_ = 0;
    if (!bereich(nach, bis, von, bis_)) return std::nullopt;
    if (sonderErreicht(c, von, bis_, filter, h, mitZusatzzahl)) {
        entschieden = true;
        return std::nullopt;
    }
    return scan(c, von, bis_, filter, mitZusatzzahl);
}

namespace {

// The first and the last word of a window hold drawings outside it.
std::uint64_t randmaske(const Trefferindex::Scan& s, int w) {
    std::uint64_t maske = ~0ull;
    if (w == s.von / 64) maske &= ~0ull << (s.von % 64);
    if (w == (s.bis - 1) / 64 && s.bis % 64 != 0) maske &= (1ull << (s.bis % 64)) - 1;
    return maske;
}

} // namespace

bool Trefferindex::erreichtWortweise(const Kandidat& c, double nach, double bis,
                                     const Ziehungsfenster& filter, int h,
                                     bool mitZusatzzahl) const {
    if (!m_sortiert) return erreichtEinzeln(*m_liste, c, nach, bis, filter, h, mitZusatzzahl);
    bool entschieden = false;
    const auto s = vorbereiten(c, nach, bis, filter, h, mitZusatzzahl, entschieden);
    if (!s) return entschieden;
    for (int w = s->von / 64; w <= (s->bis - 1) / 64; ++w)
        if (wortTreffer(*s, w, h) & s->tage[w] & randmaske(*s, w)) return true;
    return false;
}

namespace {

// Binomial coefficients C(n, k) for n = 0..49, k = 0..7.
struct Binome {
    std::array<std::array<std::uint32_t, 8>, 50> c{};
    Binome() {
        for (int n = 0; n < 50; ++n) {
            c[n][0] = 1;
            for (int k = 1; k < 8; ++k)
                c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
        }
    }
};

const Binome& binome() {
    static const Binome b;
    return b;
}

// The rank of the subset of m ascending numbers 1..49 that auswahl picks (bit j: the
// j-th number): the subsets of h numbers counted in colexicographic order.
inline std::uint32_t rang(const int* zahlen, int m, unsigned auswahl) {
    const auto& b = binome().c;
    std::uint32_t r = 0;
    int stelle = 1;
    for (int j = 0; j < m; ++j)
        if ((auswahl >> j) & 1u) r += b[zahlen[j] - 1][stelle++];
    return r;
}

// The selections of h out of m places, m = 6 or 7.
const std::vector<unsigned>& auswahlen(int m, int h) {
    static const auto alle = [] {
        std::array<std::array<std::vector<unsigned>, 8>, 8> a;
        for (int mm = 0; mm <= 7; ++mm)
            for (unsigned w = 0; w < (1u << mm); ++w)
                a[mm][std::popcount(w)].push_back(w);
        return a;
    }();
    return alle[m][h];
}

// The subsets of h out of six places, each as its places in ascending order.
const std::vector<std::array<std::uint8_t, 6>>& platzfolgen(int h) {
    static const auto alle = [] {
        std::array<std::vector<std::array<std::uint8_t, 6>>, 7> a;
        for (int hh = 0; hh <= 6; ++hh)
            for (const unsigned w : auswahlen(6, hh)) {
                std::array<std::uint8_t, 6> f{};
                int p = 0;
                for (int j = 0; j < 6; ++j)
                    if ((w >> j) & 1u) f[p++] = static_cast<std::uint8_t>(j);
                a[hh].push_back(f);
            }
        return a;
    }();
    return alle[h];
}

// Below this many words of 64 drawings a window is scanned: the scan of a few words
// is quicker than the lookups of a candidate's subsets.
constexpr int NachschlagenAb = 8;
// Large-window requests of one (h, Zusatzzahl) before its table is built: about as
// many as it takes for the lookups to save what building the table costs (0.4 ms
// against some 70 ns a request), so a single run rarely builds it, a replay early on.
constexpr int AnfragenVorDemBau = 6000;

// Sorts the pairs (rank << 32 | position) by rank, 12 bits of it a pass, each pass
// stable: the positions of a rank stay in the order they were pushed, which is the
// drawings' order, so the result equals sorting the whole pairs.
void nachRangSortieren(std::vector<std::uint64_t>& paare, std::uint32_t raenge) {
    constexpr int Breite = 12;
    constexpr std::uint64_t Maske = (1u << Breite) - 1;
    std::vector<std::uint64_t> hilf(paare.size());
    for (int schritt = 32; schritt < 32 + static_cast<int>(std::bit_width(raenge));
         schritt += Breite) {
        std::array<std::uint32_t, (1u << Breite) + 1> anfang{};
        for (const std::uint64_t p : paare)
            ++anfang[((p >> schritt) & Maske) + 1];
        for (std::size_t i = 1; i < anfang.size(); ++i)
            anfang[i] += anfang[i - 1];
        for (const std::uint64_t p : paare)
            hilf[anfang[(p >> schritt) & Maske]++] = p;
        paare.swap(hilf);
    }
}

} // namespace

Trefferindex::Teilmengen Trefferindex::bauen(int h, bool mitZusatzzahl) const {
    const auto& alle = *m_liste;
    std::vector<std::uint64_t> paare; // rank << 32 | position, in the order of the drawings
    paare.reserve(static_cast<std::size_t>(m_n) * auswahlen(mitZusatzzahl ? 7 : 6, h).size());
    std::size_t sonder = 0;
    for (int i = 0; i < m_n; ++i) {
        // The repeating drawings are counted one by one before every lookup.
        if (sonder < m_sonder.size() && m_sonder[sonder] == i) {
            ++sonder;
            continue;
        }
        const TZiehung& z = alle[i];
        std::uint64_t menge = 0;
        for (const auto zahl : z.Zahlen)
            if (zahl >= 1 && zahl <= 49) menge |= 1ull << zahl;
        if (mitZusatzzahl && z.Datum < Datum::Regelwechsel && z.Zusatzzahl >= 1 &&
            z.Zusatzzahl <= 49)
            menge |= 1ull << z.Zusatzzahl;
        int zahlen[7];
        int m = 0;
        for (std::uint64_t rest = menge; rest; rest &= rest - 1)
            zahlen[m++] = std::countr_zero(rest);
        if (m < h) continue;
        for (const unsigned w : auswahlen(m, h))
            paare.push_back(static_cast<std::uint64_t>(rang(zahlen, m, w)) << 32 |
                            static_cast<std::uint32_t>(i));
    }
    nachRangSortieren(paare, binome().c[49][h]);

    Teilmengen t;
    const std::uint32_t raenge = binome().c[49][h];
    t.bits.assign((raenge + 63) / 64, 0);
    t.positionen.reserve(paare.size());
    std::uint64_t letzter = ~0ull;
    for (const std::uint64_t p : paare) {
        const std::uint64_t r = p >> 32;
        if (r != letzter) {
            t.bits[r / 64] |= 1ull << (r % 64);
            t.anfang.push_back(static_cast<std::uint32_t>(t.positionen.size()));
            letzter = r;
        }
        t.positionen.push_back(static_cast<std::uint32_t>(p));
    }
    t.anfang.push_back(static_cast<std::uint32_t>(t.positionen.size()));
    t.vorher.resize(t.bits.size());
    std::uint32_t gezaehlt = 0;
    for (std::size_t w = 0; w < t.bits.size(); ++w) {
        t.vorher[w] = gezaehlt;
        gezaehlt += static_cast<std::uint32_t>(std::popcount(t.bits[w]));
    }
    return t;
}

const Trefferindex::Teilmengen* Trefferindex::tabelle(int h, bool mitZusatzzahl,
                                                      bool warten) const {
    const int nr = (h - 1) * 2 + (mitZusatzzahl ? 1 : 0);
    if (const auto* t = m_tabellen[nr].load(std::memory_order_acquire)) return t;
    if (!warten && m_anfragen[nr].fetch_add(1, std::memory_order_relaxed) < AnfragenVorDemBau)
        return nullptr;
    // One thread builds; the others go on scanning meanwhile instead of waiting.
    std::unique_lock<std::mutex> bau(m_bau, std::defer_lock);
    if (warten)
        bau.lock();
    else if (!bau.try_lock())
        return nullptr;
    if (const auto* t = m_tabellen[nr].load(std::memory_order_acquire)) return t;
    m_tabellenbesitz[nr] = std::make_unique<const Teilmengen>(bauen(h, mitZusatzzahl));
    m_tabellen[nr].store(m_tabellenbesitz[nr].get(), std::memory_order_release);
    return m_tabellenbesitz[nr].get();
}

// With the popcnt instruction where the machine has it: the count of the set bits
// before a subset's bit is a library call on plain x86-64.
__attribute__((target_clones("popcnt", "default"))) int
Trefferindex::nachschlagen(const Teilmengen& t, const Kandidat& c, int von, int bis,
                           const std::uint64_t* tage, int h) const {
    // Six different numbers 1..49, ascending (the generator's candidates are; others
    // are sorted here).
    int zahlen[6];
    for (int k = 0; k < 6; ++k)
        zahlen[k] = c[k];
    bool aufsteigend = true;
    for (int k = 1; k < 6; ++k)
        aufsteigend = aufsteigend && zahlen[k - 1] < zahlen[k];
    if (!aufsteigend) {
        std::sort(zahlen, zahlen + 6);
        for (int k = 1; k < 6; ++k)
            if (zahlen[k - 1] == zahlen[k]) return -1;
    }
    if (zahlen[0] < 1 || zahlen[5] > 49) return -1;

    // The rank of a subset adds one binomial per member, by the member's place in the
    // subset: the binomials of each number at each place first, then each subset's
    // sum without a branch on which numbers it takes.
    const auto& b = binome().c;
    std::uint32_t glied[6][7];
    for (int k = 0; k < 6; ++k)
        for (int p = 1; p <= h; ++p)
            glied[k][p] = b[zahlen[k] - 1][p];
    const auto& plaetze = platzfolgen(h);
    const bool alle = tage == m_jede.data();
    for (const auto& folge : plaetze) {
        std::uint32_t r = 0;
        for (int p = 0; p < h; ++p)
            r += glied[folge[p]][p + 1];
        const std::uint64_t wort = t.bits[r / 64];
        const std::uint64_t bit = 1ull << (r % 64);
        if (!(wort & bit)) continue;
        const std::uint32_t schluessel =
            t.vorher[r / 64] + static_cast<std::uint32_t>(std::popcount(wort & (bit - 1)));
        const std::uint32_t* ende = t.positionen.data() + t.anfang[schluessel + 1];
        const std::uint32_t* p = std::lower_bound(t.positionen.data() + t.anfang[schluessel], ende,
                                                  static_cast<std::uint32_t>(von));
        for (; p != ende && *p < static_cast<std::uint32_t>(bis); ++p)
            if (alle || ((tage[*p / 64] >> (*p % 64)) & 1u)) return 1;
    }
    return 0;
}

bool Trefferindex::gescannt(const Kandidat& c, int von, int bis, const Ziehungsfenster& filter,
                            int h, bool mitZusatzzahl) const {
    const Scan s = scan(c, von, bis, filter, mitZusatzzahl);
    const int erster = von / 64, letzter = (bis - 1) / 64;
    for (const int w : {erster, letzter})
        if (wortTreffer(s, w, h) & s.tage[w] & randmaske(s, w)) return true;
    return letzter - erster > 1 && innen(s, erster + 1, letzter, h);
}

bool Trefferindex::beantworten(const Kandidat& c, double nach, double bis,
                               const Ziehungsfenster& filter, int h, bool mitZusatzzahl,
                               Weg weg) const {
    if (!m_sortiert) return erreichtEinzeln(*m_liste, c, nach, bis, filter, h, mitZusatzzahl);
    if (!filter.Samstag && !filter.Mittwoch) return false;
    int von = 0, bis_ = 0;
    if (!bereich(nach, bis, von, bis_)) return false;
    if (!m_sonder.empty() && sonderErreicht(c, von, bis_, filter, h, mitZusatzzahl)) return true;
    const int erster = von / 64, letzter = (bis_ - 1) / 64;
    // A large window: the answer from the table of the candidate's subsets, whose cost
    // does not grow with the window. Few hits (3..6) keep the subsets rare.
    const bool nachschlagen_ =
        weg == Weg::Nachschlagen
            ? h >= 1 && h <= 6
            : weg == Weg::Waehlen && letzter - erster >= NachschlagenAb && h >= 3 && h <= 6;
    if (nachschlagen_)
        if (const auto* t = tabelle(h, mitZusatzzahl, weg == Weg::Nachschlagen)) {
            const int r = nachschlagen(*t, c, von, bis_, tage(filter), h);
            if (r >= 0) return r == 1;
        }
    return gescannt(c, von, bis_, filter, h, mitZusatzzahl);
}

bool Trefferindex::erreicht(const Kandidat& c, double nach, double bis,
                            const Ziehungsfenster& filter, int h, bool mitZusatzzahl) const {
    return beantworten(c, nach, bis, filter, h, mitZusatzzahl, Weg::Waehlen);
}

bool Trefferindex::erreichtImScan(const Kandidat& c, double nach, double bis,
                                  const Ziehungsfenster& filter, int h, bool mitZusatzzahl) const {
    return beantworten(c, nach, bis, filter, h, mitZusatzzahl, Weg::Scan);
}

bool Trefferindex::erreichtNachgeschlagen(const Kandidat& c, double nach, double bis,
                                          const Ziehungsfenster& filter, int h,
                                          bool mitZusatzzahl) const {
    return beantworten(c, nach, bis, filter, h, mitZusatzzahl, Weg::Nachschlagen);
}
