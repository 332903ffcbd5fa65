// kugelwerk-server: the program's own data server. It serves a drawing history to
// the update and the rebuild of the program and takes uploaded drawings into a
// review file; nothing that arrives over the network changes what it serves.
#include "core/basis/Anzeigetext.h"
#include "core/basis/Fehler.h"
#include "server/Abgabeseiten.h"
#include "server/Antworten.h"
#include "server/Ausfuhr.h"
#include "server/Datenbestand.h"
#include "server/Dienst.h"
#include "server/Netzserver.h"
#include "server/Zwischenspeicher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <sys/resource.h>
#include <thread>
#include <variant>

namespace {

constexpr int Vorgabeport = 8049;

const char* Hilfe =
    "Aufruf: kugelwerk-server --data DATEI [--bind ADRESSE] [--port N] [--adresse URL]\n"
    "                        [--scripts ORDNER] [--mitteilung TEXT]\n"
    "                        [--verbindungen N] [--je-adresse N] [--port-teilen]\n"
    "        kugelwerk-server --data DATEI export ORDNER\n"
    "\n"
    "Stellt die Ziehungen aus DATEI für Velmars Kugelwerk bereit: für \"Datenbank\n"
    "aktualisieren\" und \"Datenbank neu anlegen\" (Datenserver) und für \"Datenbank\n"
    "komplett neu aufbauen\" (Ergebnisseiten). DATEI ist eine Zahlen08.dat, eine CSV-Datei\n"
    "von \"kugelwerk-cli export\" oder ein Ergebnisexport der Lottogesellschaften; die Form\n"
    "wird am Inhalt erkannt. Ändert sich die Datei, liest der Server sie neu.\n"
    "\n"
    "  --data DATEI      die Ziehungen, die der Server ausliefert\n"
    "  --bind ADRESSE    die Adresse, an der er lauscht (Vorgabe 127.0.0.1: nur dieser\n"
    "                    Rechner; 0.0.0.0 für alle Netze)\n"
    "  --port N          der Port (Vorgabe 8049; 0 wählt einen freien)\n"
    "  --adresse URL     wie Spieler den Server erreichen (Vorgabe http://ADRESSE:PORT);\n"
    "                    die Links des Link-Servers zeigen dorthin\n"
    "  --scripts ORDNER  die Click-Script-Vorlagen des Script-Servers (Vorgabe: der\n"
    "                    Ordner Script neben dem Programm)\n"
    "  --mitteilung TEXT der Link-Server antwortet mit dieser Mitteilung (Status 503)\n"
    "  --verbindungen N  höchstens so viele Verbindungen zugleich (Vorgabe 10000)\n"
    "  --je-adresse N    höchstens so viele von einer Adresse (Vorgabe 256); darüber\n"
    "                    antwortet er 503\n"
    "  --port-teilen     weitere Server dürfen am selben Port lauschen (SO_REUSEPORT);\n"
    "                    sonst endet der Start an einem belegten Port\n"
    "  export ORDNER     schreibt jede Antwort als Datei nach ORDNER, für nginx\n"
    "                    (docs/nginx-kugelwerk.conf) oder einen anderen Webserver\n"
    "\n"
    "Sobald er Verbindungen annimmt, schreibt er eine Zeile \"listening;ADRESSE;PORT\".\n"
    "Im Programm gehört http://ADRESSE:PORT auf der Seite \"Internet-Optionen\" in die\n"
    "Felder für den Datenserver und die Ergebnisseiten.\n"
    "\n"
    "Anfragen:\n"
    "  /zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=JJJJMMTT\n"
    "      die Ziehungen des Tages, eine Zeile je Ziehung; 500, wenn es keine gibt\n"
    "  /zahlen/VevezIZ_eintragen.asp?Programm=VevezIZ&Datum=...&Zahl1=...&Super6=...\n"
    "      eine eingesandte Ziehung; sie kommt nur in die Prüfdatei DATEI-eingereicht.csv\n"
    "      neben DATEI (liegt DATEI unter /usr: in $XDG_DATA_HOME/kugelwerk)\n"
    "  /layer.php?content=statistik/gwz_lotto.php&nr=N\n"
    "      die Ergebnisseite der N-ten Ausspielung\n"
    "  /lotto/lotto.asp?Spiel=Ridar&Wo=Lottohelden&Tipps=N\n"
    "      der Basislink zum Portal dieses Servers (Link-Server)\n"
    "  /partner/klick?...&diurl=...   weiter zur Portalseite\n"
    "  /lotto/in-den-warenkorb-legen?...   was das Portal erhalten hat\n"
    "  /auswerten.asp?Z1_1=...&Z14_6=...   Treffer der Tipps in den neuesten Ziehungen\n"
    "  /scripts/NAME.kks.txt   die Click-Script-Vorlage NAME.kks\n";

// SIGTERM and SIGINT are taken by one thread that waits for them (no handler runs
// in the middle of another thread's work): it stops every event loop, and the
// server returns from serving at once.
sigset_t endesignale() {
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, SIGTERM);
    sigaddset(&s, SIGINT);
    return s;
}

void aufEndeWarten(Netzserver& server) {
    std::thread([&server] {
        const sigset_t s = endesignale();
        int signal = 0;
        sigwait(&s, &signal);
        server.anhalten();
    }).detach();
}

// Every connection is a file descriptor: as many as the system lets this process have.
void dateigrenzeHeben() {
    rlimit r{};
    if (::getrlimit(RLIMIT_NOFILE, &r) == 0 && r.rlim_cur < r.rlim_max) {
        r.rlim_cur = r.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &r);
    }
}

struct Optionen {
    QString daten;
    QString adresse = QStringLiteral("127.0.0.1");
    int port = Vorgabeport;
    Abgabeseiten::Einstellungen seiten;
    Netzserver::Grenzen grenzen;
    bool portTeilen = false;
    QString ausfuhr; // "export DIR"
    bool hilfe = false;
};

// The whole command line, in this one place.
std::variant<Optionen, QString> optionenLesen(const QStringList& args) {
    Optionen o;
    o.seiten.skriptordner =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Script"));
    const QStringList mitWert = {QStringLiteral("--data"),         QStringLiteral("--bind"),
                                 QStringLiteral("--port"),         QStringLiteral("--adresse"),
                                 QStringLiteral("--scripts"),      QStringLiteral("--mitteilung"),
                                 QStringLiteral("--verbindungen"), QStringLiteral("--je-adresse"),
                                 QStringLiteral("export")};
    const auto anzahl = [](const QString& w,
                           const QString& a) -> std::variant<std::size_t, QString> {
        bool ok = false;
        const qulonglong n = w.toULongLong(&ok);
        if (!ok || n < 1 || n > 1000000)
            return QStringLiteral("%1 erwartet eine Zahl von 1 bis 1000000").arg(a);
        return std::size_t(n);
    };
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            o.hilfe = true;
            return o;
        }
        if (a == QLatin1String("--port-teilen")) {
            o.portTeilen = true;
            continue;
        }
        if (!mitWert.contains(a))
            return QStringLiteral("unbekannte Option \"%1\" (--help zeigt alle)").arg(a);
        if (i + 1 >= args.size()) return QStringLiteral("%1 erwartet einen Wert").arg(a);
        const QString w = args[++i];
        if (a == QLatin1String("--data")) {
            o.daten = w;
        } else if (a == QLatin1String("--adresse")) {
            o.seiten.adresse = w;
        } else if (a == QLatin1String("--scripts")) {
            o.seiten.skriptordner = QFileInfo(w).absoluteFilePath();
        } else if (a == QLatin1String("--mitteilung")) {
            o.seiten.mitteilung = w;
        } else if (a == QLatin1String("--bind")) {
            o.adresse = w;
        } else if (a == QLatin1String("export")) {
            o.ausfuhr = w;
        } else if (a == QLatin1String("--verbindungen") || a == QLatin1String("--je-adresse")) {
            const auto n = anzahl(w, a);
            if (const auto* text = std::get_if<QString>(&n)) return *text;
            (a == QLatin1String("--verbindungen") ? o.grenzen.verbindungen : o.grenzen.jeAdresse) =
                std::get<std::size_t>(n);
        } else {
            bool ok = false;
            o.port = w.toInt(&ok);
            if (!ok || o.port < 0 || o.port > 65535)
                return QStringLiteral("--port erwartet eine Zahl von 0 bis 65535");
        }
    }
    if (o.daten.isEmpty()) return QStringLiteral("--data DATEI fehlt (--help zeigt alle Optionen)");
    return o;
}

int fehler(const QString& text) {
    // Texts may quote the data file: nothing of it may steer the terminal.
    std::fprintf(stderr, "kugelwerk-server: %s\n", qPrintable(Anzeigetext::bereinigt(text)));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const auto gelesen = optionenLesen(app.arguments().mid(1));
    if (const auto* text = std::get_if<QString>(&gelesen)) return fehler(*text);
    Optionen o = std::get<Optionen>(gelesen);
    if (o.hilfe) {
        std::fputs(Hilfe, stdout);
        return 0;
    }

    const QFileInfo info(o.daten);
    std::unique_ptr<Datenbestand> bestand;
    try {
        bestand = std::make_unique<Datenbestand>(info.absoluteFilePath());
    } catch (const Fehler& f) {
        return fehler(f.text());
    } catch (const std::exception& e) {
        return fehler(QStringLiteral("%1 kann nicht gelesen werden: %2")
                          .arg(info.absoluteFilePath(), QString::fromLocal8Bit(e.what())));
    }

    if (!o.ausfuhr.isEmpty()) {
        const auto tafel = Dienst::tafelBauen(bestand->aktuell());
        const QString grund = Ausfuhr::schreiben(*tafel, QFileInfo(o.ausfuhr).absoluteFilePath());
        if (!grund.isEmpty()) return fehler(grund);
        std::fprintf(stderr, "kugelwerk-server: %zu Antworten nach %s geschrieben\n",
                     tafel->tage.size() + tafel->seiten.size(),
                     qPrintable(QFileInfo(o.ausfuhr).absoluteFilePath()));
        return 0;
    }

    // Before any thread starts, so that every thread inherits the blocked signals.
    const sigset_t signale = endesignale();
    pthread_sigmask(SIG_BLOCK, &signale, nullptr);
    dateigrenzeHeben();
    Eingang eingang(Eingang::pfadFuer(info, QCoreApplication::applicationDirPath(),
                                      qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath()));

    Dienst dienst(*bestand, eingang, o.seiten);
    Netzserver server([&dienst](const Netzserver::Anfrage& a,
                                Netzserver::Antwortwahl& w) { dienst.beantworten(a, w); },
                      o.grenzen);
    const std::string host = o.adresse.toStdString();
    const std::string grund = server.binden(host, o.port, o.portTeilen);
    if (!grund.empty())
        return fehler(QStringLiteral("kann nicht an %1 lauschen: %2")
                          .arg(o.adresse + QLatin1Char(':') + QString::number(o.port),
                               QString::fromLocal8Bit(grund.c_str())));
    if (o.seiten.adresse.isEmpty())
        o.seiten.adresse =
            QStringLiteral("http://%1:%2")
                .arg(o.adresse == QLatin1String("0.0.0.0") ? QStringLiteral("127.0.0.1")
                                                           : o.adresse)
                .arg(server.port());
    dienst.seitenSetzen(o.seiten);
    dienst.wachen();

    aufEndeWarten(server);
    std::fprintf(stderr, "kugelwerk-server: %zu Ziehungen aus %s; Einsendungen nach %s\n",
                 bestand->aktuell()->ziehungen.size(), qPrintable(bestand->pfad()),
                 qPrintable(eingang.pfad()));
    if (!eingang.beschreibbar())
        std::fprintf(stderr,
                     "kugelwerk-server: Einsendungen können nicht gespeichert werden: %s ist "
                     "nicht beschreibbar\n",
                     qPrintable(eingang.pfad()));
    std::printf("listening;%s;%d\n", host.c_str(), server.port());
    std::fflush(stdout);
    server.laufen();
    return 0;
}
