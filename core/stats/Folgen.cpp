// Pairs, triples and quads of consecutive numbers.
#include "core/stats/Statistik.h"

#include <bit>
#include <cstdint>

namespace Statistik {

Diagramm folgen(Ziehungen alle, const Ziehungsfenster& f, Folge art, const Meldungen& m) {
    const int laenge = static_cast<int>(art);
    // Run starts counted; a quad starting at 47 would need a 50 and never counts,
    // but the quads chart still shows bars up to 49.
    const int letzterStart = art == Folge::Paare ? 48 : 47;
    const int letzterBalken = art == Folge::Vierer ? 49 : letzterStart;

    const auto z = alle->zaehlen(f, Startgrenze::Ausschliesslich);
    const auto& anzahl = z.folgen[laenge - 2];
    const int n = z.ziehungen;
    long long gefunden = 0;
    for (int i = 1; i <= letzterStart; ++i)
        gefunden += anzahl[i];

    Diagramm d;
    for (int i = 1; i <= letzterBalken; ++i)
        d.balken.push_back({i, i < 49 ? anzahl[i] : 0, Balkenfarbe::Serie});
    d.achseAusBalken();
    d.automatisch = art == Folge::Vierer;
    const int wort = art == Folge::Paare ? 9 : art == Folge::Dreier ? 11 : 15;
    d.titel = m.text(Meldung::Ziehungen) + QStringLiteral(": ") + QString::number(n) +
              QStringLiteral("     ") + m.text(wort) + QLatin1Char(' ') +
              m.text(Meldung::Gefunden) + QStringLiteral(" : ") + QString::number(gefunden);
    return d;
}

} // namespace Statistik
