// How often each number stands on the tip sheet.
#include "core/stats/Statistik.h"

#include "core/stats/Zaehlhilfen.h"

namespace Statistik {

Diagramm tippverteilung(std::span<const Tippfelder> reihen, const Meldungen& m) {
    std::array<int, 50> anzahl{};
    [&] {
        for (const auto& reihe : reihen)
            for (const auto& feld : reihe) {
                bool ok = false;
                const int zahl = feld.trimmed().toInt(&ok);
                if (!ok) return; // the first field without a number ends the reading
                if (zahl >= 1 && zahl <= 49) ++anzahl[zahl];
            }
    }();

    Diagramm d;
    for (int i = 1; i <= 49; ++i)
        d.balken.push_back({i, anzahl[i], Zaehlhilfen::zahlenfarbe(i)});
    d.achseAusBalken();
    d.titel = m.text(Meldung::ZahlenverteilungTipp);
    return d;
}

} // namespace Statistik
