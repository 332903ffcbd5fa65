#pragma once
// What the module kugelwerk-erweiterung offers the window (desktop/Erweiterung.h): the
// window and the module both compile against this class, so a call that does not match
// the module's side fails in the build, and a module of another version is refused as
// it loads (its IID differs).
#include "platform/Http.h"
#include "platform/Smtp.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <optional>

class Erweiterungsschnittstelle {
public:
    virtual ~Erweiterungsschnittstelle() = default;

    // A new HTTP client (platform/Http), owned by eltern when given. The window sees it
    // only as an Abrufer, so that nothing of the client's own code, its type
    // information included, is linked into the window.
    virtual Abrufer* http(const HttpEinstellungen& einstellungen, QObject* eltern) = 0;
    // Called from a worker thread.
    virtual SmtpErgebnis smtpSenden(const SmtpZugang& zugang, const Mime::Nachricht& nachricht,
                                    const Smtp::Fortschritt& fortschritt,
                                    const std::atomic_bool* abbrechen) = 0;
    virtual void klangAbspielen(const QString& pfad) = 0;
    virtual std::optional<QString> geheimnisLesen(const QString& dienst, const QString& konto) = 0;
    virtual bool geheimnisSpeichern(const QString& dienst, const QString& konto,
                                    const QString& passwort) = 0;
    virtual void geheimnisLoeschen(const QString& dienst, const QString& konto) = 0;
};

// A change of the class above changes this name, so that an older module is not loaded.
#define Erweiterungsschnittstelle_iid "de.velmars.kugelwerk.Erweiterung/1"
Q_DECLARE_INTERFACE(Erweiterungsschnittstelle, Erweiterungsschnittstelle_iid)
