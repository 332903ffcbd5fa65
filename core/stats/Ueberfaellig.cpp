// How long each number and each Superzahl has not been drawn.
#include "core/stats/Statistik.h"

#include "core/basis/Datum.h"
#include "core/stats/Zaehlhilfen.h"

#include <QDate>
#include <algorithm>

namespace Statistik {

Diagramm ueberfaelligeZahlen(Ziehungen alle, const Ziehungsfenster& f, const Meldungen& m) {
    // Instead of adding 1 to every gap per drawing, remember the ordinal of the
    // drawing that last held each value: gap = N - last + 1, or N + 1 when never.
    std::array<int, 256> zuletzt{};
    int n = 0;
    for (const auto& z : alle) {
        if (!f.qualifiziert(z, Startgrenze::Ausschliesslich)) continue;
        ++n;
        for (const auto zahl : z.Zahlen)
            zuletzt[zahl] = n;
        zuletzt[z.Zusatzzahl] = n;
    }

    Diagramm d;
    d.art = Diagrammart::UeberfaelligeZahlen;
    for (int i = 1; i <= 49; ++i)
        d.balken.push_back({i, n - zuletzt[i] + 1, Zaehlhilfen::zahlenfarbe(i)});
    d.achseAusBalken();
    d.titel = m.text(Meldung::UeberfaelligeZahlen);
    return d;
}

Diagramm ueberfaelligeSuperzahl(Ziehungen alle, const Ziehungsfenster& f, const Meldungen& m) {
    // Only drawings after 01.08.1995 count, whatever the start date says.
    static const double ab = Datum::ausQDate(QDate(1995, 8, 1));
    Ziehungsfenster fenster = f;
    fenster.Startdatum = std::max(f.Startdatum, ab);

    // Gaps start at 0 here, so a digit never drawn ends at N.
    std::array<int, 256> zuletzt{};
    int n = 0;
    for (const auto& z : alle) {
        if (!fenster.qualifiziert(z, Startgrenze::Ausschliesslich)) continue;
        zuletzt[z.Superzahl] = ++n;
    }

    Diagramm d;
    d.art = Diagrammart::UeberfaelligeSuperzahl;
    for (int i = 0; i <= 9; ++i)
        d.balken.push_back({i, zuletzt[i] ? n - zuletzt[i] + 1 : n, Balkenfarbe::Serie});
    d.achseAusBalken();
    d.titel = m.text(Meldung::SuperzahlUeberfaellig);
    return d;
}

} // namespace Statistik
