#pragma once
// A wheel: rows over n chosen numbers that keep a promise "t if p": whenever p of the drawn
// numbers are among the n, some row has at least t of them right. When t = p it is a
// covering design, otherwise a lotto design. The rows are masks over the positions 0..n-1 of
// the chosen numbers (ascending), so one wheel serves every choice of n numbers.
#include "core/systeme/Vollsystem.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace Systeme {

struct Garantie {
    int t = 3;
    int p = 3;
    bool operator==(const Garantie&) const = default;
};

struct Rad {
    int n = 0;
    Garantie garantie;
    std::vector<std::uint64_t> reihen; // six bits each, below bit n
};

// Whether n, t and p make a wheel the program searches: 7 <= n <= 49, 2 <= t <= p <= 6.
bool zulaessig(int n, Garantie g);
// "3 if 4" as the command line takes it ("3if4", "3 wenn 4"); nothing when unreadable.
bool garantieLesen(const QString& text, Garantie& g);

struct Beweis {
    std::uint64_t geprueft = 0;  // p-subsets of the n positions
    std::uint64_t unbedeckt = 0; // of them, the ones no row meets in t positions
    std::uint64_t beispiel = 0;  // the first uncovered p-subset found (a mask), 0 when none
    bool gilt() const { return geprueft > 0 && unbedeckt == 0; }
};

// Checks the promise for every p-subset of the n positions. A p-subset P is kept by a row B
// exactly when some t-subset of P lies in B, so the check walks the p-subsets in ascending
// order and leaves out, at each step, every position that would complete such a t-subset:
// what is left out is counted as kept, what reaches p positions is not.
// A row that is no six positions below n is an error of the wheel: nothing is kept then.
Beweis beweisen(const Rad& rad);

// The rows of the wheel on the chosen numbers (ascending).
std::vector<Reihe> reihenAuf(const Rad& rad, const std::vector<int>& zahlen);

} // namespace Systeme
