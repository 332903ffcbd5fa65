#include "server/Aufruf.h"

#include "core/basis/Befehlszeile.h"
#include "core/basis/Sprache.h"
#include "core/basis/Text.h"

#include <QFileInfo>

#include <cstdio>

namespace Serveraufruf {

Befehlszeile::Beschreibung beschreibung() {
    Befehlszeile::Beschreibung b;
    b.programm = u("kugelwerk-server");
    b.kurz = ueb("der Daten-, Link- und Script-Server von Velmars Kugelwerk");
    b.aufrufe = {ueb("--data DATEI [--bind ADRESSE] [--port N] [--adresse URL] [--scripts ORDNER] "
                     "[--mitteilung TEXT] [--verbindungen N] [--je-adresse N] [--port-teilen]"),
                 ueb("--data DATEI export ORDNER"), u("--help | --version")};
    b.befehle = {{u("export"),
                  ueb("ORDNER"),
                  ueb("schreibt jede Antwort als Datei nach ORDNER und endet; nginx liefert "
                      "den Baum mit /usr/share/doc/kugelwerk/examples/nginx-kugelwerk.conf aus "
                      "(oder ein anderer Webserver)."),
                  {},
                  {}}};
    b.text = ueb("Stellt die Ziehungen aus DATEI für Velmars Kugelwerk bereit: für \"Datenbank "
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
        {u("data"), ueb("DATEI"), ueb("die Ziehungen, die der Server ausliefert")},
        {u("bind"), ueb("ADRESSE"),
         ueb("die Adresse, an der er lauscht (Vorgabe 127.0.0.1: nur dieser Rechner; 0.0.0.0 "
             "für alle Netze)")},
        {u("port"), u("N"), ueb("der Port (Vorgabe 8049; 0 wählt einen freien)")},
        {u("adresse"), u("URL"),
         ueb("wie Spieler den Server erreichen (Vorgabe http://ADRESSE:PORT); die Links des "
             "Link-Servers zeigen dorthin")},
        {u("scripts"), ueb("ORDNER"),
         ueb("die Click-Script-Vorlagen des Script-Servers (Vorgabe: der Ordner Script neben "
             "dem Programm)")},
        {u("mitteilung"), u("TEXT"),
         ueb("der Link-Server antwortet mit dieser Mitteilung (Status 503)")},
        {u("verbindungen"), u("N"),
         ueb("höchstens so viele Verbindungen zugleich (Vorgabe 10000)")},
        {u("je-adresse"), u("N"),
         ueb("höchstens so viele von einer Adresse (Vorgabe 256); darüber antwortet er 503")},
        {u("port-teilen"),
         {},
         ueb("weitere Server dürfen am selben Port lauschen (SO_REUSEPORT); sonst endet der Start "
             "an einem belegten Port")},
    };
    b.optionen += Befehlszeile::bauoptionen();
    b.abschnitte = {
        {ueb("ANFRAGEN"),
         ueb("  /zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=JJJJMMTT\n"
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
        {ueb("EXIT-STATUS"), ueb("  0  beendet durch SIGTERM oder SIGINT\n"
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

// The help; 1 when it could not be written.
int hilfe(const Befehlszeile::Beschreibung& b) {
    const QString aufruf = ue("Aufruf:") + QLatin1Char(' ');
    const QString einzug(aufruf.size(), QLatin1Char(' '));
    const auto& export_ = b.befehle.first();
    const QString befehl = QStringLiteral("  export %1  ").arg(ue(export_.aufruf));
    QString text = Befehlszeile::umbrechen(aufruf + u("kugelwerk-server ") + ue(b.aufrufe.at(0)),
                                           int(aufruf.size())) +
                   QLatin1Char('\n') + einzug + u("kugelwerk-server ") + ue(b.aufrufe.at(1)) +
                   u("\n\n") + Befehlszeile::umbrechen(ue(b.text), 0) + u("\n\n") +
                   ue("Optionen:") + QLatin1Char('\n') + Befehlszeile::optionsliste(b.optionen) +
                   QLatin1Char('\n') + ue("Befehl:") + QLatin1Char('\n') + befehl +
                   Befehlszeile::umbrechen(ue(export_.text), int(befehl.size())) + u("\n\n") +
                   ue("Anfragen:") + QLatin1Char('\n') + ue(b.abschnitte.first().text) +
                   QLatin1Char('\n');
    return Befehlszeile::ausgeben(text, stdout, b.programm);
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
    if (g.hilfe) return hilfe(b);
    if (g.version)
        return Befehlszeile::ausgeben(Befehlszeile::versionszeile(b.programm) + QLatin1Char('\n'),
                                      stdout, b.programm);
    return std::nullopt;
}

} // namespace Serveraufruf
