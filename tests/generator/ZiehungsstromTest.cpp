// The candidates of a run cut from the stream of draws: the same numbers in the same
// order, and the random sequence left in the same state, as drawing one by one.
#include "core/generator/Ziehungsstrom.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

TEST(Ziehungsstrom, GleichDemEinzelnenZiehen) {
    std::mt19937 wuerfel(11);
    for (int pool = 0; pool < 300; ++pool) {
        // Pools of 6..49 numbers, some weighted heavily: a pool of six numbers with one
        // of them entered 200 times needs far more than twelve draws for a candidate.
        const int verschiedene = 6 + static_cast<int>(wuerfel() % 44);
        std::vector<int> zahlen(49);
        for (int i = 0; i < 49; ++i)
            zahlen[i] = i + 1;
        std::shuffle(zahlen.begin(), zahlen.end(), wuerfel);
        std::vector<std::uint8_t> eintraege;
        for (int i = 0; i < verschiedene; ++i) {
            const int mal = pool % 3 == 0 && i == 0 ? 200 : 1 + static_cast<int>(wuerfel() % 5);
            eintraege.insert(eintraege.end(), mal, static_cast<std::uint8_t>(zahlen[i]));
        }
        std::shuffle(eintraege.begin(), eintraege.end(), wuerfel);

        Zufall strom(static_cast<std::uint32_t>(wuerfel())), einzeln(strom.stand());
        Ziehungsstrom z(strom, eintraege);
        for (int n = 0; n < 400; ++n) {
            Kandidat a{}, b{};
            z.ziehen(a);
            Ziehungsstrom::einzeln(b, einzeln, eintraege);
            ASSERT_EQ(a, b) << pool << " " << n;
            ASSERT_EQ(strom.stand(), einzeln.stand()) << pool << " " << n;
            // Now and then someone else takes a step of the sequence between candidates.
            if (n % 97 == 5) {
                strom.zahl(10);
                einzeln.zahl(10);
            }
        }
    }
}
