// One job at a time: the coordinator refuses a second job, disables what a running
// job must not meet, routes the stop and gives everything back at the end.
#include "tests/server/Skriptserver.h"

#include "app/TForm1.h"
#include "core/basis/Fehler.h"
#include "desktop/Dialoge.h"
#include "gui/draws/AktualisierungsSteuerung.h"
#include "gui/generator/GeneratorSteuerung.h"
#include "gui/shared/Jobkoordinator.h"
#include "gui/shared/Rechenjob.h"
#include "tests/Hilfen.h"
#include "tests/Testfenster.h"
#include "tests/generator/Generatorhilfen.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

namespace {

QString q(const char* s) {
    return QString::fromUtf8(s);
}

template <class Bedingung> bool warten(Bedingung fertig, int ms = 30000) {
    QElapsedTimer uhr;
    uhr.start();
    while (!fertig() && uhr.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return fertig();
}

struct Fenster {
    Hilfe::Testfenster f{{.ziehungen = Generatorhilfe::gleichmaessig(400), .zeigen = false}};
    AktualisierungsSteuerung* update = f->findChild<AktualisierungsSteuerung*>();
    GeneratorSteuerung* generator = f->findChild<GeneratorSteuerung*>();

    explicit Fenster(const QString& server = {}) {
        f->ctl<QLineEdit>(q("DatenserverEdit"))->setText(server);
        f.zeigen();
        Dialoge::gezeigteMeldungen();
    }
    QAbstractButton* knopf(const char* name) const { return f.knopf(name); }
    QString panel2() const { return f.panel(2); }
    // A generator run that finds nothing and would take ages.
    void endloserGenerator() const {
        f->ctl<QSpinBox>(q("UpDown1"))->setValue(279);
        f->ctl<QSpinBox>(q("UpDown7"))->setValue(30000);
        f->ctl<QCheckBox>(q("CheckBox8"))->setChecked(true);
        knopf("BitBtn4")->click();
    }
};

// A job the test finishes by hand.
class Handjob : public Job {
public:
    int gestartet = 0;
    int gestoppt = 0;
    void starten() override { ++gestartet; }
    void stoppen() override { ++gestoppt; }
    void fertig() { abschliessen(true); }
};

} // namespace

TEST(Jobs, KoordinatorSperrtLeitetStoppUndGibtFrei) {
    QWidget fenster;
    auto* stopp = new QPushButton(&fenster);
    auto* eigen = new QPushButton(q("Rechnen"), &fenster);
    auto* anderer = new QPushButton(&fenster);
    auto* schonAus = new QPushButton(&fenster);
    schonAus->setEnabled(false);
    QStringList hinweise;
    Jobkoordinator k(stopp, [&](const QString& t) { hinweise << t; });
    k.sperren({eigen, anderer, schonAus});

    // A job with its own button: that button stays on and reads the stop text.
    auto* a = new Handjob;
    ASSERT_TRUE(k.beginnen(a, eigen, q("Stoppen")));
    EXPECT_EQ(a->gestartet, 1);
    EXPECT_TRUE(eigen->isEnabled());
    EXPECT_EQ(eigen->text(), q("Stoppen"));
    EXPECT_FALSE(anderer->isEnabled());
    EXPECT_TRUE(stopp->isHidden()) << "the job has a stop button of its own";

    // A second job is refused, explained and never started.
    QPointer<Handjob> b = new Handjob;
    EXPECT_FALSE(k.bereit());
    EXPECT_FALSE(k.beginnen(b));
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(hinweise, (QStringList{Jobkoordinator::belegtText(), Jobkoordinator::belegtText()}));

    k.stoppen();
    EXPECT_EQ(a->gestoppt, 1);
    EXPECT_TRUE(k.laeuft()) << "running until the job says it is over";
    QPointer<Handjob> weg = a;
    a->fertig();
    EXPECT_FALSE(k.laeuft());
    EXPECT_EQ(eigen->text(), q("Rechnen"));
    EXPECT_TRUE(anderer->isEnabled());
    EXPECT_FALSE(schonAus->isEnabled()) << "what was off before stays off";
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(weg.isNull()) << "the coordinator deletes a finished job";

    // Without a button of its own the shared stop button shows and stops it.
    auto* c = new Handjob;
    ASSERT_TRUE(k.beginnen(c));
    EXPECT_FALSE(stopp->isHidden());
    stopp->click();
    EXPECT_EQ(c->gestoppt, 1);
    EXPECT_TRUE(stopp->isHidden());
    c->fertig();
    EXPECT_TRUE(k.bereit());

    // A job that dies before it says it is over still frees what it locked.
    auto* d = new Handjob;
    ASSERT_TRUE(k.beginnen(d, eigen, q("Stoppen")));
    EXPECT_FALSE(anderer->isEnabled());
    delete d;
    EXPECT_FALSE(k.laeuft());
    EXPECT_TRUE(anderer->isEnabled());
    EXPECT_EQ(eigen->text(), q("Rechnen"));
}

TEST(Jobs, RechenjobMeldetFragtUndStoppt) {
    std::atomic<int> schritte = 0;
    QStringList gemeldet;
    QThread* fensterfaden = QThread::currentThread();
    bool frageImFenster = false;
    auto* job = new Rechenjob([&](Rechenjob& j) {
        j.melden([&] { gemeldet << q("los"); });
        frageImFenster =
            j.imFenster<bool>([&] { return QThread::currentThread() == fensterfaden; }, false);
        while (!j.stoppGewuenscht())
            ++schritte;
    });
    bool fertig = false;
    QObject::connect(job, &Job::abgeschlossen, [&] { fertig = true; });
    job->starten();
    ASSERT_TRUE(warten([&] { return schritte > 0; }));
    job->stoppen();
    ASSERT_TRUE(warten([&] { return fertig; }));
    EXPECT_EQ(gemeldet, QStringList{q("los")});
    EXPECT_TRUE(frageImFenster) << "questions are answered on the window's thread";
    EXPECT_FALSE(job->erfolgreich()) << "stopped";
    delete job;

    // A Fehler of the work ends the job with its text.
    Rechenjob kaputt([](Rechenjob&) { throw Fehler(q("kaputt")); });
    fertig = false;
    QObject::connect(&kaputt, &Job::abgeschlossen, [&] { fertig = true; });
    kaputt.starten();
    ASSERT_TRUE(warten([&] { return fertig; }));
    EXPECT_EQ(kaputt.fehler(), q("kaputt"));
}

TEST(Jobs, WaehrendDerGeneratorRechnetKeinUpdate) {
    Fenster w(q("http://127.0.0.1:9"));
    w.endloserGenerator();
    ASSERT_TRUE(w.generator->laeuft());
    EXPECT_FALSE(w.knopf("BitBtn1")->isEnabled());
    EXPECT_FALSE(w.knopf("SpeedButton10")->isEnabled());
    EXPECT_TRUE(w.knopf("BitBtn4")->isEnabled()) << "its own button stops it";

    // The menu, the shortcut and the handler itself: all refused.
    w.f->findChild<QAction*>(q("Aktualisieren1"))->trigger();
    w.update->DazerOderevaClick();
    EXPECT_FALSE(w.update->laeuft());
    EXPECT_EQ(w.panel2(), Jobkoordinator::belegtText());

    w.knopf("BitBtn4")->click();
    ASSERT_TRUE(warten([&] { return !w.f->jobs().laeuft(); }));
    EXPECT_TRUE(w.knopf("BitBtn1")->isEnabled());
    EXPECT_EQ(w.knopf("BitBtn4")->text(), q("Tipps &berechnen"));
}

TEST(Jobs, WaehrendDesUpdatesKeinGenerator) {
    std::atomic<bool> loslassen{false};
    Skriptserver server([&](const std::string&, httplib::Response& res) {
        for (int i = 0; i < 1000 && !loslassen; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        res.status = 500;
    });
    Fenster w(server.basis());
    w.knopf("BitBtn1")->click();
    ASSERT_TRUE(w.update->laeuft());
    EXPECT_FALSE(w.knopf("BitBtn4")->isEnabled());
    EXPECT_FALSE(w.knopf("BitBtn9")->isEnabled());

    w.generator->Label28Click();
    EXPECT_FALSE(w.generator->laeuft());
    EXPECT_EQ(w.panel2(), Jobkoordinator::belegtText());

    w.knopf("SpeedButton8")->click();
    loslassen = true;
    ASSERT_TRUE(warten([&] { return !w.f->jobs().laeuft(); }));
    EXPECT_TRUE(w.knopf("BitBtn4")->isEnabled());
}

TEST(Jobs, SchliessenStopptDenLaufUndSchliesstDanach) {
    // Closing writes the settings; this window's endless run must not reach the
    // windows of later tests in this process.
    struct EigeneEinstellungen {
        QTemporaryDir ordner;
        QByteArray vorher = qgetenv("XDG_CONFIG_HOME");
        EigeneEinstellungen() { qputenv("XDG_CONFIG_HOME", ordner.path().toUtf8()); }
        ~EigeneEinstellungen() { qputenv("XDG_CONFIG_HOME", vorher); }
    } einstellungen;
    Fenster w;
    w.endloserGenerator();
    ASSERT_TRUE(w.generator->laeuft());
    w.f->close();
    EXPECT_TRUE(w.f->isVisible()) << "the run ends first";
    ASSERT_TRUE(warten([&] { return !w.f->isVisible(); }));
    EXPECT_FALSE(w.generator->laeuft());
}
