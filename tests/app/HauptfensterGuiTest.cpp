// The main window as a player meets it: start-up, go to date, previous/next,
// the ticket number, the frame's hint line and scaling.
#include "app/TForm1.h"
#include "desktop/Dialoge.h"
#include "gui/draws/NavigationsSteuerung.h"
#include "gui/seiten/Steuerelemente.h"
#include "gui/widgets/RadioGroup.h"
#include "gui/widgets/Statusfeld.h"
#include "tests/Hilfen.h"
#include "tests/Testfenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

struct Fenster {
    Hilfe::Testfenster f;

    explicit Fenster(const std::vector<TZiehung>* ziehungen)
        : f({.ziehungen = ziehungen ? std::optional(*ziehungen) : std::nullopt}) {}
    QString text(const char* label) const { return f.text(label); }
    void klick(const char* knopf) const { f.knopf(knopf)->click(); }
};

const std::vector<TZiehung> ziehungen = {
    Hilfe::ziehung("27.04.2013", {1, 2, 3, 4, 5, 49}, 12, 0, "0084093", "046771"),
    Hilfe::ziehung("01.05.2013", {6, 7, 8, 9, 10, 11}, 0, 5),
    Hilfe::ziehung("04.05.2013", {3, 15, 21, 26, 33, 45}, 0, 7, "1234567", "654321"),
    Hilfe::ziehung("08.05.2013", {12, 13, 14, 15, 16, 17}, 0, 1),
    Hilfe::ziehung("11.05.2013", {22, 23, 24, 25, 26, 27}, 0, 2),
};

} // namespace

TEST(Hauptfenster, StartZeigtDieNeuesteZiehung) {
    Fenster w(&ziehungen);
    EXPECT_EQ(w.f->windowTitle(), QStringLiteral("Velmars Kugelwerk  6 aus 49 Deutschland"));
    EXPECT_GE(w.f->width(), TForm1::MinBreite);
    EXPECT_GE(w.f->height(), TForm1::MinHoehe);
    EXPECT_TRUE(w.f->stand().einstellungenGeladen());
    EXPECT_EQ(w.f->stand().aktuell().AktIndex, 4);
    EXPECT_EQ(w.text("Label29"), QStringLiteral("Sa 11.05.13    22  23  24  25  26  27    S:2"));
    EXPECT_EQ(w.text("Label35"), w.text("Label29"));
    EXPECT_EQ(w.text("Label13"), QStringLiteral("QS: 147"));
    EXPECT_EQ(w.text("Losnummer"), QStringLiteral("Scheinnummer?"));
    EXPECT_EQ(w.f->ctl<QDateEdit>(QStringLiteral("DateTimePicker1"))->date(), QDate(2013, 5, 11));
    EXPECT_EQ(w.f->ctl<QDateEdit>(QStringLiteral("DateTimePicker2"))->date(), QDate(1955, 10, 9));
    EXPECT_TRUE(Dialoge::gezeigteMeldungen().isEmpty());
}

TEST(Hauptfenster, GeheZuDatumUndSchritte) {
    Fenster w(&ziehungen);
    // Each move asks the window to check the sheet.
    struct Zaehler : Absichten::Scheinpruefung {
        int n = 0;
        int pruefen() override { return ++n, 0; }
    } pruefungen;
    w.f->kontext().anbieten(&pruefungen);

    w.f->ctl<QDateEdit>(QStringLiteral("DateTimePicker1"))->setDate(QDate(2013, 4, 28));
    w.klick("SpeedButton5");
    EXPECT_EQ(w.f->stand().aktuell().AktIndex, 1);
    EXPECT_EQ(w.text("Label77"), QStringLiteral("Mi 01.05.13   0 0 0 0 0 0 "));
    EXPECT_EQ(pruefungen.n, 1);

    w.klick("SpeedButton6"); // previous never goes below record 1
    EXPECT_EQ(w.f->stand().aktuell().AktIndex, 1);
    w.klick("SpeedButton7");
    EXPECT_EQ(w.f->stand().aktuell().AktIndex, 2);
    EXPECT_EQ(w.text("Label79"), QStringLiteral("Sa 04.05.13    1  2  3  4  5  6  7"));
    EXPECT_EQ(w.f->ctl<QDateEdit>(QStringLiteral("DateTimePicker1"))->date(), QDate(2013, 5, 4));

    // Saturday drawings only: next skips the Wednesday; the Super 6 page steps too.
    w.f->ctl<QCheckBox>(QStringLiteral("CheckBox17"))->setChecked(false);
    w.klick("SpeedButton18");
    EXPECT_EQ(w.f->stand().aktuell().AktIndex, 4);
    w.klick("SpeedButton19");
    EXPECT_EQ(w.f->stand().aktuell().AktIndex, 2);
    EXPECT_EQ(pruefungen.n, 5);

    // A start date before the rule change shows the Zusatzzahl option, a later one hides it.
    auto* zusatz = w.f->ctl<QCheckBox>(QStringLiteral("CheckBox35"));
    w.f->ctl<QDateEdit>(QStringLiteral("DateTimePicker2"))->setDate(QDate(2014, 1, 1));
    zusatz->setChecked(true);
    w.klick("SpeedButton7");
    EXPECT_FALSE(zusatz->isChecked());
    EXPECT_TRUE(zusatz->isHidden());
}

TEST(Hauptfenster, FehlendeDatenbankWirdLeerAngelegt) {
    Fenster w(nullptr);
    EXPECT_EQ(Dialoge::gezeigteMeldungen(),
              QStringList{QStringLiteral("Lesen Sie zuerst die Daten der Ziehungen ein")});
    EXPECT_TRUE(QFile::exists(w.f.pfad(QStringLiteral("Zahlen08.dat"))));
    EXPECT_FALSE(w.f->stand().aktuell().vorhanden);
    w.klick("SpeedButton7"); // an empty file: nothing happens, nothing breaks
    EXPECT_FALSE(w.f->stand().aktuell().vorhanden);
}

TEST(Hauptfenster, Losnummer) {
    Fenster w(&ziehungen);
    Dialoge::naechsteAntworten({QStringLiteral("7654321")});
    w.f->navigation()->LosnummerClick();
    EXPECT_EQ(w.f->stand().losnr(), QStringLiteral("7654321"));
    EXPECT_EQ(w.text("Losnummer"), QStringLiteral("Schein Nr : 7654321"));
    Dialoge::naechsteAntworten({QStringLiteral("<abbrechen>")});
    w.f->navigation()->LosnummerClick();
    EXPECT_EQ(w.f->stand().losnr(), QStringLiteral("7654321"));

    // The label follows the ticket number, whoever sets it (a print, a tip file).
    w.f->stand().setzeLosnr(QString());
    EXPECT_EQ(w.text("Losnummer"), QStringLiteral("Scheinnummer?"));
    w.f->stand().setzeLosnr(QStringLiteral("1234567"));
    EXPECT_EQ(w.text("Losnummer"), QStringLiteral("Schein Nr : 1234567"));
}

TEST(Hauptfenster, SchriftFolgtDerFensterhoehe) {
    Fenster w(&ziehungen);
    auto* seiten = w.f->ctl<QTabWidget>(QStringLiteral("PageControl1"));
    const double basis = seiten->font().pointSizeF();
    w.f->resize(TForm1::MinBreite, 2 * w.f->height());
    QApplication::processEvents();
    EXPECT_NEAR(seiten->font().pointSizeF(), 2 * basis, 0.6);
    w.f->resize(900, w.f->height()); // width changes scale nothing
    QApplication::processEvents();
    EXPECT_NEAR(seiten->font().pointSizeF(), 2 * basis, 0.6);
}

TEST(Hauptfenster, AllesAufDenSeitenWaechstMitDerHoehe) {
    Fenster w(&ziehungen);
    auto ruhen = [] {
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
    };
    auto* knopf = w.f->ctl<QAbstractButton>(QStringLiteral("BitBtn4"));
    auto* feld = w.f->ctl<QLineEdit>(QStringLiteral("Edit1"));
    auto* fett = w.f->ctl<QLabel>(QStringLiteral("Label35")); // a bold label of its own font
    auto* panel = w.f->findChild<Statusfeld*>(QStringLiteral("StatusPanel1"));
    auto* gruppe = w.f->ctl(QStringLiteral("GroupBox2"));
    auto* diagramm = w.f->ctl(QStringLiteral("Chart1"));
    ASSERT_TRUE(knopf && feld && fett && panel && gruppe && diagramm);
    struct Mass {
        double knopf, fett;
        int feldHoehe, panel, rand, diagrammMin;
    };
    auto messen = [&] {
        return Mass{knopf->font().pointSizeF(),
                    fett->font().pointSizeF(),
                    feld->sizeHint().height(),
                    panel->minimumWidth(),
                    gruppe->layout()->contentsMargins().left(),
                    diagramm->minimumHeight()};
    };
    const Mass klein = messen();
    EXPECT_EQ(klein.panel, 150);

    // 556 -> 1000 -> 1112: the factors multiply to 2.
    w.f->resize(1100, 1000);
    ruhen();
    w.f->resize(1100, 2 * TForm1::MinHoehe);
    ruhen();
    const Mass gross = messen();
    EXPECT_NEAR(gross.knopf, 2 * klein.knopf, 0.1);
    EXPECT_NEAR(gross.fett, 2 * klein.fett, 0.1);
    EXPECT_TRUE(fett->font().bold());
    EXPECT_GE(gross.feldHoehe, 1.5 * klein.feldHoehe) << "the style's frame stays as it is";
    EXPECT_EQ(gross.panel, 300) << "the status bar panels follow";
    EXPECT_EQ(gross.rand, 2 * klein.rand);
    EXPECT_EQ(gross.diagrammMin, 2 * klein.diagrammMin);

    // A control that appears later takes the scale in force.
    auto* gruppe1 = w.f->ctl<RadioGroup>(QStringLiteral("RadioGroup1"));
    ASSERT_TRUE(gruppe1);
    gruppe1->setItems({QStringLiteral("eins"), QStringLiteral("zwei")});
    w.f->ctl<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    w.f->ctl<QTabWidget>(QStringLiteral("PageControl2"))->setCurrentIndex(3);
    ruhen();
    const auto knoepfe = gruppe1->findChildren<QAbstractButton*>();
    ASSERT_EQ(knoepfe.size(), 2);
    EXPECT_NEAR(knoepfe[0]->font().pointSizeF(), gross.knopf, 0.1);

    // Back at the smallest size everything is as designed.
    w.f->resize(TForm1::MinBreite, TForm1::MinHoehe);
    ruhen();
    const Mass wieder = messen();
    EXPECT_DOUBLE_EQ(wieder.knopf, klein.knopf);
    EXPECT_DOUBLE_EQ(wieder.fett, klein.fett);
    EXPECT_EQ(wieder.feldHoehe, klein.feldHoehe);
    EXPECT_EQ(wieder.panel, klein.panel);
    EXPECT_EQ(wieder.rand, klein.rand);
}

TEST(Hauptfenster, StatusleisteKuerztAmWortendeUndZeigtAllesImTooltip) {
    Fenster w(&ziehungen);
    const QString hinweis = QString::fromUtf8(
        "Hier können Sie den Zufall etwas nachhelfen und wirklich Ihren Tipp generieren, "
        "so lang, dass er in keinem kleinen Fenster Platz hat");
    w.f->panel2(hinweis);
    QApplication::processEvents();
    auto* panel = w.f->findChild<Statusfeld*>(QStringLiteral("StatusPanel2"));
    ASSERT_TRUE(panel);
    EXPECT_EQ(w.f->width(), TForm1::MinBreite) << "a long text never widens the window";
    EXPECT_EQ(panel->text(), hinweis);
    EXPECT_EQ(panel->toolTip(), hinweis);
    const QString gezeigt = panel->gezeigt();
    ASSERT_TRUE(gezeigt.endsWith(QString::fromUtf8("…"))) << gezeigt.toStdString();
    const QString kopf = gezeigt.chopped(1);
    EXPECT_TRUE(hinweis.startsWith(kopf));
    EXPECT_EQ(hinweis.at(kopf.size()), QLatin1Char(' ')) << "cut at a word's end";
    EXPECT_LE(panel->fontMetrics().horizontalAdvance(gezeigt), panel->contentsRect().width());

    // Wide enough, the whole text shows; hovering a panel leaves the hint line alone.
    w.f->resize(1900, w.f->height());
    QApplication::processEvents();
    EXPECT_EQ(panel->gezeigt(), hinweis);
    w.f->panel1(QStringLiteral("Beginn der Tippberechnung"));
    QEvent betreten(QEvent::Enter);
    QApplication::sendEvent(w.f->findChild<Statusfeld*>(QStringLiteral("StatusPanel1")), &betreten);
    EXPECT_EQ(panel->text(), hinweis);
}

TEST(Hauptfenster, KnoepfeBehaltenIhreBreiteBeimStoppen) {
    Fenster w(&ziehungen);
    auto* knopf = w.f->ctl<QAbstractButton>(QStringLiteral("BitBtn4"));
    auto* schein = w.f->ctl(QStringLiteral("GroupBox1"));
    auto* tipps = w.f->ctl(QStringLiteral("GroupBox2"));
    ASSERT_TRUE(knopf && schein && tipps);
    for (const int hoehe : {TForm1::MinHoehe, 1000}) {
        w.f->resize(hoehe == 1000 ? 1100 : TForm1::MinBreite, hoehe);
        for (int i = 0; i < 4; ++i) // the pages scale, their layouts follow
            QApplication::processEvents();
        const QRect vorher = tipps->geometry();
        const QRect scheinVorher = schein->geometry();
        const int breite = knopf->width();
        for (const QString& text : {QStringLiteral("Stoppen"), QString(), knopf->text()}) {
            const QString gemerkt = knopf->text();
            knopf->setText(text);
            QApplication::processEvents();
            EXPECT_EQ(knopf->width(), breite) << text.toStdString() << " at " << hoehe;
            EXPECT_EQ(tipps->geometry(), vorher) << text.toStdString();
            EXPECT_EQ(schein->geometry(), scheinVorher) << text.toStdString();
            knopf->setText(gemerkt);
        }
    }
    // The analyses' buttons on "Datenbank" hold their long captions' width too.
    auto* analyse = w.f->ctl<QAbstractButton>(QStringLiteral("BitBtn19"));
    const int breite = analyse->sizeHint().width();
    analyse->setText(QStringLiteral("Stoppen"));
    EXPECT_EQ(analyse->sizeHint().width(), breite);
}

TEST(Hauptfenster, BerechnungPasstInDieKleinsteBreite) {
    Fenster w(&ziehungen);
    auto* seiten = w.f->ctl<QTabWidget>(QStringLiteral("PageControl1"));
    auto* reiter = w.f->ctl<QTabWidget>(QStringLiteral("PageControl2"));
    ASSERT_TRUE(seiten && reiter);
    seiten->setCurrentIndex(1);
    for (int i = 0; i < reiter->count(); ++i) {
        reiter->setCurrentIndex(i);
        QApplication::processEvents();
        auto* rolle = qobject_cast<QScrollArea*>(reiter->widget(i));
        ASSERT_TRUE(rolle) << i;
        EXPECT_EQ(rolle->horizontalScrollBar()->maximum(), 0)
            << reiter->tabText(i).toStdString() << " is wider than the page";
    }
}

TEST(Hauptfenster, LeeresPanelEinsLaesstDemHinweisPlatz) {
    Fenster w(&ziehungen);
    auto* panel1 = w.f->findChild<Statusfeld*>(QStringLiteral("StatusPanel1"));
    auto* panel2 = w.f->findChild<Statusfeld*>(QStringLiteral("StatusPanel2"));
    ASSERT_TRUE(panel1 && panel2);
    // The hint the portal hand-over leaves when the browser may not have opened.
    const QString hinweis =
        QString::fromUtf8("Öffnet sich das Portal nicht, schalten Sie auf "
                          "\"Internet-Optionen\" \"Linkseite aktivieren\" ein.");
    w.f->panel1(QString());
    w.f->panel2(hinweis);
    QApplication::processEvents();
    EXPECT_FALSE(panel1->isVisible());
    EXPECT_EQ(panel2->gezeigt(), hinweis);
    EXPECT_EQ(w.f->width(), TForm1::MinBreite);

    w.f->panel1(QStringLiteral("Beginn der Tippberechnung"));
    QApplication::processEvents();
    EXPECT_TRUE(panel1->isVisible());
    EXPECT_GE(panel1->width(), 150);
}
