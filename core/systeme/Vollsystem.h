#pragma once
// Full systems 007..016: every six of seven to sixteen chosen numbers, played as single rows
// on as many tickets as they need.
#include <array>
#include <cstdint>
#include <vector>

namespace Systeme {

using Reihe = std::array<int, 6>; // ascending

inline constexpr int KleinstesVollsystem = 7;
inline constexpr int GroesstesVollsystem = 16;

// Every six of the numbers (ascending, distinct, 1..49), in lexicographic order.
std::vector<Reihe> vollsystem(const std::vector<int>& zahlen);

// Rows of a full system of n numbers with j right, for h of the drawn numbers among the n:
// binom(h, j) * binom(n - h, 6 - j), j = 0..6.
std::array<std::int64_t, 7> richtigeImVollsystem(int n, int h);

// The prize class (1..9, rules from 04.05.2013) of a row with `richtige` right and the ticket's
// Superzahl drawn or not; 0 for no win.
int gewinnklasse(int richtige, bool superzahl);
// The prize class under the rules of the date: before 04.05.2013 eight classes, the Zusatzzahl
// counting for three to five right (3: 5 + Z, 5: 4 + Z, 7: 3 + Z), no prize for two right.
int gewinnklasse(int richtige, bool superzahl, bool zusatzzahl, double datum);

// Rows of a full system of n numbers per prize class (index 1..9, 0: no win) for h drawn
// numbers among the n and the Superzahl drawn or not.
std::array<std::int64_t, 10> gewinntabelle(int n, int h, bool superzahl);

} // namespace Systeme
