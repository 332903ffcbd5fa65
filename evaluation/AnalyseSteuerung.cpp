#include "evaluation/AnalyseSteuerung.h"

#include "app/TForm1.h"
#include "basis/Dateien.h"
#include "basis/Datum.h"
#include "basis/Fehler.h"
#include "basis/Zufall.h"
#include "draws/NavigationsSteuerung.h"
#include "evaluation/Analyse.h"
#include "generator/Generator.h"
#include "generator/TippscheinSteuerung.h"
#include "platform/Dialoge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QTabWidget>
#include <QUrl>

namespace {

// How often a running analysis shows where it is and lets the window's events run.
constexpr qint64 Takt = 50; // ms

} // namespace

class Analysefortschritt : public Analysebegleiter {
public:
    enum class Art { Wiederholung, Aehnlichkeit };
    Analysefortschritt(AnalyseSteuerung& s, TForm1* f, Art art, double neueste)
        : s(s), f(f), m_art(art), m_neueste(neueste), m_start(f->enddatum()) {
        m_uhr.start();
    }

    bool weiter(int erledigt, int gesamt, double datum) override {
        if (m_uhr.elapsed() >= m_naechste) {
            if (m_art == Art::Aehnlichkeit) {
                f->panel1(Datum::text(m_erster ? m_start + 10 : m_neueste));
                f->panel2(Datum::text(datum));
            } else {
                f->panel1(Datum::text(datum) + QStringLiteral("  ") + QString::number(erledigt) +
                          QLatin1Char('/') + QString::number(gesamt));
            }
            m_erster = false;
            QApplication::processEvents();
            m_naechste = m_uhr.elapsed() + Takt;
        }
        return !s.m_stopp;
    }

    bool fortsetzen(double datum) override {
        QApplication::restoreOverrideCursor();
        const bool ja = Dialoge::frage(f, f->meldung(8),
                                       f->meldung(6) + Datum::text(datum) + QStringLiteral("  ") +
                                           f->meldung(7));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return ja;
    }

private:
    AnalyseSteuerung& s;
    TForm1* f;
    Art m_art;
    double m_neueste;
    double m_start;
    bool m_erster = true;
    QElapsedTimer m_uhr;
    qint64 m_naechste = 0;
};

AnalyseSteuerung::AnalyseSteuerung(TForm1* form) : QObject(form), f(form) {
    oeffnen = [](const QString& pfad) { QDesktopServices::openUrl(QUrl::fromLocalFile(pfad)); };
    if (auto* b = f->ctl<QAbstractButton>(QStringLiteral("BitBtn9")))
        connect(b, &QAbstractButton::clicked, this, &AnalyseSteuerung::BitBtn9Click);
    if (auto* b = f->ctl<QAbstractButton>(QStringLiteral("BitBtn19")))
        connect(b, &QAbstractButton::clicked, this, &AnalyseSteuerung::BitBtn19Click);
    f->installEventFilter(this);
}

bool AnalyseSteuerung::eventFilter(QObject* o, QEvent* e) {
    if (o == f && e->type() == QEvent::Close && laeuft()) m_stopp = true;
    return false;
}

TippscheinSteuerung* AnalyseSteuerung::tippschein() const {
    return f->findChild<TippscheinSteuerung*>();
}

void AnalyseSteuerung::beginnen(QAbstractButton* knopf) {
    m_knopf = knopf;
    m_stopp = false;
    m_beschriftung = knopf->text();
    knopf->setText(f->meldung(16));
    for (const char* name : {"BitBtn4", "BitBtn9", "BitBtn19"})
        if (auto* b = f->ctl<QAbstractButton>(QString::fromLatin1(name));
            b && b != knopf && b->isEnabled()) {
            b->setEnabled(false);
            m_gesperrt << b;
        }
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void AnalyseSteuerung::beenden() {
    QApplication::restoreOverrideCursor();
    if (m_knopf) m_knopf->setText(m_beschriftung);
    for (auto* b : m_gesperrt)
        b->setEnabled(true);
    m_gesperrt.clear();
    m_knopf = nullptr;
}

void AnalyseSteuerung::zurZiehung(int index, double datum) {
    if (index < 0) return;
    f->setEnddatum(datum);
    f->navigation()->SpeedButton5Click();
}

QAbstractButton* AnalyseSteuerung::startknopf(const char* name) {
    // A second press of the running analysis's button stops it; a new analysis
    // starts on the drawing of the chosen date.
    auto* knopf = qobject_cast<QAbstractButton*>(f->ctl(QString::fromLatin1(name)));
    if (laeuft()) {
        if (m_knopf == knopf) m_stopp = true;
        return nullptr;
    }
    NavigationsSteuerung* nav = f->navigation();
    if (!tippschein() || !nav || !knopf) return nullptr;
    const Ziehungsdatei datei(f->datenbankpfad());
    nav->SpeedButton5Click(); // a missing database is reported there
    return datei.existiert() ? knopf : nullptr;
}

void AnalyseSteuerung::BitBtn9Click() {
    auto* knopf = startknopf("BitBtn9");
    if (!knopf) return;
    TippscheinSteuerung* ts = tippschein();

    const QString vorschlag = QString::number(Zufall::programm().zahl(99999));
    const auto antwort = Dialoge::eingabe(f, f->meldung(30) + QStringLiteral(" (1-99999999)?"),
                                          f->meldung(31), vorschlag);
    if (!antwort) return;
    const auto seed = Generator::glueckszahl(*antwort);
    if (!seed) {
        Dialoge::info(f, f->windowTitle(), f->meldung(34));
        return;
    }
    f->panel2(f->meldung(31) + QLatin1Char(' ') + antwort->trimmed());

    Wiederholungseingabe e;
    e.fenster = f->fenster();
    e.optionen = f->optionen();
    e.schein = ts->schein();
    e.losnr = f->stand().losnr();
    e.meldungen = f->meldungen();
    e.heute = Datum::ausQDate(QDate::currentDate());
    e.glueckszahl = *seed;

    beginnen(knopf);
    QString fehler;
    Wiederholungsergebnis r;
    try {
        e.ziehungen = Ziehungsdatei(f->datenbankpfad()).lesen();
        Analysefortschritt fortschritt(*this, f, Analysefortschritt::Art::Wiederholung, 0);
        r = Analyse::generatorWiederholung(e, fortschritt);
    } catch (const Fehler& x) {
        fehler = x.text();
    }
    beenden();
    f->panel1(QString());
    if (!fehler.isEmpty()) {
        Dialoge::fehler(f, f->windowTitle(), fehler);
        return;
    }
    if (r.abgebrochen) return;

    ts->scheinZeigen(r.schein);
    if (r.zufallBenutzt) Zufall::programm().setzen(r.zufallsstand);
    zurZiehung(r.aktIndex, r.aktIndex >= 0 ? (*e.ziehungen)[r.aktIndex].Datum : 0);
    const QString pfad = QDir::current().absoluteFilePath(QStringLiteral("Test.txt"));
    try {
        Dateien::atomarSchreiben(pfad,
                                 Analyse::alsText(Analyse::wiederholungsbericht(r, e.meldungen)));
    } catch (const Fehler& x) {
        Dialoge::fehler(f, f->windowTitle(), x.text());
        return;
    }
    if (oeffnen) oeffnen(pfad);
}

void AnalyseSteuerung::BitBtn19Click() {
    auto* knopf = startknopf("BitBtn19");
    if (!knopf) return;
    TippscheinSteuerung* ts = tippschein();
    if (auto* seiten = f->ctl<QTabWidget>(QStringLiteral("PageControl1")))
        seiten->setCurrentIndex(0);

    const auto antwort = Dialoge::eingabe(f, f->meldung(4), f->meldung(39), QStringLiteral("6"));
    if (!antwort) return;
    bool ok = false;
    const int schwelle = antwort->trimmed().toInt(&ok);
    if (!ok) {
        Dialoge::fehler(f, f->windowTitle(),
                        QStringLiteral("'%1' ist kein gültiger Integerwert").arg(*antwort));
        return;
    }

    Aehnlichkeitseingabe e;
    e.fenster = f->fenster();
    e.schein = ts->schein();
    e.losnr = f->stand().losnr();
    e.meldungen = f->meldungen();
    e.schwelle = schwelle;

    beginnen(knopf);
    QString fehler;
    Aehnlichkeitsergebnis r;
    try {
        e.ziehungen = Ziehungsdatei(f->datenbankpfad()).lesen();
        const double neueste = e.ziehungen->empty() ? 0 : e.ziehungen->back().Datum;
        Analysefortschritt fortschritt(*this, f, Analysefortschritt::Art::Aehnlichkeit, neueste);
        r = Analyse::aehnlichkeit(e, fortschritt);
    } catch (const Fehler& x) {
        fehler = x.text();
    }
    beenden();
    if (!fehler.isEmpty()) {
        Dialoge::fehler(f, f->windowTitle(), fehler);
        return;
    }
    ts->scheinZeigen(r.schein);
    zurZiehung(r.aktIndex, r.aktIndex >= 0 ? (*e.ziehungen)[r.aktIndex].Datum : 0);
    if (r.abgebrochen) return;

    const QString pfad = f->programmordner().datei(QStringLiteral("Test.rtf"));
    try {
        Dateien::atomarSchreiben(pfad,
                                 Analyse::alsRtf(Analyse::aehnlichkeitsbericht(r, e.meldungen)));
    } catch (const Fehler& x) {
        Dialoge::fehler(f, f->windowTitle(), x.text());
        return;
    }
    if (oeffnen) oeffnen(pfad);
}
