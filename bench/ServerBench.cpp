// Requests per second of kugelwerk-server with 500 clients at once, each asking
// for a past drawing (a cacheable answer) over its own connection.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#ifdef KUGELWERK_SERVER
namespace {

struct Server {
    pid_t pid = -1;
    int port = 0;

    Server() {
        const std::string daten = KUGELWERK_DATA "/lotto-6aus49-history.csv";
        if (access(daten.c_str(), R_OK) != 0) return;
        int rohr[2];
        if (pipe(rohr) != 0) return;
        pid = fork();
        if (pid == 0) {
            dup2(rohr[1], STDOUT_FILENO);
            close(rohr[0]);
            execl(KUGELWERK_SERVER, KUGELWERK_SERVER, "--data", daten.c_str(), "--port", "0",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(rohr[1]);
        FILE* aus = fdopen(rohr[0], "r");
        char zeile[256];
        while (aus && std::fgets(zeile, sizeof zeile, aus))
            if (std::sscanf(zeile, "listening;%*[^;];%d", &port) == 1) break;
    }
    ~Server() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

Server& server() {
    static Server s;
    return s;
}

void anfragen(benchmark::State& state, bool neueVerbindung) {
    const int port = server().port;
    if (port <= 0) {
        state.SkipWithError("kugelwerk-server or the real history missing");
        return;
    }
    const char* ziel = "/zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=20130504";
    httplib::Client bleibend("127.0.0.1", port);
    bleibend.set_keep_alive(true);
    std::int64_t fehler = 0;
    for (auto _ : state) {
        if (neueVerbindung) {
            httplib::Client c("127.0.0.1", port);
            const auto r = c.Get(ziel);
            fehler += !r || r->status != 200;
        } else {
            const auto r = bleibend.Get(ziel);
            fehler += !r || r->status != 200;
        }
    }
    // Only answered requests count; the failures are reported beside them.
    state.SetItemsProcessed(state.iterations() - fehler);
    state.counters["fehler"] = benchmark::Counter(double(fehler), benchmark::Counter::kAvgThreads);
}

void BM_Server500Clients(benchmark::State& state) {
    anfragen(state, true);
}
void BM_Server500ClientsKeepAlive(benchmark::State& state) {
    anfragen(state, false);
}

BENCHMARK(BM_Server500Clients)->Threads(500)->UseRealTime()->Iterations(40);
BENCHMARK(BM_Server500ClientsKeepAlive)->Threads(500)->UseRealTime()->Iterations(40);

} // namespace
#endif
