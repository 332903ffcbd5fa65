#include "generator/GeneratorSteuerung.h"

#include "app/Rechenjob.h"
#include "app/TForm1.h"
#include "basis/Fehler.h"
#include "draws/NavigationsSteuerung.h"
#include "generator/TippscheinSteuerung.h"
#include "generator/Zahlenwahl.h"
#include "platform/Dialoge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

namespace {

// How often a run shows its newest candidate: the status bar does not flicker.
constexpr qint64 Takt = 30; // ms

void lottotippZeigen(TForm1* f) {
    if (auto* seiten = f->ctl<QTabWidget>(QStringLiteral("PageControl1")))
        seiten->setCurrentIndex(0);
}

} // namespace

// What the run reports, on the worker; each report reaches the controls as a
// queued call on the window's thread.
class Fensterbegleiter : public Generatorbegleiter {
public:
    Fensterbegleiter(Rechenjob& job, GeneratorSteuerung* s, Meldungen meldungen)
        : job(job), s(s), f(s->f), m_meldungen(std::move(meldungen)) {
        m_uhr.start();
    }

    bool stoppen() override {
        if (m_kandidat && m_uhr.elapsed() >= m_naechste) {
            const QString text =
                Generator::kandidatenText(m_reihe, m_zahlen, m_quersumme, m_meldungen);
            job.melden([f = f, text] { f->panel1(text); });
            m_kandidat = false;
            m_naechste = m_uhr.elapsed() + Takt;
        }
        return job.stoppGewuenscht();
    }
    void status(const QString& text) override {
        job.melden([f = f, text] { f->panel1(text); });
    }
    void beginn() override {
        job.melden([f = f] { lottotippZeigen(f); });
    }
    void kandidat(int reihe, const Kandidat& c, int quersumme) override {
        m_reihe = reihe;
        m_zahlen = c;
        m_quersumme = quersumme;
        m_kandidat = true;
    }
    void lockerung(const QString& name, int wert) override {
        job.melden([f = f, name, wert] {
            if (auto* box = f->ctl<QCheckBox>(name)) box->setChecked(wert != 0);
            if (auto* spin = f->ctl<QSpinBox>(name)) spin->setValue(wert);
        });
    }
    void reihe(int k, const Kandidat& c, std::optional<int> quersumme) override {
        job.melden([f = f, k, c, quersumme] {
            for (int sp = 1; sp <= Tippschein::Felder; ++sp)
                if (auto* e =
                        f->ctl<QLineEdit>(QStringLiteral("Edit%1").arg(Tippschein::feld(k, sp))))
                    e->setText(c[sp - 1] ? QString::number(c[sp - 1]) : QString());
            if (quersumme)
                if (auto* l = f->ctl<QLabel>(
                        QStringLiteral("Label%1").arg(Tippschein::reihen[k - 1].quersummenLabel)))
                    l->setText(QString::number(*quersumme));
        });
    }
    Listenentscheid liste(Werteliste& l) override {
        // The number list is a question in the middle of the run: the worker waits.
        return job.imFenster<Listenentscheid>(
            [this, &l] {
                lottotippZeigen(f);
                TForm6* d = s->m_tippschein->zahlenwahl();
                d->listenmodus();
                d->setzeListe(l);
                QApplication::restoreOverrideCursor();
                const int ergebnis = d->exec();
                QApplication::setOverrideCursor(Qt::WaitCursor);
                if (ergebnis == TForm6::Ok) return Listenentscheid::Behalten;
                if (ergebnis != TForm6::Rechnen) return Listenentscheid::Abbrechen;
                l = d->liste();
                return Listenentscheid::Neu;
            },
            Listenentscheid::Abbrechen);
    }

private:
    Rechenjob& job;
    GeneratorSteuerung* s;
    TForm1* f;
    Meldungen m_meldungen;
    QElapsedTimer m_uhr;
    qint64 m_naechste = Takt; // a short run shows no candidate
    bool m_kandidat = false;
    int m_reihe = 0;
    Kandidat m_zahlen{};
    int m_quersumme = 0;
};

GeneratorSteuerung::GeneratorSteuerung(TForm1* form, TippscheinSteuerung* tippschein,
                                       NavigationsSteuerung* navigation)
    : QObject(form), f(form), m_tippschein(tippschein), m_navigation(navigation) {
    m_knopf = f->ctl<QAbstractButton>(QStringLiteral("BitBtn4"));
    if (m_knopf)
        connect(m_knopf, &QAbstractButton::clicked, this, &GeneratorSteuerung::Label28Click);
    for (const int nr : {3, 9, 15, 16}) {
        QSpinBox* spin = upDown(nr);
        if (!spin) continue;
        spin->installEventFilter(this);
        for (auto* kind : spin->findChildren<QLineEdit*>())
            kind->installEventFilter(this);
    }
}

QSpinBox* GeneratorSteuerung::upDown(int nr) const {
    return f->ctl<QSpinBox>(QStringLiteral("UpDown%1").arg(nr));
}

bool GeneratorSteuerung::eventFilter(QObject*, QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        // The user works an up-down: keep the coupled ranges consistent before the
        // step and again once it took effect.
        koppeln();
        QTimer::singleShot(0, this, &GeneratorSteuerung::koppeln);
        break;
    default:
        break;
    }
    return false;
}

void GeneratorSteuerung::koppeln() {
    auto setzen = [](QSpinBox* s, const Reihenregeln::Bereich& b) {
        s->setRange(b.min, std::max(b.min, b.max));
    };
    if (auto* u3 = upDown(3), *u9 = upDown(9); u3 && u9) {
        const auto k = Reihenregeln::koppeln39(u3->value(), u9->value());
        setzen(u3, k.upDown3);
        setzen(u9, k.upDown9);
    }
    if (auto* u15 = upDown(15), *u16 = upDown(16); u15 && u16) {
        const auto k = Reihenregeln::koppeln1516(u15->value(), u16->value());
        setzen(u15, k.upDown15);
        setzen(u16, k.upDown16);
    }
}

void GeneratorSteuerung::Label28Click() {
    if (m_job) {
        // A second press: only ask the run to stop.
        m_knopf->setText(QString());
        f->jobs().stoppen();
        return;
    }
    starten();
}

void GeneratorSteuerung::starten() {
    if (!m_knopf || !f->jobs().bereit()) return;
    const Ziehungsdatei datei(f->datenbankpfad());
    if (!datei.existiert()) {
        m_navigation->SpeedButton5Click(); // tells the user to read the drawings first
        return;
    }

    auto e = std::make_shared<Generatoreingabe>();
    e->fenster = f->fenster();
    e->optionen = f->optionen();
    e->schein = m_tippschein->schein();
    e->meldungen = f->meldungen();
    try {
        e->ziehungen = datei.lesen();
    } catch (const Fehler& x) {
        f->Komplettcheck();
        Dialoge::fehler(f, f->windowTitle(), x.text());
        return;
    }
    // The last three drawings through the navigation, so the window shows what the
    // run starts from (core takes the same steps); the sheet is checked at the end.
    const double enddatum = f->enddatum();
    m_navigation->zumDatum(false);
    m_navigation->schritt(Richtung::Zurueck, false);
    m_navigation->schritt(Richtung::Zurueck, false);
    f->setEnddatum(enddatum);
    m_navigation->zumDatum(false);
    m_tippschein->SpeedButton11Click();

    auto ergebnis = std::make_shared<Generatorergebnis>();
    auto* job = new Rechenjob(
        [this, e, ergebnis](Rechenjob& j) {
            Fensterbegleiter begleiter(j, this, e->meldungen);
            *ergebnis = Generator::Lauf(*e, Zufall::programm(), begleiter);
        },
        this);
    connect(job, &Job::abgeschlossen, this, [this, e, ergebnis, job] {
        m_ergebnis = job->fehler().isEmpty() ? *ergebnis : Generatorergebnis{};
        beendet(*e, job->fehler());
    });
    m_job = job;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!f->jobs().beginnen(job, m_knopf, f->meldung(16))) {
        QApplication::restoreOverrideCursor();
        m_job = nullptr;
    }
}

void GeneratorSteuerung::beendet(const Generatoreingabe& e, const QString& fehler) {
    // Whatever ended the run, the window gets its state back.
    m_job = nullptr;
    QApplication::restoreOverrideCursor();
    if (auto* box = f->ctl<QCheckBox>(QStringLiteral("CheckBox8")))
        box->setChecked(e.optionen.an(8));
    for (const int nr : {4, 5, 6})
        if (auto* spin = upDown(nr)) spin->setValue(e.optionen.upDown(nr));

    if (!fehler.isEmpty()) {
        f->Komplettcheck();
        Dialoge::fehler(f, f->windowTitle(), fehler);
        return;
    }
    if (!m_ergebnis.ausgefuehrt) return; // the number list was cancelled
    f->panel1(m_ergebnis.status);
    m_navigation->SpeedButton5Click(); // checks the new rows against the shown drawing
}
