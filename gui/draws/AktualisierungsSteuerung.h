#pragma once
// The handlers that keep the drawings up to date: the update from the data server
// (BitBtn1, SpeedButton10, menu "Aktualisieren"), its stop button SpeedButton8,
// "Datenbank neu anlegen" (BitBtn2), "Datenbank komplett neu aufbauen" (Button7),
// the manual entry (BitBtn8), the deletion (BitBtn6), the upload (BitBtn3) and the
// import and export of drawing files. The network jobs start through the window's
// job coordinator, which disables what they must not meet and routes the stop.
#include "gui/seiten/Seiten.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class Abrufer;
class QLineEdit;
class Job;
class Loeschrueckweg;
class Fensterkontext;
struct TZiehung;
enum class Ladeende;

class AktualisierungsSteuerung : public QObject {
    Q_OBJECT
public:
    explicit AktualisierungsSteuerung(Fensterkontext& kontext);
    ~AktualisierungsSteuerung() override;

    void DazerOderevaClick(); // update
    void SpeedButton8Click(); // stop
    void BitBtn2Click();      // rebuild from DateTimePicker1's date
    void Button7Click();      // rebuild from the results pages
    void BitBtn8Click();      // manual entry
    void BitBtn4Click();      // deletion of the shown drawing
    void BitBtn3Click();      // upload of every drawing
    void ZiehungenImportierenClick();
    void ZiehungenExportierenClick();

    bool laeuft() const { return m_lauf != nullptr; }

private:
    // The update; a rebuild replaces the database only when it reaches today.
    void aktualisieren(bool neuaufbau);
    bool httpVorbereiten();
    QString adresse(const QLineEdit* feld, const char* vorgabe, const QString& wofuer) const;
    // Starts the job through the coordinator; false when another job runs.
    bool belegt(Job* lauf);
    void frei();
    void aktualisierungBeendet(Ladeende ende, const QString& meldung, bool behalten, double datum);

    Fensterkontext& fk;
    const Seiten& s;
    std::unique_ptr<Abrufer> m_http;
    QPointer<Job> m_lauf;
    double m_datumVorher = 0;
    Loeschrueckweg* m_rueckweg = nullptr;
};
