#pragma once
// Rows that many players fill in alike: the straight lines of the ticket grid, runs,
// arithmetic progressions, shapes, the previous drawing and rows the press made famous.
// No drawing of the quota data ever was such a row, so the fitted popularity model cannot
// see them; what they add comes from published ticket counts instead (see Muster.cpp).
// Each copy of a pattern is one more winner in every drawing that puts the pattern into
// a class, so the classes 1..4 (five and six right) are shared far wider for such a row.
#include <array>
#include <cstdint>
#include <vector>

namespace Muster {

struct Familie {
    const char* name;
    // Copies of each row of the family per million rows played.
    double jeMillion;
};

// The families of the table, in its order.
const std::vector<Familie>& familien();

struct Musterreihe {
    std::uint64_t bits = 0; // bit n for the number n
    int familie = 0;        // index into familien()
};

std::uint64_t bits(const std::array<int, 6>& zahlen);

// Every row of the table; vorige the numbers of the drawing before the one played for
// (empty when none is known).
std::vector<Musterreihe> reihen(const std::vector<int>& vorige);

// The family of the row, -1 when it is none of the table.
int familieDer(const std::array<int, 6>& zahlen, const std::vector<Musterreihe>& tabelle);

} // namespace Muster
