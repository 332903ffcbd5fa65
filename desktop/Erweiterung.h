#pragma once
// The module kugelwerk-erweiterung holds what the window needs only now and then: the
// sound (Qt Multimedia), the secret store (QtKeychain) and the HTTP and SMTP clients
// (curl with its TLS, name and compression libraries). The window does not link them,
// so its start neither loads nor relocates the forty-odd libraries behind them; the
// module is loaded by the first call that needs one of them.
#include "platform/Http.h"
#include "platform/Smtp.h"

#include <QString>
#include <optional>

class QObject;

namespace Erweiterung {

// Found beside the program (a build folder) or in lib/kugelwerk next to its bin
// folder (installed).
inline constexpr const char* Datei = "kugelwerk-erweiterung.so";

// Empty while the module loads, else the message for the user why it does not.
QString fehler();

// A new HTTP client (platform/Http, owned by eltern when given); nullptr without the
// module. The window sees it only as an Abrufer, so that nothing of the client's own
// code, its type information included, is linked into the window.
Abrufer* http(const HttpEinstellungen& einstellungen, QObject* eltern = nullptr);
// Without the module the mail is not sent and the result says why.
SmtpErgebnis smtpSenden(const SmtpZugang& zugang, const Mime::Nachricht& nachricht,
                        const Smtp::Fortschritt& fortschritt, const std::atomic_bool* abbrechen);

// Without the module nothing is heard, as without an audio output.
void klangAbspielen(const QString& pfad);

// Without the module there is no secret store: nothing is found and nothing kept.
std::optional<QString> geheimnisLesen(const QString& dienst, const QString& konto);
bool geheimnisSpeichern(const QString& dienst, const QString& konto, const QString& passwort);
void geheimnisLoeschen(const QString& dienst, const QString& konto);

} // namespace Erweiterung
