#pragma once
// The search for a wheel with few rows, in the manner of the covering-design literature: a
// greedy start, then simulated annealing over the rows as bit masks, one row shorter each
// time the promise holds again. Several runs with their own seeds go on the given number
// of threads; the smallest wheel any of them proved is the result.
#include "core/systeme/Rad.h"

#include <atomic>
#include <functional>
#include <optional>

namespace Systeme {

struct Suchauftrag {
    int n = 0;
    Garantie garantie;
    double sekunden = 10;     // the time the search may take at most
    int threads = 1;          // runs side by side
    std::uint32_t saat = 1;   // the first run's seed: the same seed, the same wheel
    int ziel = 0;             // stop once a proved wheel has at most this many rows (0: none)
    std::optional<Rad> start; // a wheel to start from (the cached one)
};

struct Suchstand {
    int reihen = 0;    // rows of the best proved wheel so far
    double anteil = 0; // of the time spent
};

// Returns the smallest wheel found, proved by beweisen(); a stop (abbrechen true) or the
// time ends the search with the best wheel until then. Never an unproved wheel: without one
// (stopped before the greedy start was done) the result has no rows.
Rad suchen(const Suchauftrag& auftrag, const std::atomic_bool* abbrechen = nullptr,
           const std::function<void(const Suchstand&)>& fortschritt = {});

} // namespace Systeme
