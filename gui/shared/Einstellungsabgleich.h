#pragma once
// The main window's side of the settings store: start-up copies the stored values
// into the controls (addressed by their designed names, which are the store's
// contract) and the tip sheet model, shut-down copies them back and writes the
// write list. The stored language is applied through the language choice. The
// rules and the order live in Einstellungsschema; this class only moves values.
#include "core/settings/Einstellungsschema.h"

#include <QObject>
#include <memory>

class Fensterkontext;
class Einstellungsdatei;

class Einstellungsabgleich : public QObject {
    Q_OBJECT
public:
    explicit Einstellungsabgleich(Fensterkontext& kontext);
    ~Einstellungsabgleich() override;

    // Start-up: opens the user's store ($XDG_CONFIG_HOME/kugelwerk/kugelwerk.reg) and
    // applies it group by group; EinstellungenGeladen becomes true right after the
    // link-page box, as the tip check expects. A broken store is reported once in the
    // status bar and the defaults stand.
    void laden();
    // Shut-down: writes every value of the write list as one rewrite of the store. A
    // failure is reported on stderr; the store keeps what it held.
    void speichern();

    // The values of the print dialogs, kept here until those dialogs hold them.
    Druckeinstellungen& druck() { return m_druck; }
    // The interface language index as stored and as last chosen in the menu.
    int sprache() const { return m_sprache; }

    // The two partial writes of the print run and the online submission; false when
    // the store could not be written (the caller goes on).
    bool scheinwahlSpeichern(const Einstellungsschema::Scheinwahl& wahl);
    bool abgabewahlSpeichern(const QString& losnr, bool spiel77, bool super6, bool glueck);

    // The store in use (opened by laden()); nullptr before.
    Einstellungsdatei* datei() const { return m_datei.get(); }

signals:
    // Start-up has read the printer values (the print run takes them over).
    void druckwerteGeladen(const Druckeinstellungen& druck);

private:
    Einstellungsstand ausFenster() const;

    Fensterkontext& fk;
    std::unique_ptr<Einstellungsdatei> m_datei;
    Druckeinstellungen m_druck;
    int m_sprache = 0;
};
