#include "generator/GeneratorSteuerung.h"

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

// How often a run lets the window's events run and shows its newest candidate: the
// stop button acts within this time, and the status bar does not flicker.
constexpr qint64 Takt = 30; // ms

void lottotippZeigen(TForm1* f) {
    if (auto* seiten = f->ctl<QTabWidget>(QStringLiteral("PageControl1")))
        seiten->setCurrentIndex(0);
}

} // namespace

// What the run reports goes straight into the controls.
class Fensterbegleiter : public Generatorbegleiter {
public:
    Fensterbegleiter(GeneratorSteuerung& s, TForm1* f) : s(s), f(f) { m_uhr.start(); }

    bool stoppen() override {
        if (m_uhr.elapsed() >= m_naechste) {
            if (m_kandidat)
                f->panel1(
                    Generator::kandidatenText(m_reihe, m_zahlen, m_quersumme, f->meldungen()));
            m_kandidat = false;
            QApplication::processEvents();
            m_naechste = m_uhr.elapsed() + Takt;
        }
        return s.m_stopp;
    }
    void status(const QString& text) override { f->panel1(text); }
    void beginn() override { lottotippZeigen(f); }
    void kandidat(int reihe, const Kandidat& c, int quersumme) override {
        m_reihe = reihe;
        m_zahlen = c;
        m_quersumme = quersumme;
        m_kandidat = true;
    }
    void lockerung(const QString& name, int wert) override {
        if (auto* box = f->ctl<QCheckBox>(name)) box->setChecked(wert != 0);
        if (auto* spin = f->ctl<QSpinBox>(name)) spin->setValue(wert);
    }
    void reihe(int k, const Kandidat& c, std::optional<int> quersumme) override {
        for (int sp = 1; sp <= Tippschein::Felder; ++sp)
            if (auto* e = f->ctl<QLineEdit>(QStringLiteral("Edit%1").arg(Tippschein::feld(k, sp))))
                e->setText(c[sp - 1] ? QString::number(c[sp - 1]) : QString());
        if (quersumme)
            if (auto* l = f->ctl<QLabel>(
                    QStringLiteral("Label%1").arg(Tippschein::reihen[k - 1].quersummenLabel)))
                l->setText(QString::number(*quersumme));
    }
    Listenentscheid liste(Werteliste& l) override {
        TippscheinSteuerung* ts = s.tippschein();
        if (!ts) return Listenentscheid::Behalten;
        lottotippZeigen(f);
        TForm6* d = ts->zahlenwahl();
        d->listenmodus();
        d->setzeListe(l);
        QApplication::restoreOverrideCursor();
        const int ergebnis = d->exec();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (ergebnis == TForm6::Ok) return Listenentscheid::Behalten;
        if (ergebnis != TForm6::Rechnen) return Listenentscheid::Abbrechen;
        l = d->liste();
        return Listenentscheid::Neu;
    }

private:
    GeneratorSteuerung& s;
    TForm1* f;
    QElapsedTimer m_uhr;
    qint64 m_naechste = Takt; // a short run needs no pause
    bool m_kandidat = false;
    int m_reihe = 0;
    Kandidat m_zahlen{};
    int m_quersumme = 0;
};

GeneratorSteuerung::GeneratorSteuerung(TForm1* form) : QObject(form), f(form) {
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
    // Closing the window ends a run at its next attempt.
    f->installEventFilter(this);
}

TippscheinSteuerung* GeneratorSteuerung::tippschein() const {
    return f->findChild<TippscheinSteuerung*>();
}

QSpinBox* GeneratorSteuerung::upDown(int nr) const {
    return f->ctl<QSpinBox>(QStringLiteral("UpDown%1").arg(nr));
}

bool GeneratorSteuerung::eventFilter(QObject* o, QEvent* e) {
    if (o == f) {
        if (e->type() == QEvent::Close && m_laeuft) m_stopp = true;
        return false;
    }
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
    if (m_laeuft) {
        // A second press while the run lets its events run: only ask it to stop.
        m_stopp = true;
        if (m_knopf) m_knopf->setText(QString());
        return;
    }
    starten();
}

void GeneratorSteuerung::starten() {
    TippscheinSteuerung* ts = tippschein();
    NavigationsSteuerung* nav = f->navigation();
    if (!ts || !nav || !m_knopf) return;
    const Ziehungsdatei datei(f->datenbankpfad());
    if (!datei.existiert()) {
        nav->SpeedButton5Click(); // tells the user to read the drawings first
        return;
    }

    Generatoreingabe e;
    e.fenster = f->fenster();
    e.optionen = f->optionen();
    e.schein = ts->schein();
    e.meldungen = f->meldungen();

    const QString beschriftung = m_knopf->text();
    m_laeuft = true;
    m_stopp = false;
    m_knopf->setText(f->meldung(16));
    f->stand().setzeEinstellungenGeladen(false);
    QList<QAbstractButton*> gesperrt;
    for (const char* name : {"BitBtn9", "BitBtn19"})
        if (auto* b = f->ctl<QAbstractButton>(QString::fromLatin1(name)); b && b->isEnabled()) {
            b->setEnabled(false);
            gesperrt << b;
        }
    QApplication::setOverrideCursor(Qt::WaitCursor);

    QString fehler;
    try {
        e.ziehungen = datei.lesen();
        // The last three drawings through the navigation, so the window shows what
        // the run starts from (core takes the same steps).
        const double enddatum = f->enddatum();
        nav->SpeedButton5Click();
        nav->SpeedButton6Click();
        nav->SpeedButton6Click();
        f->setEnddatum(enddatum);
        nav->SpeedButton5Click();
        ts->SpeedButton11Click();
        Fensterbegleiter begleiter(*this, f);
        m_ergebnis = Generator::Lauf(e, Zufall::programm(), begleiter);
    } catch (const Fehler& x) {
        fehler = x.text();
        m_ergebnis = {};
    }

    // Whatever ended the run, the window gets its state back.
    QApplication::restoreOverrideCursor();
    f->stand().setzeEinstellungenGeladen(true);
    if (auto* box = f->ctl<QCheckBox>(QStringLiteral("CheckBox8")))
        box->setChecked(e.optionen.an(8));
    for (const int nr : {4, 5, 6})
        if (auto* spin = upDown(nr)) spin->setValue(e.optionen.upDown(nr));
    m_knopf->setText(beschriftung);
    for (auto* b : gesperrt)
        b->setEnabled(true);
    m_laeuft = false;

    if (!fehler.isEmpty()) {
        f->Komplettcheck();
        Dialoge::fehler(f, f->windowTitle(), fehler);
        return;
    }
    if (!m_ergebnis.ausgefuehrt) return; // the number list was cancelled
    f->panel1(m_ergebnis.status);
    nav->SpeedButton5Click(); // checks the new rows against the shown drawing
}
