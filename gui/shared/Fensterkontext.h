#pragma once
// What every handler of the main window is handed: the program folder, the
// messages, the shared state, the job coordinator, the drawing display, the tip
// sheet model, the database and its value model, the settings sync, the status
// panels, the date window and options, and the parent for dialogs. The main window
// (app/) builds every service and hands it in here, then builds every handler with
// this context; a handler reaches nothing of the window but through here and
// through its pages' typed controls (seiten()).
//
// What one handler asks of another goes through the intents (Absichten.h): the
// handler that can do the work is handed over with anbieten(), the others call
// ziehungswahl(), scheinpruefung(), sprache(), ... here.
#include "core/basis/Meldungen.h"
#include "core/basis/Optionen.h"
#include "core/basis/Programmordner.h"
#include "core/draws/Ziehungsdatei.h"
#include "core/draws/Ziehungsfenster.h"
#include "core/quoten/Erwartungsquelle.h"
#include "gui/shared/Absichten.h"

#include <QLocale>
#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Einstellungsabgleich;
class Jobkoordinator;
class Spielstand;
class Statusfeld;
class Tippscheinmodell;
class Losnummeranzeige;
class Ziehungsanzeige;
struct Seiten;

class Fensterkontext : public QObject {
    Q_OBJECT
public:
    // The services of the window, built by the main window before the context.
    struct Dienste {
        Spielstand* stand;
        Tippscheinmodell* tippschein;
        Jobkoordinator* jobs;
    };

    // fenster: the main window (the parent of dialogs, the window whose size the
    // settings store keeps); seiten: its pages' controls; links/rechts: the status
    // bar's two panels. All outlive the context.
    Fensterkontext(QWidget* fenster, Programmordner ordner, const Seiten& seiten, Statusfeld* links,
                   Statusfeld* rechts, Dienste dienste);
    ~Fensterkontext() override;

    // The services that are built with the context, handed in once before any handler
    // is built.
    void einsetzen(Ziehungsanzeige* anzeige) { m_anzeige = anzeige; }
    void einsetzen(Losnummeranzeige* anzeige) { m_losnummer = anzeige; }
    void einsetzen(Einstellungsabgleich* einstellungen) { m_einstellungen = einstellungen; }

    // The file of the program folder the window plays its sound from.
    static constexpr const char* Sounddatei = "yippee.wav";

    QWidget* hauptfenster() const { return m_fenster; }
    // The parent of every dialog and message box of the window, and their title.
    QWidget* dialogeltern() const { return m_fenster; }
    QString titel() const { return m_fenster->windowTitle(); }

    // The pages' controls, typed.
    const Seiten& seiten() const { return m_seiten; }
    // A control by its designed name; nullptr when there is none of that name. The
    // pages are searched, then the window's own direct children (timers): the
    // dialogs reuse many of the window's names. Only for users to whom the name is
    // the contract: the settings store, the language loader, the option table, the
    // generator's relaxations (core names the option it changes) and tests.
    template <class T = QWidget> T* ctl(const QString& name) const {
        if (T* c = seitenwurzel() ? seitenwurzel()->findChild<T*>(name) : nullptr) return c;
        return m_fenster->findChild<T*>(name, Qt::FindDirectChildrenOnly);
    }

    const Programmordner& programmordner() const { return m_ordner; }
    Meldungen& meldungen() { return m_meldungen; }
    const Meldungen& meldungen() const { return m_meldungen; }
    QString meldung(int n) const { return m_meldungen.text(n); }
    // Numbers as the chosen language writes them (a decimal comma in German, a point in
    // English).
    QLocale zahlenformat() const { return m_zahlenformat; }
    void setZahlenformat(const QLocale& format) { m_zahlenformat = format; }

    // The database of drawings.
    QString datenbankpfad() const;
    // Every drawing of the database; a failure is shown in an error box and gives nothing.
    std::optional<Ziehungsliste> ziehungenLesen();

    // The state the subsystems share.
    Spielstand& stand() { return *m_stand; }
    const Spielstand& stand() const { return *m_stand; }
    // The tip sheet.
    Tippscheinmodell& tippschein() { return *m_tippschein; }
    const Tippscheinmodell& tippschein() const { return *m_tippschein; }
    // The one writer of the drawing labels.
    Ziehungsanzeige& ziehungsanzeige() { return *m_anzeige; }
    // The one writer of the ticket-number label.
    Losnummeranzeige& losnummeranzeige() { return *m_losnummer; }
    // The one place that starts long jobs, knows whether one runs and stops it.
    Jobkoordinator& jobs() { return *m_jobs; }
    // The stored settings (loaded at start-up, written at shut-down).
    Einstellungsabgleich& einstellungen() { return *m_einstellungen; }
    // The popularity model and the row values of the database, fitted when first asked.
    Erwartungsquelle& erwartung() { return m_erwartung; }

    // The date window and weekday boxes as they stand on the pages now.
    Ziehungsfenster fenster() const;
    // The values of all option controls (found by their option key, the name the
    // settings store uses too).
    Optionen optionen() const;
    double startdatum() const; // DateTimePicker2
    double enddatum() const;   // DateTimePicker1
    void setEnddatum(double datum);

    // The status bar's two panels.
    void panel1(const QString& text);
    void panel2(const QString& text);
    QString panel1Text() const;

    // The intents and their providers (a request without a provider is a wiring fault).
    Absichten::Ziehungswahl& ziehungswahl() { return *m_ziehungswahl; }
    Absichten::Scheinpruefung& scheinpruefung() { return *m_scheinpruefung; }
    Absichten::Superzahlstatistik& superzahlstatistik() { return *m_superzahlstatistik; }
    Absichten::Druckabgabe& druckabgabe() { return *m_druckabgabe; }
    Absichten::Tippabgabe& tippabgabe() { return *m_tippabgabe; }
    Absichten::Sprache& sprache() { return *m_sprache; }
    void anbieten(Absichten::Ziehungswahl* p) { m_ziehungswahl = p ? p : &m_keine; }
    void anbieten(Absichten::Scheinpruefung* p) { m_scheinpruefung = p ? p : &m_keine; }
    void anbieten(Absichten::Superzahlstatistik* p) { m_superzahlstatistik = p ? p : &m_keine; }
    void anbieten(Absichten::Druckabgabe* p) { m_druckabgabe = p ? p : &m_keine; }
    void anbieten(Absichten::Tippabgabe* p) { m_tippabgabe = p ? p : &m_keine; }
    void anbieten(Absichten::Sprache* p) { m_sprache = p ? p : &m_keine; }

    // Dialogs of the window that are built when first needed, not while the window
    // starts. bauen builds one (it does nothing once it has); alleBauen builds those not
    // built yet in the order they were handed over here, which is the order the
    // handlers are made in: the key file of the language files lists them so.
    void spaeterBauen(std::function<void()> bauen) { m_spaeter.push_back(std::move(bauen)); }
    void alleBauen() {
        for (const auto& b : m_spaeter)
            b();
    }

signals:
    // The player chose the language of index (before it is loaded).
    void spracheGewaehlt(int index);
    // After a language switch: texts composed at run time are composed again.
    void spracheGewechselt();

private:
    QWidget* seitenwurzel() const;

    // Every intent unprovided: a debug build stops with the intent's name, a release
    // build does nothing.
    struct Keine : Absichten::Ziehungswahl,
                   Absichten::Scheinpruefung,
                   Absichten::Superzahlstatistik,
                   Absichten::Druckabgabe,
                   Absichten::Tippabgabe,
                   Absichten::Sprache {
        void zumEnddatum(bool) override;
        void schritt(Richtung, bool) override;
        int pruefen() override;
        void leeren() override;
        const Diagramm* haeufigkeit() override;
        const Diagramm* ausstehend() override;
        bool abgeben() override;
        void uebergeben(int, const Abgabeauswahl&) override;
        void waehlen(int) override;
        void fensterAnwenden(QWidget*) override;
        int sprache() const override;
    };

    QWidget* m_fenster;
    Programmordner m_ordner;
    const Seiten& m_seiten;
    Statusfeld* m_panel1;
    Statusfeld* m_panel2;
    Meldungen m_meldungen;
    Spielstand* m_stand;
    Tippscheinmodell* m_tippschein;
    Jobkoordinator* m_jobs;
    Ziehungsanzeige* m_anzeige = nullptr;
    Losnummeranzeige* m_losnummer = nullptr;
    Einstellungsabgleich* m_einstellungen = nullptr;
    Erwartungsquelle m_erwartung;
    QLocale m_zahlenformat{QLocale::German};
    Keine m_keine;
    std::vector<std::function<void()>> m_spaeter;
    Absichten::Ziehungswahl* m_ziehungswahl = &m_keine;
    Absichten::Scheinpruefung* m_scheinpruefung = &m_keine;
    Absichten::Superzahlstatistik* m_superzahlstatistik = &m_keine;
    Absichten::Druckabgabe* m_druckabgabe = &m_keine;
    Absichten::Tippabgabe* m_tippabgabe = &m_keine;
    Absichten::Sprache* m_sprache = &m_keine;
};
