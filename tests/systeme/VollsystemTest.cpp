// Full systems: the rows, and the win table against a count of the rows themselves.
#include "core/systeme/Vollsystem.h"
#include "core/basis/Datum.h"
#include "core/systeme/Kombinatorik.h"

#include <QDate>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using namespace Systeme;

TEST(Vollsystem, JedeSechsAusDenZahlenGenauEinmal) {
    for (int n = KleinstesVollsystem; n <= GroesstesVollsystem; ++n) {
        std::vector<int> zahlen;
        for (int i = 0; i < n; ++i)
            zahlen.push_back(49 - 3 * i);
        std::sort(zahlen.begin(), zahlen.end());
        const auto reihen = vollsystem(zahlen);
        ASSERT_EQ(reihen.size(), Kombinatorik::binom(n, 6)) << n;
        std::set<Reihe> verschieden(reihen.begin(), reihen.end());
        EXPECT_EQ(verschieden.size(), reihen.size());
        for (const auto& r : reihen) {
            EXPECT_TRUE(std::is_sorted(r.begin(), r.end()));
            for (const int z : r)
                EXPECT_TRUE(std::binary_search(zahlen.begin(), zahlen.end(), z));
        }
    }
    EXPECT_TRUE(vollsystem({1, 2, 3, 4, 5}).empty());
}

// Every h of the drawn numbers among the n, with and without the Superzahl: the rows of the
// system counted one by one fall into the classes as the closed form says.
TEST(Vollsystem, GewinntabelleIstDieGeschlosseneFormFuerJedesH) {
    for (int n = KleinstesVollsystem; n <= GroesstesVollsystem; ++n) {
        std::vector<int> zahlen;
        for (int i = 1; i <= n; ++i)
            zahlen.push_back(i);
        const auto reihen = vollsystem(zahlen);
        for (int h = 0; h <= 6; ++h) {
            // h drawn numbers among the system's, the others outside it.
            std::set<int> gezogen;
            for (int i = 0; i < h; ++i)
                gezogen.insert(1 + 2 * i % n);
            if (int(gezogen.size()) < h) {
                gezogen.clear();
                for (int i = 1; i <= h; ++i)
                    gezogen.insert(i);
            }
            for (const bool sz : {false, true}) {
                std::array<std::int64_t, 10> gezaehlt{};
                for (const auto& r : reihen) {
                    const int j = int(std::count_if(r.begin(), r.end(),
                                                    [&](int z) { return gezogen.count(z) > 0; }));
                    ++gezaehlt[std::size_t(gewinnklasse(j, sz))];
                }
                EXPECT_EQ(gewinntabelle(n, h, sz), gezaehlt) << n << " " << h << " " << sz;
            }
        }
    }
}

TEST(Vollsystem, GewinnklassenNachDenRegelnDesTages) {
    const double neu = Datum::Regelwechsel, alt = Datum::Regelwechsel - 3;
    struct Fall {
        int richtige;
        bool sz, zz;
        double datum;
        int klasse;
    } faelle[] = {
        {6, true, false, neu, 1}, {6, false, false, neu, 2}, {5, true, false, neu, 3},
        {5, false, true, neu, 4}, {4, true, false, neu, 5},  {3, false, false, neu, 8},
        {2, true, false, neu, 9}, {2, false, false, neu, 0}, {1, true, false, neu, 0},
        {5, false, true, alt, 3}, {5, true, false, alt, 4},  {4, false, true, alt, 5},
        {3, false, true, alt, 7}, {3, true, false, alt, 8},  {2, true, true, alt, 0},
        {6, true, false, alt, 1},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(gewinnklasse(f.richtige, f.sz, f.zz, f.datum), f.klasse)
            << f.richtige << f.sz << f.zz << f.datum;
}
