// Requests per second of kugelwerk-server with 500 clients at once, each asking
// for a past drawing (a cacheable answer) over its own connection.
#include "bench/Datenserverprozess.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#ifdef KUGELWERK_SERVER
namespace {

Datenserverprozess& server() {
    static Datenserverprozess s;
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
