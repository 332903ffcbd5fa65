#pragma once
// What a set of rows would have won: checked against drawings of the history, the wins per
// prize class and what they paid in euros. Where Gewinnquoten.csv holds a drawing's quotas
// they are what a winner got; elsewhere the amount is estimated from the rules of the period
// (the fixed amount of class 9, the other classes' shares of half the stakes, divided among
// as many winners as chance gives them) and counted apart as estimated.
#include "core/draws/TZiehung.h"
#include "core/quoten/Gewinnquoten.h"
#include "core/systeme/Vollsystem.h"

#include <optional>

namespace Systeme {

struct Pruefergebnis {
    int ziehungen = 0;                      // drawings checked
    int ohneQuoten = 0;                     // of them, without quota data (amounts estimated)
    std::array<std::int64_t, 10> gewinne{}; // wins per class 1..9
    std::array<double, 10> euro{};          // euros per class 1..9
    double geschaetzt = 0;                  // the part of the euros that is estimated
    double einsatz = 0;                     // rows times the row price of each drawing
    double summe() const;
};

// Checks every row against every drawing given (the caller chooses the window). superzahl:
// the last digit of the ticket number; without one, no class that asks for it is won.
Pruefergebnis pruefen(const std::vector<Reihe>& reihen, std::optional<int> superzahl,
                      const std::vector<TZiehung>& ziehungen,
                      const std::vector<Quotenziehung>& quoten);

// The quota a winner of the class got in the drawing, or the estimate of its period; the
// flag says which. Nothing when neither is known (no quota data at all).
struct Betrag {
    double euro = 0;
    bool geschaetzt = false;
};
std::optional<Betrag> quote(int klasse, double datum, const std::vector<Quotenziehung>& quoten);

} // namespace Systeme
