#include "server/Aufruf.h"

#include "core/basis/Befehlszeile.h"
#include "core/basis/Text.h"

#include <QFileInfo>

#include <cstdio>

namespace Serveraufruf {

Befehlszeile::Beschreibung beschreibung() {
    Befehlszeile::Beschreibung b;
    b.programm = u("kugelwerk-server");
    b.kurz = u("der Daten-, Link- und Script-Server von Velmars Kugelwerk");
    b.aufrufe = {u("--data DATEI [--bind ADRESSE] [--port N] [--adresse URL] [--scripts ORDNER] "
                   "[--mitteilung TEXT] [--verbindungen N] [--je-adresse N] [--port-teilen]"),
                 u("--data DATEI export ORDNER"), u("--help | --version")};
    b.befehle = {{u("export"),
                  u("ORDNER"),
                  u("schreibt jede Antwort als Datei nach ORDNER und endet; nginx liefert "
                    "den Baum mit /usr/share/doc/kugelwerk/examples/nginx-kugelwerk.conf aus "
                    "(oder ein anderer Webserver)."),
                  {},
                  {}}};
    b.text = u("Stellt die Ziehungen aus DATEI für Velmars Kugelwerk bereit: für \"Datenbank "
               "aktualisieren\" und \"Datenbank neu anlegen\" (Datenserver) und für \"Datenbank "
               "komplett neu aufbauen\" (Ergebnisseiten). DATEI ist eine Zahlen08.dat, eine "
               "CSV-Datei von \"kugelwerk-cli export\" oder ein Ergebnisexport der "
               "Lottogesellschaften; die Form wird am Inhalt erkannt. Ändert sich die Datei, "
               "liest der Server sie neu. Dazu bedient er die Abgabe der Tipps: den "
               "Link-Server, das Portal, die Auswertung und die Click-Script-Vorlagen. Was er "
               "nicht ausliefert, ändert er nie: Einsendungen kommen in eine Prüfdatei; kann er "
               "sie nicht speichern, sagt er es beim Start. Ein belegter Port beendet den Start "
               "mit Status 1.\n\n"
               "Sobald er Verbindungen annimmt, schreibt er eine Zeile "
               "\"listening;ADRESSE;PORT\". Im Programm gehört http://ADRESSE:PORT auf der "
               "Seite \"Internet-Optionen\" in die Felder für den Datenserver und die "
               "Ergebnisseiten. SIGTERM und SIGINT beenden ihn.");
    b.optionen = {
        Befehlszeile::hilfeOption(),
        Befehlszeile::versionOption(),
        {u("data"), u("DATEI"), u("die Ziehungen, die der Server ausliefert")},
        {u("bind"), u("ADRESSE"),
         u("die Adresse, an der er lauscht (Vorgabe 127.0.0.1: nur dieser Rechner; 0.0.0.0 "
           "für alle Netze)")},
        {u("port"), u("N"), u("der Port (Vorgabe 8049; 0 wählt einen freien)")},
        {u("adresse"), u("URL"),
         u("wie Spieler den Server erreichen (Vorgabe http://ADRESSE:PORT); die Links des "
           "Link-Servers zeigen dorthin")},
        {u("scripts"), u("ORDNER"),
         u("die Click-Script-Vorlagen des Script-Servers (Vorgabe: der Ordner Script neben "
           "dem Programm)")},
        {u("mitteilung"), u("TEXT"),
         u("der Link-Server antwortet mit dieser Mitteilung (Status 503)")},
        {u("verbindungen"), u("N"), u("höchstens so viele Verbindungen zugleich (Vorgabe 10000)")},
        {u("je-adresse"), u("N"),
         u("höchstens so viele von einer Adresse (Vorgabe 256); darüber antwortet er 503")},
        {u("port-teilen"),
         {},
         u("weitere Server dürfen am selben Port lauschen (SO_REUSEPORT); sonst endet der Start "
           "an einem belegten Port")},
    };
    b.optionen += Befehlszeile::bauoptionen();
    b.abschnitte = {
        {u("ANFRAGEN"),
         u("  /zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=JJJJMMTT\n"
           "      die Ziehungen des Tages, eine Zeile je Ziehung; 500, wenn es keine gibt\n"
           "  /zahlen/VevezIZ_eintragen.asp?Programm=VevezIZ&Datum=...&Zahl1=...\n"
           "      eine eingesandte Ziehung; sie kommt nur in die Prüfdatei\n"
           "      DATEI-eingereicht.csv neben DATEI (liegt DATEI unter /usr: in\n"
           "      $XDG_DATA_HOME/kugelwerk)\n"
           "  /layer.php?content=statistik/gwz_lotto.php&nr=N\n"
           "      die Ergebnisseite der N-ten Ausspielung\n"
           "  /lotto/lotto.asp?Spiel=Ridar&Wo=Lottohelden&Tipps=N\n"
           "      der Basislink zum Portal dieses Servers (Link-Server)\n"
           "  /partner/klick?...&diurl=...\n"
           "      weiter zur Portalseite\n"
           "  /lotto/in-den-warenkorb-legen?...\n"
           "      was das Portal erhalten hat\n"
           "  /auswerten.asp?Z1_1=...&Z14_6=...\n"
           "      Treffer der Tipps in den neuesten Ziehungen\n"
           "  /scripts/NAME.kks.txt\n"
           "      die Click-Script-Vorlage NAME.kks")},
        {u("EXIT-STATUS"), u("  0  beendet durch SIGTERM oder SIGINT\n"
                             "  1  DATEI nicht lesbar oder die Adresse nicht verfügbar\n"
                             "  2  falscher Aufruf")},
    };
    b.siehe = {u("kugelwerk(1)"), u("kugelwerk-cli(1)")};
    return b;
}

namespace {

void ausgeben(const QString& text, std::FILE* ziel) {
    std::fputs(text.toUtf8().constData(), ziel);
}

void hilfe(const Befehlszeile::Beschreibung& b) {
    QString text = Befehlszeile::umbrechen(u("Aufruf: kugelwerk-server ") + b.aufrufe.at(0), 8) +
                   u("\n        kugelwerk-server ") + b.aufrufe.at(1) + u("\n\n") +
                   Befehlszeile::umbrechen(b.text, 0) + u("\n\nOptionen:\n") +
                   Befehlszeile::optionsliste(b.optionen) + u("\nBefehl:\n  export ORDNER  ") +
                   Befehlszeile::umbrechen(b.befehle.first().text, 16) + u("\n\nAnfragen:\n") +
                   b.abschnitte.first().text + QLatin1Char('\n');
    ausgeben(text, stdout);
}

} // namespace

int bedienfehler(const QString& text) {
    ausgeben(
        Befehlszeile::bedienfehlerText(u("kugelwerk-server"), text, u("kugelwerk-server --help")),
        stderr);
    return Befehlszeile::Bedienfehler;
}

std::optional<int> lesen(const QStringList& argumente, Befehlszeile::Gelesen& g) {
    const auto b = beschreibung();
    g = Befehlszeile::lesen(b.optionen, argumente);
    if (!g.fehler.isEmpty()) return bedienfehler(g.fehler);
    if (Befehlszeile::bauausgabe(g, [&b] { return b; })) return 0;
    if (g.hilfe) {
        hilfe(b);
        return 0;
    }
    if (g.version) {
        ausgeben(Befehlszeile::versionszeile(b.programm) + QLatin1Char('\n'), stdout);
        return 0;
    }
    return std::nullopt;
}

} // namespace Serveraufruf
