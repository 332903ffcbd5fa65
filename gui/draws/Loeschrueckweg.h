#pragma once
// The way back after "Löschen": the deletion asks no question, so the status bar
// offers "Ziehung vom … gelöscht – Rückgängig" (the link, or Ctrl+Z) until the next
// change of the database, whoever makes it.
#include "core/draws/Datenpflege.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <functional>
#include <optional>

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

    // After a deletion: offers its undo (a deletion that removed nothing offers none).
    void anbieten(Datenpflege::Loeschung l);
    bool angeboten() const { return m_loeschung.has_value(); }
    // Puts the deleted drawing back when the database is as the deletion left it.
    void rueckgaengig();
    void verwerfen();

private:
    void pruefen();

    Anbindung m_a;
    QLabel* m_angebot;
    QAction* m_taste;
    QFileSystemWatcher m_waechter;
    std::optional<Datenpflege::Loeschung> m_loeschung;
};
