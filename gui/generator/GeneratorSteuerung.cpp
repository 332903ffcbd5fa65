#include "gui/generator/GeneratorSteuerung.h"

#include "gui/shared/Rechenjob.h"
#include "app/TForm1.h"
#include "core/basis/Fehler.h"
#include "gui/draws/NavigationsSteuerung.h"
#include "gui/generator/TippscheinSteuerung.h"
#include "gui/generator/TForm6.h"
#include "desktop/Dialoge.h"
#include "gui/shared/Erwartungsquelle.h"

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
    f->seiten().PageControl1->setCurrentIndex(0);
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
        // The core names the option control it relaxed, as the settings store does.
        job.melden([f = f, name, wert] {
            if (auto* box = f->ctl<QCheckBox>(name)) box->setChecked(wert != 0);
            if (auto* spin = f->ctl<QSpinBox>(name)) spin->setValue(wert);
        });
    }
    void reihe(int k, const Kandidat& c, std::optional<int> quersumme) override {
        job.melden([&t = s->s.lottotipp.tipps, k, c, quersumme] {
            for (int sp = 1; sp <= Tippschein::Felder; ++sp)
                t.felder[k - 1][sp - 1]->setText(c[sp - 1] ? QString::number(c[sp - 1])
                                                           : QString());
            if (quersumme) t.quersummenLabel[k - 1]->setText(QString::number(*quersumme));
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

GeneratorSteuerung::GeneratorSteuerung(TForm1* form, const Seiten& seiten,
                                       TippscheinSteuerung* tippschein,
                                       NavigationsSteuerung* navigation)
    : QObject(form), f(form), s(seiten), m_tippschein(tippschein), m_navigation(navigation),
      m_knopf(seiten.lottotipp.BitBtn4) {
    connect(m_knopf, &QAbstractButton::clicked, this, &GeneratorSteuerung::Label28Click);
    const SeiteBerechnung& b = s.berechnung;
    for (QSpinBox* spin : {b.UpDown3, b.UpDown9, b.UpDown15, b.UpDown16}) {
        spin->installEventFilter(this);
        for (auto* kind : spin->findChildren<QLineEdit*>())
            kind->installEventFilter(this);
    }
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
    const SeiteBerechnung& b = s.berechnung;
    const auto k39 = Reihenregeln::koppeln39(b.UpDown3->value(), b.UpDown9->value());
    setzen(b.UpDown3, k39.upDown3);
    setzen(b.UpDown9, k39.upDown9);
    const auto k1516 = Reihenregeln::koppeln1516(b.UpDown15->value(), b.UpDown16->value());
    setzen(b.UpDown15, k1516.upDown15);
    setzen(b.UpDown16, k1516.upDown16);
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
    if (!f->jobs().bereit()) return;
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
    // "Seltene Kombinationen bevorzugen": the rows' expected payout, fitted here in the
    // window's thread; the run only reads it.
    if (e->optionen.an(OptionSchalter::SelteneKombinationen)) {
        QString grund;
        if (const auto schaetzung =
                Erwartungsquelle::holen(f->datenbankpfad(), f->programmordner(), &grund)) {
            const auto superzahl = Erwartungswert::superzahlDerLosnummer(f->stand().losnr());
            e->reihenwert = [schaetzung, superzahl](const Kandidat& c) {
                return schaetzung->bewerter().wert(c, superzahl).euro;
            };
        } else {
            f->panel1(grund);
        }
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
    if (!f->jobs().beginnen(job, m_knopf, f->meldung(Meldung::Stoppen))) {
        QApplication::restoreOverrideCursor();
        m_job = nullptr;
    }
}

void GeneratorSteuerung::beendet(const Generatoreingabe& e, const QString& fehler) {
    // Whatever ended the run, the window gets its state back.
    m_job = nullptr;
    QApplication::restoreOverrideCursor();
    const SeiteBerechnung& b = s.berechnung;
    b.CheckBox8->setChecked(e.optionen.an(OptionBox::PaarErzwingen));
    b.UpDown4->setValue(e.optionen.upDown(OptionUpDown::LetzteZiehung));
    b.UpDown5->setValue(e.optionen.upDown(OptionUpDown::VorletzteZiehung));
    b.UpDown6->setValue(e.optionen.upDown(OptionUpDown::FensterTreffer));

    if (!fehler.isEmpty()) {
        f->Komplettcheck();
        Dialoge::fehler(f, f->windowTitle(), fehler);
        return;
    }
    if (!m_ergebnis.ausgefuehrt) return; // the number list was cancelled
    f->panel1(m_ergebnis.status);
    m_navigation->SpeedButton5Click(); // checks the new rows against the shown drawing
}
