// The commands of the module kugelwerk-cli-erweiterung as the tool knows them: their
// names, calls, help and options, so that the help, the manual page and the completion
// never load the module (Qt Network, curl and Qt Gui); it is loaded only when one of them
// runs.
#include "cli/Erweiterungsschnittstelle.h"
#include "cli/Kontext.h"

#include "core/basis/Fehler.h"
#include "core/basis/Sprache.h"

#include <algorithm>

namespace {

// The command name of the module carries out.
template <std::size_t N> struct Name {
    constexpr Name(const char (&text)[N]) { std::copy_n(text, N, zeichen); }
    char zeichen[N];
};

template <Name name> int imModul(CliKontext& k) {
    return Modulbefehle::ausfuehren(name.zeichen, k);
}

QList<Befehlszeile::Option> auswahlOptionen() {
    return {schalteroption("sa", "Samstag"), schalteroption("mi", "Mittwoch"),
            schalteroption("spiel77", "Spiel 77"), schalteroption("super6", "Super 6"),
            schalteroption("glueck", "GlücksSpirale")};
}

const Befehlsregistrierung aktualisierung[] = {
    Befehlsregistrierung(
        {"update",
         "[--server URL] [--rebuild-from DATUM]",
         "Lädt die Ziehungen vom Datenserver bis --today nach; gibt drawing;... je Ziehung und "
         "end;today aus.",
         imModul<"update">,
         {wertoption("server", "URL", "der Datenserver (Vorgabe: der des Programms)"),
          wertoption("rebuild-from", "DATUM", "die Datenbank ab dem Datum neu anlegen")}}),
    Befehlsregistrierung({"rebuild-pages",
                          "[--pages URL]",
                          "Baut die Datenbank aus den Ergebnisseiten komplett neu auf.",
                          imModul<"rebuild-pages">,
                          {wertoption("pages", "URL", "die Ergebnisseiten")}}),
    Befehlsregistrierung({"upload",
                          "[--server URL]",
                          "Sendet alle Ziehungen an den Datenserver; gibt uploaded;N und "
                          "rejected;N aus.",
                          imModul<"upload">,
                          {wertoption("server", "URL", "der Datenserver")}}),
};

const Befehlsregistrierung abgabe[] = {
    Befehlsregistrierung(
        {"link", "[--sa] [--mi] [--spiel77] [--super6] [--glueck] [--base URL] [--linkserver URL]",
         "Gibt die Portal-Links des Tippscheins aus (die Tippzahl: --set UpDown8=N).",
         imModul<"link">,
         auswahlOptionen() +
             QList<Befehlszeile::Option>{
                 wertoption("base", "URL", "der Basislink, ohne den Link-Server zu fragen"),
                 wertoption("linkserver", "URL", "der Link-Server")}}),
    Befehlsregistrierung({"script", "VORLAGE [--sa] [--mi] [--spiel77] [--super6] [--glueck]",
                          "Gibt das gefüllte Click-Script der VORLAGE aus.", imModul<"script">,
                          auswahlOptionen()}),
    Befehlsregistrierung(
        {"mail",
         "--to ADRESSE [OPTIONEN]",
         "Sendet die Tipp-Mail. Mit --user kommt das Passwort von der Standardeingabe. "
         "Status 3: gesendet, aber ein Empfänger wurde abgelehnt.",
         imModul<"mail">,
         {wertoption("to", "ADRESSE", "der Empfänger"),
          wertoption("from", "ADRESSE", "der Absender (Vorgabe: der Empfänger)"),
          wertoption("server", "HOST:PORT", "der SMTP-Server (Vorgabe localhost)"),
          wertoption("user", "NAME", "die Anmeldung am Server"),
          wertoption("cacert", "DATEI", "eine weitere Zertifizierungsstelle"),
          wertoption("attach", "DATEI", "eine Datei anhängen; mehrfach"),
          schalteroption("html", "auch als HTML senden")}}),
};

const Befehlsregistrierung druck[] = {
    Befehlsregistrierung(
        {"ticket",
         "[OPTIONEN]",
         "Gibt die Kreuze des Lottoscheins aus, eine Beschriftung je Zeile, dann cost;... "
         "(der Tippschein wie bei check). Jede Wahl beginnt beim gespeicherten Wert.",
         imModul<"ticket">,
         {wertoption("layout", "K", "das Scheinlayout K"),
          wertoption("structure", "0|1", "die Grundstruktur"),
          wertoption("top", "N", "der Versatz nach unten, 0 bis 200"),
          wertoption("left", "N", "der Versatz nach rechts, 0 bis 200"),
          schalteroption("sa", "Samstag ankreuzen"), schalteroption("mi", "Mittwoch ankreuzen"),
          wertoption("spiel77", "yes|no|grey", "Spiel 77"),
          wertoption("super6", "yes|no|grey", "Super 6"),
          wertoption("glueck", "yes|no|grey", "GlücksSpirale"),
          wertoption("pos", "EditN=TEXT", "ein Feld der Positionierung für Layout 15; mehrfach"),
          wertoption("fee1", "0,20", "die Gebühr für einen Ziehungstag"),
          wertoption("fee2", "0,20", "die Gebühr für beide Ziehungstage"),
          schalteroption("image", "das Bild des Scheins mit drucken"),
          wertoption("pdf", "DATEI", "die Seite als PDF-Datei schreiben")}}),
    Befehlsregistrierung(
        {"losnr",
         "new [--level 0..4] [--seed N] [--end D] | search ZIFFERN",
         "Erzeugt eine Losnummer (new) oder sucht eine siebenstellige (search).",
         imModul<"losnr">,
         {wertoption("level", "0..4", "die Strenge der Suche (Vorgabe: die gespeicherte)"),
          wertoption("seed", "N", "der Startwert des Zufalls (Vorgabe: die Uhr)"),
          wertoption("end", "D", "die Endziffer")},
         {QStringLiteral("new"), QStringLiteral("search")}}),
};

} // namespace
