// What a system would have won: three drawings of the delivered results export computed by
// hand from its quota columns, and the estimate where a drawing has no quotas.
#include "tests/Hilfen.h"

#include "core/basis/Dateien.h"
#include "core/quoten/Gewinnquoten.h"
#include "core/systeme/Kombinatorik.h"
#include "core/systeme/Systempruefung.h"
#include "core/systeme/Systemwert.h"

#include <gtest/gtest.h>

using namespace Systeme;

namespace {

std::vector<Quotenziehung> exportQuoten() {
    const auto text =
        Dateien::textDekodieren(Hilfe::lesen(QStringLiteral(KUGELWERK_SOURCE_DIR "/data/") +
                                             QString::fromLatin1(Gewinnquoten::Lieferexport)));
    return Gewinnquoten::ausErgebnisexport(text).ziehungen;
}

} // namespace

TEST(Systempruefung, EuroWieVonHandAusDemExport) {
    const auto quoten = exportQuoten();
    ASSERT_GT(quoten.size(), 800u);
    struct Fall {
        const char* datum;
        std::array<int, 6> zahlen;
        int superzahl;
        std::vector<int> system; // a full system 007
        int losnrZiffer;
        std::array<std::int64_t, 10> gewinne;
        double euro;
        double einsatz;
    } faelle[] = {
        // Five of the seven drawn: 2 rows with five right, 5 with four; the Superzahl 8 too:
        // 2 x 11.966,40 (class 3) + 5 x 220,60 (class 5).
        {"03.01.2018",
         {45, 10, 34, 31, 15, 35},
         8,
         {1, 2, 10, 15, 31, 34, 35},
         8,
         {0, 0, 0, 2, 0, 5, 0, 0, 0, 0},
         25035.80,
         7.00},
        // The same without the Superzahl: 2 x 4.196,00 (class 4) + 5 x 46,50 (class 6).
        {"03.01.2018",
         {45, 10, 34, 31, 15, 35},
         8,
         {1, 2, 10, 15, 31, 34, 35},
         3,
         {0, 0, 0, 0, 2, 0, 5, 0, 0, 0},
         8624.50,
         7.00},
        // Three drawn, Superzahl 0: 4 rows with three (class 7, 32,30), 3 with two (class 9, 5,00).
        {"06.01.2018",
         {37, 47, 46, 32, 5, 14},
         0,
         {1, 2, 3, 4, 5, 14, 32},
         0,
         {0, 0, 0, 0, 0, 0, 0, 4, 0, 3},
         144.20,
         7.00},
        // Four drawn, Superzahl 2, row price 1,20: 3 x 293,30 (class 5) + 4 x 28,20 (class 7).
        {"20.07.2022",
         {36, 42, 49, 43, 2, 3},
         2,
         {1, 2, 3, 4, 5, 36, 42},
         2,
         {0, 0, 0, 0, 0, 3, 0, 4, 0, 0},
         992.70,
         8.40},
    };
    for (const auto& f : faelle) {
        const auto z = Hilfe::ziehung(f.datum, f.zahlen, 0, f.superzahl);
        const auto e = pruefen(vollsystem(f.system), f.losnrZiffer, {z}, quoten);
        EXPECT_EQ(e.gewinne, f.gewinne) << f.datum;
        EXPECT_NEAR(e.summe(), f.euro, 0.005) << f.datum;
        EXPECT_NEAR(e.einsatz, f.einsatz, 1e-9) << f.datum;
        EXPECT_EQ(e.ohneQuoten, 0);
        EXPECT_EQ(e.geschaetzt, 0);
    }
}

TEST(Systempruefung, OhneQuotenGeschaetztUndAlteRegeln) {
    const auto quoten = exportQuoten();
    // 1990: no quota data, old rules (three right with the Zusatzzahl is class 7, two right
    // win nothing).
    const auto alt = Hilfe::ziehung("06.01.1990", {1, 2, 3, 40, 41, 42}, 4, 5);
    const std::vector<Reihe> reihen{
        {1, 2, 3, 4, 10, 11}, {1, 2, 3, 20, 21, 22}, {1, 2, 30, 31, 32, 33}};
    const auto e = pruefen(reihen, 5, {alt}, quoten);
    EXPECT_EQ(e.gewinne[7], 1);
    EXPECT_EQ(e.gewinne[8], 1);
    EXPECT_EQ(e.gewinne[9], 0);
    EXPECT_EQ(e.ohneQuoten, 1);
    EXPECT_GT(e.geschaetzt, 0);
    EXPECT_DOUBLE_EQ(e.geschaetzt, e.summe());
    // Without quota data at all: wins counted, no euros.
    const auto ohne = pruefen(reihen, 5, {alt}, {});
    EXPECT_EQ(ohne.gewinne, e.gewinne);
    EXPECT_EQ(ohne.summe(), 0);
}

TEST(Systemwert, ChanceMindestensEinmal) {
    // One row: the chance of each class is the class's own.
    const auto eine = chanceMindestensEinmal({{1, 2, 3, 4, 5, 6}});
    EXPECT_NEAR(eine[2], 9.0 / 10 / 13983816, 1e-15);
    EXPECT_NEAR(eine[8], 9.0 / 10 * 20 * 12341 / 13983816, 1e-12);
    EXPECT_NEAR(eine[9], 1.0 / 10 * 15 * 123410 / 13983816, 1e-12);
    // A full system 007 has a row with exactly three right when three or four of the drawn
    // numbers are among its seven (with five, every row has four or five).
    std::vector<int> sieben{1, 2, 3, 4, 5, 6, 7};
    const auto voll = chanceMindestensEinmal(vollsystem(sieben));
    double drei = 0;
    for (int h = 3; h <= 4; ++h)
        drei += double(Kombinatorik::binom(7, h) * Kombinatorik::binom(42, 6 - h)) / 13983816;
    EXPECT_NEAR(voll[8], drei * 9 / 10, 1e-12);
}
