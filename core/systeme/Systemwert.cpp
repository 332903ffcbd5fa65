#include "core/systeme/Systemwert.h"

#include "core/systeme/Kombinatorik.h"

#include <bit>

namespace Systeme {

Systemwert wert(const std::vector<Reihe>& reihen, const Erwartungswert::Bewerter& bewerter,
                std::optional<int> superzahl) {
    Systemwert w;
    double preis = 0;
    for (const auto& r : reihen) {
        const auto einzeln = bewerter.wert(r, superzahl);
        w.euro += einzeln.euro;
        for (std::size_t k = 0; k < 9; ++k)
            w.klassen[k] += einzeln.klassen[k];
        if (einzeln.prozent > 0) preis = 100 * einzeln.euro / einzeln.prozent;
    }
    w.einsatz = preis * double(reihen.size());
    w.prozent = w.einsatz > 0 ? 100 * w.euro / w.einsatz : 0;
    return w;
}

std::array<double, 10> chanceMindestensEinmal(const std::vector<Reihe>& reihen) {
    std::array<double, 10> chance{};
    if (reihen.empty()) return chance;
    // The rows on the positions of their numbers.
    std::array<int, 50> platz{};
    platz.fill(-1);
    std::vector<int> zahlen;
    for (const auto& r : reihen)
        for (const int z : r)
            if (platz[std::size_t(z)] < 0) {
                platz[std::size_t(z)] = int(zahlen.size());
                zahlen.push_back(z);
            }
    const int u = int(zahlen.size());
    std::vector<std::uint64_t> masken;
    for (const auto& r : reihen) {
        std::uint64_t m = 0;
        for (const int z : r)
            m |= std::uint64_t(1) << platz[std::size_t(z)];
        masken.push_back(m);
    }
    // P(at least one row with j right), j = 2..6, over the part S of the drawing among the
    // numbers of the rows: binom(49 - u, 6 - |S|) drawings share each S.
    std::array<double, 7> mindestens{};
    const double alle = double(Kombinatorik::binom(49, 6));
    for (int s = 0; s <= std::min(6, u); ++s) {
        const double gewicht = double(Kombinatorik::binom(49 - u, 6 - s)) / alle;
        if (gewicht == 0) continue;
        if (s == 0) continue; // no number right: no class
        for (std::uint64_t m = (std::uint64_t(1) << s) - 1; m < (std::uint64_t(1) << u);
             m = Kombinatorik::naechste(m)) {
            unsigned erreicht = 0;
            for (const auto r : masken)
                erreicht |= 1u << std::popcount(r & m);
            for (int j = 2; j <= 6; ++j)
                if (erreicht & (1u << j)) mindestens[std::size_t(j)] += gewicht;
        }
    }
    for (int j = 2; j <= 6; ++j) {
        chance[std::size_t(gewinnklasse(j, true))] = mindestens[std::size_t(j)] / 10;
        if (const int k = gewinnklasse(j, false))
            chance[std::size_t(k)] = mindestens[std::size_t(j)] * 9 / 10;
    }
    return chance;
}

} // namespace Systeme
