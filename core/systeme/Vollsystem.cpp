#include "core/systeme/Vollsystem.h"

#include "core/basis/Datum.h"
#include "core/quoten/Beliebtheit.h"
#include "core/systeme/Kombinatorik.h"

#include <bit>

namespace Systeme {

std::vector<Reihe> vollsystem(const std::vector<int>& zahlen) {
    std::vector<Reihe> reihen;
    const int n = int(zahlen.size());
    if (n < 6) return reihen;
    reihen.reserve(std::size_t(Kombinatorik::binom(n, 6)));
    std::array<int, 6> i{0, 1, 2, 3, 4, 5};
    for (;;) {
        Reihe r;
        for (std::size_t a = 0; a < 6; ++a)
            r[a] = zahlen[std::size_t(i[a])];
        reihen.push_back(r);
        int a = 5;
        while (a >= 0 && i[std::size_t(a)] == n - 6 + a)
            --a;
        if (a < 0) break;
        ++i[std::size_t(a)];
        for (int b = a + 1; b < 6; ++b)
            i[std::size_t(b)] = i[std::size_t(b - 1)] + 1;
    }
    return reihen;
}

std::array<std::int64_t, 7> richtigeImVollsystem(int n, int h) {
    std::array<std::int64_t, 7> r{};
    for (int j = 0; j <= 6; ++j)
        r[std::size_t(j)] =
            std::int64_t(Kombinatorik::binom(h, j) * Kombinatorik::binom(n - h, 6 - j));
    return r;
}

int gewinnklasse(int richtige, bool superzahl) {
    // Today's classes as the quota data number them: each is so many right, with or without
    // the Superzahl.
    for (int k = 1; k <= 9; ++k)
        if (Beliebtheit::treffer(k) == richtige && Beliebtheit::mitSuperzahl(k) == superzahl)
            return k;
    return 0;
}

int gewinnklasse(int richtige, bool superzahl, bool zusatzzahl, double datum) {
    if (datum >= Datum::Regelwechsel) return gewinnklasse(richtige, superzahl);
    switch (richtige) {
    case 6:
        return superzahl ? 1 : 2;
    case 5:
        return zusatzzahl ? 3 : 4;
    case 4:
        return zusatzzahl ? 5 : 6;
    case 3:
        return zusatzzahl ? 7 : 8;
    default:
        return 0;
    }
}

std::array<std::int64_t, 10> gewinntabelle(int n, int h, bool superzahl) {
    std::array<std::int64_t, 10> t{};
    const auto r = richtigeImVollsystem(n, h);
    for (int j = 0; j <= 6; ++j)
        t[std::size_t(gewinnklasse(j, superzahl))] += r[std::size_t(j)];
    return t;
}

} // namespace Systeme
