// "Seltene Kombinationen bevorzugen" on the delivered history and quota data: the rows it
// keeps are worth more than the generator's own, never a pattern many players copy, and a
// seed gives the same rows every time.
#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "core/generator/Generator.h"
#include "core/quoten/Erwartungswert.h"
#include "tests/generator/Generatorhilfen.h"

#include <gtest/gtest.h>

TEST(SelteneReihen, WertvollerKeinMusterGleicherLauf) {
    const auto alle = Generatorhilfe::historie();
    ASSERT_TRUE(alle);
    const auto quoten =
        Gewinnquoten::ausErgebnisexport(
            Dateien::textDekodieren(Dateien::regulaerLesen(
                QStringLiteral(KUGELWERK_FIXTURES "/official-export/LOTTO_ab_2018.csv"), 1 << 24)))
            .ziehungen;
    const Erwartungswert::Schaetzung schaetzung(*alle, quoten);
    const auto& b = schaetzung.bewerter();
    const auto lauf = [&](std::uint32_t seed, bool selten) {
        Generatoreingabe e;
        e.ziehungen = alle;
        e.fenster = {Datum::ErsteZiehung, alle->back().Datum, true, true};
        e.optionen.setzen(QStringLiteral("UpDown8"), 4);
        e.optionen.setzen(QLatin1String(OptionSchalter::SelteneKombinationen), selten ? 1 : 0);
        e.reihenwert = [&b](const Kandidat& c) { return b.seltenwert(c, 7); };
        Zufall z(seed);
        Generatorbegleiter still;
        return Generator::Lauf(e, z, still);
    };
    double mit = 0, ohne = 0;
    int reihen = 0;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        const auto r = lauf(seed, true), s = lauf(seed, false);
        EXPECT_EQ(r.status, s.status);
        for (int k = 1; k <= 4; ++k) {
            const auto a = r.schein.zahlen(k), c = s.schein.zahlen(k);
            ASSERT_TRUE(a && c) << seed << " " << k;
            EXPECT_LT(b.muster(*a), 0);
            mit += b.wert(*a, 7).prozent;
            ohne += b.wert(*c, 7).prozent;
            ++reihen;
        }
        if (seed <= 2) {
            const auto wieder = lauf(seed, true);
            for (int k = 1; k <= 4; ++k)
                EXPECT_EQ(wieder.schein.zahlen(k), r.schein.zahlen(k));
        }
    }
    EXPECT_GE((mit - ohne) / reihen, 3.0);
}
