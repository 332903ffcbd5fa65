#include "core/stats/Diagramm.h"

#include <algorithm>

void Diagramm::achseAusBalken() {
    if (balken.empty()) {
        minimum = maximum = 0;
        return;
    }
    const auto [lo, hi] = std::minmax_element(
        balken.begin(), balken.end(), [](const Balken& a, const Balken& b) { return a.y < b.y; });
    minimum = lo->y;
    maximum = hi->y;
}
