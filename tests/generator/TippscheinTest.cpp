// The tip sheet model, the number chooser's rules and weight list files.
#include "core/model/Tippschein.h"
#include "core/generator/Werteliste.h"
#include "core/generator/Zufallsfuellung.h"

#include <gtest/gtest.h>
#include <set>

namespace {
QString q(const char* s) {
    return QString::fromUtf8(s);
}
} // namespace

TEST(Tippschein, FeldBehaeltNurZahlenVon1Bis49) {
    const struct {
        const char* eingabe;
        const char* bleibt;
    } faelle[] = {
        {"7", "7"}, {"07", "7"}, {"007", "7"}, {"49", "49"}, {"1", "1"}, {"0", ""},
        {"50", ""}, {"-3", ""},  {"x", ""},    {"", ""},     {"4x", ""}, {"12345678901", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Tippschein::feldtext(q(f.eingabe)), q(f.bleibt)) << f.eingabe;

    Tippschein s;
    s.setzeText(13, 1, q("08"));
    EXPECT_EQ(s.text(13, 1), q("8"));
}

TEST(Tippschein, FeldnummernMitLuecken) {
    EXPECT_EQ(Tippschein::feld(7, 1), 43);
    EXPECT_EQ(Tippschein::feld(14, 6), 107);
    for (const int luecke : {0, 37, 42, 55, 80, 95, 108})
        EXPECT_FALSE(Tippschein::position(luecke)) << luecke;
    std::set<int> alle;
    for (int k = 1; k <= Tippschein::Reihen; ++k)
        for (int s = 1; s <= Tippschein::Felder; ++s) {
            const auto p = Tippschein::position(Tippschein::feld(k, s));
            ASSERT_TRUE(p);
            EXPECT_EQ(p->reihe, k);
            EXPECT_EQ(p->spalte, s);
            alle.insert(Tippschein::feld(k, s));
        }
    EXPECT_EQ(alle.size(), 84u);
}

TEST(Tippschein, LeerenSchontGesperrteReihen) {
    Tippschein s;
    for (int k = 1; k <= Tippschein::Reihen; ++k)
        s.setzeReihe(k, {q("1"), q("2"), q("3"), q("4"), q("5"), q("6")});
    s.setzeGesperrt(2, true);
    s.setzeGesperrt(5, true);
    s.ungesperrteLeeren();
    for (int k = 1; k <= Tippschein::Reihen; ++k)
        EXPECT_EQ(s.zahlen(k).has_value(), k == 2 || k == 5) << k;
    s.setzeText(2, 4, q(""));
    EXPECT_FALSE(s.zahlen(2)) << "a row with an empty field is no row";
}

TEST(Zahlenwahl, UebernahmeInDieReihe) {
    const Tippschein::Texte alt = {q("1"), q("2"), q("3"), q("4"), q("44"), q("45")};
    std::array<bool, 49> an{};
    for (const int n : {40, 3, 17, 9, 33, 5, 48, 21})
        an[n - 1] = true;
    EXPECT_EQ(Zahlenwahl::auswahlUebernehmen(an, alt),
              (Tippschein::Texte{q("3"), q("5"), q("9"), q("17"), q("21"), q("33")}));

    an = {};
    for (const int n : {30, 10, 20, 40})
        an[n - 1] = true;
    EXPECT_EQ(Zahlenwahl::auswahlUebernehmen(an, alt),
              (Tippschein::Texte{q("10"), q("20"), q("30"), q("40"), q("44"), q("45")}));

    EXPECT_EQ(Zahlenwahl::reihenMarkierung({q("4"), q("9"), q(""), q("12"), q("13"), q("14")}),
              (std::vector<int>{4, 9}));
}

TEST(Zahlenwahl, ZufallsfuellungFriertJeDruckEineZahlEin) {
    Zufall zufall(4711);
    Zufallsfuellung f(6);
    EXPECT_EQ(f.druecken(), Zufallsfuellung::Wirkung::Gestartet);
    std::vector<int> vorher = f.tick(zufall);
    ASSERT_EQ(vorher.size(), 6u);
    for (int gedrueckt = 1; gedrueckt <= 5; ++gedrueckt) {
        EXPECT_EQ(f.druecken(), Zufallsfuellung::Wirkung::Eingefroren);
        EXPECT_EQ(f.beschriftung(), QStringLiteral("%1 Stopp").arg(gedrueckt + 1));
        for (int t = 0; t < 20; ++t) {
            const auto& jetzt = f.tick(zufall);
            ASSERT_EQ(jetzt.size(), 6u);
            EXPECT_TRUE(std::equal(vorher.begin(), vorher.begin() + gedrueckt, jetzt.begin()))
                << "frozen numbers stay";
            EXPECT_EQ(std::set<int>(jetzt.begin(), jetzt.end()).size(), 6u)
                << "six distinct numbers";
            for (const int n : jetzt)
                EXPECT_TRUE(n >= 1 && n <= 49);
        }
        vorher = f.gezogen();
    }
    EXPECT_EQ(f.druecken(), Zufallsfuellung::Wirkung::Gestoppt);
    EXPECT_FALSE(f.laeuft());
    EXPECT_EQ(f.gezogen(), vorher) << "the numbers of the last tick stay";

    // The fill draws from the given sequence only: the same seed, the same numbers.
    Zufall a(99), b(99);
    Zufallsfuellung fa, fb;
    fa.druecken();
    fb.druecken();
    EXPECT_EQ(fa.tick(a), fb.tick(b));
}

TEST(Werteliste, GewichtKlick) {
    const struct {
        bool an; // after the click toggled it
        const char* gewicht;
        bool verringern;
        bool anDanach;
        const char* gewichtDanach;
    } faelle[] = {
        {true, "3", false, true, "4"},   // left click that checks
        {false, "3", false, false, "3"}, // unchecking keeps the weight
        {true, "1", true, false, "0"},   // right click lowers to 0 and unchecks
        {true, "5", true, true, "4"},    {true, "x", false, false, "0"}, // no number: 0, unchecked
        {true, "-4", false, false, "0"}, {true, "", false, true, "1"}, // a fresh box can be chosen
        {false, "0", false, false, "0"},
    };
    for (const auto& f : faelle) {
        const auto s = gewichtKlick(f.an, q(f.gewicht), f.verringern);
        EXPECT_EQ(s.an, f.anDanach) << f.gewicht;
        EXPECT_EQ(s.gewicht, q(f.gewichtDanach)) << f.gewicht;
    }
    EXPECT_EQ(gewichtsText(7, q("3")),
              q("Die Zahl 7 geht mit der Gewichtung 3 in die Berechnung ein"));
}

TEST(Werteliste, DateiSchreibenUndLesen) {
    Werteliste l;
    l.an[6] = true; // 7, empty weight
    l.an[0] = true;
    l.gewicht[0] = q("3");
    l.gewicht[1] = q("9"); // unchecked: not written
    const QByteArray bytes = WertelisteDatei::schreiben(l);
    EXPECT_EQ(l.gewichtVon(7), q("1"));
    EXPECT_EQ(bytes.count("\r\n"), 49);
    EXPECT_TRUE(bytes.startsWith("3\r\n\r\n\r\n\r\n\r\n\r\n1\r\n\r\n"));

    const Werteliste gelesen = WertelisteDatei::lesen({q("2"), q(""), q("abc")});
    EXPECT_TRUE(gelesen.istAn(1));
    EXPECT_EQ(gelesen.gewichtVon(1), q("2"));
    EXPECT_FALSE(gelesen.istAn(2));
    EXPECT_EQ(gelesen.gewichtVon(2), q("1"));
    EXPECT_TRUE(gelesen.istAn(3));
    EXPECT_EQ(gelesen.gewichtVon(3), q("abc")) << "kept as it stands";
    EXPECT_FALSE(gelesen.istAn(49)) << "missing lines read as empty";
    EXPECT_EQ(WertelisteDatei::vorschlag(41398), q("20130504.kwl"));
}
