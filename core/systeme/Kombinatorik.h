#pragma once
// Counting and enumerating the subsets the systems are made of. A set of numbers or of
// positions is a bit mask: bit i stands for position i (a wheel) or number i (a row).
#include <array>
#include <cstdint>
#include <span>

namespace Kombinatorik {

inline constexpr int Hoechstens = 64;

// n choose k for 0 <= k, n < 64; 0 when k > n or k < 0.
std::uint64_t binom(int n, int k);

// The rank of a k-subset among all k-subsets in colexicographic order (the subset's
// elements ascending e_0 < e_1 < ...: sum of binom(e_i, i + 1)), and its inverse.
std::uint64_t rang(std::uint64_t maske);
std::uint64_t menge(std::uint64_t rang, int k);

// The next k-subset of the same size in colexicographic order (Gosper's hack).
inline std::uint64_t naechste(std::uint64_t m) {
    const std::uint64_t c = m & (~m + 1);
    const std::uint64_t r = m + c;
    return (((r ^ m) >> 2) / c) | r;
}

} // namespace Kombinatorik
