// "Tipps &berechnen" and the historical analyses in the real main window.
#include "app/TForm1.h"
#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "core/basis/Zufall.h"
#include "core/evaluation/Analyse.h"
#include "core/evaluation/Tippcheck.h"
#include "desktop/Dialoge.h"
#include "gui/evaluation/AnalyseSteuerung.h"
#include "gui/generator/GeneratorSteuerung.h"
#include "gui/generator/TForm6.h"
#include "gui/generator/TippscheinSteuerung.h"
#include "gui/shared/Jobkoordinator.h"
#include "gui/shared/Tippscheinmodell.h"
#include "tests/Testfenster.h"
#include "tests/generator/Generatorhilfen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString q(const char* s) {
    return QString::fromUtf8(s);
}

struct Fenster {
    Hilfe::Testfenster f;
    TippscheinSteuerung* t = f->findChild<TippscheinSteuerung*>();
    GeneratorSteuerung* g = f->findChild<GeneratorSteuerung*>();
    AnalyseSteuerung* a = f->findChild<AnalyseSteuerung*>();
    QStringList geoeffnet;

    explicit Fenster(const std::vector<TZiehung>& ziehungen = Generatorhilfe::gleichmaessig(400))
        : f({.ziehungen = ziehungen, .zeigen = false}) {
        if (a) a->setOeffner([this](const QString& p) { geoeffnet << p; });
        f.zeigen();
        Dialoge::gezeigteMeldungen();
    }
    QAbstractButton* knopf(const char* name) const { return f.knopf(name); }
    QSpinBox* upDown(int nr) const { return f->ctl<QSpinBox>(q("UpDown%1").arg(nr)); }
    QCheckBox* box(int nr) const { return f->ctl<QCheckBox>(q("CheckBox%1").arg(nr)); }
    // Presses a button and waits until the job it started is over.
    void drueckenUndAbwarten(const char* name) const {
        knopf(name)->click();
        abwarten();
    }
    void abwarten() const {
        QElapsedTimer uhr;
        uhr.start();
        while (f->jobs().laeuft() && uhr.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_FALSE(f->jobs().laeuft());
        QApplication::processEvents();
    }
    QString panel1() const { return f->findChild<QLabel*>(q("StatusPanel1"))->text(); }
    QStringList reihe(int k) const {
        QStringList r;
        for (int s = 1; s <= 6; ++s)
            r << f->ctl<QLineEdit>(q("Edit%1").arg(Tippschein::feld(k, s)))->text();
        return r;
    }
};

const QString Berechnen = q("Tipps &berechnen");

} // namespace

TEST(GeneratorGui, KnopfBerechnetDieReihenWieDerKern) {
    Fenster w;
    ASSERT_TRUE(w.g && w.a) << "the main window creates the handlers";
    // What the core computes from the same state and seed.
    Generatoreingabe e;
    e.ziehungen = Ziehungsdatei(w.f->datenbankpfad()).lesen();
    e.fenster = w.f->kontext().fenster();
    e.optionen = w.f->kontext().optionen();
    e.schein = w.f->kontext().tippschein().schein();
    Zufall z(4711);
    Generatorbegleiter still;
    const auto erwartet = Generator::Lauf(e, z, still);

    Zufall::programm().setzen(4711);
    w.drueckenUndAbwarten("BitBtn4");
    for (int k = 1; k <= 14; ++k) {
        QStringList soll;
        for (int s = 1; s <= 6; ++s)
            soll << erwartet.schein.text(k, s);
        EXPECT_EQ(w.reihe(k), soll) << k;
    }
    EXPECT_FALSE(w.reihe(12).first().isEmpty());
    EXPECT_TRUE(w.reihe(13).first().isEmpty());
    EXPECT_EQ(w.panel1(), q("Tipps wurden neu berechnet"));
    EXPECT_EQ(w.knopf("BitBtn4")->text(), Berechnen);
    EXPECT_TRUE(w.f->stand().einstellungenGeladen());
    EXPECT_EQ(Zufall::programm().stand(), z.stand());
    // The final check evaluated the new rows: a cross sum for every computed row.
    EXPECT_FALSE(w.f->ctl<QLabel>(q("Label36"))->text().isEmpty());
}

TEST(GeneratorGui, StoppenBeendetDenLaufSofort) {
    Fenster w;
    // Nothing can pass (cross sums 279..250), and the budget would last for ages.
    w.upDown(1)->setValue(279);
    w.upDown(7)->setValue(30000);
    w.box(8)->setChecked(true);
    QString waehrend;
    QTimer::singleShot(50, w.f.get(), [&] {
        waehrend = w.knopf("BitBtn4")->text();
        w.knopf("BitBtn4")->click();
    });
    w.drueckenUndAbwarten("BitBtn4");
    EXPECT_EQ(waehrend, q("Stoppen"));
    const auto& r = w.g->letzterLauf();
    EXPECT_GT(r.versuche, 0);
    EXPECT_LT(r.versuche, r.budget);
    EXPECT_EQ(w.panel1(), q("Tipps wurden neu berechnet"));
    EXPECT_EQ(w.knopf("BitBtn4")->text(), Berechnen);
    EXPECT_FALSE(w.g->laeuft());
    EXPECT_TRUE(w.box(8)->isChecked());
    for (int k = 1; k <= 14; ++k)
        EXPECT_TRUE(w.reihe(k).first().isEmpty()) << k;
}

// The relaxations near the end of the budget show on the controls and are undone
// afterwards; the pool comes from the number list ("&Rechnen" with 1..8 checked).
TEST(GeneratorGui, ListeUndLockerungen) {
    std::vector<TZiehung> alle;
    double datum = Generatorhilfe::tag("01.01.2000");
    for (int i = 0; i < 100; ++i) {
        TZiehung z;
        z.Datum = datum;
        z.Zahlen = {40, 42, 44, 46, 48, 49};
        alle.push_back(z);
        datum += i % 2 == 0 ? 4 : 3;
    }
    Fenster w(alle);
    w.upDown(7)->setValue(30);
    w.upDown(3)->setValue(4);
    w.upDown(1)->setValue(21);
    w.box(18)->setChecked(false);
    w.box(20)->setChecked(true);
    std::vector<int> werte4, werte5, werte6;
    QObject::connect(w.upDown(4), &QSpinBox::valueChanged, [&](int v) { werte4.push_back(v); });
    QObject::connect(w.upDown(5), &QSpinBox::valueChanged, [&](int v) { werte5.push_back(v); });
    QObject::connect(w.upDown(6), &QSpinBox::valueChanged, [&](int v) { werte6.push_back(v); });
    bool gezeigt = false;
    auto* d = w.f->findChild<TippscheinSteuerung*>()->zahlenwahl();
    ASSERT_TRUE(d);
    // The run waits for the list; it is answered once it shows.
    QTimer antwort;
    QObject::connect(&antwort, &QTimer::timeout, [&] {
        if (!d->isVisible()) return;
        gezeigt = true;
        antwort.stop();
        for (int n = 1; n <= 49; ++n)
            d->setzeAn(n, n <= 8);
        d->done(TForm6::Rechnen);
    });
    antwort.start(5);
    w.drueckenUndAbwarten("BitBtn4");
    EXPECT_TRUE(gezeigt);
    for (int k = 1; k <= 14; ++k)
        EXPECT_EQ(w.reihe(k).first().isEmpty(), k > 4) << k;
    EXPECT_EQ(werte6, (std::vector<int>{6, 5}));
    EXPECT_EQ(werte5, (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(werte4, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(w.panel1(), q("Ändern Sie die Parameter um 12 Tipps zuberechnen"));

    // Closing the list ends the run without rows.
    QObject::disconnect(&antwort, nullptr, nullptr, nullptr);
    QObject::connect(&antwort, &QTimer::timeout, [&] {
        if (!d->isVisible()) return;
        antwort.stop();
        d->done(TForm6::Abbruch);
    });
    antwort.start(5);
    w.drueckenUndAbwarten("BitBtn4");
    for (int k = 1; k <= 14; ++k)
        EXPECT_TRUE(w.reihe(k).first().isEmpty()) << k;
    EXPECT_EQ(w.knopf("BitBtn4")->text(), Berechnen);
    EXPECT_TRUE(w.f->stand().einstellungenGeladen());
}

TEST(GeneratorGui, FehlerStelltDenKnopfWiederHer) {
    Fenster w;
    for (const auto& [s, text] :
         std::vector<std::pair<int, const char*>>{{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}})
        w.f->ctl<QLineEdit>(q("Edit%1").arg(Tippschein::feld(3, s)))->setText(q(text));
    w.t->Label30Click(3); // lock row 3 with its sixth field empty
    w.box(8)->setChecked(true);
    w.drueckenUndAbwarten("BitBtn4");
    const QStringList meldungen = Dialoge::gezeigteMeldungen();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen.first().contains(q("kein gültiger Integerwert")));
    EXPECT_FALSE(w.reihe(2).first().isEmpty()) << "the rows before it are on the sheet";
    EXPECT_EQ(w.knopf("BitBtn4")->text(), Berechnen);
    EXPECT_TRUE(w.f->stand().einstellungenGeladen());
    EXPECT_TRUE(w.box(8)->isChecked());
    EXPECT_FALSE(w.g->laeuft());
}

TEST(GeneratorGui, GekoppelteUpDowns) {
    Fenster w;
    auto druecken = [](QWidget* x) {
        QMouseEvent druck(QEvent::MouseButtonPress, QPointF(1, 1), x->mapToGlobal(QPointF(1, 1)),
                          Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(x, &druck);
    };
    w.upDown(3)->setValue(3);
    druecken(w.upDown(3));
    w.upDown(9)->setValue(5);
    EXPECT_EQ(w.upDown(9)->value(), 3) << "the minimum never above the maximum";
    druecken(w.upDown(9));
    w.upDown(3)->setValue(1);
    EXPECT_EQ(w.upDown(3)->value(), 3);

    w.upDown(16)->setValue(4);
    druecken(w.upDown(15));
    w.upDown(15)->setValue(6);
    EXPECT_EQ(w.upDown(15)->value(), 2) << "even and odd minimums together at most six";
}

TEST(AnalyseGui, WiederholungSchreibtTestTxtOderBrichtAb) {
    Fenster w(Generatorhilfe::gleichmaessig(120));
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(w.f.ordner());
    const auto alle = Ziehungsdatei(w.f->datenbankpfad()).lesen();
    w.f->setEnddatum((*alle)[110].Datum);

    Dialoge::naechsteAntworten({q("4711")});
    w.drueckenUndAbwarten("BitBtn9");
    const QString pfad = QDir(w.f.ordner()).absoluteFilePath(q("Test.txt"));
    EXPECT_EQ(w.geoeffnet, QStringList{pfad});
    const QStringList zeilen = Dateien::zeilenLesen(pfad);
    ASSERT_FALSE(zeilen.isEmpty());
    EXPECT_EQ(zeilen.first(), q("Aktuelle Einstellung brachten für Sa. bzw. Mi."));
    EXPECT_EQ(zeilen.last(), q("10 Ziehungen"));
    EXPECT_EQ(w.knopf("BitBtn9")->text(),
              q("Historische Analyse der Parameter beginnenden mit oben gewähltem Datum"));
    EXPECT_DOUBLE_EQ(w.f->stand().aktuell().AktDatum, alle->back().Datum)
        << "the current drawing is the last one reached";
    EXPECT_FALSE(w.reihe(1).first().isEmpty()) << "the last pass's rows stay on the sheet";

    // Pressed again while it runs: cancelled, no report. The second press comes as
    // soon as the job is running, before its worker starts, so a quick replay cannot
    // finish first.
    QFile::remove(pfad);
    w.geoeffnet.clear();
    w.f->setEnddatum((*alle)[0].Datum);
    Dialoge::naechsteAntworten({q("4711")});
    auto zweiterDruck = std::make_shared<QMetaObject::Connection>();
    *zweiterDruck = QObject::connect(&w.f->jobs(), &Jobkoordinator::belegtGeaendert, w.f.get(),
                                     [&w, zweiterDruck](bool laeuft) {
                                         if (!laeuft) return;
                                         QObject::disconnect(*zweiterDruck);
                                         w.knopf("BitBtn9")->click();
                                     });
    w.drueckenUndAbwarten("BitBtn9");
    EXPECT_FALSE(QFile::exists(pfad));
    EXPECT_TRUE(w.geoeffnet.isEmpty());
    EXPECT_TRUE(w.knopf("BitBtn4")->isEnabled());

    // A lucky number that is no integer runs nothing.
    Dialoge::naechsteAntworten({q("12x")});
    w.drueckenUndAbwarten("BitBtn9");
    EXPECT_EQ(Dialoge::gezeigteMeldungen(), QStringList{q("Fehler bei Eingabe der Zufallszahl")});
    EXPECT_FALSE(QFile::exists(pfad));
    QDir::setCurrent(vorher);
}

TEST(AnalyseGui, AehnlichkeitSchreibtTestRtf) {
    Fenster w(Generatorhilfe::gleichmaessig(60));
    const auto alle = Ziehungsdatei(w.f->datenbankpfad()).lesen();
    w.f->setEnddatum((*alle)[40].Datum);
    Dialoge::naechsteAntworten({q("7")});
    w.drueckenUndAbwarten("BitBtn19");
    const QString pfad = w.f->programmordner().datei(q("Test.rtf"));
    EXPECT_EQ(w.geoeffnet, QStringList{pfad});
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray rtf = datei.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains("Treffer von Ziehungen in der Datenbank\\par"));
    EXPECT_DOUBLE_EQ(w.f->stand().aktuell().AktDatum, alle->back().Datum);
    // However quickly it ran, the status bar shows the last pass, not the first.
    EXPECT_EQ(w.panel1(), Datum::text(alle->back().Datum));
    EXPECT_EQ(w.f->findChild<QLabel*>(q("StatusPanel2"))->text(),
              Datum::text((*alle)[alle->size() - 2].Datum));

    Dialoge::naechsteAntworten({q("sechs")});
    w.drueckenUndAbwarten("BitBtn19");
    EXPECT_TRUE(Dialoge::gezeigteMeldungen().value(0).contains(q("kein gültiger Integerwert")));
}
