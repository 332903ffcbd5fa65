// Every statistic over the whole real history, and the file read an animation tick
// adds to it.
#include "bench/Historie.h"
#include "core/draws/Ziehungsdatei.h"
#include "core/draws/Ziehungshistorie.h"
#include "core/stats/Statistik.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const std::vector<TZiehung>& historie() {
    static const std::vector<TZiehung> leer;
    return Benchdaten::historie() ? *Benchdaten::historie() : leer;
}

Ziehungsfenster ganzeHistorie() {
    const auto& alle = historie();
    return {alle.front().Datum, alle.back().Datum, true, true};
}

template <class F> void messen(benchmark::State& state, F statistik) {
    if (historie().empty()) {
        state.SkipWithError("no shared history");
        return;
    }
    const Meldungen m;
    const auto f = ganzeHistorie();
    // The history decoded once, as the program holds it after reading the file.
    const auto decodiert = Ziehungshistorie::fuer(Benchdaten::historie());
    const Benchdaten::InFensterscans einheit(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(statistik(*decodiert, f, m));
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(historie().size()));
}

using Z = Statistik::Ziehungen;
using W = const Ziehungsfenster&;
using M = const Meldungen&;

void BM_Zahlenhaeufigkeit(benchmark::State& s) {
    messen(s, Statistik::zahlenhaeufigkeit);
}
void BM_Superzahlhaeufigkeit(benchmark::State& s) {
    messen(s, Statistik::superzahlhaeufigkeit);
}
void BM_UeberfaelligeZahlen(benchmark::State& s) {
    messen(s, Statistik::ueberfaelligeZahlen);
}
void BM_UeberfaelligeSuperzahl(benchmark::State& s) {
    messen(s, Statistik::ueberfaelligeSuperzahl);
}
void BM_Paare(benchmark::State& s) {
    messen(s, [](Z z, W f, M m) { return Statistik::folgen(z, f, Statistik::Folge::Paare, m); });
}
void BM_Dreier(benchmark::State& s) {
    messen(s, [](Z z, W f, M m) { return Statistik::folgen(z, f, Statistik::Folge::Dreier, m); });
}
void BM_Vierer(benchmark::State& s) {
    messen(s, [](Z z, W f, M m) { return Statistik::folgen(z, f, Statistik::Folge::Vierer, m); });
}
void BM_Quersummen(benchmark::State& s) {
    messen(s, Statistik::quersummen);
}
void BM_Primzahlen(benchmark::State& s) {
    messen(s, [](Z z, W f, M m) {
        return Statistik::proZiehung(z, f, Statistik::Merkmal::Primzahlen, m);
    });
}
void BM_Ungerade(benchmark::State& s) {
    messen(s, [](Z z, W f, M m) {
        return Statistik::proZiehung(z, f, Statistik::Merkmal::Ungerade, m);
    });
}
void BM_Gerade(benchmark::State& s) {
    messen(s, [](Z z, W f, M m) {
        return Statistik::proZiehung(z, f, Statistik::Merkmal::Gerade, m);
    });
}
void BM_Super6AlleAusstehend(benchmark::State& s) {
    messen(s, [](Z z, W f, M m) {
        return Statistik::ziffernverteilung(z, f, Statistik::Zusatzspiel::Super6, 7,
                                            Statistik::Ziffernmodus::Ausstehend, m);
    });
}
void BM_Spiel77AlleWieOft(benchmark::State& s) {
    messen(s, [](Z z, W f, M m) {
        return Statistik::ziffernverteilung(z, f, Statistik::Zusatzspiel::Spiel77, 8,
                                            Statistik::Ziffernmodus::WieOft, m);
    });
}

// A tick of the animation: the database as it is now, then the statistic. The file
// object keeps the records while the file is unchanged, which is the steady state of
// a running animation; BM_DateiNeuLesen is the full read after a change.
void BM_TickMitDatei(benchmark::State& state) {
    if (historie().empty()) {
        state.SkipWithError("no shared history");
        return;
    }
    QTemporaryDir dir;
    const Ziehungsdatei datei(dir.filePath(QStringLiteral("Zahlen08.dat")));
    datei.neuSchreiben(historie());
    const Meldungen m;
    const auto f = ganzeHistorie();
    const Benchdaten::InFensterscans einheit(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(Statistik::zahlenhaeufigkeit(*datei.lesen(), f, m));
}

void BM_DateiNeuLesen(benchmark::State& state) {
    if (historie().empty()) {
        state.SkipWithError("no shared history");
        return;
    }
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Zahlen08.dat"));
    Ziehungsdatei(pfad).neuSchreiben(historie());
    for (auto _ : state) {
        auto leser = Ziehungsdatei(pfad).oeffnen();
        std::vector<TZiehung> alle;
        while (!leser.ende())
            alle.push_back(leser.naechste());
        benchmark::DoNotOptimize(alle.data());
    }
}

} // namespace

BENCHMARK(BM_Zahlenhaeufigkeit);
BENCHMARK(BM_Superzahlhaeufigkeit);
BENCHMARK(BM_UeberfaelligeZahlen);
BENCHMARK(BM_UeberfaelligeSuperzahl);
BENCHMARK(BM_Paare);
BENCHMARK(BM_Dreier);
BENCHMARK(BM_Vierer);
BENCHMARK(BM_Quersummen);
BENCHMARK(BM_Primzahlen);
BENCHMARK(BM_Ungerade);
BENCHMARK(BM_Gerade);
BENCHMARK(BM_Super6AlleAusstehend);
BENCHMARK(BM_Spiel77AlleWieOft);
BENCHMARK(BM_TickMitDatei);
BENCHMARK(BM_DateiNeuLesen);
