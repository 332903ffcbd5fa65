// The digit distributions of Super 6 and Spiel 77.
#include "core/stats/Statistik.h"

#include "core/stats/Zaehlhilfen.h"

#include <algorithm>

namespace Statistik {

int stellen(Zusatzspiel spiel) {
    return spiel == Zusatzspiel::Super6 ? 6 : 7;
}

Diagramm ziffernverteilung(Ziehungen alle, const Ziehungsfenster& f, Zusatzspiel spiel,
                           int position, Ziffernmodus modus, const Meldungen& m) {
    const int anzahlStellen = stellen(spiel);
    const bool alleStellen = position == anzahlStellen + 1;
    Diagramm d;
    if (position < 1 || position > anzahlStellen + 1) return d;

    const double ende = f.Enddatum;
    double start = f.Startdatum;
    if (start > ende) {
        start = ende - 365;
        d.neuesStartdatum = start;
    }

    // "wie oft" counts each digit; "ausstehend" remembers the ordinal of the last
    // drawing that showed it: 1 = in the newest drawing, N = never.
    std::array<int, 256> anzahl{};
    std::array<int, 256> zuletzt{};
    int n = 0;
    long long summe = 0;
    const int von = alleStellen ? 0 : position - 1;
    const int bis = alleStellen ? anzahlStellen : position;
    for (const auto& z : alle) {
        if (z.Datum < start || z.Datum > ende) continue;
        const std::uint8_t* ziffern =
            spiel == Zusatzspiel::Super6 ? z.Super6.data() : z.Spiel77.data();
        if (std::all_of(ziffern, ziffern + anzahlStellen, [](std::uint8_t c) { return c == 0; }))
            continue;
        ++n;
        for (int i = von; i < bis; ++i) {
            ++anzahl[ziffern[i]];
            zuletzt[ziffern[i]] = n;
            summe += ziffern[i];
        }
    }
    if (modus == Ziffernmodus::Ausstehend)
        for (int i = 0; i <= 9; ++i)
            anzahl[i] = zuletzt[i] ? n - zuletzt[i] + 1 : n;

    for (int i = 0; i <= 9; ++i)
        d.balken.push_back({i, anzahl[i], Balkenfarbe::Gruen});
    d.achseAusBalken();
    if (n > 0)
        d.titel = m.text(Meldung::Zahlenverteilung) + QStringLiteral("  ") +
                  m.text(Meldung::Ziehungen) + QStringLiteral(": ") + QString::number(n) +
                  QStringLiteral("    ") + m.text(Meldung::QuersummeAchse) + QStringLiteral(": ") +
                  QString::number(Zaehlhilfen::gerundet(summe, n));
    return d;
}

} // namespace Statistik
