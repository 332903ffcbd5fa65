// Entering, deleting and merging drawings, on lists and on the file.
#include "core/draws/Datenpflege.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "tests/Hilfen.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using Hilfe::ziehung;

namespace {

std::vector<QString> daten(const std::vector<TZiehung>& liste) {
    std::vector<QString> d;
    for (const auto& z : liste)
        d.push_back(Datum::text(z.Datum));
    return d;
}

} // namespace

TEST(Datenpflege, Einordnen) {
    const std::vector<TZiehung> alle = {
        ziehung("05.04.1986", {1, 2, 3, 4, 5, 6}), // Saturday
        ziehung("09.04.1986",
                {1, 2, 3, 4, 5, 7}), // Wednesday before 04.06.1986: a rewrite drops it
        ziehung("04.06.1986", {1, 2, 3, 4, 5, 8}), // Wednesday on the day: stays
        ziehung("07.06.1986", {1, 2, 3, 4, 5, 9}),
        ziehung("07.06.1986", {1, 2, 3, 4, 5, 10}), // second record of that date
        ziehung("11.06.1986", {1, 2, 3, 4, 5, 11}),
    };
    struct Fall {
        const char* datum;
        bool angehaengt;
        std::vector<QString> erwartet;
        int ersetzt, entfernt;
    } faelle[] = {
        {"14.06.1986",
         true,
         {"05.04.1986", "09.04.1986", "04.06.1986", "07.06.1986", "07.06.1986", "11.06.1986",
          "14.06.1986"},
         0,
         0},
        {"07.06.1986", false, {"05.04.1986", "04.06.1986", "07.06.1986", "11.06.1986"}, 2, 1},
        {"10.06.1986",
         false,
         {"05.04.1986", "04.06.1986", "07.06.1986", "07.06.1986", "10.06.1986", "11.06.1986"},
         0,
         1},
        {"01.01.1986",
         false,
         {"01.01.1986", "05.04.1986", "04.06.1986", "07.06.1986", "07.06.1986", "11.06.1986"},
         0,
         1},
        {"11.06.1986",
         false,
         {"05.04.1986", "04.06.1986", "07.06.1986", "07.06.1986", "11.06.1986"},
         1,
         1},
    };
    for (const auto& f : faelle) {
        TZiehung neu = ziehung(f.datum, {7, 8, 9, 10, 11, 12});
        const auto p = Datenpflege::einordnen(alle, neu);
        EXPECT_EQ(p.angehaengt, f.angehaengt) << f.datum;
        EXPECT_EQ(daten(p.liste), f.erwartet) << f.datum;
        EXPECT_EQ(p.ersetzt, f.ersetzt) << f.datum;
        EXPECT_EQ(p.entfernteMittwoche, f.entfernt) << f.datum;
        EXPECT_EQ(std::count(p.liste.begin(), p.liste.end(), neu), 1) << f.datum;
    }

    // Every later record is an early Wednesday: the new drawing still is written.
    const std::vector<TZiehung> frueh = {ziehung("01.03.1980", {1, 2, 3, 4, 5, 6}),
                                         ziehung("05.03.1980", {1, 2, 3, 4, 5, 7})};
    const auto p = Datenpflege::einordnen(frueh, ziehung("03.03.1980", {7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(daten(p.liste), (std::vector<QString>{"01.03.1980", "03.03.1980"}));
}

TEST(Datenpflege, VorlageSortierungLoeschen) {
    const std::vector<TZiehung> alle = {
        ziehung("02.01.2016", {1, 2, 3, 4, 5, 6}), ziehung("06.01.2016", {1, 2, 3, 4, 5, 7}),
        ziehung("06.01.2016", {1, 2, 3, 4, 5, 8}), ziehung("09.01.2016", {1, 2, 3, 4, 5, 9})};
    EXPECT_EQ(Datenpflege::vorlage(alle, alle[1].Datum), 1u);
    EXPECT_EQ(Datenpflege::vorlage(alle, alle[0].Datum + 1),
              3u); // no drawing that day: the last one
    EXPECT_FALSE(Datenpflege::vorlage({}, 0));
    EXPECT_EQ(Datenpflege::sortiert(ziehung("02.01.2016", {40, 2, 17, 9, 33, 5})).Zahlen,
              (std::array<std::uint8_t, 6>{2, 5, 9, 17, 33, 40}));
    EXPECT_EQ(daten(Datenpflege::ohneDatum(alle, alle[1].Datum)),
              (std::vector<QString>{"02.01.2016", "09.01.2016"}));
}

TEST(Datenpflege, Zusammenfuehren) {
    const std::vector<TZiehung> alt = {ziehung("02.01.2016", {1, 2, 3, 4, 5, 6}),
                                       ziehung("06.01.2016", {1, 2, 3, 4, 5, 7}),
                                       ziehung("09.01.2016", {1, 2, 3, 4, 5, 9})};
    const std::vector<TZiehung> neu = {
        ziehung("30.12.2015", {9, 2, 3, 4, 5, 6}), ziehung("06.01.2016", {1, 2, 3, 4, 5, 8}),
        ziehung("09.01.2016", {1, 2, 3, 4, 5, 9}), ziehung("13.01.2016", {1, 2, 3, 4, 5, 10})};
    const auto e = Datenpflege::zusammenfuehren(alt, neu);
    EXPECT_EQ(daten(e.liste), (std::vector<QString>{"30.12.2015", "02.01.2016", "06.01.2016",
                                                    "09.01.2016", "13.01.2016"}));
    EXPECT_EQ(e.liste[2], neu[1]);
    EXPECT_EQ(e.hinzugefuegt, 2);
    EXPECT_EQ(e.ersetzt, 1);
    EXPECT_EQ(e.unveraendert, 1);
}

TEST(Datenpflege, AufDerDatei) {
    QTemporaryDir dir;
    const Ziehungsdatei datei(dir.filePath(QStringLiteral("Zahlen08.dat")));
    // An entry into a missing file creates it.
    auto p = Datenpflege::eintragen(datei, ziehung("02.01.2016", {1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(p.angehaengt);
    Datenpflege::eintragen(datei, ziehung("09.01.2016", {1, 2, 3, 4, 5, 9}));
    EXPECT_EQ(QFile(datei.pfad()).size(), 2 * 32);
    p = Datenpflege::eintragen(datei, ziehung("06.01.2016", {1, 2, 3, 4, 5, 7}));
    EXPECT_FALSE(p.angehaengt);
    EXPECT_EQ(daten(*datei.lesen()),
              (std::vector<QString>{"02.01.2016", "06.01.2016", "09.01.2016"}));

    EXPECT_EQ(Datenpflege::loeschen(datei, *Datum::lesen(QStringLiteral("06.01.2016"))), 1);
    EXPECT_EQ(daten(*datei.lesen()), (std::vector<QString>{"02.01.2016", "09.01.2016"}));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Zahlen.da~"))));
    EXPECT_FALSE(QFile::exists(datei.pfad() + QLatin1Char('~')));
    EXPECT_THROW(Datenpflege::loeschen(Ziehungsdatei(dir.filePath(QStringLiteral("fehlt.dat"))), 0),
                 Fehler);
}

TEST(Datenpflege, ZusatzzahlNurVorDemRegelwechsel) {
    const struct {
        const char* datum;
        Datenpflege::Bereich bereich;
    } faelle[] = {
        {"09.10.1955", {1, 49}},
        {"01.05.2013", {1, 49}}, // the last Wednesday with one
        {"04.05.2013", {0, 0}},
        {"24.12.2026", {0, 0}},
    };
    for (const auto& f : faelle) {
        const auto b = Datenpflege::zusatzzahlBereich(*Datum::lesen(QString::fromLatin1(f.datum)));
        EXPECT_EQ(b, f.bereich) << f.datum << ": " << b.min << ".." << b.max;
    }
}

// No writer stores what cannot be a drawing of that day: one after today (every later
// update would start behind it), a Zusatzzahl among the six numbers, a Zusatzzahl
// since the rule change. The entry, the merge and the replacing import refuse it alike
// and leave the file as it was.
TEST(Datenpflege, NichtSpeicherbareZiehungen) {
    const double heute = *Datum::lesen(QStringLiteral("05.01.2027"));
    const std::vector<TZiehung> alt = {ziehung("02.01.2016", {1, 2, 3, 4, 5, 6})};
    const struct {
        TZiehung z;
        const char* grund;
    } faelle[] = {
        {ziehung("31.07.2027", {1, 2, 3, 4, 5, 6}), "nach heute"},
        {ziehung("06.01.2027", {1, 2, 3, 4, 5, 6}), "nach heute"},
        {ziehung("27.04.2013", {1, 2, 3, 4, 5, 49}, 49), "schon eine der sechs Zahlen"},
        {ziehung("04.05.2013", {1, 2, 3, 4, 5, 49}, 12), "keine"},
    };
    QTemporaryDir dir;
    const Ziehungsdatei datei(dir.filePath(QStringLiteral("Zahlen08.dat")));
    for (const auto& f : faelle) {
        Hilfe::datenbankSchreiben(datei.pfad(), alt);
        const QByteArray vorher = Hilfe::lesen(datei.pfad());
        const std::vector<TZiehung> neu = {alt[0], f.z};
        const std::function<void()> schreiber[] = {
            [&] { Datenpflege::eintragen(datei, f.z, heute); },
            [&] { Datenpflege::importieren(datei, neu, true, heute); },
            [&] { Datenpflege::importieren(datei, neu, false, heute); },
        };
        for (const auto& schreiben : schreiber) {
            try {
                schreiben();
                ADD_FAILURE() << "stored: " << f.grund;
            } catch (const Fehler& e) {
                EXPECT_TRUE(e.text().contains(QString::fromUtf8(f.grund)))
                    << e.text().toStdString();
            }
            EXPECT_EQ(Hilfe::lesen(datei.pfad()), vorher) << f.grund;
        }
    }
    // Today itself, and a Zusatzzahl before the rule change, are stored.
    Datenpflege::eintragen(datei, ziehung("05.01.2027", {1, 2, 3, 4, 5, 6}), heute);
    Datenpflege::eintragen(datei, ziehung("27.04.2013", {1, 2, 3, 4, 5, 49}, 12), heute);
    EXPECT_EQ(datei.lesen()->size(), 3u);
}
