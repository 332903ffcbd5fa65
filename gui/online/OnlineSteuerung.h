#pragma once
// The hand-over of the tips from the main window: "Tipp abgeben" (and the menu
// "Abgeben") with the choice of hand-over, the portal link, the click script for
// the web robot, and the tip mail button.
#include "core/online/Klickskript.h"
#include "core/online/Portallink.h"
#include "core/settings/Einstellungen.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class TForm1;
struct Seiten;
class TippscheinSteuerung;
class DruckSteuerung;
class TMailerForm;
class Http;
class Job;

// What the submission dialog gives back: the player's choices and the hand-over
// ("Tippschein abgeben bei...": 0 hand-over tip file, 1 portal link, 2 click script).
struct Abgabeeingabe {
    Abgabeauswahl auswahl;
    int uebergabe = 2;
};

class OnlineSteuerung : public QObject {
    Q_OBJECT
public:
    // druck: the print run whose dialog the submission borrows (nullptr: a small dialog
    // of ours instead).
    OnlineSteuerung(TForm1* form, const Seiten& seiten, TippscheinSteuerung* tippschein,
                    DruckSteuerung* druck);
    ~OnlineSteuerung() override;

    void OnlineTippClick();
    // 0 hand-over tip file, 1 portal link, 2 click script.
    void SpeedButton17Click(int uebergabe, const Abgabeauswahl& auswahl);
    void SpeedButton16Click(); // the tip mail
    void AutoWebScript(const Abgabeauswahl& auswahl);
    TMailerForm* mailfenster() const { return m_mail; }
    // Whether the second link of rows 13 and 14 is still waiting.
    bool zweiterLinkWartet() const { return m_countdown != nullptr; }

    // Seams of the platform, replaced in tests. The submission dialog: unset, the
    // print dialog TForm5 in its online layout (a small dialog of ours without it).
    std::function<std::optional<Abgabeeingabe>(const Abgabeeingabe&)> abgabedialog;
    std::function<void(const QUrl&)> oeffnen;
    std::function<bool(const QString& programm, const QStringList& argumente)> roboterStarten;
    // The player's settings store and the system-wide one (read only).
    std::function<Einstellungsspeicher&()> benutzerspeicher;
    std::function<const Einstellungsspeicher&()> systemspeicher;
    // How long the second link waits, in seconds.
    int wartezeit = 10;

private:
    QString adresse(const char* feld, const QString& vorgabe) const;
    Partnerlink partnerlink() const;
    void abgabeUeberForm5();
    void uebergabeAusForm5();
    void portallink(const Abgabeauswahl& auswahl);
    void linkOeffnen(const QString& link);
    void mitteilungZeigen(const QString& text);
    void vorlageAktualisieren(const QString& vorlage, std::function<void()> fertig);

    TForm1* m_form;
    const Seiten& m_s;
    TippscheinSteuerung* m_tippschein;
    DruckSteuerung* m_druck = nullptr;
    TMailerForm* m_mail = nullptr;
    Http* m_http = nullptr;
    QPointer<Job> m_countdown;
    std::unique_ptr<Einstellungsspeicher> m_benutzer;
    std::unique_ptr<Einstellungsspeicher> m_system;
};
