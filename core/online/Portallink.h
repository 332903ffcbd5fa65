#pragma once
// The link that puts the tip rows into the shopping cart of the lottery portal.
// The link server (or, when it fails, the partner link) gives a base link whose
// query is an encoded portal address ending in "%26"; the rows, days and games
// are appended in the same encoded form, so they continue that address's query.
#include "core/draws/Abruf.h"
#include "core/model/Tippschein.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// What the player confirmed in the ticket dialog for the hand-over.
struct Abgabeauswahl {
    bool samstag = true;
    bool mittwoch = true;
    bool spiel77 = false;
    bool super6 = false;
    bool glueck = false;
    QString losnr; // the seven digits as text
};

// The affiliate values of the fallback partner link and the closing "%26ref%3D".
// The defaults point at the local kugelwerk-server.
struct Partnerlink {
    QString host = QStringLiteral("http://127.0.0.1:8049");
    QString ref = QStringLiteral("KW4711");
    QString site = QStringLiteral("kugelwerk");
    QString type = QStringLiteral("text");
    QString tnb = QStringLiteral("1");
    QString mc = QStringLiteral("kugelwerk");
    QString portal = QStringLiteral("http://127.0.0.1:8049"); // the portal's own address
    QString partnernummer = QStringLiteral("4711");

    // host "/partner/klick?ref=…&site=…&type=…&tnb=…&diurl=" followed by the encoded
    // portal address "/lotto/in-den-warenkorb-legen?mc=…&".
    QString basislink() const;

    // The values as one text "ref=…&site=…&type=…&tnb=…&mc=…&nr=…" (the field on
    // "Internet-Optionen"); unknown or missing keys keep their defaults.
    QString werteText() const;
    void werteSetzen(const QString& text);
};

namespace Portallink {

// The portal takes no longer link; a longer one is refused, never cut.
inline constexpr int Hoechstlaenge = 2048;

// The link server's path for n tips.
QString linkserverPfad(int n);

// The base link as the link server answered it (surrounding white space dropped),
// or nothing when it is no http/https address or holds blanks, control characters,
// quotes, angle brackets or a backslash: it ends up in a page and in a script.
std::optional<QString> basislinkPruefen(const QString& antwort);

// What the link server's answer means for the hand-over.
struct Linkserverantwort {
    enum class Art {
        Basislink,  // text: the base link (checked)
        Mitteilung, // text: a notice for the player (the body as it came)
        Fehler,     // text: what went wrong; no link is opened
    };
    Art art = Art::Fehler;
    QString text;
};
// No answer: Fehler with the client's reason. Status 400 or more: Mitteilung when
// the body holds "Mitteilung", else the partner link. Otherwise the body must be
// a valid base link (basislinkPruefen), else Fehler.
Linkserverantwort linkserverAuswerten(const Abrufergebnis& e, const QString& partnerlink);

// "%26kasten" r "%3D" and the six texts joined by "%2C".
QString reihenparameter(int r, const Tippschein::Texte& texte);

// The links for rows 1..n: one, and a second for rows 13 and 14 when n > 12.
// Raises Fehler when a link would be longer than Hoechstlaenge.
QStringList links(const QString& basislink, const Tippschein& schein, int n,
                  const Abgabeauswahl& auswahl, const QString& partnernummer);

// The link page "tipp.htm" that sends the browser on to the link. The link is
// escaped where it stands in the script and in the attribute.
QByteArray linkseite(const QString& link);

} // namespace Portallink
