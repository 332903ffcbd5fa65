// kugelwerk-server: the program's own data server. It serves a drawing history to
// the update and the rebuild of the program and takes uploaded drawings into a
// review file; nothing that arrives over the network changes what it serves.
#include "core/basis/Anzeigetext.h"
#include "core/basis/Fehler.h"
#include "core/basis/Sprache.h"
#include "server/Abgabeseiten.h"
#include "server/Antworten.h"
#include "server/Aufruf.h"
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

// SIGTERM and SIGINT are taken by one thread that waits for them (no handler runs
// in the middle of another thread's work): it stops every event loop, and the
// server returns from serving at once. SIGHUP, as for other servers, has the data
// file read again at once; it does not end the server.
sigset_t endesignale() {
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, SIGTERM);
    sigaddset(&s, SIGINT);
    sigaddset(&s, SIGHUP);
    return s;
}

void aufSignaleWarten(Netzserver& server, Dienst& dienst) {
    std::thread([&server, &dienst] {
        const sigset_t s = endesignale();
        int signal = 0;
        while (sigwait(&s, &signal) == 0 && signal == SIGHUP) {
            std::fprintf(stderr, "kugelwerk-server: %s\n",
                         qPrintable(ue("SIGHUP, die Daten werden neu geprüft")));
            dienst.jetztPruefen();
        }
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

// The click-script templates: Script/ beside the server (a build tree, an unpacked
// folder), or the installation's share/kugelwerk/Script beside its bin folder.
QString skriptordner(const QString& programmordner) {
    const QDir hier(programmordner);
    const QString daneben = hier.filePath(QStringLiteral("Script"));
    const QString installiert =
        QDir::cleanPath(hier.filePath(QStringLiteral("../share/kugelwerk/Script")));
    if (!QFileInfo(daneben).isDir() && QFileInfo(installiert).isDir()) return installiert;
    return daneben;
}

struct Optionen {
    QString daten;
    QString adresse = QStringLiteral("127.0.0.1");
    int port = Vorgabeport;
    Abgabeseiten::Einstellungen seiten;
    Netzserver::Grenzen grenzen;
    bool portTeilen = false;
    QString ausfuhr; // "export DIR"
};

// The whole command line, in this one place: the options, or the status to end with
// (help, version, a usage error).
std::variant<Optionen, int> optionenLesen(const QStringList& args) {
    Befehlszeile::Gelesen g;
    if (const auto ende = Serveraufruf::lesen(args, g)) return *ende;
    Optionen o;
    o.seiten.skriptordner = skriptordner(QCoreApplication::applicationDirPath());
    o.daten = g.wert(QStringLiteral("--data"));
    o.adresse = g.wert(QStringLiteral("--bind"), o.adresse);
    o.seiten.adresse = g.wert(QStringLiteral("--adresse"));
    o.seiten.mitteilung = g.wert(QStringLiteral("--mitteilung"));
    o.portTeilen = g.hat(QStringLiteral("--port-teilen"));
    if (const QString s = g.wert(QStringLiteral("--scripts")); !s.isEmpty())
        o.seiten.skriptordner = QFileInfo(s).absoluteFilePath();
    if (g.argumente.value(0) == QLatin1String("export") && g.argumente.size() == 2)
        o.ausfuhr = g.argumente.at(1);
    else if (g.argumente.value(0) == QLatin1String("export"))
        return Serveraufruf::bedienfehler(ue("export erwartet einen ORDNER"));
    else if (!g.argumente.isEmpty())
        return Serveraufruf::bedienfehler(
            ue("unerwartetes Argument \"%1\"").arg(g.argumente.first()));
    for (const char* name : {"--verbindungen", "--je-adresse"}) {
        const QString a = QLatin1String(name);
        const QString w = g.wert(a);
        if (w.isEmpty()) continue;
        bool ok = false;
        const qulonglong n = w.toULongLong(&ok);
        if (!ok || n < 1 || n > 1000000)
            return Serveraufruf::bedienfehler(ue("%1 erwartet eine Zahl von 1 bis 1000000").arg(a));
        (a == QLatin1String("--verbindungen") ? o.grenzen.verbindungen : o.grenzen.jeAdresse) =
            std::size_t(n);
    }
    if (const QString w = g.wert(QStringLiteral("--port")); !w.isEmpty()) {
        bool ok = false;
        o.port = w.toInt(&ok);
        if (!ok || o.port < 0 || o.port > 65535)
            return Serveraufruf::bedienfehler(ue("--port erwartet eine Zahl von 0 bis 65535"));
    }
    if (o.daten.isEmpty()) return Serveraufruf::bedienfehler(ue("--data DATEI fehlt"));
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
    if (const auto* ende = std::get_if<int>(&gelesen)) return *ende;
    Optionen o = std::get<Optionen>(gelesen);

    const QFileInfo info(o.daten);
    std::unique_ptr<Datenbestand> bestand;
    try {
        bestand = std::make_unique<Datenbestand>(info.absoluteFilePath());
    } catch (const Fehler& f) {
        return fehler(f.text());
    } catch (const std::exception& e) {
        return fehler(ue("%1 kann nicht gelesen werden: %2")
                          .arg(info.absoluteFilePath(), QString::fromLocal8Bit(e.what())));
    }

    if (!o.ausfuhr.isEmpty()) {
        const auto tafel = Dienst::tafelBauen(bestand->aktuell());
        const QString grund = Ausfuhr::schreiben(*tafel, QFileInfo(o.ausfuhr).absoluteFilePath());
        if (!grund.isEmpty()) return fehler(grund);
        std::fprintf(stderr, "kugelwerk-server: %s\n",
                     qPrintable(ue("%1 Antworten nach %2 geschrieben")
                                    .arg(tafel->tage.size() + tafel->seiten.size())
                                    .arg(QFileInfo(o.ausfuhr).absoluteFilePath())));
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
        return fehler(ue("kann nicht an %1 lauschen: %2")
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

    aufSignaleWarten(server, dienst);
    std::fprintf(stderr, "kugelwerk-server: %s\n",
                 qPrintable(ue("%1 Ziehungen aus %2; Einsendungen nach %3")
                                .arg(bestand->aktuell()->ziehungen.size())
                                .arg(bestand->pfad(), eingang.pfad())));
    if (!QFileInfo(o.seiten.skriptordner).isDir())
        std::fprintf(stderr, "kugelwerk-server: %s\n",
                     qPrintable(ue("Klick-Skripte: %1 ist kein Ordner; /scripts/ antwortet 404")
                                    .arg(o.seiten.skriptordner)));
    if (!eingang.beschreibbar())
        std::fprintf(stderr, "kugelwerk-server: %s\n",
                     qPrintable(ue("Einsendungen können nicht gespeichert werden: %1 ist nicht "
                                   "beschreibbar")
                                    .arg(eingang.pfad())));
    std::printf("listening;%s;%d\n", host.c_str(), server.port());
    std::fflush(stdout);
    server.laufen();
    return 0;
}
