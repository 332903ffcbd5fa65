// The expected payout of a whole sheet (14 rows) under the model fitted on the delivered
// quota data: what the window recomputes whenever a row changes, the long-run value alone
// and with the coming drawing's beside it, both also against a quick-pick row. And what "Seltene
// Kombinationen bevorzugen" gains over the generator's own rows in 100 runs.
#include "bench/Historie.h"
#include "core/generator/Generator.h"
#include "core/quoten/Erwartungswert.h"

#include <benchmark/benchmark.h>

namespace {

std::vector<Quotenziehung> lieferquoten() {
    QFile f(QStringLiteral(KUGELWERK_DATA "/") + QLatin1String(Gewinnquoten::Lieferexport));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return Gewinnquoten::ausErgebnisexport(Dateien::textDekodieren(f.readAll())).ziehungen;
}

std::array<std::array<int, 6>, 14> schein() {
    std::array<std::array<int, 6>, 14> s{};
    for (int r = 0; r < 14; ++r)
        for (int k = 0; k < 6; ++k)
            s[std::size_t(r)][std::size_t(k)] = 1 + (r * 3 + k * 7) % 49;
    for (auto& r : s)
        std::sort(r.begin(), r.end());
    return s;
}

void ErwartungswertVierzehnReihenBeideWerte(benchmark::State& state) {
    const auto quoten = lieferquoten();
    if (!Benchdaten::historie() || quoten.empty()) {
        state.SkipWithError("no delivered history or quota data");
        return;
    }
    const auto& alle = *Benchdaten::historie();
    const auto modell = Beliebtheit::Modell::anpassen(Beliebtheit::faelle(alle, quoten));
    const auto lang = Erwartungswert::naechsteRunde(alle, quoten);
    const auto kommend = Erwartungswert::kommendeRunde(alle, quoten, 3e7);
    const auto s = schein();
    for (auto _ : state) {
        const Erwartungswert::Bewerter a(modell, lang), b(modell, kommend);
        // Each as a multiple of a quick-pick row too.
        double summe = a.quicktipp(7).euro + b.quicktipp(7).euro;
        for (const auto& r : s)
            summe += a.wert(r, 7).euro + b.wert(r, 7).euro;
        benchmark::DoNotOptimize(summe);
    }
}
BENCHMARK(ErwartungswertVierzehnReihenBeideWerte)->Unit(benchmark::kMillisecond);

void ErwartungswertQuicktipp(benchmark::State& state) {
    const auto quoten = lieferquoten();
    if (!Benchdaten::historie() || quoten.empty()) {
        state.SkipWithError("no delivered history or quota data");
        return;
    }
    const auto& alle = *Benchdaten::historie();
    const auto modell = Beliebtheit::Modell::anpassen(Beliebtheit::faelle(alle, quoten));
    const Erwartungswert::Bewerter b(modell, Erwartungswert::naechsteRunde(alle, quoten));
    for (auto _ : state)
        benchmark::DoNotOptimize(b.quicktipp(7).euro);
}
BENCHMARK(ErwartungswertQuicktipp)->Unit(benchmark::kMillisecond);

// 100 seeds, 14 rows each, with and without the switch: the mean value of the rows in
// points of the stake, how many are patterns, and how many numbers of the grid's top and
// bottom lines and neighbours among 40..49 they carry.
void SelteneKombinationenHundertLaeufe(benchmark::State& state) {
    const auto quoten = lieferquoten();
    if (!Benchdaten::historie() || quoten.empty()) {
        state.SkipWithError("no delivered history or quota data");
        return;
    }
    const auto& alle = Benchdaten::historie();
    const Erwartungswert::Schaetzung schaetzung(*alle, quoten);
    const auto& b = schaetzung.bewerter();
    const auto index = Trefferindex::fuer(alle);
    for (auto _ : state) {
        std::array<double, 2> wert{}, rand{}, nachbarn{}, muster{};
        int reihen = 0;
        for (std::uint32_t seed = 1; seed <= 100; ++seed)
            for (const int selten : {0, 1}) {
                Generatoreingabe e;
                e.ziehungen = alle;
                e.index = index.get();
                e.fenster = {Datum::ErsteZiehung, alle->back().Datum, true, true};
                e.optionen.setzen(QStringLiteral("UpDown8"), 14);
                e.optionen.setzen(QLatin1String(OptionSchalter::SelteneKombinationen), selten);
                e.reihenwert = [&b](const Kandidat& c) { return b.seltenwert(c, 7); };
                Zufall z(seed);
                Generatorbegleiter still;
                const auto r = Generator::Lauf(e, z, still);
                for (int k = 1; k <= 14; ++k) {
                    const auto zahlen = r.schein.zahlen(k);
                    if (!zahlen) continue;
                    reihen += selten;
                    wert[std::size_t(selten)] += b.wert(*zahlen, 7).prozent;
                    muster[std::size_t(selten)] += b.muster(*zahlen) >= 0;
                    for (const int n : *zahlen) {
                        rand[std::size_t(selten)] += n <= 7 || n >= 43;
                        nachbarn[std::size_t(selten)] +=
                            n >= 40 && std::count(zahlen->begin(), zahlen->end(), n + 1);
                    }
                }
            }
        const double n = std::max(1, reihen);
        state.counters["wert_ohne"] = wert[0] / n;
        state.counters["wert_mit"] = wert[1] / n;
        state.counters["rand_ohne"] = rand[0] / n;
        state.counters["rand_mit"] = rand[1] / n;
        state.counters["nachbarn40_ohne"] = nachbarn[0] / n;
        state.counters["nachbarn40_mit"] = nachbarn[1] / n;
        state.counters["muster_mit"] = muster[1];
    }
}
BENCHMARK(SelteneKombinationenHundertLaeufe)->Unit(benchmark::kSecond)->Iterations(1);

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
