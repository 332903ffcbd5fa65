#pragma once
// The value of a system: the expected payout of all its rows and the chance of each prize
// class at least once in one drawing.
#include "core/quoten/Erwartungswert.h"
#include "core/systeme/Vollsystem.h"

#include <optional>

namespace Systeme {

struct Systemwert {
    double euro = 0;                 // expected payout of all rows in one drawing
    double einsatz = 0;              // what the rows cost
    double prozent = 0;              // of the stake
    std::array<double, 9> klassen{}; // euros from each class
};

// The rows valued one by one by the Bewerter and summed. The Bewerter says which drawing the
// rows are played for: the long-run value of Erwartungswert::Schaetzung, or any other round
// a caller builds.
Systemwert wert(const std::vector<Reihe>& reihen, const Erwartungswert::Bewerter& bewerter,
                std::optional<int> superzahl);

// The chance that at least one row falls into each prize class (index 1..9, rules from
// 04.05.2013) in one drawing, exactly: every way the drawing can meet the numbers of the
// rows, weighted by how many drawings meet them so. The Superzahl is drawn with 1/10.
std::array<double, 10> chanceMindestensEinmal(const std::vector<Reihe>& reihen);

} // namespace Systeme
