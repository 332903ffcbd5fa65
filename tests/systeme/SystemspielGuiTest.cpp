// The dialog "Systemspiel" as the player meets it: opened from the page "Lottotipp", numbers
// clicked on the grid, a full system with its cost, win table and euros since 2018, a wheel
// searched on the worker and cancelled, and the rows saved as tip files.
#include "app/TForm1.h"
#include "core/basis/Dateien.h"
#include "core/draws/Import.h"
#include "core/quoten/Gewinnquoten.h"
#include "desktop/Dialoge.h"
#include "gui/systeme/TSystemspiel.h"
#include "tests/Hilfen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct Fenster {
    QTemporaryDir dir;
    std::unique_ptr<TForm1> f;
    Fenster() {
        Hilfe::datenbankSchreiben(dir.filePath(QStringLiteral("Zahlen08.dat")),
                                  Import::dateiLesen(Hilfe::historieCsv()).ziehungen);
        const auto q =
            Gewinnquoten::ausErgebnisexport(Dateien::textDekodieren(Dateien::regulaerLesen(
                QStringLiteral(KUGELWERK_FIXTURES "/official-export/LOTTO_ab_2018.csv"), 1 << 24)));
        Dateien::atomarSchreiben(dir.filePath(QLatin1String(Gewinnquoten::Name)),
                                 Gewinnquoten::schreiben(q.ziehungen));
        Dialoge::naechsteAntworten({});
        Dialoge::gezeigteMeldungen();
        f = std::make_unique<TForm1>(Programmordner::bestimmen(dir.path(), dir.path()));
        f->show();
        QApplication::processEvents();
    }
    TSystemspiel* oeffnen() const {
        f->ctl<QAbstractButton>(QStringLiteral("Systemspiel"))->click();
        auto* d = f->findChild<TSystemspiel*>();
        EXPECT_TRUE(d && d->isVisible());
        return d;
    }
};

void warten(const TSystemspiel* d) {
    while (d->rechnet())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QApplication::processEvents();
}

} // namespace

TEST(SystemspielFenster, VollsystemMitTabelleUndScheinen) {
    Fenster w;
    TSystemspiel* d = w.oeffnen();
    ASSERT_TRUE(d);
    // Six numbers are no full system: the player is told, nothing is computed.
    for (const int n : {10, 15, 31, 34, 35, 45})
        d->zahl(n)->click();
    d->Berechnen->click();
    const auto meldungen = Dialoge::gezeigteMeldungen();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen.front().contains(QStringLiteral("7 bis 16")))
        << meldungen.front().toStdString();
    EXPECT_FALSE(d->rechnet());

    d->zahl(1)->click();
    d->Berechnen->click();
    warten(d);
    EXPECT_EQ(d->WertReihen->text(), QStringLiteral("7"));
    EXPECT_FALSE(d->WertKosten->text().isEmpty());
    EXPECT_EQ(d->Reihenliste->toPlainText().split(QLatin1Char('\n')).size(), 7);
    // h = 0..6, each without and with the Superzahl; five right with it: 2 rows of class 3.
    ASSERT_EQ(d->Gewinntabelle->rowCount(), 14);
    EXPECT_EQ(d->Gewinntabelle->item(11, 2)->text(), QStringLiteral("2"));
    EXPECT_EQ(d->Gewinntabelle->item(11, 4)->text(), QStringLiteral("5"));
    // The 03.01.2018 drew five of them: since 2018 the system won at least the 8.624,50 of that
    // drawing without the Superzahl.
    EXPECT_TRUE(d->WertGewonnen->text().contains(QStringLiteral(" € / ")))
        << d->WertGewonnen->text().toStdString();
    EXPECT_TRUE(d->AufScheine->isEnabled());

    d->AufScheine->click();
    EXPECT_EQ(Dialoge::gezeigteMeldungen().size(), 1);
    const QDir tipps(w.dir.filePath(QStringLiteral("Tipps")));
    EXPECT_TRUE(tipps.exists(QStringLiteral("System-007-1.ktp")));
    EXPECT_TRUE(tipps.exists(QStringLiteral("System-007.ksy")));

    // Seven rows on one ticket: a PDF of one page with 42 crosses and the marks.
    const QString pdf = w.dir.filePath(QStringLiteral("System.pdf"));
    Dialoge::naechsteAntworten({pdf});
    d->AlsPdf->click();
    EXPECT_TRUE(Dialoge::gezeigteMeldungen().isEmpty());
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished();
    const QByteArray text = p.readAllStandardOutput();
    EXPECT_EQ(text.count("<page "), 1);
    EXPECT_GE(text.count(">x</word>"), 42);
}

TEST(SystemspielFenster, RadWirdGesuchtUndLaesstSichAbbrechen) {
    Fenster w;
    TSystemspiel* d = w.oeffnen();
    ASSERT_TRUE(d);
    d->RadioRad->setChecked(true);
    d->GarantieT->setValue(4);
    d->GarantieP->setValue(6);
    for (int n = 1; n <= 12; ++n)
        d->zahl(n)->click();
    d->Berechnen->click();
    warten(d);
    EXPECT_EQ(d->WertReihen->text(), QStringLiteral("6"));
    EXPECT_TRUE(d->WertGarantie->text().contains(QStringLiteral("924")))
        << d->WertGarantie->text().toStdString();
    EXPECT_EQ(d->WertBekannt->text(), QStringLiteral("6 / –"));

    // A search the best known is far from: cancelled at once, the controls come back.
    d->GarantieT->setValue(5);
    d->GarantieP->setValue(5);
    for (int n = 13; n <= 24; ++n)
        d->zahl(n)->click();
    d->Suchzeit->setValue(600);
    d->Berechnen->click();
    EXPECT_TRUE(d->rechnet());
    EXPECT_TRUE(d->Abbrechen->isEnabled());
    EXPECT_FALSE(d->Berechnen->isEnabled());
    d->Abbrechen->click();
    warten(d);
    EXPECT_TRUE(d->Berechnen->isEnabled());
    EXPECT_FALSE(d->Abbrechen->isEnabled());
}

TEST(SystemspielFenster, ZahlenAusDemPool) {
    Fenster w;
    TSystemspiel* d = w.oeffnen();
    ASSERT_TRUE(d);
    // Nothing chosen: ten numbers of the generator's pool; eight chosen: eight.
    d->AusPool->click();
    EXPECT_EQ(d->auswahl().size(), 10u);
    d->Leeren->click();
    for (int n = 1; n <= 8; ++n)
        d->zahl(n)->click();
    d->AusPool->click();
    EXPECT_EQ(d->auswahl().size(), 8u);
}
