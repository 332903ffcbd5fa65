// A full rebuild of the real history ("Datenbank neu anlegen" from 09.10.1955, one
// request per drawing day) from a data server on 127.0.0.1: kugelwerk-server as a
// process, and a keep-alive server in this process (cpp-httplib, no cap on the
// requests per connection) that gives the same answer lines and counts the TCP
// connections it accepts. Measured twice: the rebuild job with the HTTP client in
// this process (argument: requests under way at once), and kugelwerk-cli as a user
// runs it (KUGELWERK_BENCH_CLI names another kugelwerk-cli to compare with).
#include "bench/Datenserverprozess.h"
#include "bench/Historie.h"
#include "core/basis/Datum.h"
#include "core/draws/Aktualisierung.h"
#include "core/draws/Datenserver.h"
#include "platform/Http.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#if defined(KUGELWERK_SERVER) && defined(KUGELWERK_CLI)
namespace {

const std::string Historiedatei = KUGELWERK_DATA "/lotto-6aus49-history.csv";

QCoreApplication& anwendung() {
    static int argc = 1;
    static char name[] = "kugelwerk_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// The same answers from a server that keeps every connection open.
struct DauerServer {
    httplib::Server server;
    std::thread faden;
    std::map<std::string, std::string> antworten; // "yyyymmdd" -> the day's lines
    std::mutex sperre;
    std::set<std::pair<std::string, int>> verbindungen;
    std::atomic<long> anfragen{0};
    int port = 0;

    DauerServer() {
        const auto& alle = Benchdaten::historie();
        if (!alle) return;
        for (const auto& z : *alle)
            antworten[Datum::dateiname(z.Datum).toStdString()] +=
                Datenserver::antwortzeile(z).toStdString();
        server.set_keep_alive_max_count(1000000);
        server.set_tcp_nodelay(true);
        server.Get("/zahlen/lotto_neu.asp",
                   [this](const httplib::Request& req, httplib::Response& res) {
                       ++anfragen;
                       {
                           std::lock_guard l(sperre);
                           verbindungen.emplace(req.remote_addr, req.remote_port);
                       }
                       const auto it = antworten.find(req.get_param_value("Datum"));
                       if (it == antworten.end()) {
                           res.status = 500;
                           res.set_content("Keine Ziehung\n", "text/plain");
                       } else {
                           res.set_content(it->second, "text/plain");
                       }
                   });
        port = server.bind_to_any_port("127.0.0.1");
        faden = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~DauerServer() {
        if (faden.joinable()) {
            server.stop();
            faden.join();
        }
    }
    void zuruecksetzen() {
        std::lock_guard l(sperre);
        verbindungen.clear();
        anfragen = 0;
    }
    std::size_t gezaehlt() {
        std::lock_guard l(sperre);
        return verbindungen.size();
    }
};

Datenserverprozess& kugelwerkServer() {
    static Datenserverprozess s;
    return s;
}
DauerServer& dauerServer() {
    static DauerServer s;
    return s;
}

Aktualisierungslauf::Auftrag neuaufbau(int port) {
    const auto& alle = *Benchdaten::historie();
    Aktualisierungslauf::Auftrag a;
    a.basis = QStringLiteral("http://127.0.0.1:%1").arg(port);
    a.startdatum = alle.front().Datum;
    a.heute = alle.back().Datum + 7;
    a.modus = Aktualisierungslauf::Modus::Neuaufbau;
    return a;
}

// The rebuild job with the client in this process.
void imProzess(benchmark::State& state, int port, DauerServer* zaehler) {
    if (port <= 0 || !Benchdaten::historie()) {
        state.SkipWithError("kugelwerk-server or the real history missing");
        return;
    }
    anwendung();
    HttpEinstellungen e;
    e.gleichzeitig = static_cast<int>(state.range(0));
    double verbindungen = 0, anfragen = 0, gelesen = 0, fehler = 0, serverseitig = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        if (zaehler) zaehler->zuruecksetzen();
        Http http(e);
        Aktualisierungslauf lauf(http, Ziehungsdatei(dir.filePath(QStringLiteral("Z.dat"))),
                                 neuaufbau(port));
        long tage = 0;
        QObject::connect(&lauf, &Aktualisierungslauf::abrufstand,
                         [&](const QString& t) { tage += t == QLatin1String("Loading"); });
        QEventLoop schleife;
        Ladeende ende = Ladeende::Fehlgeschlagen;
        QObject::connect(&lauf, &Aktualisierungslauf::beendet, [&](Ladeende l, const QString&) {
            ende = l;
            schleife.quit();
        });
        state.ResumeTiming();
        lauf.starten();
        if (lauf.laeuft()) schleife.exec();
        state.PauseTiming();
        fehler += ende != Ladeende::Fertig;
        verbindungen += double(http.verbindungen());
        anfragen += double(tage);
        gelesen += lauf.eingelesen();
        if (zaehler) serverseitig += double(zaehler->gezaehlt());
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["anfragen"] = anfragen / n;
    state.counters["ziehungen"] = gelesen / n;
    state.counters["verbindungen"] = verbindungen / n;
    state.counters["anfragen_je_verbindung"] = verbindungen > 0 ? anfragen / verbindungen : 0;
    if (zaehler) state.counters["verbindungen_server"] = serverseitig / n;
    state.counters["fehler"] = fehler;
}

void BM_NeuaufbauKugelwerkServer(benchmark::State& state) {
    imProzess(state, kugelwerkServer().port, nullptr);
}
void BM_NeuaufbauDauerServer(benchmark::State& state) {
    auto& s = dauerServer();
    imProzess(state, s.port, &s);
}
BENCHMARK(BM_NeuaufbauKugelwerkServer)
    ->Arg(1)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_NeuaufbauDauerServer)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// kugelwerk-cli update --rebuild-from 09.10.1955 as a process; its output is not read.
// cpuMs: the processor time it took (user and system).
int cliNeuaufbau(int port, const std::string& db, double& cpuMs) {
    const char* cli = std::getenv("KUGELWERK_BENCH_CLI");
    if (!cli || !*cli) cli = KUGELWERK_CLI;
    const auto& alle = *Benchdaten::historie();
    const std::string heute = Datum::text(alle.back().Datum + 7).toStdString();
    const std::string basis = "http://127.0.0.1:" + std::to_string(port);
    const pid_t pid = fork();
    if (pid == 0) {
        if (!std::freopen("/dev/null", "w", stdout)) _exit(126);
        execl(cli, cli, "--db", db.c_str(), "--today", heute.c_str(), "update", "--server",
              basis.c_str(), "--rebuild-from", "09.10.1955", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage verbrauch{};
    wait4(pid, &status, 0, &verbrauch);
    cpuMs = double(verbrauch.ru_utime.tv_sec + verbrauch.ru_stime.tv_sec) * 1000 +
            double(verbrauch.ru_utime.tv_usec + verbrauch.ru_stime.tv_usec) / 1000;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

void alsProzess(benchmark::State& state, int port, DauerServer* zaehler) {
    if (port <= 0 || !Benchdaten::historie()) {
        state.SkipWithError("kugelwerk-server or the real history missing");
        return;
    }
    double fehler = 0, serverseitig = 0, anfragen = 0, cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        if (zaehler) zaehler->zuruecksetzen();
        double ms = 0;
        state.ResumeTiming();
        fehler += cliNeuaufbau(port, dir.filePath(QStringLiteral("Z.dat")).toStdString(), ms) != 0;
        state.PauseTiming();
        cpu += ms;
        if (zaehler) {
            serverseitig += double(zaehler->gezaehlt());
            anfragen += double(zaehler->anfragen);
        }
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["fehler"] = fehler;
    state.counters["cli_cpu_ms"] = cpu / n;
    if (zaehler) {
        state.counters["anfragen"] = anfragen / n;
        state.counters["verbindungen_server"] = serverseitig / n;
        state.counters["anfragen_je_verbindung"] = serverseitig > 0 ? anfragen / serverseitig : 0;
    }
}

void BM_CliNeuaufbauKugelwerkServer(benchmark::State& state) {
    alsProzess(state, kugelwerkServer().port, nullptr);
}
void BM_CliNeuaufbauDauerServer(benchmark::State& state) {
    auto& s = dauerServer();
    alsProzess(state, s.port, &s);
}
BENCHMARK(BM_CliNeuaufbauKugelwerkServer)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_CliNeuaufbauDauerServer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
#endif
