// The generator and the replay on the real history, window from 09.10.1955.
#include "bench/Historie.h"
#include "core/basis/Datum.h"
#include "core/evaluation/Analyse.h"
#include "core/generator/Generator.h"
#include "core/generator/Ziehungsstrom.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

const Ziehungsliste& historie() {
    return Benchdaten::historie();
}

Generatoreingabe eingabe() {
    Generatoreingabe e;
    e.ziehungen = historie();
    e.fenster = {Datum::ErsteZiehung, e.ziehungen->back().Datum, true, true};
    return e;
}

// The default run of 12 rows, pool included.
void BM_Standardlauf(benchmark::State& state) {
    if (!historie()) return state.SkipWithError("no shared history");
    const auto e = eingabe();
    Generatorbegleiter still;
    std::uint32_t seed = 0;
    int versuche = 0;
    const Benchdaten::InFensterscans einheit(state);
    for (auto _ : state) {
        Zufall z(seed++);
        const auto r = Generator::Lauf(e, z, still);
        versuche += r.versuche;
        benchmark::DoNotOptimize(r.schein);
    }
    state.counters["Versuche"] = benchmark::Counter(versuche, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Standardlauf)->Unit(benchmark::kMillisecond);

// The whole budget of 50,000 attempts: six primes are wanted, so nearly every
// candidate fails only after the three history scans.
void BM_VollesBudget(benchmark::State& state) {
    if (!historie()) return state.SkipWithError("no shared history");
    auto e = eingabe();
    e.optionen.setzen(QStringLiteral("CheckBox22"), 1);
    e.optionen.setzen(QStringLiteral("UpDown10"), 6);
    Generatorbegleiter still;
    const Benchdaten::InFensterscans einheit(state);
    for (auto _ : state) {
        Zufall z(4711);
        const auto r = Generator::Lauf(e, z, still);
        if (r.versuche != 50000) state.SkipWithError("budget not spent");
        benchmark::DoNotOptimize(r.schein);
    }
}
BENCHMARK(BM_VollesBudget)->Unit(benchmark::kMillisecond);

// One candidate drawn from the pool of the budget run (64 entries, 43 numbers).
void BM_Ziehen(benchmark::State& state) {
    if (!historie()) return state.SkipWithError("no shared history");
    auto e = eingabe();
    e.optionen.setzen(QStringLiteral("CheckBox22"), 1);
    e.optionen.setzen(QStringLiteral("UpDown10"), 6);
    const auto pool = Generator::nurPool(e);
    Zufall z(4711);
    Ziehungsstrom strom(z, pool.eintraege());
    Kandidat c{};
    const Benchdaten::InFensterscans einheit(state);
    for (auto _ : state) {
        strom.ziehen(c);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_Ziehen)->Unit(benchmark::kNanosecond);

void BM_Pool(benchmark::State& state) {
    if (!historie()) return state.SkipWithError("no shared history");
    const auto e = eingabe();
    const Benchdaten::InFensterscans einheit(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(Generator::nurPool(e));
}
BENCHMARK(BM_Pool)->Unit(benchmark::kMicrosecond);

// One history scan over the whole window (rule 12), the common case of no hit: the
// scan itself, which the unit of the other figures is.
void BM_Fensterscan(benchmark::State& state) {
    if (!historie()) return state.SkipWithError("no shared history");
    const auto index = Trefferindex::fuer(historie());
    const Ziehungsfenster f{Datum::ErsteZiehung, historie()->back().Datum, true, true};
    const Kandidat c = {3, 11, 19, 27, 35, 43};
    const Benchdaten::InFensterscans einheit(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(index->erreichtImScan(c, f.Startdatum, f.Enddatum, f, 5, false));
}
BENCHMARK(BM_Fensterscan)->Unit(benchmark::kNanosecond);

// The same question answered from the table of the candidate's subsets, for 5 and
// for 3 hits (the six and the twenty subsets of a candidate).
void BM_Nachschlagen(benchmark::State& state) {
    if (!historie()) return state.SkipWithError("no shared history");
    const auto index = Trefferindex::fuer(historie());
    const Ziehungsfenster f{Datum::ErsteZiehung, historie()->back().Datum, true, true};
    const Kandidat c = {3, 11, 19, 27, 35, 43};
    const int h = static_cast<int>(state.range(0));
    index->erreichtNachgeschlagen(c, f.Startdatum, f.Enddatum, f, h, false);
    const Benchdaten::InFensterscans einheit(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            index->erreichtNachgeschlagen(c, f.Startdatum, f.Enddatum, f, h, false));
}
BENCHMARK(BM_Nachschlagen)->Arg(5)->Arg(3)->Unit(benchmark::kNanosecond);

// Building the index and the table of 5-number subsets, as a run on a new list does
// once it has asked often enough.
void BM_Tabellenbau(benchmark::State& state) {
    if (!historie()) return state.SkipWithError("no shared history");
    const Ziehungsfenster f{Datum::ErsteZiehung, historie()->back().Datum, true, true};
    const Kandidat c = {3, 11, 19, 27, 35, 43};
    const bool zz = state.range(0) != 0;
    const Benchdaten::InFensterscans einheit(state);
    for (auto _ : state) {
        const Trefferindex index(historie());
        benchmark::DoNotOptimize(
            index.erreichtNachgeschlagen(c, f.Startdatum, f.Enddatum, f, 5, zz));
    }
}
BENCHMARK(BM_Tabellenbau)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The replay from 09.10.1955 to the newest drawing of the list with the defaults.
Wiederholungseingabe wiederholung(const Ziehungsliste& liste, int threads) {
    Wiederholungseingabe e;
    e.ziehungen = liste;
    e.fenster = {Datum::ErsteZiehung, Datum::ErsteZiehung, true, true};
    e.heute = e.ziehungen->back().Datum + 30;
    e.glueckszahl = 4711;
    e.threads = threads;
    return e;
}

void wiederholungMessen(benchmark::State& state, const Ziehungsliste& liste) {
    if (!liste) return state.SkipWithError("no shared history");
    const auto e = wiederholung(liste, static_cast<int>(state.range(0)));
    Analysebegleiter still;
    const Benchdaten::InFensterscans einheit(state);
    for (auto _ : state) {
        const auto r = Analyse::generatorWiederholung(e, still);
        benchmark::DoNotOptimize(r.zaehler);
    }
}

// The replay on the real history; the argument is the number of worker threads.
void BM_Wiederholung(benchmark::State& state) {
    wiederholungMessen(state, historie());
}
BENCHMARK(BM_Wiederholung)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same on the history twice as long (the real one, then again after its end):
// linear work takes twice the time of BM_Wiederholung/1.
void BM_WiederholungDoppelt(benchmark::State& state) {
    wiederholungMessen(state, Benchdaten::doppelteHistorie());
}
BENCHMARK(BM_WiederholungDoppelt)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The replay's two ratios from one interleaved walk, so that a slower or quicker
// stretch of the machine falls on all three runs alike: one thread, two threads, and
// one thread on the doubled history, each on a fresh copy of its list, so each run
// builds its index and tables as a player's first replay does.
// ZweiKerne = one thread / two threads (target at least 1.8);
// Verdopplung = doubled history / real history (target at most 2);
// Decke = what two cores give this machine at all: two replays of one thread each,
// sharing nothing, run side by side, as their summed speed against one replay alone.
// Where two cores slow each other down, ZweiKerne cannot pass Decke.
void BM_WiederholungVerhaeltnis(benchmark::State& state) {
    if (!historie() || !Benchdaten::doppelteHistorie())
        return state.SkipWithError("no shared history");
    auto lauf = [](const Ziehungsliste& liste, int threads) {
        const auto e = wiederholung(std::make_shared<const std::vector<TZiehung>>(*liste), threads);
        Analysebegleiter still;
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Analyse::generatorWiederholung(e, still).zaehler);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };
    double eins = 0, zwei = 0, doppelt = 0, decke = 0;
    for (auto _ : state) {
        const double allein = lauf(historie(), 1);
        eins += allein;
        zwei += lauf(historie(), 2);
        doppelt += lauf(Benchdaten::doppelteHistorie(), 1);
        double links = 0, rechts = 0;
        std::thread nebenan([&] { rechts = lauf(historie(), 1); });
        links = lauf(historie(), 1);
        nebenan.join();
        decke += allein / links + allein / rechts;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["ms1"] = eins / n;
    state.counters["ms2"] = zwei / n;
    state.counters["msDoppelt"] = doppelt / n;
    state.counters["ZweiKerne"] = eins / zwei;
    state.counters["Verdopplung"] = doppelt / eins;
    state.counters["Decke"] = decke / n;
}
BENCHMARK(BM_WiederholungVerhaeltnis)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
