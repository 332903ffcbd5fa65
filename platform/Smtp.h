#pragma once
// Sends a built mail over SMTP with libcurl. The port comes from the host field
// ("host:port", default 25; 465 speaks TLS from the start, every other port
// switches to TLS with STARTTLS whenever the server offers it). Certificates are
// verified against the system's CA store and an optional extra CA file. A user
// name and password never travel over an unencrypted connection: without TLS the
// send is refused before the login.
//
// senden() blocks until the mail is sent, refused or cancelled; the window runs it
// on a worker thread, the command-line tool directly.
#include "core/online/Mime.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>

struct SmtpZugang {
    QString host; // "host", "host:port", "[::1]:port"
    QString benutzer;
    QString passwort;
    QString zusatzCa;                    // a CA file trusted beside the system's
    bool zertifikatNichtPruefen = false; // "Zertifikat nicht prüfen", for a player's own server
    int verbindungszeitSek = 20;         // connecting and the TLS handshake
    int stillezeitSek = 30;              // the server sends nothing for this long: given up
};

struct SmtpErgebnis {
    bool gesendet = false;
    QString fehler;                           // the message for the user when not sent
    QList<QPair<QString, QString>> abgelehnt; // refused recipients: address, server reply
};

namespace Smtp {

inline constexpr int Vorgabeport = 25;

struct Ziel {
    QString host;
    int port = Vorgabeport;
};
// Reads the host field; nothing for a malformed one (blanks, a path, a user part,
// a port outside 1..65535).
std::optional<Ziel> zielLesen(const QString& hostfeld);

using Fortschritt = std::function<void(const QString& zeile)>;

// Progress lines go to fortschritt (never the password, not even encoded);
// abbrechen, when set, is polled and ends the transfer at once.
SmtpErgebnis senden(const SmtpZugang& zugang, const Mime::Nachricht& nachricht,
                    const Fortschritt& fortschritt, const std::atomic_bool* abbrechen = nullptr);

} // namespace Smtp
