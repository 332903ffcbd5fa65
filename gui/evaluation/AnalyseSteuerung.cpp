#include "gui/evaluation/AnalyseSteuerung.h"

#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "core/basis/Drossel.h"
#include "core/basis/Fehler.h"
#include "core/basis/Meldungen.h"
#include "core/basis/Uhr.h"
#include "core/basis/Zufall.h"
#include "core/draws/Datenbankbefund.h"
#include "core/evaluation/Analyse.h"
#include "core/generator/Generator.h"
#include "desktop/Dialoge.h"
#include "gui/shared/Fensterkontext.h"
#include "gui/shared/Jobkoordinator.h"
#include "gui/shared/Rechenjob.h"
#include "gui/shared/Spielstand.h"
#include "gui/shared/Tippscheinmodell.h"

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
    Analysefortschritt(Rechenjob& job, Fensterkontext* f, Art art, double neueste, double start,
                       Meldungen meldungen)
        : job(job), f(f), m_art(art), m_neueste(neueste), m_start(start),
          m_meldungen(std::move(meldungen)) {}

    bool weiter(int erledigt, int gesamt, double datum) override {
        const bool erster = m_erster;
        m_erster = false;
        Fensterkontext* fenster = f;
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
                const bool ja = Dialoge::frage(f->dialogeltern(), titel, frage);
                QApplication::setOverrideCursor(Qt::WaitCursor);
                return ja;
            },
            false);
    }

private:
    Rechenjob& job;
    Fensterkontext* f;
    Art m_art;
    double m_neueste;
    double m_start;
    Meldungen m_meldungen;
    bool m_erster = true;
    Drossel m_anzeige{Takt}; // shows the last pass when the run ends
};

AnalyseSteuerung::AnalyseSteuerung(Fensterkontext& kontext)
    : QObject(kontext.hauptfenster()), fk(kontext), s(kontext.seiten()) {
    m_oeffnen = [](const QString& pfad) { QDesktopServices::openUrl(QUrl::fromLocalFile(pfad)); };
    connect(s.datenbank.BitBtn9, &QAbstractButton::clicked, this, &AnalyseSteuerung::BitBtn9Click);
    connect(s.datenbank.BitBtn19, &QAbstractButton::clicked, this,
            &AnalyseSteuerung::BitBtn19Click);
}

bool AnalyseSteuerung::beginnen(Rechenjob* job, QAbstractButton* knopf) {
    m_job = job;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (fk.jobs().beginnen(job, knopf, fk.meldung(Meldung::Stoppen))) return true;
    QApplication::restoreOverrideCursor();
    m_job = nullptr;
    return false;
}

void AnalyseSteuerung::zurZiehung(int index, double datum) {
    if (index < 0) return;
    fk.setEnddatum(datum);
    fk.ziehungswahl().zumEnddatum();
}

QAbstractButton* AnalyseSteuerung::startknopf(QAbstractButton* knopf) {
    // A second press of the running analysis's button stops it; a new analysis
    // starts on the drawing of the chosen date.
    if (m_job) {
        if (fk.jobs().knopf() == knopf) fk.jobs().stoppen();
        return nullptr;
    }
    if (!fk.jobs().bereit()) return nullptr;
    const Ziehungsdatei datei(fk.datenbankpfad());
    fk.ziehungswahl().zumEnddatum(); // a missing database is reported there
    return datei.existiert() ? knopf : nullptr;
}

void AnalyseSteuerung::BitBtn9Click() {
    auto* knopf = startknopf(s.datenbank.BitBtn9);
    if (!knopf) return;

    const QString vorschlag = QString::number(Zufall::programm().zahl(99999));
    const auto antwort = Dialoge::eingabe(
        fk.dialogeltern(), fk.meldung(Meldung::Glueckszahl) + QStringLiteral(" (1-99999999)?"),
        fk.meldung(Meldung::GlueckszahlEingeben), vorschlag);
    if (!antwort) return;
    const auto seed = Generator::glueckszahl(*antwort);
    if (!seed) {
        Dialoge::info(fk.dialogeltern(), fk.titel(), fk.meldung(Meldung::FehlerZufallszahl));
        return;
    }
    fk.panel2(fk.meldung(Meldung::GlueckszahlEingeben) + QLatin1Char(' ') + antwort->trimmed());

    auto e = std::make_shared<Wiederholungseingabe>();
    e->fenster = fk.fenster();
    e->optionen = fk.optionen();
    e->schein = fk.tippschein().schein();
    e->losnr = fk.stand().losnr();
    e->meldungen = fk.meldungen();
    e->heute = Uhr::heuteTag();
    e->glueckszahl = *seed;
    try {
        e->ziehungen = Datenbankbefund::heil(Ziehungsdatei(fk.datenbankpfad()).lesen(), e->heute);
    } catch (const Fehler& x) {
        fk.panel1(QString());
        Dialoge::fehler(fk.dialogeltern(), fk.titel(), x.text());
        return;
    }

    auto r = std::make_shared<Wiederholungsergebnis>();
    auto* job = new Rechenjob(
        [e, r, f = &fk](Rechenjob& j) {
            Analysefortschritt fortschritt(j, f, Analysefortschritt::Art::Wiederholung, 0, 0,
                                           e->meldungen);
            *r = Analyse::generatorWiederholung(*e, fortschritt);
        },
        this);
    connect(job, &Job::abgeschlossen, this, [this, e, r, job] {
        m_job = nullptr;
        QApplication::restoreOverrideCursor();
        fk.panel1(QString());
        if (!job->fehler().isEmpty()) {
            Dialoge::fehler(fk.dialogeltern(), fk.titel(), job->fehler());
            return;
        }
        if (r->abgebrochen) return;
        fk.tippschein().setzen(r->schein);
        if (r->zufallBenutzt) Zufall::programm().setzen(r->zufallsstand);
        zurZiehung(r->aktIndex, r->aktIndex >= 0 ? (*e->ziehungen)[r->aktIndex].Datum : 0);
        const QString pfad = QDir::current().absoluteFilePath(QStringLiteral("Test.txt"));
        try {
            Dateien::atomarSchreiben(
                pfad, Analyse::alsText(Analyse::wiederholungsbericht(*r, e->meldungen)));
        } catch (const Fehler& x) {
            Dialoge::fehler(fk.dialogeltern(), fk.titel(), x.text());
            return;
        }
        if (m_oeffnen) m_oeffnen(pfad);
    });
    beginnen(job, knopf);
}

void AnalyseSteuerung::BitBtn19Click() {
    auto* knopf = startknopf(s.datenbank.BitBtn19);
    if (!knopf) return;
    s.PageControl1->setCurrentIndex(0);

    const auto antwort =
        Dialoge::eingabe(fk.dialogeltern(), fk.meldung(Meldung::SchwelleFrage),
                         fk.meldung(Meldung::Ziehungsergebnis), QStringLiteral("6"));
    if (!antwort) return;
    bool ok = false;
    const int schwelle = antwort->trimmed().toInt(&ok);
    if (!ok) {
        Dialoge::fehler(fk.dialogeltern(), fk.titel(), Texte::keinIntegerwert(*antwort));
        return;
    }

    auto e = std::make_shared<Aehnlichkeitseingabe>();
    e->fenster = fk.fenster();
    e->schein = fk.tippschein().schein();
    e->losnr = fk.stand().losnr();
    e->meldungen = fk.meldungen();
    e->schwelle = schwelle;
    try {
        e->ziehungen =
            Datenbankbefund::heil(Ziehungsdatei(fk.datenbankpfad()).lesen(), Uhr::heuteTag());
    } catch (const Fehler& x) {
        Dialoge::fehler(fk.dialogeltern(), fk.titel(), x.text());
        return;
    }
    const double neueste = e->ziehungen->empty() ? 0 : e->ziehungen->back().Datum;
    const double start = fk.enddatum();

    auto r = std::make_shared<Aehnlichkeitsergebnis>();
    auto* job = new Rechenjob(
        [e, r, f = &fk, neueste, start](Rechenjob& j) {
            Analysefortschritt fortschritt(j, f, Analysefortschritt::Art::Aehnlichkeit, neueste,
                                           start, e->meldungen);
            *r = Analyse::aehnlichkeit(*e, fortschritt);
        },
        this);
    connect(job, &Job::abgeschlossen, this, [this, e, r, job] {
        m_job = nullptr;
        QApplication::restoreOverrideCursor();
        if (!job->fehler().isEmpty()) {
            Dialoge::fehler(fk.dialogeltern(), fk.titel(), job->fehler());
            return;
        }
        fk.tippschein().setzen(r->schein);
        zurZiehung(r->aktIndex, r->aktIndex >= 0 ? (*e->ziehungen)[r->aktIndex].Datum : 0);
        if (r->abgebrochen) return;
        const QString pfad = fk.programmordner().datei(QStringLiteral("Test.rtf"));
        try {
            Dateien::atomarSchreiben(
                pfad, Analyse::alsRtf(Analyse::aehnlichkeitsbericht(*r, e->meldungen)));
        } catch (const Fehler& x) {
            Dialoge::fehler(fk.dialogeltern(), fk.titel(), x.text());
            return;
        }
        if (m_oeffnen) m_oeffnen(pfad);
    });
    beginnen(job, knopf);
}
