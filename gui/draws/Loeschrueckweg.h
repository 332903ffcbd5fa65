#pragma once
// The way back after "Löschen": the deletion asks no question, so the status bar
// offers "Ziehung vom … gelöscht – Rückgängig" (the link, or Ctrl+Z). Every deletion
// since the program started can be undone, the newest first, until the database
// changes in any other way, whoever changes it.
#include "core/draws/Datenpflege.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QStatusBar;
class QWidget;

class Loeschrueckweg : public QObject {
    Q_OBJECT
public:
    struct Anbindung {
        QStatusBar* leiste = nullptr;
        std::function<QString()> datenbankpfad;
        std::function<bool()> bereit;                // no job runs that the undo would meet
        std::function<void(double)> zeigen;          // after the undo: show that drawing
        std::function<void(const QString&)> meldung; // a status text
        std::function<void(const QString&)> fehler;  // an error box
    };
    // fenster: where Ctrl+Z works (the main window).
    Loeschrueckweg(QWidget* fenster, Anbindung a);

    // After a deletion: offers its undo on top of the earlier ones (a deletion that
    // removed nothing offers none).
    void anbieten(Datenpflege::Loeschung l);
    bool angeboten() const { return !m_stapel.empty(); }
    // How many deletions can still be undone.
    int stufen() const { return static_cast<int>(m_stapel.size()); }
    // Puts the newest deleted drawing back when the database is as that deletion left it.
    void rueckgaengig();
    void verwerfen();

private:
    void pruefen();
    void angebotZeigen();

    Anbindung m_a;
    QLabel* m_angebot;
    QAction* m_taste;
    QFileSystemWatcher m_waechter;
    // The deletions in the order they were made; each one's "vorher" is what the one
    // below it left.
    std::vector<Datenpflege::Loeschung> m_stapel;
};
