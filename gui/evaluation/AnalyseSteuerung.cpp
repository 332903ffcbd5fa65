#include "gui/evaluation/AnalyseSteuerung.h"

#include "gui/shared/Rechenjob.h"
#include "app/TForm1.h"
#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "core/basis/Drossel.h"
#include "core/basis/Fehler.h"
#include "core/basis/Meldungen.h"
#include "core/basis/Uhr.h"
#include "core/basis/Zufall.h"
#include "gui/draws/NavigationsSteuerung.h"
#include "core/evaluation/Analyse.h"
#include "core/generator/Generator.h"
#include "gui/generator/TippscheinSteuerung.h"
#include "desktop/Dialoge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QTabWidget>
#include <QUrl>

namespace {

// How often a running analysis shows where it is.
constexpr qint64 Takt = 50; // ms

} // namespace

// Progress and questions of an analysis, on the worker: the progress reaches the
// status bar as queued calls, the question waits for the window's answer.
class Analysefortschritt : public Analysebegleiter {
public:
    enum class Art { Wiederholung, Aehnlichkeit };
    Analysefortschritt(Rechenjob& job, TForm1* f, Art art, double neueste, double start,
                       Meldungen meldungen)
        : job(job), f(f), m_art(art), m_neueste(neueste), m_start(start),
          m_meldungen(std::move(meldungen)) {}

    bool weiter(int erledigt, int gesamt, double datum) override {
        const bool erster = m_erster;
        m_erster = false;
        TForm1* fenster = f;
        m_anzeige.melden([=, this] {
            if (m_art == Art::Aehnlichkeit) {
                const QString links = Datum::text(erster ? m_start + 10 : m_neueste);
                const QString rechts = Datum::text(datum);
                job.melden([fenster, links, rechts] {
                    fenster->panel1(links);
                    fenster->panel2(rechts);
                });
            } else {
                const QString text = Datum::text(datum) + QStringLiteral("  ") +
                                     QString::number(erledigt) + QLatin1Char('/') +
                                     QString::number(gesamt);
                job.melden([fenster, text] { fenster->panel1(text); });
            }
        });
        return !job.stoppGewuenscht();
    }

    bool fortsetzen(double datum) override {
        const QString titel = m_meldungen.text(Meldung::ZiehungGefunden);
        const QString frage = m_meldungen.text(Meldung::TrefferGefundenAm) + Datum::text(datum) +
                              QStringLiteral("  ") + m_meldungen.text(Meldung::Weiter);
        return job.imFenster<bool>(
            [f = f, titel, frage] {
                QApplication::restoreOverrideCursor();
                const bool ja = Dialoge::frage(f, titel, frage);
                QApplication::setOverrideCursor(Qt::WaitCursor);
                return ja;
            },
            false);
    }

private:
    Rechenjob& job;
    TForm1* f;
    Art m_art;
    double m_neueste;
    double m_start;
    Meldungen m_meldungen;
    bool m_erster = true;
    Drossel m_anzeige{Takt}; // shows the last pass when the run ends
};

AnalyseSteuerung::AnalyseSteuerung(TForm1* form, const Seiten& seiten,
                                   TippscheinSteuerung* tippschein,
                                   NavigationsSteuerung* navigation)
    : QObject(form), f(form), s(seiten), m_tippschein(tippschein), m_navigation(navigation) {
    oeffnen = [](const QString& pfad) { QDesktopServices::openUrl(QUrl::fromLocalFile(pfad)); };
    connect(s.datenbank.BitBtn9, &QAbstractButton::clicked, this, &AnalyseSteuerung::BitBtn9Click);
    connect(s.datenbank.BitBtn19, &QAbstractButton::clicked, this,
            &AnalyseSteuerung::BitBtn19Click);
}

bool AnalyseSteuerung::beginnen(Rechenjob* job, QAbstractButton* knopf) {
    m_job = job;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (f->jobs().beginnen(job, knopf, f->meldung(Meldung::Stoppen))) return true;
    QApplication::restoreOverrideCursor();
    m_job = nullptr;
    return false;
}

void AnalyseSteuerung::zurZiehung(int index, double datum) {
    if (index < 0) return;
    f->setEnddatum(datum);
    m_navigation->SpeedButton5Click();
}

QAbstractButton* AnalyseSteuerung::startknopf(QAbstractButton* knopf) {
    // A second press of the running analysis's button stops it; a new analysis
    // starts on the drawing of the chosen date.
    if (m_job) {
        if (f->jobs().knopf() == knopf) f->jobs().stoppen();
        return nullptr;
    }
    if (!f->jobs().bereit()) return nullptr;
    const Ziehungsdatei datei(f->datenbankpfad());
    m_navigation->SpeedButton5Click(); // a missing database is reported there
    return datei.existiert() ? knopf : nullptr;
}

void AnalyseSteuerung::BitBtn9Click() {
    auto* knopf = startknopf(s.datenbank.BitBtn9);
    if (!knopf) return;

    const QString vorschlag = QString::number(Zufall::programm().zahl(99999));
    const auto antwort =
        Dialoge::eingabe(f, f->meldung(Meldung::Glueckszahl) + QStringLiteral(" (1-99999999)?"),
                         f->meldung(Meldung::GlueckszahlEingeben), vorschlag);
    if (!antwort) return;
    const auto seed = Generator::glueckszahl(*antwort);
    if (!seed) {
        Dialoge::info(f, f->windowTitle(), f->meldung(Meldung::FehlerZufallszahl));
        return;
    }
    f->panel2(f->meldung(Meldung::GlueckszahlEingeben) + QLatin1Char(' ') + antwort->trimmed());

    auto e = std::make_shared<Wiederholungseingabe>();
    e->fenster = f->fenster();
    e->optionen = f->optionen();
    e->schein = m_tippschein->schein();
    e->losnr = f->stand().losnr();
    e->meldungen = f->meldungen();
    e->heute = Uhr::heuteTag();
    e->glueckszahl = *seed;
    try {
        e->ziehungen = Ziehungsdatei(f->datenbankpfad()).lesen();
    } catch (const Fehler& x) {
        f->panel1(QString());
        Dialoge::fehler(f, f->windowTitle(), x.text());
        return;
    }

    auto r = std::make_shared<Wiederholungsergebnis>();
    auto* job = new Rechenjob(
        [e, r, f = f](Rechenjob& j) {
            Analysefortschritt fortschritt(j, f, Analysefortschritt::Art::Wiederholung, 0, 0,
                                           e->meldungen);
            *r = Analyse::generatorWiederholung(*e, fortschritt);
        },
        this);
    connect(job, &Job::abgeschlossen, this, [this, e, r, job] {
        m_job = nullptr;
        QApplication::restoreOverrideCursor();
        f->panel1(QString());
        if (!job->fehler().isEmpty()) {
            Dialoge::fehler(f, f->windowTitle(), job->fehler());
            return;
        }
        if (r->abgebrochen) return;
        m_tippschein->scheinZeigen(r->schein);
        if (r->zufallBenutzt) Zufall::programm().setzen(r->zufallsstand);
        zurZiehung(r->aktIndex, r->aktIndex >= 0 ? (*e->ziehungen)[r->aktIndex].Datum : 0);
        const QString pfad = QDir::current().absoluteFilePath(QStringLiteral("Test.txt"));
        try {
            Dateien::atomarSchreiben(
                pfad, Analyse::alsText(Analyse::wiederholungsbericht(*r, e->meldungen)));
        } catch (const Fehler& x) {
            Dialoge::fehler(f, f->windowTitle(), x.text());
            return;
        }
        if (oeffnen) oeffnen(pfad);
    });
    beginnen(job, knopf);
}

void AnalyseSteuerung::BitBtn19Click() {
    auto* knopf = startknopf(s.datenbank.BitBtn19);
    if (!knopf) return;
    s.PageControl1->setCurrentIndex(0);

    const auto antwort =
        Dialoge::eingabe(f, f->meldung(Meldung::SchwelleFrage),
                         f->meldung(Meldung::Ziehungsergebnis), QStringLiteral("6"));
    if (!antwort) return;
    bool ok = false;
    const int schwelle = antwort->trimmed().toInt(&ok);
    if (!ok) {
        Dialoge::fehler(f, f->windowTitle(), Texte::keinIntegerwert(*antwort));
        return;
    }

    auto e = std::make_shared<Aehnlichkeitseingabe>();
    e->fenster = f->fenster();
    e->schein = m_tippschein->schein();
    e->losnr = f->stand().losnr();
    e->meldungen = f->meldungen();
    e->schwelle = schwelle;
    try {
        e->ziehungen = Ziehungsdatei(f->datenbankpfad()).lesen();
    } catch (const Fehler& x) {
        Dialoge::fehler(f, f->windowTitle(), x.text());
        return;
    }
    const double neueste = e->ziehungen->empty() ? 0 : e->ziehungen->back().Datum;
    const double start = f->enddatum();

    auto r = std::make_shared<Aehnlichkeitsergebnis>();
    auto* job = new Rechenjob(
        [e, r, f = f, neueste, start](Rechenjob& j) {
            Analysefortschritt fortschritt(j, f, Analysefortschritt::Art::Aehnlichkeit, neueste,
                                           start, e->meldungen);
            *r = Analyse::aehnlichkeit(*e, fortschritt);
        },
        this);
    connect(job, &Job::abgeschlossen, this, [this, e, r, job] {
        m_job = nullptr;
        QApplication::restoreOverrideCursor();
        if (!job->fehler().isEmpty()) {
            Dialoge::fehler(f, f->windowTitle(), job->fehler());
            return;
        }
        m_tippschein->scheinZeigen(r->schein);
        zurZiehung(r->aktIndex, r->aktIndex >= 0 ? (*e->ziehungen)[r->aktIndex].Datum : 0);
        if (r->abgebrochen) return;
        const QString pfad = f->programmordner().datei(QStringLiteral("Test.rtf"));
        try {
            Dateien::atomarSchreiben(
                pfad, Analyse::alsRtf(Analyse::aehnlichkeitsbericht(*r, e->meldungen)));
        } catch (const Fehler& x) {
            Dialoge::fehler(f, f->windowTitle(), x.text());
            return;
        }
        if (oeffnen) oeffnen(pfad);
    });
    beginnen(job, knopf);
}
