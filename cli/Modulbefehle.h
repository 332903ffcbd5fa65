#pragma once
// The commands of the module kugelwerk-cli-erweiterung as the command list of the help
// shows them: their names and texts, so that "--help" lists them without loading the
// module (Qt Network, curl and Qt Gui cost more than the help itself). The help of one
// command and every run still come from the module. A test holds this table to what the
// module registers.
struct Modulbefehl {
    const char* name;
    const char* text; // the command's text, word for word as the module registers it
};

inline constexpr Modulbefehl Modulbefehle[] = {
    {"update", "Lädt die Ziehungen vom Datenserver bis --today nach; gibt drawing;... je Ziehung "
               "und end;today aus."},
    {"rebuild-pages", "Baut die Datenbank aus den Ergebnisseiten komplett neu auf."},
    {"upload", "Sendet alle Ziehungen an den Datenserver; gibt uploaded;N und rejected;N aus."},
    {"link", "Gibt die Portal-Links des Tippscheins aus (die Tippzahl: --set UpDown8=N)."},
    {"script", "Gibt das gefüllte Click-Script der VORLAGE aus."},
    {"mail", "Sendet die Tipp-Mail. Mit --user kommt das Passwort von der Standardeingabe. "
             "Status 3: gesendet, aber ein Empfänger wurde abgelehnt."},
    {"ticket", "Gibt die Kreuze des Lottoscheins aus, eine Beschriftung je Zeile, dann cost;... "
               "(der Tippschein wie bei check). Jede Wahl beginnt beim gespeicherten Wert."},
    {"losnr", "Erzeugt eine Losnummer (new) oder sucht eine siebenstellige (search)."},
};
