// The system file: what it keeps comes back, and a file that names no playable system is
// refused.
#include "core/systeme/Systemschein.h"

#include <gtest/gtest.h>

using namespace Systeme;

TEST(Systemschein, SystemdateiHinUndZurueck) {
    const Systemwahl voll{false, {3, 7, 12, 19, 24, 28, 33}, {}};
    const Systemwahl rad{true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {4, 6}};
    for (const auto& w : {voll, rad}) {
        const auto gelesen = systemdateiLesen(systemdateiInhalt(w));
        ASSERT_TRUE(gelesen);
        EXPECT_EQ(gelesen->rad, w.rad);
        EXPECT_EQ(gelesen->zahlen, w.zahlen);
        if (w.rad) {
            EXPECT_EQ(gelesen->garantie, w.garantie);
        }
    }
    for (const char* kaputt : {
             "[Kugelwerk System]\nArt=Vollsystem\nZahlen=1,2,3,4,5,6\n",   // six numbers
             "[Kugelwerk System]\nArt=Vollsystem\nZahlen=1,2,3,4,5,6,6\n", // twice
             "[Kugelwerk System]\nArt=Rad\nZahlen=1,2,3,4,5,6,7,8\n",      // no guarantee
             "[Kugelwerk System]\nArt=Rad\nZahlen=1,2,3,4,5,6,7,8\nGarantie=5if3\n",
             "[Kugelwerk System]\nArt=Vollsystem\nZahlen=1,2,3,4,5,6,70\n",
             "[Tipp]\nArt=Vollsystem\nZahlen=1,2,3,4,5,6,7\n",
         })
        EXPECT_FALSE(systemdateiLesen(kaputt)) << kaputt;
}

TEST(Systemschein, ZwoelfReihenJeSchein) {
    std::vector<Reihe> reihen(25, Reihe{1, 2, 3, 4, 5, 6});
    reihen[24] = {7, 8, 9, 10, 11, 12};
    const auto scheine = aufScheine(reihen);
    ASSERT_EQ(scheine.size(), 3u);
    EXPECT_EQ(scheine[2].texte(1)[0], QStringLiteral("7"));
    EXPECT_TRUE(scheine[2].texte(2)[0].isEmpty());
    EXPECT_EQ(scheine[1].texte(12)[5], QStringLiteral("6"));
    EXPECT_TRUE(scheine[1].texte(13)[0].isEmpty());
}
