#pragma once
// The main window: a frame of seven pages, the menu and the status bar. The pages
// are built in app/seiten and hand back typed pointers to their controls; each
// subsystem keeps its handlers in a small class of its own folder that gets those
// pointers, the shared state (Spielstand) and the job coordinator from here.
#include "gui/shared/Jobkoordinator.h"
#include "gui/shared/Spielstand.h"
#include "gui/shared/seiten/Seiten.h"
#include "core/basis/Meldungen.h"
#include "core/basis/Optionen.h"
#include "core/basis/Programmordner.h"
#include "core/draws/Navigation.h"
#include "gui/draws/Ziehungsanzeige.h"
#include "core/draws/Ziehungsdatei.h"
#include "core/draws/Ziehungsfenster.h"

#include <QMainWindow>
#include <QTabWidget>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class Statusfeld;
class QTabWidget;
class NavigationsSteuerung;
class Sprachwahl;
class StatistikSteuerung;
class TippscheinSteuerung;
class Einstellungsabgleich;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int MinHoehe = 556;
    static constexpr int MinBreite = 580;

    explicit TForm1(Programmordner ordner, QWidget* parent = nullptr);
    ~TForm1() override;

    // A control of the main window by its designed name; nullptr when it has none
    // of that name. The pages are searched, then the window's own direct children
    // (timers, handlers): the dialogs reuse many of the main window's names. Only
    // for users to whom the name is the contract: the settings store, the language
    // loader, the option table (optionen()), the generator's relaxations (core names
    // the option it changes) and tests. Handlers use seiten().
    template <class T = QWidget> T* ctl(const QString& name) const {
        if (T* c = m_seiten ? m_seiten->findChild<T*>(name) : nullptr) return c;
        return findChild<T*>(name, Qt::FindDirectChildrenOnly);
    }

    // The pages' controls, typed.
    const Seiten& seiten() const { return m_s; }

    const Programmordner& programmordner() const { return m_ordner; }
    QString datenbankpfad() const { return m_ordner.datei(QString::fromLatin1(Datenbankdatei)); }
    // Every drawing of the database; a failure is shown in an error box and gives nothing.
    std::optional<Ziehungsliste> ziehungenLesen();
    Meldungen& meldungen() { return m_meldungen; }
    QString meldung(int n) const { return m_meldungen.text(n); }

    // The files of the program folder the window works with.
    static constexpr const char* Datenbankdatei = "Zahlen08.dat";
    static constexpr const char* Sounddatei = "yippee.wav";

    // The state the subsystems share; the one writer of the drawing labels.
    Spielstand& stand() { return *m_stand; }
    const Spielstand& stand() const { return *m_stand; }
    Ziehungsanzeige& ziehungsanzeige() { return *m_anzeige; }
    // The one place that starts long jobs, knows whether one runs and stops it.
    Jobkoordinator& jobs() { return *m_jobs; }

    // The date window and weekday boxes as they stand on the pages now.
    Ziehungsfenster fenster() const;
    // The values of all option controls (found by their option key, the name the
    // settings store uses too).
    Optionen optionen() const;
    double startdatum() const; // DateTimePicker2
    double enddatum() const;   // DateTimePicker1
    void setEnddatum(double datum);

    void panel1(const QString& text);
    void panel2(const QString& text);

    NavigationsSteuerung* navigation() const { return m_navigation; }
    Sprachwahl* sprachwahl() const { return m_sprachwahl; }
    // The stored settings: loaded by FormShow, written by FormClose; the print values
    // and the partial writes of the print run and the submission.
    Einstellungsabgleich& einstellungen() const { return *m_einstellungen; }

    // Re-evaluates the tip sheet against the current drawing. The tip check installs
    // itself here; until then nothing happens.
    std::function<void()> komplettcheckHook;
    void Komplettcheck();

    // The start-up sequence (run once by the first show event).
    void FormShow();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void menueBauen();
    void FormClose();
    void PageControl1Change(int seite);
    void skalieren();
    void tabreiterStil();
    void losnummerZeigen();

    Programmordner m_ordner;
    Meldungen m_meldungen;
    QTabWidget* m_seiten = nullptr;
    Statusfeld* m_panel1 = nullptr;
    Statusfeld* m_panel2 = nullptr;
    Spielstand* m_stand = nullptr;
    Jobkoordinator* m_jobs = nullptr;
    bool m_schliessenNachJob = false;
    std::unique_ptr<Ziehungsanzeige> m_anzeige;
    NavigationsSteuerung* m_navigation = nullptr;
    Sprachwahl* m_sprachwahl = nullptr;
    TippscheinSteuerung* m_tippschein = nullptr;
    StatistikSteuerung* m_statistik = nullptr;
    Seiten m_s;
    Einstellungsabgleich* m_einstellungen = nullptr;
    bool m_gezeigt = false;
    int LetzteHoehe = 0;
    double m_faktor = 1.0; // the pages' scale: the product of new height / LetzteHoehe
    bool m_skalierungOffen = false;
};
