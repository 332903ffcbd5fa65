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
#include "tests/Hilfen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// A program folder with the real history and the official export's quotas.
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
    void reihe(int k, const std::array<int, 6>& zahlen) const {
        for (int s = 1; s <= 6; ++s)
            f->ctl<QLineEdit>(QStringLiteral("Edit%1").arg(Tippschein::feld(k, s)))
                ->setText(QString::number(zahlen[std::size_t(s - 1)]));
    }
    QLabel* wert(int k) const { return f->ctl<QLabel>(QStringLiteral("Erwartung%1").arg(k)); }
};

double prozent(const QLabel* l) {
    return QString(l->text()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

} // namespace

TEST(ErwartungFenster, WertJeReiheBeliebtheitUndZufallslinie) {
    Fenster w;
    w.reihe(1, {1, 2, 3, 4, 5, 6});
    w.reihe(2, {34, 38, 40, 44, 47, 48});
    w.f->ctl<QLineEdit>(QStringLiteral("Edit%1").arg(Tippschein::feld(3, 1)))->setText({});
    w.f->findChild<Erwartungsanzeige*>()->aktualisieren();
    // Whole percent of the stake, as "37"; the tooltip has euros and percent exactly.
    ASSERT_FALSE(w.wert(1)->text().isEmpty());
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
