// The expected payout of a whole sheet (14 rows) under the model fitted on the delivered
// quota data: what the window recomputes whenever a row changes.
#include "bench/Historie.h"
#include "core/quoten/Erwartungswert.h"

#include <benchmark/benchmark.h>

namespace {

void ErwartungswertVierzehnReihen(benchmark::State& state) {
    QFile f(QStringLiteral(KUGELWERK_DATA "/") + QLatin1String(Gewinnquoten::Lieferexport));
    if (!Benchdaten::historie() || !f.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no delivered history or quota data");
        return;
    }
    const auto quoten =
        Gewinnquoten::ausErgebnisexport(Dateien::textDekodieren(f.readAll())).ziehungen;
    const auto& alle = *Benchdaten::historie();
    const auto modell = Beliebtheit::Modell::anpassen(Beliebtheit::faelle(alle, quoten));
    const auto runde = Erwartungswert::naechsteRunde(alle, quoten);
    std::array<std::array<int, 6>, 14> schein{};
    for (int r = 0; r < 14; ++r)
        for (int s = 0; s < 6; ++s)
            schein[std::size_t(r)][std::size_t(s)] = 1 + (r * 3 + s * 7) % 49;
    for (auto& r : schein)
        std::sort(r.begin(), r.end());
    for (auto _ : state) {
        const Erwartungswert::Bewerter b(modell, runde);
        double summe = 0;
        for (const auto& r : schein)
            summe += b.wert(r, 7).euro;
        benchmark::DoNotOptimize(summe);
    }
}
BENCHMARK(ErwartungswertVierzehnReihen)->Unit(benchmark::kMillisecond);

} // namespace
