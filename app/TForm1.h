#pragma once
// The main window: a frame of seven pages, the menu and the status bar. It is the
// composition root of the window: it builds the pages (gui/seiten), every service, the
// window context (Fensterkontext) that every handler is handed, the handlers of each
// subsystem, and hands each handler that serves an intent (Absichten.h) to the
// context. Nothing but this folder knows the handlers as a whole.
#include "gui/seiten/Seiten.h"
#include "gui/shared/Fensterkontext.h"
#include "gui/shared/Jobkoordinator.h"
#include "gui/shared/Spielstand.h"

#include <QMainWindow>
#include <memory>

class Einstellungsabgleich;
class NavigationsSteuerung;
class QTabWidget;
class Sprachwahl;
class StatistikSteuerung;
class Statusfeld;
class Ziehungsanzeige;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int MinHoehe = 556;
    static constexpr int MinBreite = 580;

    explicit TForm1(Programmordner ordner, QWidget* parent = nullptr);
    ~TForm1() override;

    // What the handlers are handed.
    Fensterkontext& kontext() { return *m_kontext; }
    const Fensterkontext& kontext() const { return *m_kontext; }

    // A control of the main window by its designed name (Fensterkontext::ctl).
    template <class T = QWidget> T* ctl(const QString& name) const {
        return m_kontext->ctl<T>(name);
    }
    // The pages' controls, typed.
    const Seiten& seiten() const { return m_s; }

    // Shorthands of the context for the tools and tests that drive the whole window.
    const Programmordner& programmordner() const { return m_kontext->programmordner(); }
    QString datenbankpfad() const { return m_kontext->datenbankpfad(); }
    QString meldung(int n) const { return m_kontext->meldung(n); }
    Spielstand& stand() { return m_kontext->stand(); }
    Jobkoordinator& jobs() { return m_kontext->jobs(); }
    Einstellungsabgleich& einstellungen() { return m_kontext->einstellungen(); }
    Sprachwahl* sprachwahl() { return m_sprachwahl; }
    NavigationsSteuerung* navigation() const { return m_navigation; }
    double enddatum() const { return m_kontext->enddatum(); }
    void setEnddatum(double datum) { m_kontext->setEnddatum(datum); }
    void panel1(const QString& text) { m_kontext->panel1(text); }
    void panel2(const QString& text) { m_kontext->panel2(text); }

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
    void anBildschirmAnpassen();
    void tabreiterStil();

    QTabWidget* m_seiten = nullptr;
    Statusfeld* m_panel1 = nullptr;
    Statusfeld* m_panel2 = nullptr;
    Seiten m_s;
    Fensterkontext* m_kontext = nullptr;
    std::unique_ptr<Ziehungsanzeige> m_anzeige;
    Sprachwahl* m_sprachwahl = nullptr;
    bool m_schliessenNachJob = false;
    NavigationsSteuerung* m_navigation = nullptr;
    StatistikSteuerung* m_statistik = nullptr;
    bool m_gezeigt = false;
    int LetzteHoehe = 0;
    double m_faktor = 1.0; // the pages' scale: the product of new height / LetzteHoehe
    bool m_skalierungOffen = false;
};
