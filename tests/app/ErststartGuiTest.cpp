// The first start of an installed program: the per-user folder gets the delivered history,
// the newest drawing and the frequency chart are there at once; a damaged delivery is
// reported and the program starts empty.
#include "app/TForm1.h"
#include "core/draws/Navigation.h"
#include "desktop/Dialoge.h"
#include "gui/widgets/Diagrammansicht.h"
#include "tests/Hilfen.h"
#include "tests/Testfenster.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

struct Erststart {
    QTemporaryDir dir;
    QString bin = dir.filePath(QStringLiteral("bin"));
    QString daten = dir.filePath(QStringLiteral("share/kugelwerk"));
    QString ordner = dir.filePath(QStringLiteral("ordner"));
    // The program in bin/, its delivered files in share/kugelwerk beside it, the
    // player's program folder a fresh one.
    Hilfe::Testfenster f;
    QStringList meldungen = Dialoge::gezeigteMeldungen();

    explicit Erststart(const QByteArray& lieferung)
        : f({.vorher =
                 [&](const QString&) {
                     QDir().mkpath(bin);
                     QDir().mkpath(daten);
                     QFile d(daten + QStringLiteral("/Zahlen08.dat"));
                     EXPECT_TRUE(d.open(QIODevice::WriteOnly));
                     d.write(lieferung);
                 },
             .ordner = ordner,
             .programm = bin}) {}
    QString text(const char* label) const { return f.text(label); }
};

QByteArray dateiInhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(Erststart, ZeigtDieMitgelieferteHistorie) {
    // The history this build delivers, converted from data/ by kugelwerk-cli import.
    const QByteArray geliefert =
        dateiInhalt(QStringLiteral(KUGELWERK_BUILD_DIR "/lieferung/Zahlen08.dat"));
    const auto historie = Ziehungsdatei::entpacken(geliefert);
    ASSERT_GT(historie.size(), 4000u);
    const QStringList csv =
        QString::fromUtf8(
            dateiInhalt(QStringLiteral(KUGELWERK_SOURCE_DIR "/data/lotto-6aus49-history.csv")))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(historie.size(), static_cast<size_t>(csv.size() - 1)); // without the header

    Erststart s(geliefert);
    EXPECT_TRUE(s.meldungen.isEmpty()) << s.meldungen.join('|').toStdString();
    EXPECT_EQ(dateiInhalt(s.ordner + QStringLiteral("/Zahlen08.dat")), geliefert);
    EXPECT_EQ(s.f->stand().aktuell().AktIndex, static_cast<int>(historie.size()) - 1);
    EXPECT_EQ(s.text("Label29"), Navigation::ziehungszeile(historie.back()));
    const auto* chart = s.f->ctl<Diagrammansicht>(QStringLiteral("Chart1"));
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->diagramm().balken.size(), 49u);
    EXPECT_TRUE(chart->achsentitel().contains(QStringLiteral("Ziehungen: %1").arg(historie.size())))
        << chart->achsentitel().toStdString();
}

TEST(Erststart, BeschaedigteLieferungStartetLeer) {
    Erststart s(QByteArray(45, '\x07'));
    ASSERT_EQ(s.meldungen.size(), 1) << s.meldungen.join('|').toStdString();
    EXPECT_TRUE(s.meldungen[0].contains(QStringLiteral("beschädigt")));
    EXPECT_TRUE(s.meldungen[0].contains(QStringLiteral("leeren Datenbank")));
    EXPECT_TRUE(QFile::exists(s.ordner + QStringLiteral("/Zahlen08.dat")));
    EXPECT_EQ(QFileInfo(s.ordner + QStringLiteral("/Zahlen08.dat")).size(), 0);
    EXPECT_TRUE(s.text("Label29").isEmpty()); // no drawing to show
}

// A program folder whose own database is damaged: the start says which records (by date),
// the window shows and counts only the whole ones, and a torn file keeps its bytes in a
// copy before anything appends over them.
TEST(Erststart, BeschaedigteDatenbankWirdGemeldetUndNichtGezaehlt) {
    const auto a = Hilfe::ziehung("03.10.2015", {7, 11, 12, 25, 28, 33}, 0, 4);
    const auto b = Hilfe::ziehung("07.10.2015", {2, 5, 9, 17, 33, 40}, 0, 3);
    auto mit99 = Hilfe::ziehung("10.10.2015", {1, 2, 3, 4, 5, 6}, 0, 1);
    mit99.Zahlen[5] = 99;
    QByteArray zufall;
    for (int i = 0; i < 96; ++i)
        zufall += char((i * 117 + 91) % 256);
    const QByteArray ab = Ziehungsdatei::packen(std::vector<TZiehung>{a, b});
    const struct {
        const char* was;
        QByteArray datei;
        QStringList meldung; // each in the start message
        int anzahl;          // drawings the window counts
        const TZiehung* gezeigt;
        bool kopie;
    } faelle[] = {
        {"a record with 99",
         Ziehungsdatei::packen(std::vector<TZiehung>{a, b, mit99}),
         {QStringLiteral("Datensatz 3 (ab Byte 64), vom 10.10.2015")},
         2,
         &b,
         false},
        {"random bytes", zufall, {QStringLiteral("3 beschädigte Datensätze")}, 0, nullptr, false},
        {"cut by 5 bytes",
         ab.left(ab.size() - 5),
         {QStringLiteral("27 Bytes eines unvollständigen Datensatzes nach der Ziehung vom "
                         "03.10.2015"),
          QStringLiteral("Zahlen08.dat-defekt-")},
         1,
         &a,
         true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        QTemporaryDir dir;
        const QString ordner = dir.filePath(QStringLiteral("ordner"));
        QDir().mkpath(ordner);
        const QString db = ordner + QStringLiteral("/Zahlen08.dat");
        {
            QFile d(db);
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            d.write(f.datei);
        }
        Hilfe::Testfenster w({.ordner = ordner, .programm = dir.filePath(QStringLiteral("bin"))});
        const QStringList meldungen = Dialoge::gezeigteMeldungen();
        ASSERT_EQ(meldungen.size(), 1) << meldungen.join('|').toStdString();
        for (const QString& teil : f.meldung)
            EXPECT_TRUE(meldungen[0].contains(teil)) << meldungen[0].toStdString();
        const QString gezeigt = w->ctl<QLabel>(QStringLiteral("Label29"))->text();
        EXPECT_EQ(gezeigt, f.gezeigt ? Navigation::ziehungszeile(*f.gezeigt) : QString());
        const auto* chart = w->ctl<Diagrammansicht>(QStringLiteral("Chart1"));
        ASSERT_TRUE(chart);
        if (f.anzahl > 0) {
            EXPECT_TRUE(
                chart->achsentitel().contains(QStringLiteral("Ziehungen: %1").arg(f.anzahl)))
                << chart->achsentitel().toStdString();
        } else {
            for (const auto& balken : chart->diagramm().balken)
                EXPECT_EQ(balken.y, 0);
        }
        const QStringList kopien =
            QDir(ordner).entryList({QStringLiteral("Zahlen08.dat-defekt-*")}, QDir::Files);
        EXPECT_EQ(kopien.size(), f.kopie ? 1 : 0);
        if (f.kopie) {
            EXPECT_EQ(dateiInhalt(ordner + QLatin1Char('/') + kopien.value(0)), f.datei);
        }
        EXPECT_EQ(dateiInhalt(db), f.datei); // the start changes nothing
    }
}
