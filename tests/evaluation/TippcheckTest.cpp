// The check of the tip sheet against a drawing.
#include "core/evaluation/Tippcheck.h"
#include "tests/Hilfen.h"

#include <gtest/gtest.h>

namespace {

QString q(const char* s) {
    return QString::fromUtf8(s);
}

AktuelleZiehung aktuell(const TZiehung& z) {
    AktuelleZiehung a;
    a.uebernehmen(z, 0);
    return a;
}

Tippschein::Texte texte(std::initializer_list<const char*> t) {
    Tippschein::Texte r;
    int i = 0;
    for (const char* s : t)
        r[i++] = q(s);
    return r;
}

const QString meldung12 = q("Schein Nr ");

} // namespace

TEST(Tippcheck, ReiheUeberDenRegelwechsel) {
    struct Fall {
        const char* name;
        TZiehung ziehung;
        const char* losnr;
        std::array<int, 6> markierung;
        const char* treffer;
        bool rot;
    };
    const Fall faelle[] = {
        {"three hits",
         Hilfe::ziehung("08.05.2013", {8, 15, 22, 30, 40, 41}),
         "",
         {0, 1, 1, 1, 0, 0},
         "3",
         true},
        {"Zusatzzahl before the change",
         Hilfe::ziehung("01.05.2013", {8, 15, 22, 30, 40, 41}, 29),
         "",
         {0, 1, 1, 1, 2, 0},
         "3 + Z",
         true},
        {"Zusatzzahl ignored from 04.05.2013",
         Hilfe::ziehung("04.05.2013", {8, 15, 22, 30, 40, 41}, 29),
         "",
         {0, 1, 1, 1, 0, 0},
         "3",
         true},
        {"two + Superzahl wins after the change",
         Hilfe::ziehung("04.05.2013", {8, 15, 1, 2, 40, 41}, 0, 7),
         "1234567",
         {0, 1, 1, 0, 0, 0},
         "2 + S",
         true},
        {"two + Superzahl before the change",
         Hilfe::ziehung("01.05.2013", {8, 15, 1, 2, 40, 41}, 0, 7),
         "1234567",
         {0, 1, 1, 0, 0, 0},
         "2 + S",
         false},
        {"Zusatzzahl and Superzahl",
         Hilfe::ziehung("01.05.2013", {8, 15, 1, 2, 40, 41}, 36, 7),
         "1234567",
         {0, 1, 1, 0, 0, 2},
         "2 + Z + S",
         false},
        {"short ticket number never gives the Superzahl",
         Hilfe::ziehung("04.05.2013", {8, 15, 1, 2, 40, 41}, 0, 7),
         "123457",
         {0, 1, 1, 0, 0, 0},
         "2",
         false},
        {"two without the Superzahl",
         Hilfe::ziehung("04.05.2013", {8, 15, 1, 2, 40, 41}, 0, 6),
         "1234567",
         {0, 1, 1, 0, 0, 0},
         "2",
         false},
        {"six",
         Hilfe::ziehung("04.05.2013", {36, 29, 22, 15, 8, 3}),
         "",
         {1, 1, 1, 1, 1, 1},
         "6",
         true},
    };
    for (const auto& f : faelle) {
        Tippschein s;
        s.setzeReihe(3, texte({"3", "8", "15", "22", "29", "36"}));
        const auto p = Komplettcheck(s, aktuell(f.ziehung), q(f.losnr), {}, meldung12);
        const auto& r = p.reihen[2];
        EXPECT_TRUE(r.ausgewertet) << f.name;
        EXPECT_EQ(r.ergebnis.Markierung, f.markierung) << f.name;
        EXPECT_EQ(r.trefferText, q(f.treffer)) << f.name;
        EXPECT_EQ(r.rot, f.rot) << f.name;
        EXPECT_EQ(p.gewonnen, f.rot) << f.name;
        EXPECT_EQ(r.quersummenText, q("113")) << f.name;
    }
}

TEST(Tippcheck, SortiertZaehltUndLaesstUnvollstaendigeReihenStehen) {
    Tippschein s;
    s.setzeReihe(1, texte({"40", "2", "17", "9", "33", "5"}));
    s.setzeReihe(2, texte({"40", "2", "", "9", "33", "5"}));
    s.setzeReihe(4, texte({"1", "2", "3", "4", "5", "6"}));
    s.setzeReihe(14, texte({"17", "9", "2", "49", "48", "47"}));
    const auto z = Hilfe::ziehung("01.05.2013", {2, 9, 17, 20, 21, 22}, 5);
    const auto p = Komplettcheck(s, aktuell(z), {}, {}, meldung12);

    EXPECT_EQ(p.reihen[0].texte, texte({"2", "5", "9", "17", "33", "40"}));
    EXPECT_EQ(p.reihen[0].ergebnis.Markierung, (std::array<int, 6>{1, 2, 1, 1, 0, 0}));
    EXPECT_EQ(p.reihen[0].trefferText, q("3 + Z"));
    EXPECT_EQ(p.reihen[0].quersumme, 106);

    const auto& leer = p.reihen[1];
    EXPECT_FALSE(leer.ausgewertet);
    EXPECT_EQ(leer.texte, texte({"40", "2", "", "9", "33", "5"})) << "typed order kept";
    EXPECT_TRUE(leer.trefferText.isEmpty());
    EXPECT_TRUE(leer.quersummenText.isEmpty());
    EXPECT_FALSE(leer.rot);
    EXPECT_FALSE(p.reihen[2].ausgewertet);

    // Rows 1 (3 + Z), 4 (1 + Z: 2 and the Zusatzzahl 5) and 14 (3): three evaluated rows.
    std::array<std::array<int, 2>, 7> statistik{};
    statistik[3][1] = 1;
    statistik[1][1] = 1;
    statistik[3][0] = 1;
    EXPECT_EQ(p.Trefferstatistik, statistik);
    EXPECT_EQ(p.maxTreffer, 3);
    EXPECT_EQ(sortiert(s, p).texte(14), texte({"2", "9", "17", "47", "48", "49"}));
    EXPECT_EQ(sortiert(s, p).texte(2), s.texte(2));

    const auto ohne = Komplettcheck(Tippschein{}, aktuell(z), {}, {}, meldung12);
    EXPECT_EQ(ohne.maxTreffer, 0);
    EXPECT_EQ(ohne.Trefferstatistik, (std::array<std::array<int, 2>, 7>{}));
}

TEST(Tippcheck, ZettelcheckEndetAmErstenUngueltigenFeld) {
    const auto z = aktuell(Hilfe::ziehung("04.05.2013", {8, 15, 22, 30, 40, 41}));
    // The first drawn number (8) meets fields 1 and 2 before field 3 stops the check.
    const auto e = Zettelcheck(texte({"15", "8", "", "22", "30", "40"}), z, {});
    EXPECT_EQ(e.Treffer, 1);
    EXPECT_EQ(e.Markierung, (std::array<int, 6>{0, 1, 0, 0, 0, 0}));
    // A number twice in a row counts once.
    EXPECT_EQ(Zettelcheck(texte({"8", "8", "1", "2", "3", "4"}), z, {}).Treffer, 1);
}

TEST(Tippcheck, LosnummerMitSpiel77UndSuper6) {
    struct Fall {
        const char* losnr;
        const char* spiel77;
        const char* super6;
        Spielteilnahme spiele;
        const char* text; // nullptr: the label is left alone
        bool rot;
    };
    const Fall faelle[] = {
        {"1234567", "9234567", "000000", {true, false}, "Spiel77: -234567", true},
        {"1234567", "1234560", "000000", {true, false}, "Schein Nr : 1234567", false},
        {"1234567", "1234567", "000000", {false, false}, "Schein Nr : 1234567", false},
        {"1234567", "0000000", "234567", {false, true}, "Super6: 234567", true},
        {"1234567", "1234567", "934567", {true, true}, "Super6: -34567", true},
        {"1234567", "1234567", "234560", {true, true}, "Spiel77: 1234567", true},
        {"4567", "0000007", "000007", {true, true}, "Schein Nr : 4567", false},
        {"", "1234567", "234567", {true, true}, nullptr, false},
    };
    Tippschein s;
    for (const auto& f : faelle) {
        const auto z =
            aktuell(Hilfe::ziehung("04.05.2013", {1, 2, 3, 4, 5, 6}, 0, 0, f.spiel77, f.super6));
        const auto p = Komplettcheck(s, z, q(f.losnr), f.spiele, meldung12);
        if (!f.text) {
            EXPECT_FALSE(p.losnummer) << f.losnr;
            continue;
        }
        ASSERT_TRUE(p.losnummer) << f.losnr;
        EXPECT_EQ(p.losnummer->text, q(f.text)) << f.losnr << " " << f.spiel77 << " " << f.super6;
        EXPECT_EQ(p.losnummer->rot, f.rot) << f.losnr;
    }
    // Before any drawing was current there are no Spiel 77 digits to compare.
    EXPECT_FALSE(
        Komplettcheck(s, AktuelleZiehung{}, q("1234567"), {true, true}, meldung12).losnummer);
}
