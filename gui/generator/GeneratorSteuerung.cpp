#include "gui/generator/GeneratorSteuerung.h"

#include "core/basis/Fehler.h"
#include "core/basis/Uhr.h"
#include "core/draws/Datenbankbefund.h"
#include "core/quoten/Erwartungsquelle.h"
#include "desktop/Dialoge.h"
#include "gui/generator/TForm6.h"
#include "gui/shared/Fensterkontext.h"
#include "gui/shared/Jobkoordinator.h"
#include "gui/shared/Rechenjob.h"
#include "gui/shared/Spielstand.h"
#include "gui/shared/Tippscheinmodell.h"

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

void lottotippZeigen(Fensterkontext* k) {
    k->seiten().PageControl1->setCurrentIndex(0);
}

} // namespace

// What the run reports, on the worker; each report reaches the controls as a
// queued call on the window's thread.
class Fensterbegleiter : public Generatorbegleiter {
public:
    Fensterbegleiter(Rechenjob& job, GeneratorSteuerung* s, Meldungen meldungen)
        : job(job), s(s), f(&s->fk), m_meldungen(std::move(meldungen)) {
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
    bool zeigtKandidaten() const override { return true; }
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
    void reihe(int k, const Kandidat& c, std::optional<int>) override {
        job.melden([f = f, k, c] {
            Tippschein::Texte texte;
            for (int sp = 1; sp <= Tippschein::Felder; ++sp)
                texte[sp - 1] = c[sp - 1] ? QString::number(c[sp - 1]) : QString();
            // The row's labels follow the sheet.
            f->tippschein().setzeReihe(k, texte);
        });
    }
    Listenentscheid liste(Werteliste& l) override {
        // The number list is a question in the middle of the run: the worker waits.
        return job.imFenster<Listenentscheid>(
            [this, &l] {
                lottotippZeigen(f);
                TForm6* d = s->m_zahlenwahl();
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
    Fensterkontext* f;
    Meldungen m_meldungen;
    QElapsedTimer m_uhr;
    qint64 m_naechste = Takt; // a short run shows no candidate
    bool m_kandidat = false;
    int m_reihe = 0;
    Kandidat m_zahlen{};
    int m_quersumme = 0;
};

GeneratorSteuerung::GeneratorSteuerung(Fensterkontext& kontext, std::function<TForm6*()> zahlenwahl)
    : QObject(kontext.hauptfenster()), fk(kontext), s(kontext.seiten()),
      m_zahlenwahl(std::move(zahlenwahl)), m_knopf(kontext.seiten().lottotipp.BitBtn4) {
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
        fk.jobs().stoppen();
        return;
    }
    starten();
}

void GeneratorSteuerung::starten() {
    if (!fk.jobs().bereit()) return;
    const Ziehungsdatei datei(fk.datenbankpfad());
    if (!datei.existiert()) {
        fk.ziehungswahl().zumEnddatum(); // tells the user to read the drawings first
        return;
    }

    auto e = std::make_shared<Generatoreingabe>();
    e->fenster = fk.fenster();
    e->optionen = fk.optionen();
    e->schein = fk.tippschein().schein();
    e->meldungen = fk.meldungen();
    try {
        e->ziehungen = Datenbankbefund::heil(datei.lesen(), Uhr::heuteTag());
    } catch (const Fehler& x) {
        fk.scheinpruefung().pruefen();
        Dialoge::fehler(fk.dialogeltern(), fk.titel(), x.text());
        return;
    }
    // "Seltene Kombinationen bevorzugen": the rows' expected payout, fitted here in the
    // window's thread; the run only reads it.
    if (e->optionen.an(OptionSchalter::SelteneKombinationen)) {
        QString grund;
        if (const auto schaetzung =
                fk.erwartung().holen(fk.datenbankpfad(), fk.programmordner(), &grund)) {
            const auto superzahl = Erwartungswert::superzahlDerLosnummer(fk.stand().losnr());
            e->reihenwert = [schaetzung, superzahl](const Kandidat& c) {
                return schaetzung->bewerter().seltenwert(c, superzahl);
            };
        } else {
            fk.panel1(grund);
        }
    }
    // The last three drawings through the navigation, so the window shows what the
    // run starts from (core takes the same steps); the sheet is checked at the end.
    const double enddatum = fk.enddatum();
    Absichten::Ziehungswahl& wahl = fk.ziehungswahl();
    wahl.zumEnddatum(false);
    wahl.schritt(Richtung::Zurueck, false);
    wahl.schritt(Richtung::Zurueck, false);
    fk.setEnddatum(enddatum);
    wahl.zumEnddatum(false);
    fk.scheinpruefung().leeren();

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
    if (!fk.jobs().beginnen(job, m_knopf, fk.meldung(Meldung::Stoppen))) {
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
        fk.scheinpruefung().pruefen();
        Dialoge::fehler(fk.dialogeltern(), fk.titel(), fehler);
        return;
    }
    if (!m_ergebnis.ausgefuehrt) return; // the number list was cancelled
    fk.panel1(m_ergebnis.status);
    fk.ziehungswahl().zumEnddatum(); // checks the new rows against the shown drawing
}
