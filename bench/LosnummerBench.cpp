// New ticket numbers over the real history: building the index of drawn endings,
// one new number at each strictness through the index, and the same number by
// rescanning the history record by record after every hit.
#include "bench/Historie.h"
#include "core/printing/Losnummer.h"

#include <benchmark/benchmark.h>

namespace {

const std::vector<TZiehung>& historie() {
    static const std::vector<TZiehung> leer;
    return Benchdaten::historie() ? *Benchdaten::historie() : leer;
}

void BM_EndungsindexBauen(benchmark::State& state) {
    if (historie().empty()) return state.SkipWithError("no shared history");
    for (auto _ : state)
        benchmark::DoNotOptimize(Endungsindex(historie()));
}
BENCHMARK(BM_EndungsindexBauen)->Unit(benchmark::kMillisecond);

void BM_NeueLosnummerIndex(benchmark::State& state) {
    if (historie().empty()) return state.SkipWithError("no shared history");
    const Endungsindex index(historie());
    Zufall z(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(neueLosnummer(z, int(state.range(0)), 7, &index));
}
BENCHMARK(BM_NeueLosnummerIndex)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

// The scan as the dialog first did it: back to the first record after every hit.
void BM_NeueLosnummerScan(benchmark::State& state) {
    if (historie().empty()) return state.SkipWithError("no shared history");
    const auto& alle = historie();
    Zufall z(1);
    for (auto _ : state) {
        int stufe = int(state.range(0));
        Losziffern d{};
        auto ziehen = [&] {
            for (int i = 0; i < 6; ++i)
                d[i] = int(z.zahl(10));
            d[6] = 7;
        };
        ziehen();
        int versuche = 1;
        for (std::size_t i = 0; i < alle.size() && stufe > 0; ++i) {
            if (!Losnummer::treffer(d, alle[i], stufe)) continue;
            i = std::size_t(-1);
            ziehen();
            if (++versuche > 1000) {
                --stufe;
                versuche = 1;
            }
        }
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_NeueLosnummerScan)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

} // namespace
