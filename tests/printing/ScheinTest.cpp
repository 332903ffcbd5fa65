// Ticket layouts, the cost and where the crosses land.
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/printing/Kosten.h"
#include "core/printing/Platzierung.h"
#include "core/printing/Scheinlayout.h"

#include <gtest/gtest.h>

namespace {

double tag(const char* text) {
    return *Datum::lesen(QString::fromLatin1(text));
}

const Beschriftung& kreuz(const Scheinseite& s, int reihe, int spalte) {
    const QString name = QStringLiteral("QRLabel%1").arg(Tippschein::feld(reihe, spalte));
    for (const auto& b : s.kreuze)
        if (b.name == name) return b;
    throw std::runtime_error("no label");
}

Tippschein schein(std::initializer_list<std::pair<int, Tippschein::Texte>> reihen) {
    Tippschein t;
    for (const auto& [k, texte] : reihen)
        t.setzeReihe(k, texte);
    return t;
}

Tippschein::Texte reihe(std::array<int, 6> z) {
    Tippschein::Texte t;
    for (int i = 0; i < 6; ++i)
        t[i] = QString::number(z[i]);
    return t;
}

Scheinwahl wahlFuer(int index, Spieltage tage = {true, false}) {
    const auto& e = Scheinlayouts::tabelle()[index];
    Scheinwahl w;
    w.grundversatz = {e.links, e.oben};
    w.tage = tage;
    return w;
}

TEST(Platzierung, KreuzeDerBeispielscheine) {
    const Tippschein::Texte a = reihe({1, 10, 25, 30, 44, 49});
    struct Fall {
        const char* was;
        int layout;
        int struktur;
        Tippschein schein;
        int reihe, spalte;
        int links, oben;
    };
    const std::vector<Fall> faelle = {
        {"Sachsen row 1 number 1", 0, 0, schein({{1, a}}), 1, 1, 52, 50},
        {"Sachsen row 1 number 49", 0, 0, schein({{1, a}}), 1, 6, 133, 134},
        {"Sachsen row 2 number 1", 0, 0, schein({{1, a}, {2, a}}), 2, 1, 52, 150},
        {"Sachsen row 3 number 1", 0, 0, schein({{1, a}, {2, a}, {3, a}}), 3, 1, 148, 50},
        {"Hessen row 2 number 10", 8, 0, schein({{1, a}, {2, a}, {3, a}, {4, a}}), 2, 2, 105, 169},
        {"Hessen row 4 number 49", 8, 0, schein({{1, a}, {2, a}, {3, a}, {4, a}}), 4, 6, 260, 249},
        // Row 2 empty: row 3 takes block 1, the lower block with its correction.
        {"row 2 empty", 8, 0, schein({{1, a}, {3, a}}), 3, 2, 105, 169},
        // Row 1 empty: block 0 stays free and row 2 takes block 1.
        {"row 1 empty", 0, 0, schein({{2, a}}), 2, 1, 52, 150},
        // One line of 49 per tip: row 3 of three, number 25.
        {"49 x 1 row 3", 8, 1, schein({{1, a}, {2, a}, {3, a}}), 3, 3, 77 + 24 * 14, 37 + 2 * 16},
        {"49 x 1 row 1 first number", 8, 1, schein({{1, a}}), 1, 1, 77, 37},
        // Tips 13 and 14 go to a seventh block column.
        {"row 14 in block 13", 0, 0,
         schein({{1, a},
                 {2, a},
                 {3, a},
                 {4, a},
                 {5, a},
                 {6, a},
                 {7, a},
                 {8, a},
                 {9, a},
                 {10, a},
                 {11, a},
                 {12, a},
                 {13, a},
                 {14, a}}),
         14, 6, 52 + 84 - 3 + 6 * 96, 50 + 84 + 100},
    };
    for (const auto& f : faelle) {
        const auto layout = effektivesLayout(f.layout, {true, false}, Positionierung{});
        auto w = wahlFuer(f.layout);
        w.Grundstruktur = f.struktur;
        const auto s = platzieren(f.schein, layout, w);
        const auto& c = kreuz(s, f.reihe, f.spalte);
        EXPECT_TRUE(c.kreuz) << f.was;
        EXPECT_EQ(c.links, f.links) << f.was;
        EXPECT_EQ(c.oben, f.oben) << f.was;
    }
}

TEST(Platzierung, LeereFelderUndLeereReihenOhneKreuz) {
    Tippschein t;
    t.setzeReihe(1, {QString(), QStringLiteral("8"), {}, {}, {}, QStringLiteral("9")});
    t.setzeReihe(2, {QString(), QStringLiteral("5"), {}, {}, {}, {}});
    t.setzeReihe(3, {QStringLiteral("2"), QString(), {}, {}, {}, {}});
    const auto s = platzieren(t, effektivesLayout(0, {true, false}, {}), wahlFuer(0));
    ASSERT_EQ(s.kreuze.size(), 84u);
    EXPECT_EQ(s.kreuze.front().name, QStringLiteral("QRLabel1"));
    EXPECT_EQ(s.kreuze.back().name, QStringLiteral("QRLabel107"));
    // Row 1 keeps its crosses though its first field is empty.
    EXPECT_FALSE(kreuz(s, 1, 1).kreuz);
    EXPECT_TRUE(kreuz(s, 1, 2).kreuz);
    EXPECT_TRUE(kreuz(s, 1, 6).kreuz);
    // A later row without a first field prints nothing and takes no block.
    EXPECT_FALSE(kreuz(s, 2, 2).kreuz);
    EXPECT_TRUE(kreuz(s, 3, 1).kreuz);
    EXPECT_EQ(kreuz(s, 3, 1).oben, 50 + 100); // block 1
    int kreuze = 0;
    for (const auto& b : s.kreuze)
        kreuze += b.kreuz;
    EXPECT_EQ(kreuze, 3);
}

TEST(Platzierung, ZahlAusserhalbDesBereichsNenntDieReihe) {
    Tippschein t;
    t.setzeReihe(1, reihe({1, 2, 3, 4, 5, 6}));
    std::array<Tippschein::Texte, Tippschein::Reihen> roh{};
    roh[0] = reihe({1, 2, 3, 4, 5, 6});
    roh[4] = {QStringLiteral("1"), QStringLiteral("50"), {}, {}, {}, {}};
    try {
        tippreihenPruefen(roh);
        FAIL() << "no error";
    } catch (const Fehler& f) {
        EXPECT_TRUE(f.text().contains(QStringLiteral("Tippreihe 5"))) << f.text().toStdString();
        EXPECT_TRUE(f.text().contains(QStringLiteral("\"50\"")));
    }
    roh[4][1] = QStringLiteral("x");
    EXPECT_THROW(tippreihenPruefen(roh), Fehler);
    roh[4][1] = QStringLiteral("49");
    EXPECT_NO_THROW(tippreihenPruefen(roh));
    // A number twice in a row: refused with the row named.
    roh[6] = reihe({7, 7, 7, 7, 7, 7});
    try {
        tippreihenPruefen(roh);
        FAIL() << "no error for 7,7,7,7,7,7";
    } catch (const Fehler& f) {
        EXPECT_TRUE(f.text().contains(QStringLiteral("Tippreihe 7"))) << f.text().toStdString();
        EXPECT_TRUE(f.text().contains(QStringLiteral("zweimal")));
    }
}

TEST(Platzierung, MarkenDerTageUndSpiele) {
    const Tippschein leer;
    // Berlin, both days: both day crosses on the common box.
    {
        auto w = wahlFuer(5, {true, true});
        const auto s = platzieren(leer, effektivesLayout(5, w.tage, {}), w);
        EXPECT_EQ(s.marken[0],
                  (Beschriftung{QStringLiteral("Samstag"), 21 + 187, 60 + 257, true, true}));
        EXPECT_EQ(s.marken[1],
                  (Beschriftung{QStringLiteral("Mittwoch"), 21 + 187, 60 + 257, true, true}));
    }
    // Sachsen has no common box: both days keep their own.
    {
        auto w = wahlFuer(0, {true, true});
        const auto s = platzieren(leer, effektivesLayout(0, w.tage, {}), w);
        EXPECT_EQ(s.marken[0].links, 52 + 453);
        EXPECT_EQ(s.marken[1].links, 52 + 535);
    }
    struct Fall {
        int layout;
        Spielwahl spiel77, super6, glueck;
        std::array<bool, 6> aktiv; // Spiel77Ja ... GlueckNein
    };
    const std::vector<Fall> faelle = {
        {0,
         Spielwahl::Ja,
         Spielwahl::Nein,
         Spielwahl::Grau,
         {true, false, false, true, false, false}},
        {0,
         Spielwahl::Grau,
         Spielwahl::Ja,
         Spielwahl::Ja,
         {false, false, true, false, true, false}},
        {0,
         Spielwahl::Nein,
         Spielwahl::Grau,
         Spielwahl::Nein,
         {false, true, false, false, false, true}},
        // Tickets without the Glücksspirale never get its marks.
        {3, Spielwahl::Ja, Spielwahl::Ja, Spielwahl::Ja, {true, false, true, false, false, false}},
        {1,
         Spielwahl::Nein,
         Spielwahl::Nein,
         Spielwahl::Nein,
         {false, true, false, true, false, false}},
    };
    for (const auto& f : faelle) {
        auto w = wahlFuer(f.layout, {false, true});
        w.spiel77 = f.spiel77;
        w.super6 = f.super6;
        w.glueck = f.glueck;
        const auto s = platzieren(leer, effektivesLayout(f.layout, w.tage, {}), w);
        EXPECT_FALSE(s.marken[0].aktiv);
        EXPECT_TRUE(s.marken[1].aktiv);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(s.marken[2 + i].aktiv, f.aktiv[i])
                << "layout " << f.layout << " mark " << s.marken[2 + i].name.toStdString();
    }
    // The mark positions are offsets from the base offset.
    auto w = wahlFuer(8);
    w.grundversatz = {10, 20};
    const auto s = platzieren(leer, effektivesLayout(8, w.tage, {}), w);
    EXPECT_EQ(s.marken[2].name, QStringLiteral("Spiel77Ja"));
    EXPECT_EQ(s.marken[2].links, 10 + 405);
    EXPECT_EQ(s.marken[2].oben, 20 + 266);
    EXPECT_EQ(s.marken[7].name, QStringLiteral("GlueckNein"));
    EXPECT_EQ(s.marken[7].links, 10 + 546);
    EXPECT_EQ(s.marken[7].oben, 20 + 297);
}

TEST(Scheinlayout, SelbstdefiniertAusDenFeldern) {
    Positionierung p;
    const auto l = effektivesLayout(15, {true, false}, p);
    EXPECT_EQ(l.Feldhoehe, 14);
    EXPECT_EQ(l.LinksKorrektur, 3);
    EXPECT_EQ(l.Spiel77JaPos, (Punkt{162, 258}));
    EXPECT_EQ(l.Super6NeinPos, (Punkt{325, 258}));
    EXPECT_EQ(l.SamstagPos, (Punkt{449, 216}));
    EXPECT_EQ(l.MittwochPos, (Punkt{545, 216}));
    // An empty Sa/Mi line: both days keep their own boxes.
    EXPECT_EQ(effektivesLayout(15, {true, true}, p).SamstagPos, (Punkt{449, 216}));
    p[23] = QStringLiteral("300");
    p[21] = QStringLiteral("200");
    const auto beide = effektivesLayout(15, {true, true}, p);
    EXPECT_EQ(beide.SamstagPos, (Punkt{300, 200}));
    EXPECT_EQ(beide.MittwochPos, (Punkt{300, 200}));

    p[7] = QStringLiteral("25x");
    try {
        effektivesLayout(15, {true, false}, p);
        FAIL() << "no error";
    } catch (const Fehler& f) {
        EXPECT_TRUE(f.text().contains(QString::fromUtf8("Spiel 77  Nein: Oben:")))
            << f.text().toStdString();
        EXPECT_TRUE(f.text().contains(QStringLiteral("Edit7")));
    }
}

TEST(Scheinlayout, ZurueckschreibenUndWiederLesen) {
    // After printing with Hessen the positioning fields hold Hessen's layout, and
    // reading them back as the user's layout gives the same positions.
    for (const Spieltage tage : {Spieltage{true, false}, Spieltage{true, true}}) {
        Positionierung p;
        const auto hessen = effektivesLayout(8, tage, p);
        zurueckschreiben(hessen, tage, p);
        EXPECT_EQ(p[2], QStringLiteral("14"));
        EXPECT_EQ(p[1], QStringLiteral("16"));
        EXPECT_EQ(p[3], QStringLiteral("-4"));
        EXPECT_EQ(p[4], QStringLiteral("8"));
        const auto zurueck = effektivesLayout(15, tage, p);
        EXPECT_EQ(zurueck.SamstagPos, hessen.SamstagPos);
        EXPECT_EQ(zurueck.MittwochPos, hessen.MittwochPos);
        EXPECT_EQ(zurueck.Spiel77NeinPos, hessen.Spiel77NeinPos);
        EXPECT_EQ(zurueck.Super6NeinPos, hessen.Super6NeinPos);
        EXPECT_EQ(zurueck.GlueckNeinPos, hessen.GlueckNeinPos);
        EXPECT_EQ(p[23].isEmpty(), !tage.beide());
    }
}

TEST(Scheinlayout, LotterieWaehlen) {
    const auto sachsen = lotterieWaehlen(0);
    EXPECT_EQ(sachsen.grundversatz, (Punkt{52, 50}));
    EXPECT_FALSE(sachsen.anpassen);
    EXPECT_TRUE(sachsen.strukturZuruecksetzen);
    const auto eigen = lotterieWaehlen(15);
    EXPECT_FALSE(eigen.grundversatz);
    EXPECT_TRUE(eigen.anpassen);
    EXPECT_FALSE(lotterieWaehlen(1).strukturZuruecksetzen);
    EXPECT_FALSE(lotterieWaehlen(14).strukturZuruecksetzen);
    EXPECT_EQ(Scheinlayouts::name(1), QStringLiteral("Brandenburg "));
    EXPECT_EQ(Scheinlayouts::bilddatei(0), QStringLiteral("schein.jpg"));
    EXPECT_EQ(Scheinlayouts::bilddatei(14), QStringLiteral("schein14.jpg"));
}

TEST(Kosten, DatierteReihenpreise) {
    EXPECT_EQ(reihenpreis(tag("02.05.2013")), 0.75);
    EXPECT_EQ(reihenpreis(tag("03.05.2013")), 1.00);
    EXPECT_EQ(reihenpreis(tag("22.09.2020")), 1.00);
    EXPECT_EQ(reihenpreis(tag("23.09.2020")), 1.20);

    auto wahl = [](bool sa, bool mi, Spielwahl s77, Spielwahl s6, Spielwahl g) {
        Kostenwahl w;
        w.Reihenzahl = 12;
        w.tage = {sa, mi};
        w.spiel77 = s77;
        w.super6 = s6;
        w.glueck = g;
        return w;
    };
    using enum Spielwahl;
    struct Fall {
        Kostenwahl w;
        const char* heute;
        const char* text;
    };
    const std::vector<Fall> faelle = {
        {wahl(true, false, Ja, Ja, Nein), "01.06.2015", "15,95 \u20ac"},
        {wahl(true, true, Ja, Ja, Nein), "01.06.2015", "31,70 \u20ac"},
        {wahl(true, false, Nein, Nein, Ja), "01.06.2015", "17,20 \u20ac"},
        {wahl(true, false, Ja, Ja, Nein), "24.12.2026", "18,35 \u20ac"},
        {wahl(true, false, Ja, Ja, Nein), "01.01.2010", "12,95 \u20ac"},
        // A greyed box is not played; no day costs nothing.
        {wahl(false, true, Grau, Grau, Grau), "24.12.2026", "14,60 \u20ac"},
        {wahl(false, false, Ja, Ja, Ja), "24.12.2026", "0,00 \u20ac"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(kostentext(kosten(f.w, tag(f.heute))), QString::fromUtf8(f.text)) << f.heute;
    EXPECT_EQ(kostentext(1234.567), QStringLiteral("1.234,60 \u20ac"));
    EXPECT_EQ(gebuehr(QStringLiteral("0,35"), 0.5), 0.35);
    EXPECT_EQ(gebuehr(QStringLiteral("abc"), 0.5), 0.5);
}

} // namespace

#include "core/printing/Druckablauf.h"

namespace {

TEST(Druckablauf, SuperzahlVorschlag) {
    using A = std::array<int, 10>;
    struct Fall {
        const char* was;
        int option, x;
        bool ausschluss;
        A haeufig, ausstehend;
        int erwartet;
    };
    const std::vector<Fall> faelle = {
        {"longest overdue", 2, 1, false, {}, {3, 12, 12, 0, 1, 1, 1, 1, 1, 1}, 1},
        {"least drawn, lowest on ties", 1, 1, false, {9, 5, 7, 5, 9, 9, 9, 9, 9, 9}, {}, 1},
        // 1 and 3 share the lowest frequency: both rejected, 2 comes next.
        {"least drawn, excluded while recent",
         1,
         2,
         true,
         {9, 5, 7, 5, 9, 9, 9, 9, 9, 9},
         {5, 1, 3, 9, 5, 5, 5, 5, 5, 5},
         2},
        {"least drawn, nothing above",
         1,
         8,
         true,
         {5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         0},
    };
    for (const auto& f : faelle) {
        Zufall z(1);
        const Druckablauf::Superzahlwerte w{[&] { return f.haeufig; },
                                            [&] { return f.ausstehend; }};
        EXPECT_EQ(Druckablauf::superzahlVorschlag(f.option, f.x, f.ausschluss, z, w), f.erwartet)
            << f.was;
    }
    // Random digits: with the exclusion only a digit overdue by at least x.
    const A ausstehend{0, 0, 0, 0, 0, 0, 0, 4, 0, 0};
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        Zufall z(seed);
        EXPECT_EQ(Druckablauf::superzahlVorschlag(0, 3, true, z, {{}, [&] { return ausstehend; }}),
                  7);
    }
    // No digit can qualify: the proposal still ends, with the first random digit.
    Zufall z(9), kopie(9);
    EXPECT_EQ(Druckablauf::superzahlVorschlag(0, 8, true, z, {{}, [] { return A{}; }}),
              int(kopie.zahl(10)));
}

TEST(Druckablauf, PapiergroessenHalbZurGeraden) {
    for (const auto& [zehntel, mm] : std::vector<std::pair<int, int>>{
             {2100, 210}, {2970, 297}, {2105, 210}, {2115, 212}, {2104, 210}, {2106, 211}, {0, 0}})
        EXPECT_EQ(Druckablauf::zehntelZuMillimeter(zehntel), mm) << zehntel;
}

TEST(Druckablauf, TagesvorgabeUndReihenzahl) {
    // 20.12.2026 is a Sunday.
    const double sonntag = tag("20.12.2026");
    for (int i = 0; i < 7; ++i) {
        const auto t = Druckablauf::tagesvorgabe(false, sonntag + i);
        EXPECT_EQ(t.mittwoch, i <= 3) << i;
        EXPECT_EQ(t.samstag, i > 3) << i;
        EXPECT_TRUE(Druckablauf::tagesvorgabe(true, sonntag + i).samstag);
        EXPECT_FALSE(Druckablauf::tagesvorgabe(true, sonntag + i).mittwoch);
    }
    Tippschein s;
    s.setzeReihe(1, reihe({1, 2, 3, 4, 5, 6}));
    s.setzeReihe(5, {QString(), QStringLiteral("3"), {}, {}, {}, {}}); // first field empty
    s.setzeReihe(12, reihe({1, 2, 3, 4, 5, 6}));
    s.setzeReihe(13, reihe({1, 2, 3, 4, 5, 6})); // rows 13 and 14 cost nothing
    EXPECT_EQ(Druckablauf::Reihenzahl(s), 2);
}

} // namespace
