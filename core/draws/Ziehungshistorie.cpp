#include "core/draws/Ziehungshistorie.h"

#include "core/basis/Datum.h"
#include "core/draws/Navigation.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

namespace {

// The fifteen primes up to 49 as a bit mask over 0..63.
constexpr std::uint64_t Primzahlen = (1ull << 2) | (1ull << 3) | (1ull << 5) | (1ull << 7) |
                                     (1ull << 11) | (1ull << 13) | (1ull << 17) | (1ull << 19) |
                                     (1ull << 23) | (1ull << 29) | (1ull << 31) | (1ull << 37) |
                                     (1ull << 41) | (1ull << 43) | (1ull << 47);

} // namespace

Ziehungshistorie::Ziehungshistorie(std::span<const TZiehung> alle, bool stuetzstellen)
    : m_alle(alle) {
    static std::atomic<std::uint64_t> zaehler{0};
    m_kennung = ++zaehler;
    const std::size_t n = alle.size();
    m_daten.resize(n);
    m_tage.resize(n);
    m_gruppe.resize(n);
    m_menge.resize(n);
    m_quersumme.resize(n);
    m_primzahlen.resize(n);
    m_ungerade.resize(n);
    m_ohne.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const TZiehung& z = alle[i];
        m_daten[i] = z.Datum;
        // A date that is no number compares false with everything: no binary search.
        if (!(i == 0 ? z.Datum == z.Datum : z.Datum >= m_daten[i - 1])) m_sortiert = false;
        const int tag = Datum::wochentag(z.Datum);
        m_tage[i] = static_cast<std::uint8_t>(tag);
        m_gruppe[i] = Ziehungsfenster::samstags(tag) ? Samstags
                      : tag == Wochentag::Mittwoch   ? Mittwochs
                                                     : Sonstige;
        std::uint64_t menge = 0;
        int summe = 0, primzahlen = 0, ungerade = 0;
        for (const auto zahl : z.Zahlen) {
            if (zahl >= 1 && zahl <= 49) menge |= 1ull << zahl;
            summe += zahl;
            primzahlen += zahl < 64 && ((Primzahlen >> zahl) & 1u);
            ungerade += zahl & 1;
        }
        m_menge[i] = menge;
        m_quersumme[i] = static_cast<std::uint16_t>(summe);
        m_primzahlen[i] = static_cast<std::uint8_t>(primzahlen);
        m_ungerade[i] = static_cast<std::uint8_t>(ungerade);
        auto leer = [](const auto& ziffern) {
            return std::all_of(ziffern.begin(), ziffern.end(),
                               [](std::uint8_t c) { return c == 0; });
        };
        m_ohne[i] = static_cast<std::uint8_t>((leer(z.Super6) ? 1 : 0) | (leer(z.Spiel77) ? 2 : 0));
    }
    if (!stuetzstellen || !m_sortiert) return;
    m_stuetzen.resize(n / Schritt + 1);
    std::array<Zaehlung, 3> laufend{};
    for (std::size_t i = 0; i < n; ++i) {
        if (i % Schritt == 0) m_stuetzen[i / Schritt] = laufend;
        hinzu(laufend[0], static_cast<int>(i));
        if (m_gruppe[i] != Sonstige)
            hinzu(laufend[m_gruppe[i] == Samstags ? 1 : 2], static_cast<int>(i));
    }
    if (n % Schritt == 0) m_stuetzen[n / Schritt] = laufend;
}

std::shared_ptr<const Ziehungshistorie> Ziehungshistorie::fuer(const Ziehungsliste& liste) {
    static std::mutex sperre;
    static std::shared_ptr<Ziehungshistorie> zuletzt;
    std::lock_guard<std::mutex> halten(sperre);
    if (!zuletzt || zuletzt->m_liste != liste) {
        auto neu = std::make_shared<Ziehungshistorie>(
            liste ? std::span<const TZiehung>(*liste) : std::span<const TZiehung>(), true);
        neu->m_liste = liste;
        zuletzt = std::move(neu);
    }
    return zuletzt;
}

Ziehungshistorie::Bereich Ziehungshistorie::bereich(double start, double ende,
                                                    Startgrenze grenze) const {
    if (!m_sortiert) return {0, anzahl()};
    const auto anfang = m_daten.begin();
    const auto von = grenze == Startgrenze::Einschliesslich
                         ? std::lower_bound(anfang, m_daten.end(), start)
                         : std::upper_bound(anfang, m_daten.end(), start);
    const auto bis = std::upper_bound(von, m_daten.end(), ende);
    return {static_cast<int>(von - anfang), static_cast<int>(bis - anfang)};
}

std::optional<int> Ziehungshistorie::zielIndex(double datum) const {
    if (!m_sortiert) return Navigation::zielIndex(m_alle, datum);
    if (m_daten.empty()) return std::nullopt;
    const double ziel = std::round(datum);
    if (std::isnan(ziel)) return anzahl() - 1; // no date is on or after it
    const auto i = std::lower_bound(m_daten.begin(), m_daten.end(), ziel);
    return i == m_daten.end() ? anzahl() - 1 : static_cast<int>(i - m_daten.begin());
}

void Ziehungshistorie::hinzu(Zaehlung& z, int i) const {
    const TZiehung& d = m_alle[i];
    ++z.ziehungen;
    for (const auto zahl : d.Zahlen) {
        z.summe += zahl;
        if (zahl >= 1 && zahl <= 49) ++z.zahl[zahl];
    }
    if (d.Zusatzzahl >= 1 && d.Zusatzzahl <= 49) ++z.zahl[d.Zusatzzahl];
    const std::uint64_t m = m_menge[i];
    std::uint64_t starts = m & (m >> 1);
    for (int l = 0; l < 3; ++l) {
        // Bit k stays set while k .. k + l + 1 are all drawn; no run starts above 48.
        for (std::uint64_t s = starts; s; s &= s - 1) {
            const int k = __builtin_ctzll(s);
            ++z.folgen[l][k];
        }
        starts &= m >> (l + 2);
    }
}

void Ziehungshistorie::addieren(Zaehlung& z, const Zaehlung& plus, int vorzeichen) {
    z.ziehungen += vorzeichen * plus.ziehungen;
    z.summe += vorzeichen * plus.summe;
    for (int k = 0; k < 50; ++k)
        z.zahl[k] += vorzeichen * plus.zahl[k];
    for (int l = 0; l < 3; ++l)
        for (int k = 0; k < 49; ++k)
            z.folgen[l][k] += vorzeichen * plus.folgen[l][k];
}

Ziehungshistorie::Zaehlung Ziehungshistorie::zaehlen(const Ziehungsfenster& f,
                                                     Startgrenze grenze) const {
    // The pool asks for the same window several times in a row (the runs of each
    // length, the frequency, the gaps): the last few answers of this thread are kept.
    struct Eintrag {
        std::uint64_t kennung = 0;
        Ziehungsfenster f;
        Startgrenze grenze = Startgrenze::Einschliesslich;
        Zaehlung z;
    };
    thread_local std::array<Eintrag, 4> zuletzt{};
    thread_local int naechster = 0;
    for (const auto& e : zuletzt)
        if (e.kennung == m_kennung && e.grenze == grenze && e.f.Startdatum == f.Startdatum &&
            e.f.Enddatum == f.Enddatum && e.f.Samstag == f.Samstag && e.f.Mittwoch == f.Mittwoch)
            return e.z;
    auto& e = zuletzt[naechster];
    naechster = (naechster + 1) % static_cast<int>(zuletzt.size());
    e = {m_kennung, f, grenze, neuZaehlen(f, grenze)};
    return e.z;
}

Ziehungshistorie::Zaehlung Ziehungshistorie::neuZaehlen(const Ziehungsfenster& f,
                                                        Startgrenze grenze) const {
    Zaehlung z;
    if (!f.Samstag && !f.Mittwoch) return z; // no weekday counts
    const Bereich b = bereich(f.Startdatum, f.Enddatum, grenze);
    const int art = f.Samstag && f.Mittwoch ? 0 : f.Samstag ? 1 : 2;
    auto einzeln = [&](int von, int bis) {
        for (int i = von; i < bis; ++i)
            if (zaehlt(i, f, grenze)) hinzu(z, i);
    };
    const int ersteStuetze = (b.von + Schritt - 1) / Schritt;
    const int letzteStuetze = b.bis / Schritt;
    if (m_stuetzen.empty() || ersteStuetze >= letzteStuetze) {
        einzeln(b.von, b.bis);
        return z;
    }
    // Within a sorted window every date counts: only the weekday group decides.
    einzeln(b.von, ersteStuetze * Schritt);
    addieren(z, m_stuetzen[letzteStuetze][art], 1);
    addieren(z, m_stuetzen[ersteStuetze][art], -1);
    einzeln(letzteStuetze * Schritt, b.bis);
    return z;
}
