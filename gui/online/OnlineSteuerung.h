#pragma once
// The hand-over of the tips from the main window: "Tipp abgeben" (and the menu
// "Abgeben") with the choice of hand-over, the portal link, the click script for
// the web robot, and the tip mail button.
#include "core/online/Klickskript.h"
#include "core/online/Portallink.h"
#include "core/settings/Einstellungen.h"
#include "gui/shared/Absichten.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class Fensterkontext;
class TMailerForm;
class Abrufer;
class Job;

// What the submission dialog gives back: the player's choices and the hand-over
// ("Tippschein abgeben bei...": 0 hand-over tip file, 1 portal link, 2 click script).
struct Abgabeeingabe {
    Abgabeauswahl auswahl;
    int uebergabe = 2;
};

class OnlineSteuerung : public QObject, public Absichten::Tippabgabe {
    Q_OBJECT
public:
    explicit OnlineSteuerung(Fensterkontext& kontext);
    ~OnlineSteuerung() override;

    void OnlineTippClick();
    // 0 hand-over tip file, 1 portal link, 2 click script.
    void SpeedButton17Click(int uebergabe, const Abgabeauswahl& auswahl);
    void uebergeben(int weg, const Abgabeauswahl& auswahl) override {
        SpeedButton17Click(weg, auswahl);
    }
    void SpeedButton16Click(); // the tip mail
    void AutoWebScript(const Abgabeauswahl& auswahl);
    // The mail window, built on the first call.
    TMailerForm* mailfenster();
    // Whether the second link of rows 13 and 14 is still waiting.
    bool zweiterLinkWartet() const { return m_countdown != nullptr; }

    // Seams of the platform, replaced in tests. The submission dialog: unset, the
    // print dialog in its online layout (a small dialog of ours without one).
    using Abgabedialog = std::function<std::optional<Abgabeeingabe>(const Abgabeeingabe&)>;
    using Oeffner = std::function<void(const QUrl&)>;
    using Roboterstart = std::function<bool(const QString& programm, const QStringList& argumente)>;
    void setAbgabedialog(Abgabedialog dialog) { m_abgabedialog = std::move(dialog); }
    void setOeffner(Oeffner oeffner) { m_oeffnen = std::move(oeffner); }
    void setRoboterstart(Roboterstart start) { m_roboterStarten = std::move(start); }
    // The player's settings store and the system-wide one (read only).
    void setSpeicher(std::function<Einstellungsspeicher&()> benutzer,
                     std::function<const Einstellungsspeicher&()> system) {
        m_benutzerspeicher = std::move(benutzer);
        m_systemspeicher = std::move(system);
    }
    // How long the second link waits, in seconds.
    void setWartezeit(int sekunden) { m_wartezeit = sekunden; }

private:
    QString adresse(const char* feld, const QString& vorgabe) const;
    Partnerlink partnerlink() const;
    void portallink(const Abgabeauswahl& auswahl);
    void linkOeffnen(const QString& link);
    void mitteilungZeigen(const QString& text);
    void vorlageAktualisieren(const QString& vorlage, std::function<void()> fertig);

    Fensterkontext& fk;
    Abgabedialog m_abgabedialog;
    Oeffner m_oeffnen;
    Roboterstart m_roboterStarten;
    std::function<Einstellungsspeicher&()> m_benutzerspeicher;
    std::function<const Einstellungsspeicher&()> m_systemspeicher;
    int m_wartezeit = 10;
    TMailerForm* m_mail = nullptr;
    Abrufer* m_http = nullptr;
    QPointer<Job> m_countdown;
    std::unique_ptr<Einstellungsspeicher> m_benutzer;
    std::unique_ptr<Einstellungsspeicher> m_system;
};
