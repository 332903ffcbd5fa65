// The statistics over tiny crafted histories, one table per statistic.
#include "core/stats/Statistik.h"
#include "core/basis/Datum.h"
#include "core/draws/Csv.h"
#include "tests/Hilfen.h"

#include <QFile>
#include <gtest/gtest.h>
#include <map>
#include <set>

using Hilfe::ziehung;

namespace {

double tag(const char* d) {
    return *Datum::lesen(QString::fromLatin1(d));
}

Ziehungsfenster fenster(const char* von, const char* bis, bool sa = true, bool mi = true) {
    return {tag(von), tag(bis), sa, mi};
}

const Meldungen meldungen;

// The bars as x -> y.
std::map<int, int> werte(const Diagramm& d) {
    std::map<int, int> w;
    for (const auto& b : d.balken)
        w[b.x] = b.y;
    return w;
}

// Every expected (x, y) is on the chart.
void pruefeBalken(const Diagramm& d, const std::map<int, int>& erwartet, const char* fall) {
    const auto w = werte(d);
    for (const auto& [x, y] : erwartet) {
        ASSERT_TRUE(w.count(x)) << fall << ": no bar " << x;
        EXPECT_EQ(w.at(x), y) << fall << ": bar " << x;
    }
}

std::vector<int> xWerte(const Diagramm& d) {
    std::vector<int> x;
    for (const auto& b : d.balken)
        x.push_back(b.x);
    return x;
}

std::vector<int> folge(int von, int bis) {
    std::vector<int> v;
    for (int i = von; i <= bis; ++i)
        v.push_back(i);
    return v;
}

QString t(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

TEST(Zahlenhaeufigkeit, FensterZusatzzahlUndTitel) {
    struct Fall {
        const char* name;
        std::vector<TZiehung> ziehungen;
        Ziehungsfenster fenster;
        std::map<int, int> erwartet;
        std::optional<QString> titel;
    };
    const Fall faelle[] = {
        {"on the start date, Zusatzzahl counted",
         {ziehung("01.06.2013", {1, 2, 3, 4, 5, 6}, 7)},
         fenster("01.06.2013", "01.06.2013"),
         {{1, 1}, {6, 1}, {7, 1}, {8, 0}},
         t("Zahlenverteilung     Ziehungen: 1    Quersumme: 21")},
        {"after the end date",
         {ziehung("01.06.2013", {1, 2, 3, 4, 5, 6}), ziehung("05.06.2013", {1, 2, 3, 4, 5, 49})},
         fenster("01.01.2013", "04.06.2013"),
         {{1, 1}, {49, 0}},
         t("Zahlenverteilung     Ziehungen: 1    Quersumme: 21")},
        {"a Sunday counts as Saturday, Wednesday does not",
         {ziehung("05.06.2013", {10, 11, 12, 13, 14, 15}),
          ziehung("09.06.2013", {1, 2, 3, 4, 5, 6})},
         fenster("01.01.2013", "31.12.2013", true, false),
         {{1, 1}, {10, 0}},
         t("Zahlenverteilung     Ziehungen: 1    Quersumme: 21")},
        {"a Wednesday of 1994 counts here",
         {ziehung("05.10.1994", {1, 2, 3, 4, 5, 6}, 0, 4)},
         fenster("09.10.1955", "31.12.2013"),
         {{1, 1}},
         t("Zahlenverteilung     Ziehungen: 1    Quersumme: 21")},
        {"average 22.5 rounds to the even 22",
         {ziehung("01.06.2013", {1, 2, 3, 4, 5, 6}), ziehung("08.06.2013", {1, 2, 3, 4, 5, 9})},
         fenster("01.01.2013", "31.12.2013"),
         {{1, 2}, {9, 1}},
         t("Zahlenverteilung     Ziehungen: 2    Quersumme: 22")},
        {"nothing qualifies: title left alone",
         {ziehung("05.06.2013", {1, 2, 3, 4, 5, 6})},
         fenster("01.01.2013", "31.12.2013", true, false),
         {{1, 0}, {49, 0}},
         std::nullopt},
    };
    for (const auto& f : faelle) {
        const Diagramm d = Statistik::zahlenhaeufigkeit(f.ziehungen, f.fenster, meldungen);
        EXPECT_EQ(xWerte(d), folge(1, 49)) << f.name;
        pruefeBalken(d, f.erwartet, f.name);
        EXPECT_EQ(d.titel, f.titel) << f.name;
        EXPECT_EQ(d.art, Diagrammart::Zahlenhaeufigkeit);
        EXPECT_FALSE(d.automatisch);
    }
}

TEST(Zahlenhaeufigkeit, PrimzahlenRotAchseAusKleinstemUndGroesstem) {
    const std::vector<TZiehung> z = {ziehung("01.06.2013", {1, 2, 3, 4, 5, 6}),
                                     ziehung("08.06.2013", {1, 2, 3, 4, 5, 7})};
    const Diagramm d =
        Statistik::zahlenhaeufigkeit(z, fenster("01.01.2013", "31.12.2013"), meldungen);
    const std::set<int> primzahlen = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47};
    for (const auto& b : d.balken)
        EXPECT_EQ(b.farbe, primzahlen.count(b.x) ? Balkenfarbe::Rot : Balkenfarbe::Gruen) << b.x;
    EXPECT_EQ(d.minimum, 0);
    EXPECT_EQ(d.maximum, 2);

    const Diagramm leer =
        Statistik::zahlenhaeufigkeit({}, fenster("01.01.2013", "31.12.2013"), meldungen);
    EXPECT_EQ(leer.minimum, 0);
    EXPECT_EQ(leer.maximum, 0);
}

TEST(Superzahlhaeufigkeit, EigeneWochentagsregelUndUntergrenzen) {
    struct Fall {
        const char* name;
        TZiehung ziehung;
        Ziehungsfenster fenster;
        int erwartet; // count of the drawing's Superzahl
    };
    const Fall faelle[] = {
        {"Saturday before 07.12.1991", ziehung("30.11.1991", {1, 2, 3, 4, 5, 6}, 7, 5),
         fenster("09.10.1955", "31.12.2013"), 0},
        {"Saturday on 07.12.1991", ziehung("07.12.1991", {1, 2, 3, 4, 5, 6}, 7, 5),
         fenster("09.10.1955", "31.12.2013"), 1},
        {"Saturday on the start date", ziehung("01.06.2013", {1, 2, 3, 4, 5, 6}, 0, 5),
         fenster("01.06.2013", "01.06.2013"), 1},
        {"Saturday, box clear", ziehung("01.06.2013", {1, 2, 3, 4, 5, 6}, 0, 5),
         fenster("09.10.1955", "31.12.2013", false, true), 0},
        {"Wednesday of 1994, both boxes", ziehung("05.10.1994", {1, 2, 3, 4, 5, 6}, 7, 4),
         fenster("09.10.1955", "31.12.2013"), 0},
        {"Wednesday 06.12.1995", ziehung("06.12.1995", {1, 2, 3, 4, 5, 6}, 7, 4),
         fenster("09.10.1955", "31.12.2013"), 1},
        {"Wednesday, box clear", ziehung("06.12.1995", {1, 2, 3, 4, 5, 6}, 7, 4),
         fenster("09.10.1955", "31.12.2013", true, false), 0},
        {"Sunday, Saturday box only", ziehung("09.06.2013", {1, 2, 3, 4, 5, 6}, 0, 3),
         fenster("09.10.1955", "31.12.2013", true, false), 0},
        {"Sunday, both boxes", ziehung("09.06.2013", {1, 2, 3, 4, 5, 6}, 0, 3),
         fenster("09.10.1955", "31.12.2013"), 0},
        {"after the end date", ziehung("08.06.2013", {1, 2, 3, 4, 5, 6}, 0, 3),
         fenster("09.10.1955", "07.06.2013"), 0},
    };
    for (const auto& f : faelle) {
        const std::vector<TZiehung> z = {f.ziehung};
        const Diagramm d = Statistik::superzahlhaeufigkeit(z, f.fenster, meldungen);
        EXPECT_EQ(xWerte(d), folge(0, 9)) << f.name;
        EXPECT_EQ(d.wert(f.ziehung.Superzahl), f.erwartet) << f.name;
        EXPECT_EQ(d.titel, t("Wie oft wurden die einzelnen Superzahlen gezogen?"));
        EXPECT_FALSE(d.art) << "leaves the chart kind alone";
        for (const auto& b : d.balken)
            EXPECT_EQ(b.farbe, Balkenfarbe::Serie);
        EXPECT_EQ(d.minimum, 0);
        EXPECT_EQ(d.maximum, f.erwartet);
    }
    // The chart kind of a call from the Superzahl buttons.
    EXPECT_EQ(Statistik::nachArt(Diagrammart::Superzahlhaeufigkeit, {},
                                 fenster("01.01.2013", "31.12.2013"), meldungen)
                  .art,
              Diagrammart::Superzahlhaeufigkeit);
}

TEST(Ueberfaellig, LueckenBeiZahlenUndSuperzahl) {
    // On the start date (not counted), then A, B, C.
    const std::vector<TZiehung> z = {
        ziehung("01.06.2013", {40, 41, 42, 43, 44, 45}, 0, 9),
        ziehung("05.06.2013", {1, 2, 3, 4, 5, 6}, 0, 5),        // A
        ziehung("08.06.2013", {7, 8, 9, 10, 11, 12}, 0, 6),     // B
        ziehung("12.06.2013", {13, 14, 15, 16, 17, 18}, 19, 7), // C, with a Zusatzzahl
        ziehung("15.06.2013", {40, 41, 42, 43, 44, 45}, 0, 8),  // after the end date
    };
    const auto f = fenster("01.06.2013", "12.06.2013");

    const Diagramm zahlen = Statistik::ueberfaelligeZahlen(z, f, meldungen);
    EXPECT_EQ(xWerte(zahlen), folge(1, 49));
    pruefeBalken(zahlen, {{1, 3}, {7, 2}, {13, 1}, {19, 1}, {40, 4}, {49, 4}}, "numbers");
    EXPECT_EQ(zahlen.minimum, 1);
    EXPECT_EQ(zahlen.maximum, 4);
    EXPECT_EQ(zahlen.art, Diagrammart::UeberfaelligeZahlen);
    EXPECT_EQ(zahlen.balken[1].farbe, Balkenfarbe::Rot);
    EXPECT_EQ(zahlen.titel,
              t("Welche Zahl ist überfällig, wurde also seit wievielen Ziehungen nicht gezogen?"));

    const Diagramm sz = Statistik::ueberfaelligeSuperzahl(z, f, meldungen);
    EXPECT_EQ(xWerte(sz), folge(0, 9));
    pruefeBalken(sz, {{7, 1}, {6, 2}, {5, 3}, {9, 3}, {8, 3}, {0, 3}}, "Superzahl");
    EXPECT_EQ(sz.art, Diagrammart::UeberfaelligeSuperzahl);
    EXPECT_EQ(sz.titel, t("Welche Superzahl wurde am längsten nicht gezogen?"));

    // Nothing in the window: every number 1, every Superzahl 0.
    const auto leer = fenster("13.06.2013", "14.06.2013");
    for (const auto& b : Statistik::ueberfaelligeZahlen(z, leer, meldungen).balken)
        EXPECT_EQ(b.y, 1);
    for (const auto& b : Statistik::ueberfaelligeSuperzahl(z, leer, meldungen).balken)
        EXPECT_EQ(b.y, 0);
}

TEST(Ueberfaellig, SuperzahlZaehltErstNachDemAugust1995) {
    const std::vector<TZiehung> z = {
        ziehung("29.07.1995", {1, 2, 3, 4, 5, 6}, 7, 3),
        ziehung("05.08.1995", {1, 2, 3, 4, 5, 6}, 7, 4),
        ziehung("09.08.1995", {1, 2, 3, 4, 5, 6}, 7, 5),
    };
    const Diagramm ab1970 =
        Statistik::ueberfaelligeSuperzahl(z, fenster("01.01.1970", "31.12.1995"), meldungen);
    const Diagramm abJuli =
        Statistik::ueberfaelligeSuperzahl(z, fenster("31.07.1995", "31.12.1995"), meldungen);
    EXPECT_EQ(ab1970.balken, abJuli.balken);
    pruefeBalken(ab1970, {{3, 2}, {4, 2}, {5, 1}}, "from 1970");
    // The numbers have no such bound.
    EXPECT_EQ(
        Statistik::ueberfaelligeZahlen(z, fenster("01.01.1970", "31.12.1995"), meldungen).wert(40),
        4);
}

TEST(Folgen, PaareDreierVierer) {
    const std::vector<TZiehung> z = {
        ziehung("01.06.2013", {20, 21, 22, 23, 40, 41}),     // on the start date: not counted
        ziehung("08.06.2013", {30, 20, 6, 5, 4, 3}),         // stored unsorted
        ziehung("15.06.2013", {10, 12, 14, 16, 18, 46}, 11), // Zusatzzahl 11 joins no run
        ziehung("22.06.2013", {46, 47, 48, 49, 1, 9}),
    };
    const auto f = fenster("01.06.2013", "30.06.2013");
    struct Fall {
        Statistik::Folge art;
        std::vector<int> x;
        std::map<int, int> erwartet;
        bool automatisch;
        const char* titel;
    };
    const Fall faelle[] = {
        {Statistik::Folge::Paare,
         folge(1, 48),
         {{3, 1}, {4, 1}, {5, 1}, {6, 0}, {10, 0}, {11, 0}, {20, 0}, {46, 1}, {47, 1}, {48, 1}},
         false,
         "Ziehungen: 3     Paare gefunden : 6"},
        {Statistik::Folge::Dreier,
         folge(1, 47),
         {{3, 1}, {4, 1}, {5, 0}, {20, 0}, {46, 1}, {47, 1}},
         false,
         "Ziehungen: 3     Dreier gefunden : 4"},
        {Statistik::Folge::Vierer,
         folge(1, 49),
         {{3, 1}, {4, 0}, {20, 0}, {46, 1}, {47, 0}, {48, 0}, {49, 0}},
         true,
         "Ziehungen: 3     Vierer gefunden : 2"},
    };
    for (const auto& c : faelle) {
        const Diagramm d = Statistik::folgen(z, f, c.art, meldungen);
        const auto name = d.titel.value_or(QString()).toStdString();
        EXPECT_EQ(xWerte(d), c.x) << name;
        pruefeBalken(d, c.erwartet, name.c_str());
        EXPECT_EQ(d.automatisch, c.automatisch) << name;
        EXPECT_EQ(d.minimum, 0);
        EXPECT_EQ(d.maximum, 1);
        EXPECT_EQ(d.titel, t(c.titel));
        EXPECT_FALSE(d.art);
    }
    const Diagramm leer = Statistik::folgen(z, fenster("01.01.2000", "01.01.2001"),
                                            Statistik::Folge::Paare, meldungen);
    EXPECT_EQ(leer.titel, t("Ziehungen: 0     Paare gefunden : 0"));
    EXPECT_EQ(leer.maximum, 0);
}

TEST(Quersummen, VerteilungVonKleinsterBisGroessterSumme) {
    const std::vector<TZiehung> z = {
        ziehung("01.06.2013", {10, 11, 12, 13, 14, 15}), // on the start date: not counted
        ziehung("05.06.2013", {1, 2, 3, 4, 5, 6}, 40),   // 21; the Zusatzzahl never counts
        ziehung("08.06.2013", {44, 45, 46, 47, 48, 49}), // 279
        ziehung("12.06.2013", {1, 2, 3, 4, 5, 6}),       // 21
    };
    const Diagramm d = Statistik::quersummen(z, fenster("01.06.2013", "30.06.2013"), meldungen);
    EXPECT_EQ(xWerte(d), folge(21, 279));
    pruefeBalken(d, {{21, 2}, {75, 0}, {279, 1}}, "sums");
    EXPECT_TRUE(d.automatisch);
    EXPECT_EQ(d.minimum, 0);
    EXPECT_EQ(d.maximum, 2);
    EXPECT_EQ(d.art, Diagrammart::Quersummen);
    // (21 + 279 + 21) / 3 = 107
    EXPECT_EQ(d.titel, t("Quersummenverteilung     Ziehungen: 3    Quersumme: 107"));

    const Diagramm leer = Statistik::quersummen(z, fenster("13.06.2013", "30.06.2013"), meldungen);
    EXPECT_TRUE(leer.balken.empty());
    EXPECT_FALSE(leer.titel) << "no average without drawings";
    EXPECT_EQ(leer.art, Diagrammart::Quersummen);
}

TEST(ProZiehung, PrimzahlenUngeradeGerade) {
    struct Fall {
        const char* name;
        std::vector<TZiehung> ziehungen;
        Statistik::Merkmal merkmal;
        std::map<int, int> erwartet;
        std::optional<QString> titel;
    };
    const auto primzahlen = ziehung("05.06.2013", {2, 3, 5, 7, 11, 13}, 17);
    const Fall faelle[] = {
        {"six primes",
         {primzahlen},
         Statistik::Merkmal::Primzahlen,
         {{6, 1}, {0, 0}},
         t("Anzahl der Primzahlen pro Tipp bei 1 Ziehungen. 100% waren Primzahlen.")},
        {"five odd",
         {primzahlen},
         Statistik::Merkmal::Ungerade,
         {{5, 1}, {6, 0}},
         t("Anzahl der ungeraden Zahlen pro Tipp bei 1 Ziehungen.  83% waren Ungerade.")},
        {"one even",
         {primzahlen},
         Statistik::Merkmal::Gerade,
         {{1, 1}, {0, 0}},
         t("Anzahl der geraden Zahlen pro Tipp bei 1 Ziehungen.  17% waren Gerade.")},
        {"0 and 3 primes: 25 %",
         {ziehung("05.06.2013", {1, 4, 6, 8, 9, 10}), ziehung("08.06.2013", {2, 3, 5, 8, 9, 10})},
         Statistik::Merkmal::Primzahlen,
         {{0, 1}, {3, 1}, {6, 0}},
         t("Anzahl der Primzahlen pro Tipp bei 2 Ziehungen. 25% waren Primzahlen.")},
        {"on the start date: nothing",
         {ziehung("01.06.2013", {2, 3, 5, 7, 11, 13})},
         Statistik::Merkmal::Primzahlen,
         {{6, 0}},
         std::nullopt},
    };
    for (const auto& f : faelle) {
        const Diagramm d = Statistik::proZiehung(f.ziehungen, fenster("01.06.2013", "30.06.2013"),
                                                 f.merkmal, meldungen);
        EXPECT_EQ(xWerte(d), folge(0, 6)) << f.name;
        pruefeBalken(d, f.erwartet, f.name);
        EXPECT_EQ(d.titel, f.titel) << f.name;
        EXPECT_FALSE(d.automatisch);
        EXPECT_FALSE(d.art);
        EXPECT_EQ(d.maximum, f.titel ? 1 : 0) << f.name;
    }
}

TEST(Ziffernverteilung, WieOftAusstehendUndLeereErgebnisse) {
    using Statistik::Ziffernmodus;
    using Statistik::Zusatzspiel;
    const std::vector<TZiehung> z = {
        ziehung("01.06.2013", {1, 2, 3, 4, 5, 6}, 0, 0, "1111111", "500000"),
        ziehung("05.06.2013", {1, 2, 3, 4, 5, 6}, 0, 0, "2222222", "000000"), // no Super 6 result
        ziehung("08.06.2013", {1, 2, 3, 4, 5, 6}, 0, 0, "0000000", "700000"), // no Spiel 77 result
        ziehung("12.06.2013", {1, 2, 3, 4, 5, 6}, 0, 0, "1234567", "500000"),
        ziehung("15.06.2013", {1, 2, 3, 4, 5, 6}, 0, 0, "9999999", "112233"),
    };
    struct Fall {
        const char* name;
        Zusatzspiel spiel;
        int position;
        Ziffernmodus modus;
        const char* bis;
        std::vector<int> erwartet; // digits 0..9
        const char* titel;
    };
    const Fall faelle[] = {
        {"Super 6 ausstehend, first digits 5, 7, 5",
         Zusatzspiel::Super6,
         1,
         Ziffernmodus::Ausstehend,
         "12.06.2013",
         {3, 3, 3, 3, 3, 1, 3, 2, 3, 3},
         "Zahlenverteilung  Ziehungen: 3    Quersumme: 6"},
        {"Super 6 wie oft, all positions, 1 1 2 2 3 3",
         Zusatzspiel::Super6,
         7,
         Ziffernmodus::WieOft,
         "15.06.2013",
         {15, 2, 2, 2, 0, 2, 0, 1, 0, 0},
         "Zahlenverteilung  Ziehungen: 4    Quersumme: 7"},
        {"Spiel 77 wie oft, last position",
         Zusatzspiel::Spiel77,
         7,
         Ziffernmodus::WieOft,
         "12.06.2013",
         {0, 1, 1, 0, 0, 0, 0, 1, 0, 0},
         "Zahlenverteilung  Ziehungen: 3    Quersumme: 3"},
        {"Spiel 77 ausstehend, all positions",
         Zusatzspiel::Spiel77,
         8,
         Ziffernmodus::Ausstehend,
         "15.06.2013",
         {4, 2, 2, 2, 2, 2, 2, 2, 4, 1},
         "Zahlenverteilung  Ziehungen: 4    Quersumme: 28"},
    };
    for (const auto& f : faelle) {
        const Diagramm d = Statistik::ziffernverteilung(z, fenster("01.06.2013", f.bis), f.spiel,
                                                        f.position, f.modus, meldungen);
        std::vector<int> y;
        for (const auto& b : d.balken) {
            y.push_back(b.y);
            EXPECT_EQ(b.farbe, Balkenfarbe::Gruen);
        }
        EXPECT_EQ(xWerte(d), folge(0, 9)) << f.name;
        EXPECT_EQ(y, f.erwartet) << f.name;
        EXPECT_EQ(d.titel, t(f.titel)) << f.name;
        EXPECT_EQ(d.minimum, *std::min_element(f.erwartet.begin(), f.erwartet.end()));
        EXPECT_EQ(d.maximum, *std::max_element(f.erwartet.begin(), f.erwartet.end()));
        EXPECT_FALSE(d.neuesStartdatum);
        EXPECT_FALSE(d.art);
    }

    // One drawing 1 1 2 2 3 3: the average digit sum is 12.
    const std::vector<TZiehung> eine = {z.back()};
    const Diagramm d =
        Statistik::ziffernverteilung(eine, fenster("15.06.2013", "15.06.2013"), Zusatzspiel::Super6,
                                     7, Ziffernmodus::WieOft, meldungen);
    EXPECT_EQ(d.titel, t("Zahlenverteilung  Ziehungen: 1    Quersumme: 12"));
}

TEST(Ziffernverteilung, StartNachEndeRuecktEinJahrZurueck) {
    const std::vector<TZiehung> z = {
        ziehung("01.06.2012", {1, 2, 3, 4, 5, 6}, 0, 0, "0000000",
                "400000"), // 366 days before the end
        ziehung("02.06.2012", {1, 2, 3, 4, 5, 6}, 0, 0, "0000000", "500000"), // 365 days before
        ziehung("01.06.2013", {1, 2, 3, 4, 5, 6}, 0, 0, "0000000", "600000"),
    };
    const Diagramm d = Statistik::ziffernverteilung(z, fenster("10.06.2013", "02.06.2013"),
                                                    Statistik::Zusatzspiel::Super6, 1,
                                                    Statistik::Ziffernmodus::WieOft, meldungen);
    EXPECT_EQ(d.neuesStartdatum, tag("02.06.2012"));
    pruefeBalken(d, {{4, 0}, {5, 1}, {6, 1}}, "moved start");

    // Nothing in the window: all bars 0, title left alone.
    const Diagramm leer = Statistik::ziffernverteilung(
        z, fenster("01.01.2000", "01.01.2001"), Statistik::Zusatzspiel::Super6, 1,
        Statistik::Ziffernmodus::Ausstehend, meldungen);
    EXPECT_FALSE(leer.titel);
    EXPECT_EQ(leer.maximum, 0);
}

TEST(Tippverteilung, LesenEndetAmErstenLeerenFeld) {
    auto voll = [](int reihe) {
        Statistik::Tippfelder r;
        for (int s = 0; s < 6; ++s)
            r[s] = QString::number((reihe * 6 + s) % 49 + 1);
        return r;
    };
    std::vector<Statistik::Tippfelder> zwoelf(14);
    for (int i = 0; i < 12; ++i)
        zwoelf[i] = voll(i);

    std::vector<Statistik::Tippfelder> luecke = zwoelf;
    luecke[2] = {};

    const std::vector<Statistik::Tippfelder> leer(14);

    struct Fall {
        const char* name;
        const std::vector<Statistik::Tippfelder>& reihen;
        int summe;
        int minimum;
        int maximum;
    };
    const Fall faelle[] = {
        {"twelve full rows", zwoelf, 72, 1, 2},
        {"row 3 empty stops the reading", luecke, 12, 0, 1},
        {"empty sheet", leer, 0, 0, 0},
    };
    for (const auto& f : faelle) {
        const Diagramm d = Statistik::tippverteilung(f.reihen, meldungen);
        int summe = 0;
        for (const auto& b : d.balken)
            summe += b.y;
        EXPECT_EQ(xWerte(d), folge(1, 49)) << f.name;
        EXPECT_EQ(summe, f.summe) << f.name;
        EXPECT_EQ(d.minimum, f.minimum) << f.name;
        EXPECT_EQ(d.maximum, f.maximum) << f.name;
        EXPECT_EQ(d.titel, t("Zahlenverteilung des Tippes"));
        EXPECT_EQ(d.balken[2].farbe, Balkenfarbe::Rot);
        EXPECT_EQ(d.balken[3].farbe, Balkenfarbe::Gruen);
        EXPECT_FALSE(d.art);
    }
}

// Figures published for the real history.
TEST(Statistik, EchteHistorieStimmtMitVeroeffentlichtenZahlen) {
    const QString csv = Hilfe::historieCsv();
    if (csv.isEmpty()) GTEST_SKIP() << "no shared history";
    QFile datei(csv);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const auto alle = Csv::lesen(QString::fromUtf8(datei.readAll()));

    // 2016: the 24 five times, Superzahl 5 fifteen times.
    const auto jahr2016 = fenster("01.01.2016", "31.12.2016");
    EXPECT_EQ(Statistik::zahlenhaeufigkeit(alle, jahr2016, meldungen).wert(24), 5);
    EXPECT_EQ(Statistik::superzahlhaeufigkeit(alle, jahr2016, meldungen).wert(5), 15);
    // The 21 was missing from the 84 drawings before 29.08.2018.
    EXPECT_EQ(Statistik::ueberfaelligeZahlen(alle, fenster("01.01.2017", "25.08.2018"), meldungen)
                  .wert(21),
              85);
    // One drawing, 2 3 4 5 6 26 on 10.04.1999: one five-number run.
    const auto tag1999 = fenster("09.04.1999", "10.04.1999");
    EXPECT_EQ(Statistik::folgen(alle, tag1999, Statistik::Folge::Vierer, meldungen).wert(2), 1);
    EXPECT_EQ(Statistik::folgen(alle, tag1999, Statistik::Folge::Vierer, meldungen).wert(3), 1);
}
