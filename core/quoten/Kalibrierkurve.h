#pragma once
// How well the popularity model's predictions hold on drawings it was not fitted on: the
// drawings sorted by the winners predicted for a class, in five groups of equal size, the
// mean predicted and the mean actual winners of each group, and the slope of actual on
// predicted across the groups (1: the model spreads its predictions as far as the winners
// spread; below 1 it promises more differences than there are).
#include "core/quoten/Beliebtheit.h"

#include <array>
#include <vector>

namespace Kalibrierkurve {

struct Fuenftel {
    double erwartet = 0; // mean predicted winners
    double ist = 0;      // mean actual winners
    int ziehungen = 0;
};

struct Kurve {
    int klasse = 0;
    std::array<Fuenftel, 5> fuenftel{};
    double steigung = 0;
};

// Classes 2..9 over the drawings given (at least five).
std::vector<Kurve> berechnen(const Beliebtheit::Modell& modell,
                             const std::vector<Beliebtheit::Fall>& pruefung);

// The drawings of the last two calendar years held out: the model fitted on those before
// and checked on them. Raises Fehler when too few drawings remain on either side.
std::vector<Kurve> zurueckgehalten(const std::vector<Beliebtheit::Fall>& faelle);

} // namespace Kalibrierkurve
