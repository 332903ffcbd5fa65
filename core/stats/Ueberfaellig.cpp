// How long each number and each Superzahl has not been drawn.
#include "core/stats/Statistik.h"

#include "core/basis/Datum.h"
#include "core/stats/Zaehlhilfen.h"

#include <QDate>
#include <algorithm>

namespace Statistik {

Diagramm ueberfaelligeZahlen(Ziehungen alle, const Ziehungsfenster& f, const Meldungen& m) {
    // Walking back from the newest drawing, the gap of a value is the place (1 = the
    // newest) of the first drawing that holds it, or N + 1 when none does.
    const Ziehungshistorie& h = *alle;
    const int n = h.zaehlen(f, Startgrenze::Ausschliesslich).ziehungen;
    std::array<int, 50> abstand{};
    std::uint64_t offen = ((1ull << 50) - 1) & ~1ull; // 1..49 not met yet
    const auto b = h.bereich(f.Startdatum, f.Enddatum, Startgrenze::Ausschliesslich);
    int platz = 0;
    for (int i = b.bis - 1; i >= b.von && offen; --i) {
        if (!h.zaehlt(i, f, Startgrenze::Ausschliesslich)) continue;
        ++platz;
        auto treffen = [&](int zahl) {
            if (zahl < 64 && ((offen >> zahl) & 1u)) {
                abstand[zahl] = platz;
                offen &= ~(1ull << zahl);
            }
        };
        for (const auto zahl : h[i].Zahlen)
            treffen(zahl);
        treffen(h[i].Zusatzzahl);
    }

    Diagramm d;
    d.art = Diagrammart::UeberfaelligeZahlen;
    for (int i = 1; i <= 49; ++i)
        d.balken.push_back({i, abstand[i] ? abstand[i] : n + 1, Zaehlhilfen::zahlenfarbe(i)});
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
    const Ziehungshistorie& h = *alle;
    const int n = h.zaehlen(fenster, Startgrenze::Ausschliesslich).ziehungen;
    std::array<int, 10> abstand{};
    int offen = 10;
    const auto b = h.bereich(fenster.Startdatum, fenster.Enddatum, Startgrenze::Ausschliesslich);
    int platz = 0;
    for (int i = b.bis - 1; i >= b.von && offen; --i) {
        if (!h.zaehlt(i, fenster, Startgrenze::Ausschliesslich)) continue;
        ++platz;
        const int s = h[i].Superzahl;
        if (s <= 9 && !abstand[s]) {
            abstand[s] = platz;
            --offen;
        }
    }

    Diagramm d;
    d.art = Diagrammart::UeberfaelligeSuperzahl;
    for (int i = 0; i <= 9; ++i)
        d.balken.push_back({i, abstand[i] ? abstand[i] : n, Balkenfarbe::Serie});
    d.achseAusBalken();
    d.titel = m.text(Meldung::SuperzahlUeberfaellig);
    return d;
}

} // namespace Statistik
