#pragma once
// The real history the benchmarks run on, read once; empty (or null) when the shared
// data is not there, so each benchmark can skip.
#include "core/basis/Dateien.h"
#include "core/draws/Csv.h"
#include "core/draws/Ziehungsdatei.h"

#include "core/generator/Trefferindex.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace Benchdaten {

inline const Ziehungsliste& historie() {
    static const Ziehungsliste alle = []() -> Ziehungsliste {
        QFile f(QStringLiteral(KUGELWERK_DATA "/lotto-6aus49-history.csv"));
        if (!f.open(QIODevice::ReadOnly)) return nullptr;
        return std::make_shared<const std::vector<TZiehung>>(
            Csv::lesen(Dateien::textDekodieren(f.readAll())));
    }();
    return alle;
}

// The history twice: the real one, then the same drawings again on the same weekdays
// after its end (for how the replay grows with the history).
inline const Ziehungsliste& doppelteHistorie() {
    static const Ziehungsliste doppelt = []() -> Ziehungsliste {
        if (!historie()) return nullptr;
        auto alle = *historie();
        const double versatz = std::ceil((alle.back().Datum - alle.front().Datum + 7) / 7) * 7;
        const std::size_t n = alle.size();
        for (std::size_t i = 0; i < n; ++i) {
            TZiehung z = alle[i];
            z.Datum += versatz;
            alle.push_back(z);
        }
        return std::make_shared<const std::vector<TZiehung>>(std::move(alle));
    }();
    return doppelt;
}

// One scan of the whole window of the real history (no hit), in nanoseconds: the unit
// the benchmarks also give their times in, so that figures of different machines and
// loads compare.
inline double fensterscanNs() {
    static const double ns = [] {
        if (!historie()) return 0.0;
        const auto index = Trefferindex::fuer(historie());
        const Ziehungsfenster f{historie()->front().Datum, historie()->back().Datum, true, true};
        const Kandidat c = {3, 11, 19, 27, 35, 43};
        // The quickest of a few rounds: a round that another process interrupted says
        // nothing about the scan.
        const int n = 20000;
        double bestes = 0;
        for (int runde = 0; runde < 20; ++runde) {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < n; ++i)
                benchmark::DoNotOptimize(
                    index->erreichtImScan(c, f.Startdatum, f.Enddatum, f, 5, false));
            const std::chrono::duration<double, std::nano> d =
                std::chrono::steady_clock::now() - start;
            if (runde == 0 || d.count() / n < bestes) bestes = d.count() / n;
        }
        return bestes;
    }();
    return ns;
}

// Measures the loop body's wall time per iteration as a multiple of one window scan
// (counter "Fensterscans").
class InFensterscans {
public:
    explicit InFensterscans(benchmark::State& state)
        : m_state(state), m_start(std::chrono::steady_clock::now()) {}
    ~InFensterscans() {
        const std::chrono::duration<double, std::nano> d =
            std::chrono::steady_clock::now() - m_start;
        if (m_state.iterations() > 0 && fensterscanNs() > 0)
            m_state.counters["Fensterscans"] =
                d.count() / static_cast<double>(m_state.iterations()) / fensterscanNs();
    }

private:
    benchmark::State& m_state;
    std::chrono::steady_clock::time_point m_start;
};

} // namespace Benchdaten
