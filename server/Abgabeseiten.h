#pragma once
// The pages the hand-over of the tips calls, so that every hand-over works end to
// end on one machine: the link server, a click-tracking hop, a portal page that
// shows what it received, the evaluation page of the tip mail and the script
// server for the click-script templates.
#include "server/Antworten.h"

namespace Abgabeseiten {

struct Einstellungen {
    // How players reach this server ("http://127.0.0.1:8049"); the base links point here.
    QString adresse;
    // The folder of the click-script templates the script server hands out.
    QString skriptordner;
    // When set, the link server answers every request with this notice (status 503).
    QString mitteilung;
};

// /lotto/lotto.asp?Spiel=Ridar&Wo=…&Tipps=N: the base link to this server's portal.
Antwort linkserver(const Einstellungen& e, const Datenserver::Parameter& p);
// /partner/klick?ref=…&diurl=…: sends the browser on to the portal page named in
// diurl; only to this server's portal page, never to another site.
Antwort partnerklick(const Datenserver::Parameter& p);
// /lotto/in-den-warenkorb-legen?…: what the portal received, for the player to check.
Antwort portal(const Datenserver::Parameter& p);
// /auswerten.asp?Z1_1=…&Z14_6=…: the hits of the rows against the newest drawings.
Antwort auswertung(const Bestand& b, const Datenserver::Parameter& p);
// /scripts/NAME.txt: the template NAME of the script folder, plain text only.
Antwort skript(const Einstellungen& e, const QString& name);

} // namespace Abgabeseiten
