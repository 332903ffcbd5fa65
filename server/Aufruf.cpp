#include "server/Aufruf.h"

#include "core/basis/Befehlszeile.h"

#include <QFileInfo>

#include <cstdio>

namespace Serveraufruf {

namespace {

using Befehlszeile::Option;

QString u(const char* text) {
    return QString::fromUtf8(text);
}

Befehlszeile::Beschreibung beschreibung() {
    Befehlszeile::Beschreibung b;
    b.programm = u("kugelwerk-server");
    b.kurz = u("der Daten-, Link- und Script-Server von Velmars Kugelwerk");
    b.aufrufe = {u("--data DATEI [--bind ADRESSE] [--port N] [--adresse URL] [--scripts ORDNER] "
                   "[--mitteilung TEXT]"),
                 u("--help | --version")};
    b.text = u("Stellt die Ziehungen aus DATEI für Velmars Kugelwerk bereit: für \"Datenbank "
               "aktualisieren\" und \"Datenbank neu anlegen\" (Datenserver) und für \"Datenbank "
               "komplett neu aufbauen\" (Ergebnisseiten). DATEI ist eine Zahlen08.dat, eine "
               "CSV-Datei von \"kugelwerk-cli export\" oder ein Ergebnisexport der "
               "Lottogesellschaften; die Form wird am Inhalt erkannt. Ändert sich die Datei, "
               "liest der Server sie neu. Dazu bedient er die Abgabe der Tipps: den "
               "Link-Server, das Portal, die Auswertung und die Click-Script-Vorlagen.\n\n"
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
    };
    b.optionen += Befehlszeile::bauoptionen();
    b.abschnitte = {
        {u("ANFRAGEN"),
         u("  /zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=JJJJMMTT\n"
           "      die Ziehungen des Tages, eine Zeile je Ziehung; 500, wenn es keine gibt\n"
           "  /zahlen/VevezIZ_eintragen.asp?Programm=VevezIZ&Datum=...&Zahl1=...\n"
           "      eine eingesandte Ziehung; sie kommt nur in die Prüfdatei\n"
           "      DATEI-eingereicht.csv\n"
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

void ausgeben(const QString& text, std::FILE* ziel) {
    std::fputs(text.toUtf8().constData(), ziel);
}

void hilfe(const Befehlszeile::Beschreibung& b) {
    QString text = Befehlszeile::umbrechen(u("Aufruf: kugelwerk-server ") + b.aufrufe.first(), 8) +
                   u("\n\n") + Befehlszeile::umbrechen(b.text, 0) + u("\n\nOptionen:\n") +
                   Befehlszeile::optionsliste(b.optionen) + u("\nAnfragen:\n") +
                   b.abschnitte.first().text + QLatin1Char('\n');
    ausgeben(text, stdout);
}

int bedienfehler(const QString& text) {
    ausgeben(
        Befehlszeile::bedienfehlerText(u("kugelwerk-server"), text, u("kugelwerk-server --help")),
        stderr);
    return Befehlszeile::Bedienfehler;
}

} // namespace

std::optional<int> lesen(const QStringList& argumente, Werte& w) {
    const auto b = beschreibung();
    const auto g = Befehlszeile::lesen(b.optionen, argumente);
    if (!g.fehler.isEmpty()) return bedienfehler(g.fehler);
    if (Befehlszeile::bauausgabe(g, b)) return 0;
    if (g.hilfe) {
        hilfe(b);
        return 0;
    }
    if (g.version) {
        ausgeben(Befehlszeile::versionszeile(b.programm) + QLatin1Char('\n'), stdout);
        return 0;
    }
    if (!g.argumente.isEmpty())
        return bedienfehler(u("unerwartetes Argument \"%1\"").arg(g.argumente.first()));
    w.daten = g.wert(u("--data"));
    w.adresse = g.wert(u("--bind"), w.adresse);
    w.seiten.adresse = g.wert(u("--adresse"), w.seiten.adresse);
    w.seiten.mitteilung = g.wert(u("--mitteilung"), w.seiten.mitteilung);
    if (const QString s = g.wert(u("--scripts")); !s.isEmpty())
        w.seiten.skriptordner = QFileInfo(s).absoluteFilePath();
    if (const QString p = g.wert(u("--port")); !p.isEmpty()) {
        bool ok = false;
        w.port = p.toInt(&ok);
        if (!ok || w.port < 0 || w.port > 65535)
            return bedienfehler(
                u("--port erwartet eine Zahl von 0 bis 65535, nicht \"%1\"").arg(p));
    }
    if (w.daten.isEmpty()) return bedienfehler(u("--data DATEI fehlt"));
    return std::nullopt;
}

} // namespace Serveraufruf
