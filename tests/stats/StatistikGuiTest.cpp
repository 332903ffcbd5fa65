// The charts as a player meets them: toolbar buttons, the digit pages, the tip
// distribution and the animation, on the real main window.
#include "app/TForm1.h"
#include "desktop/Dialoge.h"
#include "gui/seiten/Steuerelemente.h"
#include "gui/stats/StatistikSteuerung.h"
#include "gui/widgets/Diagrammansicht.h"
#include "gui/widgets/RadioGroup.h"
#include "tests/Hilfen.h"
#include "tests/Testfenster.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

struct Fenster {
    Hilfe::Testfenster f;

    explicit Fenster(const std::vector<TZiehung>& ziehungen) : f({.ziehungen = ziehungen}) {}
    void klick(const char* knopf) const { f.knopf(knopf)->click(); }
    Diagrammansicht* chart(const char* name) const {
        return f->ctl<Diagrammansicht>(QString::fromLatin1(name));
    }
    QDateEdit* picker(const char* name) const {
        return f->ctl<QDateEdit>(QString::fromLatin1(name));
    }
    QString seite() const {
        auto* s = f->ctl<QTabWidget>(QStringLiteral("PageControl1"));
        return s->tabText(s->currentIndex()).remove(QLatin1Char('&')); // without its mnemonic
    }
    StatistikSteuerung* statistik() const { return f->findChild<StatistikSteuerung*>(); }
};

const std::vector<TZiehung> ziehungen = {
    Hilfe::ziehung("01.05.2013", {6, 7, 8, 9, 10, 11}, 0, 5, "1111111", "123456"),
    Hilfe::ziehung("04.05.2013", {3, 4, 5, 6, 20, 30}, 0, 7, "2222222", "000000"),
    Hilfe::ziehung("08.05.2013", {12, 13, 14, 15, 16, 49}, 0, 1, "3333333", "923456"),
    Hilfe::ziehung("11.05.2013", {22, 23, 24, 25, 26, 27}, 0, 2, "4444444", "623456"),
};

} // namespace

TEST(StatistikGui, ToolbarZeichnetBalkenUndTitel) {
    Fenster w(ziehungen);
    Diagrammansicht* chart1 = w.chart("Chart1");
    ASSERT_TRUE(chart1);
    EXPECT_EQ(chart1->serie(), QStringLiteral("Series2"));
    EXPECT_TRUE(chart1->isVisibleTo(w.f->ctl(QStringLiteral("SeiteDiagramm"))));

    // Start-up drew the number frequency over every drawing.
    EXPECT_EQ(chart1->diagramm().balken.size(), 49u);
    EXPECT_EQ(chart1->achsentitel(),
              QStringLiteral("Zahlenverteilung     Ziehungen: 4    Quersumme: 96"));
    EXPECT_EQ(w.statistik()->art(), Diagrammart::Zahlenhaeufigkeit);

    w.klick("SpeedButton1"); // "2er"
    const Diagramm& paare = chart1->diagramm();
    ASSERT_EQ(paare.balken.size(), 48u);
    EXPECT_EQ(paare.wert(3), 1);
    EXPECT_EQ(paare.wert(22), 1);
    EXPECT_EQ(paare.wert(2), 0);
    EXPECT_EQ(paare.maximum, 1);
    EXPECT_EQ(chart1->achsentitel(), QStringLiteral("Ziehungen: 4     Paare gefunden : 17"));
    EXPECT_EQ(w.seite(), QStringLiteral("Diagramm"));
    EXPECT_EQ(w.statistik()->art(), Diagrammart::Zahlenhaeufigkeit)
        << "runs leave the chart kind alone";

    w.klick("SpeedButton34"); // "Super offen"
    EXPECT_EQ(chart1->diagramm().wert(2), 1);
    EXPECT_EQ(chart1->diagramm().wert(0), 4);
    EXPECT_EQ(chart1->achsentitel(),
              QString::fromUtf8("Welche Superzahl wurde am längsten nicht gezogen?"));
    EXPECT_EQ(w.statistik()->art(), Diagrammart::UeberfaelligeSuperzahl);

    // From the page "Lottotipp": the tip distribution, then the chart page.
    w.f->ctl<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(0);
    w.f->ctl<QLineEdit>(QStringLiteral("Edit1"))->setText(QStringLiteral("7"));
    w.klick("Button6");
    EXPECT_EQ(w.seite(), QStringLiteral("Diagramm"));
    EXPECT_EQ(chart1->diagramm().wert(7), 1);
    EXPECT_EQ(chart1->achsentitel(), QStringLiteral("Zahlenverteilung des Tippes"));

    // Without the database the error is shown and the chart keeps what it had.
    QFile::remove(w.f.pfad(QStringLiteral("Zahlen08.dat")));
    w.klick("SpeedButton200");
    EXPECT_EQ(Dialoge::gezeigteMeldungen().size(), 1);
    EXPECT_EQ(chart1->achsentitel(), QStringLiteral("Zahlenverteilung des Tippes"));

    // Something is painted: green and red bars on a white ground.
    w.klick("SpeedButton1");
    Dialoge::gezeigteMeldungen();
    Hilfe::datenbankSchreiben(w.f.pfad(QStringLiteral("Zahlen08.dat")), ziehungen);
    w.klick("SpeedButton200");
    chart1->resize(600, 300);
    const QImage bild = chart1->grab().toImage();
    bool rot = false, gruen = false;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            rot |= c == QColor(255, 0, 0);
            gruen |= c == QColor(0, 128, 0);
        }
    EXPECT_TRUE(rot);
    EXPECT_TRUE(gruen);
}

TEST(StatistikGui, ZiffernseitenZeichnenIhrEigenesDiagramm) {
    Fenster w(ziehungen);
    Diagrammansicht* chart2 = w.chart("Chart2");
    ASSERT_TRUE(chart2);
    ASSERT_TRUE(w.chart("Chart3"));
    EXPECT_EQ(chart2->kopfzeilen().size(), 2);
    const QString titel1 = w.chart("Chart1")->achsentitel();

    // Start after the end: moved a year back, visibly.
    w.picker("DateTimePicker2")->setDate(QDate(2014, 1, 1));
    w.f->ctl<RadioGroup>(QStringLiteral("RadioGroup3"))->setItemIndex(0); // "wie oft"
    w.klick("BitBtn33");
    EXPECT_EQ(w.picker("DateTimePicker2")->date(), QDate(2012, 5, 11));
    std::vector<int> y;
    for (const auto& b : chart2->diagramm().balken)
        y.push_back(b.y);
    EXPECT_EQ(y, (std::vector<int>{0, 1, 0, 0, 0, 0, 1, 0, 0, 1}));
    EXPECT_EQ(chart2->achsentitel(),
              QStringLiteral("Zahlenverteilung  Ziehungen: 3    Quersumme: 5"));

    w.klick("BitBtn16"); // Spiel 77, all positions, "ausstehend"
    EXPECT_EQ(w.chart("Chart3")->diagramm().wert(4), 1);
    EXPECT_EQ(w.chart("Chart3")->diagramm().wert(1), 4);
    EXPECT_EQ(w.chart("Chart1")->achsentitel(), titel1) << "Chart1 untouched";
}

TEST(StatistikGui, AnimationSchreitetTageweiseBisZumEnde) {
    Fenster w(ziehungen);
    auto* s = w.statistik();
    auto* timer = w.f->findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->interval(), 150);
    QAbstractButton* start = w.f->ctl<QAbstractButton>(QStringLiteral("BitBtn20"));
    QAbstractButton* stopp = w.f->ctl<QAbstractButton>(QStringLiteral("BitBtn21"));

    w.f->ctl<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(2);
    w.picker("DateTimePicker2")->setDate(QDate(2013, 5, 3));
    w.picker("DateTimePicker1")->setDate(QDate(2013, 5, 5));
    w.klick("SpeedButton200");
    w.klick("BitBtn20");
    EXPECT_TRUE(timer->isActive());
    EXPECT_FALSE(start->isVisible());
    EXPECT_TRUE(stopp->isVisible());
    EXPECT_EQ(w.picker("DateTimePicker1")->date(), QDate(2013, 5, 3));

    s->Timer1Timer();
    EXPECT_EQ(w.picker("DateTimePicker1")->date(), QDate(2013, 5, 4));
    EXPECT_EQ(w.chart("Chart1")->achsentitel(),
              QStringLiteral("Zahlenverteilung     Ziehungen: 1    Quersumme: 68"));
    s->Timer1Timer();
    EXPECT_EQ(w.picker("DateTimePicker1")->date(), QDate(2013, 5, 5));
    s->Timer1Timer(); // on the saved end date: stops
    EXPECT_EQ(w.picker("DateTimePicker1")->date(), QDate(2013, 5, 5));
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(start->isVisible());
    EXPECT_FALSE(stopp->isVisible());

    // The stop button puts the saved end date back at once.
    w.picker("DateTimePicker1")->setDate(QDate(2013, 5, 11));
    w.klick("BitBtn20");
    s->Timer1Timer();
    w.klick("BitBtn21");
    EXPECT_EQ(w.picker("DateTimePicker1")->date(), QDate(2013, 5, 11));
    EXPECT_FALSE(timer->isActive());

    // A page change stops it where it stands.
    w.klick("BitBtn20");
    s->Timer1Timer();
    w.f->ctl<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(0);
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(w.picker("DateTimePicker1")->date(), QDate(2013, 5, 4));
}

TEST(StatistikGui, WertachseZeigtGenauDenBereichDerStatistik) {
    // Three bars on the statistic's range [48, 60]: the largest reaches the top, the
    // smallest lies on the category axis, the one between stands at 2/12 of the largest.
    Diagrammansicht chart(QStringLiteral("Chart9"), QStringLiteral("Series9"));
    Diagramm d;
    d.balken = {{1, 48}, {2, 50}, {3, 60}};
    d.minimum = 48;
    d.maximum = 60;
    chart.zeigen(d);
    EXPECT_EQ(chart.sichtbarerBereich(), std::make_pair(48, 60));
    chart.resize(300, 400);
    const QImage bild = chart.grab().toImage();
    const QColor gruen(0, 128, 0);
    const QColor rand = gruen.darker(160);
    // Bars from left to right: runs of columns holding bar pixels, each with its height.
    std::vector<int> hoehen;
    bool imBalken = false;
    for (int x = 0; x < bild.width(); ++x) {
        int n = 0;
        for (int y = 0; y < bild.height(); ++y) {
            const QColor c = bild.pixelColor(x, y);
            n += c == gruen || c == rand;
        }
        if (n > 0 && !imBalken) hoehen.push_back(0);
        if (n > 0) hoehen.back() = std::max(hoehen.back(), n);
        imBalken = n > 0;
    }
    ASSERT_EQ(hoehen.size(), 3u);
    EXPECT_LE(hoehen[0], 2) << "the minimum lies on the axis";
    ASSERT_GT(hoehen[2], 200);
    EXPECT_NEAR(hoehen[1] / static_cast<double>(hoehen[2]), 2.0 / 12.0, 0.02);

    // An automatic axis (the quads) holds 0 and shows no bar for a 0.
    d.automatisch = true;
    d.balken = {{1, 0}, {2, 3}};
    d.minimum = 0;
    d.maximum = 3;
    chart.zeigen(d);
    EXPECT_EQ(chart.sichtbarerBereich(), std::make_pair(0, 3));
}

TEST(StatistikGui, KeinUrteilUnterDemMindestensFuerDenTest) {
    // No drawing, two drawings: the chart says what chance gives, but no chi-square verdict.
    for (const auto& liste : {std::vector<TZiehung>{},
                              std::vector<TZiehung>(ziehungen.begin(), ziehungen.begin() + 2)}) {
        Fenster w(liste);
        w.picker("DateTimePicker2")->setDate(QDate(2013, 1, 1));
        for (const char* knopf : {"SpeedButton200", "SpeedButton33"}) {
            w.klick(knopf);
            const auto& bezug = w.chart("Chart1")->bezug();
            ASSERT_TRUE(bezug) << knopf;
            EXPECT_TRUE(bezug->text.contains(QStringLiteral("zu wenige Ziehungen für einen Test")))
                << bezug->text.toStdString();
            EXPECT_FALSE(bezug->text.contains(QStringLiteral("verträglich")));
            EXPECT_FALSE(bezug->text.contains(QStringLiteral("Chi")));
            EXPECT_FALSE(bezug->unten < bezug->oben) << "no band";
        }
        Dialoge::gezeigteMeldungen();
    }
    // Enough drawings: the verdict in the player's words.
    std::vector<TZiehung> viele;
    QDate tag(2014, 1, 4);
    for (int i = 0; i < 60; ++i, tag = tag.addDays(7)) {
        std::array<int, 6> z{};
        for (int s = 0; s < 6; ++s)
            z[std::size_t(s)] = (i * 6 + s) % 49 + 1;
        viele.push_back(Hilfe::ziehung(
            tag.toString(QStringLiteral("dd.MM.yyyy")).toLatin1().constData(), z, 0, i % 10));
    }
    Fenster w(viele);
    w.picker("DateTimePicker2")->setDate(QDate(2014, 1, 1));
    w.klick("SpeedButton200");
    const QString text = w.chart("Chart1")->bezug()->text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Erwartet bei reinem Zufall: 7,3 je Zahl (95 %: ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Chi² ")) &&
                text.contains(QStringLiteral(" bei 48 Freiheitsgraden, p = ")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("verträglich mit reinem Zufall")))
        << text.toStdString();
}

TEST(StatistikGui, ZufallsbandLiegtInDerAchse) {
    // The Superzahl frequency of the delivered history: bars 293..342, band 282..348.
    Diagrammansicht chart(QStringLiteral("Chart9"), QStringLiteral("Series9"));
    Diagramm d;
    d.balken = {{0, 311}, {1, 293}, {2, 342}};
    d.minimum = 293;
    d.maximum = 342;
    chart.zeigen(d);
    chart.setBezug(Diagrammansicht::Bezug{315.4, 282.6, 348.2, {}});
    EXPECT_EQ(chart.sichtbarerBereich(), std::make_pair(282, 349));
    EXPECT_EQ(chart.diagramm().minimum, 293) << "the statistic's range stays";
    // Without a band only the expected line counts; inside the bars nothing changes.
    chart.setBezug(Diagrammansicht::Bezug{300, 0, 0, {}});
    EXPECT_EQ(chart.sichtbarerBereich(), std::make_pair(293, 342));
    chart.setBezug(Diagrammansicht::Bezug{350.5, 0, 0, {}});
    EXPECT_EQ(chart.sichtbarerBereich(), std::make_pair(293, 351));

    // Drawn: the upper band line lies above the tallest bar (342), where before it ran along
    // the axis top at the bar's own height; the lower one below the smallest bar's top.
    chart.setBezug(Diagrammansicht::Bezug{315.4, 282.6, 348.2, {}});
    chart.resize(300, 400);
    const QImage bild = chart.grab().toImage();
    const QColor blau(0, 70, 200), gruen(0, 128, 0);
    std::vector<int> linien;
    int balkenOben = -1;
    for (int y = 0; y < bild.height(); ++y) {
        int b = 0, g = 0;
        for (int x = 0; x < bild.width(); ++x) {
            b += bild.pixelColor(x, y) == blau;
            g += bild.pixelColor(x, y) == gruen;
        }
        if (b > 20) linien.push_back(y);
        if (g > 0 && balkenOben < 0) balkenOben = y;
    }
    ASSERT_GE(linien.size(), 3u); // band, expected line, band
    ASSERT_GE(balkenOben, 0);
    EXPECT_LT(linien.front(), balkenOben - 5);
}
