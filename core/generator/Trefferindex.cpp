#include "core/generator/Trefferindex.h"

#include "core/basis/Datum.h"
#include "core/draws/Ziehungsfenster.h"

#include <algorithm>
#include <mutex>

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

inline void volladdierer(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t& summe,
                         std::uint64_t& uebertrag) {
    const std::uint64_t ab = a ^ b;
    summe = ab ^ c;
    uebertrag = (a & b) | (c & ab);
}

} // namespace

Trefferindex::Trefferindex(Ziehungsliste liste) : m_liste(std::move(liste)) {
    const auto& alle = *m_liste;
    m_n = static_cast<int>(alle.size());
    m_worte = (m_n + 63) / 64;
    m_daten.reserve(alle.size());
    m_zahlen.assign(static_cast<std::size_t>(50) * m_worte, 0);
    m_zusatz.assign(static_cast<std::size_t>(50) * m_worte, 0);
    m_samstag.assign(m_worte, 0);
    m_mittwoch.assign(m_worte, 0);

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
        for (int n = 1; n <= 49; ++n)
            if ((menge >> n) & 1u) m_zahlen[static_cast<std::size_t>(n) * m_worte + w] |= bit;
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

bool Trefferindex::erreicht(const Kandidat& c, double nach, double bis,
                            const Ziehungsfenster& filter, int h, bool mitZusatzzahl) const {
    if (!m_sortiert) return erreichtEinzeln(*m_liste, c, nach, bis, filter, h, mitZusatzzahl);
    if (!filter.Samstag && !filter.Mittwoch) return false;

    const int von =
        static_cast<int>(std::upper_bound(m_daten.begin(), m_daten.end(), nach) - m_daten.begin());
    const int bis_ =
        static_cast<int>(std::upper_bound(m_daten.begin(), m_daten.end(), bis) - m_daten.begin());
    if (von >= bis_) return false;

    for (const int i : m_sonder) {
        if (i < von || i >= bis_) continue;
        const TZiehung& z = (*m_liste)[i];
        if (filter.wochentagZaehlt(Datum::wochentag(z.Datum)) && treffer(z, c, mitZusatzzahl) >= h)
            return true;
    }

    const bool alleTage = filter.Samstag && filter.Mittwoch;
    const std::uint64_t* r[6];
    const std::uint64_t* zz[6];
    for (int k = 0; k < 6; ++k) {
        const int zahl = (c[k] >= 1 && c[k] <= 49) ? c[k] : 0; // row 0 stays empty
        r[k] = zeile(m_zahlen, zahl);
        zz[k] = zeile(m_zusatz, zahl);
    }
    const int ersterWort = von / 64;
    const int letzterWort = (bis_ - 1) / 64;
    for (int w = ersterWort; w <= letzterWort; ++w) {
        std::uint64_t maske = ~0ull;
        if (w == ersterWort) maske &= ~0ull << (von % 64);
        if (w == letzterWort && bis_ % 64 != 0) maske &= (1ull << (bis_ % 64)) - 1;
        if (!alleTage)
            maske &= (filter.Samstag ? m_samstag[w] : 0) | (filter.Mittwoch ? m_mittwoch[w] : 0);
        if (!maske) continue;

        const std::uint64_t z =
            mitZusatzzahl ? (zz[0][w] | zz[1][w] | zz[2][w] | zz[3][w] | zz[4][w] | zz[5][w]) : 0;
        std::uint64_t sa, ca, sb, cb, s0, cc, s1, s2;
        volladdierer(r[0][w], r[1][w], r[2][w], sa, ca);
        volladdierer(r[3][w], r[4][w], r[5][w], sb, cb);
        volladdierer(sa, sb, z, s0, cc);
        volladdierer(ca, cb, cc, s1, s2);
        if (mindestens(h, s0, s1, s2) & maske) return true;
    }
    return false;
}
