#pragma once
// The dialog "Systemspiel": a full system or a wheel of numbers chosen on a 49-field grid,
// its rows, cost, guarantee and win table, its value and what it would have won since 2018,
// and its rows saved as tip files. A wheel is searched on a worker with progress and a
// cancel button; every wheel shown has passed the exhaustive proof.
#include "core/systeme/Rad.h"
#include "core/systeme/Systempruefung.h"
#include "core/systeme/Systemwert.h"

#include <QDialog>
#include <QFutureWatcher>
#include <array>
#include <atomic>
#include <memory>

class Fensterkontext;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QToolButton;

class TSystemspiel : public QDialog {
    Q_OBJECT
public:
    explicit TSystemspiel(Fensterkontext& kontext);
    ~TSystemspiel() override;

    // What a computation found, handed from the worker to the window.
    struct Ergebnis {
        QString fehler;
        std::vector<Systeme::Reihe> reihen;
        bool rad = false;
        Systeme::Beweis beweis;
        std::optional<int> bestBekannt, schoenheim;
        std::optional<Systeme::Pruefergebnis> gewonnen;
        std::optional<Systeme::Systemwert> wert;
    };

    QToolButton* zahl(int n) const { return m_zahlen[std::size_t(n - 1)]; }
    std::vector<int> auswahl() const;
    // Starts the computation of the chosen system (what "Berechnen" does).
    void berechnen();
    bool rechnet() const;
    const Ergebnis& ergebnis() const { return m_ergebnis; }

    QRadioButton* RadioVollsystem = nullptr;
    QRadioButton* RadioRad = nullptr;
    QSpinBox* GarantieT = nullptr;
    QSpinBox* GarantieP = nullptr;
    QSpinBox* Suchzeit = nullptr;
    QPushButton* Berechnen = nullptr;
    QPushButton* Abbrechen = nullptr;
    QPushButton* AufScheine = nullptr;
    QPushButton* AlsPdf = nullptr;
    QPushButton* Leeren = nullptr;
    QPushButton* AusPool = nullptr;
    QPushButton* Schliessen = nullptr;
    QProgressBar* Fortschritt = nullptr;
    QLabel* WertReihen = nullptr;
    QLabel* WertKosten = nullptr;
    QLabel* WertGarantie = nullptr;
    QLabel* WertBekannt = nullptr;
    QLabel* WertErwartung = nullptr;
    QLabel* WertGewonnen = nullptr;
    QTableWidget* Gewinntabelle = nullptr;
    QPlainTextEdit* Reihenliste = nullptr;

signals:
    // From the worker, queued: the rows of the best wheel so far and the share of the time.
    void suchstand(int reihen, double anteil);

private:
    void anzeigen();
    void ausDemPool();
    void scheineSpeichern();
    void pdfDrucken();
    void sperren(bool laeuft);

    Fensterkontext& fk;
    std::array<QToolButton*, 49> m_zahlen{};
    QFutureWatcher<Ergebnis> m_waechter;
    std::shared_ptr<std::atomic_bool> m_abbrechen;
    Ergebnis m_ergebnis;
    Systeme::Garantie m_garantie;
    std::vector<int> m_gerechnet;
};
