// The first start of an installed program: the per-user folder gets the delivered history,
// the newest drawing and the frequency chart are there at once; a damaged delivery is
// reported and the program starts empty.
#include "app/TForm1.h"
#include "core/draws/Navigation.h"
#include "desktop/Dialoge.h"
#include "gui/widgets/Diagrammansicht.h"
#include "tests/Hilfen.h"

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
    std::unique_ptr<TForm1> f;
    QStringList meldungen;

    explicit Erststart(const QByteArray& lieferung) {
        QDir().mkpath(bin);
        QDir().mkpath(daten);
        QFile d(daten + QStringLiteral("/Zahlen08.dat"));
        EXPECT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(lieferung);
        d.close();
        Dialoge::naechsteAntworten({});
        Dialoge::gezeigteMeldungen();
        f = std::make_unique<TForm1>(Programmordner::bestimmen(bin, ordner));
        f->show();
        QApplication::processEvents();
        meldungen = Dialoge::gezeigteMeldungen();
    }
    QString text(const char* label) const {
        return f->ctl<QLabel>(QString::fromLatin1(label))->text();
    }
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
