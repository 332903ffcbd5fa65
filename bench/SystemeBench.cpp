// The systems: the search for each wheel the README promises on one core, the exhaustive
// proof of the whole field (3 if 6 in 49), a kept wheel found again, and the check of a
// 210-row full system against every drawing since 1955.
#include "bench/Historie.h"
#include "core/quoten/Gewinnquoten.h"
#include "core/systeme/Radsuche.h"
#include "core/systeme/Radtabelle.h"
#include "core/systeme/Systempruefung.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace Systeme;

namespace {

// One search on one core, stopped at the best known size; the rows found are the counter.
void Radsuche(benchmark::State& state) {
    Suchauftrag a;
    a.n = int(state.range(0));
    a.garantie = {int(state.range(1)), int(state.range(2))};
    a.ziel =
        std::max(bestBekannt(a.n, a.garantie).value_or(0), schoenheim(a.n, a.garantie).value_or(0));
    a.sekunden = 10;
    a.threads = 1;
    std::size_t reihen = 0;
    for (auto _ : state)
        reihen = suchen(a).reihen.size();
    state.counters["reihen"] = double(reihen);
    state.counters["bekannt"] = double(bestBekannt(a.n, a.garantie).value_or(0));
}
BENCHMARK(Radsuche)
    ->Args({12, 4, 6})
    ->Args({16, 3, 6})
    ->Args({12, 3, 5})
    ->Args({12, 4, 4})
    ->Args({11, 4, 4})
    ->Args({14, 4, 4})
    ->Args({12, 5, 5})
    ->Args({16, 3, 3})
    ->Args({20, 3, 3})
    ->Args({20, 4, 4})
    ->Args({49, 3, 6})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

std::vector<Rad> lieferraeder() {
    QFile f(QStringLiteral(KUGELWERK_DATA "/") + QLatin1String(Lieferradtabelle));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return raederLesen(f.readAll());
}

void BeweisGanzesFeld(benchmark::State& state) {
    std::optional<Rad> rad;
    for (const auto& r : lieferraeder())
        if (r.n == 49 && r.garantie == Garantie{3, 6}) rad = r;
    if (!rad) {
        state.SkipWithError("no wheel 3 if 6 in 49 in the delivered table");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(beweisen(*rad).gilt());
    state.counters["reihen"] = double(rad->reihen.size());
}
BENCHMARK(BeweisGanzesFeld)->Unit(benchmark::kMillisecond);

// A kept wheel found again: the file read and the wheel proved before it is offered.
void GespeichertesRad(benchmark::State& state) {
    const auto n = int(state.range(0));
    const Garantie g{int(state.range(1)), int(state.range(2))};
    QTemporaryDir dir;
    const auto ordner = Programmordner::bestimmen(dir.path(), dir.path());
    for (const auto& r : lieferraeder())
        if (r.n == n && r.garantie == g) radMerken(ordner, r);
    for (auto _ : state)
        benchmark::DoNotOptimize(gespeichertesRad(ordner, n, g));
}
BENCHMARK(GespeichertesRad)
    ->Args({12, 4, 4})
    ->Args({20, 4, 4})
    ->Args({49, 3, 6})
    ->Unit(benchmark::kMillisecond);

void PruefungVollsystem010(benchmark::State& state) {
    if (!Benchdaten::historie()) {
        state.SkipWithError("no delivered history");
        return;
    }
    QFile f(QStringLiteral(KUGELWERK_DATA "/") + QLatin1String(Gewinnquoten::Lieferexport));
    if (!f.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no delivered quota data");
        return;
    }
    const auto quoten =
        Gewinnquoten::ausErgebnisexport(Dateien::textDekodieren(f.readAll())).ziehungen;
    const auto reihen = vollsystem({3, 7, 12, 19, 24, 28, 33, 38, 41, 47});
    for (auto _ : state)
        benchmark::DoNotOptimize(pruefen(reihen, 7, *Benchdaten::historie(), quoten).summe());
    state.counters["reihen"] = double(reihen.size());
    state.counters["ziehungen"] = double(Benchdaten::historie()->size());
}
BENCHMARK(PruefungVollsystem010)->Unit(benchmark::kMillisecond);

} // namespace
