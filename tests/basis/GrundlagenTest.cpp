// Dates, the random sequence, the message table and the option table.
#include "core/basis/Datum.h"
#include "core/basis/Drossel.h"
#include "core/basis/Meldungen.h"
#include "core/basis/Optionen.h"
#include "core/basis/Zufall.h"

#include <gtest/gtest.h>

TEST(Datum, TageSeit1899UndWochentage) {
    struct Fall {
        QDate datum;
        double tage;
        int wochentag; // 1 = Sunday ... 7 = Saturday
        const char* mitWochentag;
    };
    const Fall faelle[] = {
        {QDate(1899, 12, 30), 0, 7, "Sa 30.12.99"},   {QDate(1955, 10, 9), 20371, 1, "So 09.10.55"},
        {QDate(2013, 5, 4), 41398, 7, "Sa 04.05.13"}, {QDate(2026, 8, 19), 46253, 4, "Mi 19.08.26"},
        {QDate(1899, 12, 29), -1, 6, "Fr 29.12.99"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Datum::ausQDate(f.datum), f.tage) << f.mitWochentag;
        EXPECT_EQ(Datum::zuQDate(f.tage), f.datum);
        EXPECT_EQ(Datum::wochentag(f.tage), f.wochentag) << f.mitWochentag;
        EXPECT_EQ(Datum::wochentag(f.datum), f.wochentag);
        EXPECT_EQ(Datum::textMitWochentag(f.tage), QString::fromUtf8(f.mitWochentag));
    }
    EXPECT_EQ(Datum::text(20371), QStringLiteral("09.10.1955"));
    EXPECT_EQ(Datum::dateiname(41398), QStringLiteral("20130504"));
    EXPECT_EQ(Datum::ErsteZiehung, Datum::ausQDate(QDate(1955, 10, 9)));
    EXPECT_EQ(Datum::Regelwechsel, Datum::ausQDate(QDate(2013, 5, 4)));
}

TEST(Datum, LesenNimmtNurGueltigeDaten) {
    EXPECT_EQ(Datum::lesen(QStringLiteral("04.05.2013")), 41398.0);
    EXPECT_EQ(Datum::lesen(QStringLiteral("4.5.2013")), 41398.0);
    for (const char* falsch : {"", "31.02.2020", "2013-05-04", "04.05.13", "x", "04.05.2013x"})
        EXPECT_FALSE(Datum::lesen(QString::fromLatin1(falsch))) << falsch;
}

TEST(Zufall, FolgeIstBitgenau) {
    // S := S * 134775813 + 1 (mod 2^32), result = high half of S * n.
    Zufall z(4711);
    const std::uint32_t erwartet[] = {40, 29, 40, 28, 34, 42, 8, 27};
    for (const auto e : erwartet)
        EXPECT_EQ(z.zahl(49), e);
    EXPECT_EQ(z.stand(), 2397736191u);

    z.setzen(0);
    EXPECT_EQ(z.zahl(99999), 0u);
    EXPECT_EQ(z.zahl(10), 0u);
    EXPECT_EQ(z.zahl(10), 8u);
    EXPECT_EQ(z.stand(), 3698175007u);

    z.setzen(0xFFFFFFFFu);
    EXPECT_EQ(z.zahl(49), 47u);
    EXPECT_EQ(z.zahl(49), 9u);
}

TEST(Meldungen, TabelleMitFestenPlaetzen) {
    const Meldungen m;
    EXPECT_EQ(m.zeilen().size(), Meldungen::Anzahl);
    EXPECT_EQ(m.text(0), QStringLiteral("Zahlenverteilung"));
    EXPECT_EQ(m.text(12), QStringLiteral("Schein Nr ")); // trailing blank is part of it
    EXPECT_EQ(m.text(17), QStringLiteral("Berechnung der "));
    EXPECT_EQ(m.text(54), QStringLiteral("Scheinnummer?"));
    EXPECT_EQ(m.text(27), QString());
    EXPECT_EQ(m.text(58), QStringLiteral("QS: ")); // later texts follow the old places
    EXPECT_EQ(m.text(Meldungen::Anzahl), QString());
    EXPECT_EQ(m.abrufstand(QStringLiteral("Loading")), QStringLiteral("Loading"));
    Meldungen uebersetzt;
    QStringList zeilen = Meldungen::deutsch();
    zeilen[56] = QStringLiteral("Laden");
    zeilen[57] = QStringLiteral("Seite %1 laden");
    uebersetzt.ersetzen(zeilen);
    EXPECT_EQ(uebersetzt.abrufstand(QStringLiteral("Loading")), QStringLiteral("Laden"));
    EXPECT_EQ(uebersetzt.abrufstand(QStringLiteral("Loading Ausspielung 17")),
              QStringLiteral("Seite 17 laden"));
    EXPECT_EQ(uebersetzt.abrufstand(QStringLiteral("Received 12 bytes")),
              QStringLiteral("Received 12 bytes"));
    EXPECT_EQ(m.text(-1), QString());

    Meldungen kurz;
    kurz.ersetzen(QStringList(40, QStringLiteral("x")));
    EXPECT_EQ(kurz.text(39), QStringLiteral("x"));
    EXPECT_EQ(kurz.text(40), QString());
}

TEST(Optionen, VorgabenUndBereiche) {
    Optionen o;
    EXPECT_TRUE(o.an(3));
    EXPECT_FALSE(o.an(1));
    EXPECT_TRUE(o.an(16));
    EXPECT_TRUE(o.an(17));
    EXPECT_EQ(o.upDown(7), 50);
    EXPECT_EQ(o.upDown(8), 12);
    EXPECT_EQ(o.wert(QStringLiteral("RadioGroup2")), 3);

    EXPECT_TRUE(o.setzen(QStringLiteral("UpDown3"), 9));
    EXPECT_EQ(o.upDown(3), 5); // clamped into 0..5
    EXPECT_TRUE(o.setzen(QStringLiteral("UpDown18"), 1));
    EXPECT_EQ(o.upDown(18), 4);
    EXPECT_TRUE(o.setzen(QStringLiteral("CheckBox8"), 7));
    EXPECT_EQ(o.wert(QStringLiteral("CheckBox8")), 1);
    EXPECT_FALSE(o.setzen(QStringLiteral("UpDown22"), 1));
    EXPECT_FALSE(o.setzen(QStringLiteral("Nichts"), 1));

    EXPECT_EQ(checkBoxTabelle().size(), 35u);
    EXPECT_EQ(upDownTabelle().size(), 21u);
    for (const auto& d : upDownTabelle()) {
        EXPECT_LE(d.min, d.vorgabe) << d.nr;
        EXPECT_LE(d.vorgabe, d.max) << d.nr;
    }
}

TEST(Drossel, ZeigtDenErstenSofortUndDenLetztenAmEnde) {
    std::vector<int> gezeigt;
    {
        Drossel d(3'600'000); // an hour: nothing after the first is due during the test
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(d.melden([&gezeigt, i] { gezeigt.push_back(i); }), i == 1);
        EXPECT_EQ(gezeigt, (std::vector<int>{1}));
        d.abschliessen();
        EXPECT_EQ(gezeigt, (std::vector<int>{1, 5}));
        d.abschliessen(); // nothing waits any more
        d.melden([&gezeigt] { gezeigt.push_back(6); });
    } // the end of the run shows what waits
    EXPECT_EQ(gezeigt, (std::vector<int>{1, 5, 6}));

    // Without an interval every report shows at once and none waits.
    gezeigt.clear();
    Drossel sofort(0);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(sofort.melden([&gezeigt, i] { gezeigt.push_back(i); }));
    sofort.abschliessen();
    EXPECT_EQ(gezeigt, (std::vector<int>{1, 2, 3}));
}
