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

    std::array<int, 64> anzahl{};
    int n = 0;
    long long gefunden = 0;
    for (const auto& z : alle) {
        if (!f.qualifiziert(z, Startgrenze::Ausschliesslich)) continue;
        ++n;
        std::uint64_t menge = 0;
        for (const auto zahl : z.Zahlen)
            if (zahl >= 1 && zahl <= 49) menge |= 1ull << zahl;
        // Bit i stays set when i .. i + laenge - 1 are all drawn.
        std::uint64_t starts = menge;
        for (int k = 1; k < laenge; ++k)
            starts &= menge >> k;
        for (; starts; starts &= starts - 1) {
            const int i = std::countr_zero(starts);
            if (i > letzterStart) break;
            ++anzahl[i];
            ++gefunden;
        }
    }

    Diagramm d;
    for (int i = 1; i <= letzterBalken; ++i)
        d.balken.push_back({i, anzahl[i], Balkenfarbe::Serie});
    d.achseAusBalken();
    d.automatisch = art == Folge::Vierer;
    const int wort = art == Folge::Paare ? 9 : art == Folge::Dreier ? 11 : 15;
    d.titel = m.text(Meldung::Ziehungen) + QStringLiteral(": ") + QString::number(n) +
              QStringLiteral("     ") + m.text(wort) + QLatin1Char(' ') +
              m.text(Meldung::Gefunden) + QStringLiteral(" : ") + QString::number(gefunden);
    return d;
}

} // namespace Statistik
