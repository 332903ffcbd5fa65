#pragma once
// Small pieces the statistics share.
#include "core/stats/Diagramm.h"

#include <cstdint>

namespace Zaehlhilfen {

// The fifteen primes up to 49 as a bit mask over 0..63.
inline constexpr std::uint64_t Primzahlen =
    (1ull << 2) | (1ull << 3) | (1ull << 5) | (1ull << 7) | (1ull << 11) | (1ull << 13) |
    (1ull << 17) | (1ull << 19) | (1ull << 23) | (1ull << 29) | (1ull << 31) | (1ull << 37) |
    (1ull << 41) | (1ull << 43) | (1ull << 47);

constexpr bool istPrimzahl(int n) {
    return n >= 0 && n < 64 && ((Primzahlen >> n) & 1u);
}

// The number charts show primes red and every other number green.
constexpr Balkenfarbe zahlenfarbe(int n) {
    return istPrimzahl(n) ? Balkenfarbe::Rot : Balkenfarbe::Gruen;
}

// zaehler / nenner rounded to the nearest integer, halves to the even neighbour, as
// every average of the program is rounded. nenner must be positive.
constexpr long long gerundet(long long zaehler, long long nenner) {
    long long q = zaehler / nenner;
    long long r = zaehler % nenner;
    if (r < 0) { // floor division
        --q;
        r += nenner;
    }
    const long long doppelt = 2 * r;
    if (doppelt > nenner || (doppelt == nenner && (q & 1))) ++q;
    return q;
}

} // namespace Zaehlhilfen
