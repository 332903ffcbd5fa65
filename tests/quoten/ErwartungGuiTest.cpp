// What a row is worth, as the player meets it in the window: the value beside each tip row,
// the chart "Beliebtheit der Zahlen", the chance line of the frequency chart and the switch
// "Seltene Kombinationen bevorzugen".
#include "app/TForm1.h"
#include "core/basis/Dateien.h"
#include "core/draws/Import.h"
#include "core/quoten/Gewinnquoten.h"
#include "desktop/Dialoge.h"
#include "gui/generator/Erwartungsanzeige.h"
#include "gui/widgets/Diagrammansicht.h"
#include "gui/widgets/Statusfeld.h"
#include "tests/Hilfen.h"
#include "tests/Testfenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <gtest/gtest.h>

namespace {

// A program folder with the real history and the official export's quotas.
struct Fenster {
    Hilfe::Testfenster f{
        {.ziehungen = Import::dateiLesen(Hilfe::historieCsv()).ziehungen,
         .vorher =
             [](const QString& ordner) {
                 const auto q =
                     Gewinnquoten::ausErgebnisexport(Dateien::textDekodieren(Dateien::regulaerLesen(
                         QStringLiteral(KUGELWERK_FIXTURES "/official-export/LOTTO_ab_2018.csv"),
                         1 << 24)));
                 Dateien::atomarSchreiben(ordner + QLatin1Char('/') +
                                              QLatin1String(Gewinnquoten::Name),
                                          Gewinnquoten::schreiben(q.ziehungen));
             },
         // The language files come from the build tree.
         .programm = QStringLiteral(KUGELWERK_BUILD_DIR)}};
    void reihe(int k, const std::array<int, 6>& zahlen) const {
        for (int s = 1; s <= 6; ++s)
            f->ctl<QLineEdit>(QStringLiteral("Edit%1").arg(Tippschein::feld(k, s)))
                ->setText(QString::number(zahlen[std::size_t(s - 1)]));
    }
    QLabel* wert(int k) const { return f->ctl<QLabel>(QStringLiteral("Erwartung%1").arg(k)); }
};

// The whole percent of a value cell ("37 %", "37%", "%37").
double prozent(const QLabel* l) {
    QString ziffern;
    for (const QChar c : l->text())
        if (c.isDigit()) ziffern += c;
    return ziffern.toDouble();
}

} // namespace

TEST(ErwartungFenster, WertJeReiheBeliebtheitUndZufallslinie) {
    Fenster w;
    w.reihe(1, {1, 2, 3, 4, 5, 6});
    w.reihe(2, {34, 38, 40, 44, 47, 48});
    w.f->ctl<QLineEdit>(QStringLiteral("Edit%1").arg(Tippschein::feld(3, 1)))->setText({});
    w.f->findChild<Erwartungsanzeige*>()->aktualisieren();
    // Whole percent of the stake with its unit, as "37 %"; the tooltip has euros and
    // percent exactly.
    ASSERT_TRUE(w.wert(1)->text().endsWith(QStringLiteral("\u202f%")))
        << w.wert(1)->text().toStdString();
    EXPECT_TRUE(w.wert(1)->toolTip().contains(QStringLiteral(" % des Einsatzes")));
    EXPECT_LT(prozent(w.wert(1)) + 5, prozent(w.wert(2)));
    EXPECT_TRUE(w.wert(1)->toolTip().contains(QStringLiteral("Klasse 8")));
    EXPECT_TRUE(w.wert(3)->text().isEmpty()); // an incomplete row has no value

    w.f->ctl<QAbstractButton>(QStringLiteral("Beliebtheit"))->click();
    auto* chart = w.f->ctl<Diagrammansicht>(QStringLiteral("Chart1"));
    EXPECT_EQ(chart->diagramm().balken.size(), 49u);
    EXPECT_TRUE(chart->achsentitel().startsWith(QStringLiteral("Beliebtheit der Zahlen")));
    ASSERT_TRUE(chart->bezug());
    EXPECT_EQ(chart->bezug()->erwartet, 100);

    // The frequency chart keeps its bars and title and gets the chance line on top.
    w.f->ctl<QAbstractButton>(QStringLiteral("SpeedButton200"))->click();
    ASSERT_TRUE(chart->bezug());
    EXPECT_TRUE(chart->bezug()->text.contains(QStringLiteral("reinem Zufall")));
    EXPECT_LT(chart->bezug()->unten, chart->bezug()->erwartet);
    EXPECT_GT(chart->bezug()->oben, chart->bezug()->erwartet);
    // Another statistic clears it.
    w.f->ctl<QAbstractButton>(QStringLiteral("SpeedButton900"))->click();
    EXPECT_FALSE(chart->bezug());
    EXPECT_TRUE(Dialoge::gezeigteMeldungen().isEmpty());

    auto* box = w.f->ctl<QCheckBox>(QLatin1String(OptionSchalter::SelteneKombinationen));
    EXPECT_FALSE(w.f->kontext().optionen().an(OptionSchalter::SelteneKombinationen));
    box->setChecked(true);
    EXPECT_TRUE(w.f->kontext().optionen().an(OptionSchalter::SelteneKombinationen));
}

TEST(ErwartungFenster, HinweisDerWertzelleLaesstDieStatusleisteStehen) {
    Fenster w;
    for (int k = 1; k <= Tippschein::Reihen; ++k)
        w.reihe(k, {k, k + 7, k + 14, k + 21, k + 28, k + 35});
    w.f->findChild<Erwartungsanzeige*>()->aktualisieren();
    QApplication::processEvents();
    QStatusBar* leiste = w.f->statusBar();
    auto* panel2 = w.f->findChild<Statusfeld*>(QStringLiteral("StatusPanel2"));
    ASSERT_TRUE(panel2);
    const int hoehe = leiste->height();
    const int seiten = w.f->centralWidget()->height();
    for (int k = 1; k <= Tippschein::Reihen; ++k) {
        QLabel* zelle = w.wert(k);
        ASSERT_TRUE(zelle->toolTip().contains(QLatin1Char('\n'))) << k;
        QEvent betreten(QEvent::Enter);
        QApplication::sendEvent(zelle, &betreten);
        QApplication::processEvents();
        // The hint is there whole as the panel's tooltip; the panel shows its first line.
        EXPECT_EQ(panel2->toolTip(), zelle->toolTip());
        EXPECT_EQ(panel2->gezeigt().toStdString(),
                  zelle->toolTip().section(QLatin1Char('\n'), 0, 0).toStdString());
        EXPECT_EQ(leiste->height(), hoehe) << k;
        EXPECT_EQ(w.f->centralWidget()->height(), seiten) << k;
    }
}

TEST(ErwartungFenster, WertspalteSagtWasSieIstInDerGewaehltenSprache) {
    Fenster w;
    w.reihe(1, {13, 14, 15, 35, 36, 43});
    w.f->stand().setzeLosnr(QStringLiteral("1234567"));
    auto* anzeige = w.f->findChild<Erwartungsanzeige*>();
    anzeige->aktualisieren();
    auto* kopf = w.f->ctl<QLabel>(QStringLiteral("ErwartungKopf"));
    EXPECT_EQ(kopf->text(), QStringLiteral("Wert"));
    EXPECT_TRUE(kopf->toolTip().contains(QStringLiteral("keine Gewinnchance")));
    const QStringList zeilen = w.wert(1)->toolTip().split(QLatin1Char('\n'));
    // The figures, the Superzahl, the meaning, nine classes, then the lines below them.
    ASSERT_GE(zeilen.size(), 12);
    EXPECT_TRUE(zeilen[0].contains(QStringLiteral(" % des Einsatzes von 1,20 €")))
        << zeilen[0].toStdString();
    EXPECT_EQ(zeilen[1], QStringLiteral("Superzahl 7 angenommen (letzte Ziffer der Scheinnummer)"));
    w.f->stand().setzeLosnr({});
    anzeige->aktualisieren();
    EXPECT_EQ(w.wert(1)->toolTip().section(QLatin1Char('\n'), 1, 1),
              QStringLiteral("Ohne Scheinnummer: Mittel über alle zehn Superzahlen"));

    // After a switch every new text is in the new language, numbers as it writes them, and
    // the chart on the screen is drawn again in it.
    auto* chart = w.f->ctl<Diagrammansicht>(QStringLiteral("Chart1"));
    w.f->ctl<QAbstractButton>(QStringLiteral("Beliebtheit"))->click();
    w.f->menuBar()->findChild<QAction*>(QStringLiteral("Englisch1"))->trigger();
    EXPECT_EQ(kopf->text(), QStringLiteral("Value"));
    EXPECT_TRUE(w.wert(1)->text().endsWith(QLatin1Char('%')));
    EXPECT_TRUE(w.wert(1)->toolTip().startsWith(QStringLiteral("Expected payout: 0.")))
        << w.wert(1)->toolTip().toStdString();
    EXPECT_TRUE(w.wert(1)->toolTip().contains(QStringLiteral("of the stake of 1.20 €")));
    EXPECT_EQ(w.f->ctl<QAbstractButton>(QStringLiteral("Beliebtheit"))->text(),
              QStringLiteral("Popularity"));
    EXPECT_EQ(w.f->ctl<QCheckBox>(QLatin1String(OptionSchalter::SelteneKombinationen))->text(),
              QStringLiteral("Prefer rare combinations"));
    EXPECT_TRUE(chart->achsentitel().startsWith(QStringLiteral("Popularity of the numbers")));
    EXPECT_TRUE(chart->bezug()->text.startsWith(QStringLiteral("Estimated from the prize quotas")));
    w.f->ctl<QAbstractButton>(QStringLiteral("SpeedButton200"))->click();
    EXPECT_TRUE(chart->bezug()->text.startsWith(QStringLiteral("Expected by pure chance: ")))
        << chart->bezug()->text.toStdString();
    EXPECT_TRUE(chart->bezug()->text.contains(QStringLiteral("degrees of freedom")));
    w.f->menuBar()->findChild<QAction*>(QStringLiteral("Franzoesisch1"))->trigger();
    EXPECT_TRUE(chart->bezug()->text.startsWith(QStringLiteral("Attendu par le seul hasard : ")))
        << chart->bezug()->text.toStdString();
    EXPECT_EQ(kopf->text(), QStringLiteral("Valeur"));

    // Without quota data a complete row says why in its cell.
    w.f->menuBar()->findChild<QAction*>(QStringLiteral("Deutsch1"))->trigger();
    Dateien::atomarSchreiben(w.f.pfad(QLatin1String(Gewinnquoten::Name)),
                             Gewinnquoten::schreiben({}));
    anzeige->aktualisieren();
    EXPECT_EQ(w.wert(1)->text(), QStringLiteral("keine Quoten"));
    EXPECT_TRUE(w.wert(1)->toolTip().startsWith(
        QStringLiteral("Kein Wert: Für das Beliebtheitsmodell fehlen Gewinnquoten.")));
    EXPECT_GE(w.wert(1)->width(), w.wert(1)->fontMetrics().horizontalAdvance(w.wert(1)->text()));
    EXPECT_TRUE(w.wert(2)->text().isEmpty()) << "an empty row says nothing";
    w.f->menuBar()->findChild<QAction*>(QStringLiteral("Englisch1"))->trigger();
    EXPECT_EQ(w.wert(1)->text(), QStringLiteral("no quotas"));
    // ... and without drawings it says that.
    Hilfe::datenbankSchreiben(w.f.pfad(QStringLiteral("Zahlen08.dat")), {});
    anzeige->aktualisieren();
    EXPECT_EQ(w.wert(1)->text(), QStringLiteral("no data"));
    EXPECT_EQ(w.wert(1)->toolTip(),
              QStringLiteral("No value: the database holds no readable drawings."));
    Dialoge::gezeigteMeldungen();
}

TEST(ErwartungFenster, MusterKalibrierungUndKeinTestOhneSuperzahl) {
    Fenster w;
    w.reihe(1, {1, 2, 3, 4, 5, 6});
    w.reihe(2, {13, 14, 15, 35, 36, 43});
    w.f->findChild<Erwartungsanzeige*>()->aktualisieren();
    // A pattern says so; any other row shows how far it would fall if it were one.
    const QString muster = w.wert(1)->toolTip(), selten = w.wert(2)->toolTip();
    EXPECT_TRUE(muster.contains(QStringLiteral("Muster: wird von vielen gespielt")));
    EXPECT_FALSE(selten.contains(QStringLiteral("Muster:")));
    EXPECT_TRUE(selten.contains(QStringLiteral("Spielen viele andere dieselbe Reihe")));
    for (const auto& t : {muster, selten}) {
        EXPECT_TRUE(t.contains(QStringLiteral(" einer Quicktipp-Reihe"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("In der kommenden Ziehung"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("dieselbe Gewinnchance"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("Spanne aus den Daten"))) << t.toStdString();
    }
    // The figures of the tooltip itself are still its first line.
    EXPECT_TRUE(selten.startsWith(QStringLiteral("Erwartete Auszahlung")));
    // An announced jackpot: the coming drawing counts with it.
    EXPECT_FALSE(selten.contains(QStringLiteral("Jackpot 30.000.000 €")));
    w.f->ctl<QLineEdit>(QStringLiteral("JackpotEdit"))->setText(QStringLiteral("30.000.000"));
    w.f->findChild<Erwartungsanzeige*>()->aktualisieren();
    EXPECT_TRUE(w.wert(2)->toolTip().contains(QStringLiteral("Jackpot 30.000.000 €")))
        << w.wert(2)->toolTip().toStdString();

    w.f->ctl<QAbstractButton>(QStringLiteral("Kalibrierung"))->click();
    auto* chart = w.f->ctl<Diagrammansicht>(QStringLiteral("Chart1"));
    EXPECT_EQ(chart->diagramm().balken.size(), 40u); // classes 2..9, five fifths each
    ASSERT_TRUE(chart->bezug());
    EXPECT_EQ(chart->bezug()->erwartet, 100);
    EXPECT_TRUE(chart->bezug()->text.contains(QStringLiteral("Steigung")));
    EXPECT_TRUE(Dialoge::gezeigteMeldungen().isEmpty());

    // A window of drawings before the Superzahl: no chi-square test on no data.
    w.f->ctl<QDateEdit>(QStringLiteral("DateTimePicker2"))->setDate(QDate(1970, 1, 1));
    w.f->ctl<QDateEdit>(QStringLiteral("DateTimePicker1"))->setDate(QDate(1985, 1, 1));
    QApplication::processEvents();
    w.f->ctl<QAbstractButton>(QStringLiteral("SpeedButton33"))->click();
    ASSERT_TRUE(chart->bezug());
    EXPECT_TRUE(chart->bezug()->text.contains(QStringLiteral("zu wenige Ziehungen für einen Test")))
        << chart->bezug()->text.toStdString();
    EXPECT_FALSE(chart->bezug()->text.contains(QStringLiteral("Chi")));
}
