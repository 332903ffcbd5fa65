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

    // "wie oft" counts each digit; "ausstehend" is the place, walking back from the
    // newest drawing, of the first drawing that shows it: 1 = the newest, N = never.
    std::array<int, 256> anzahl{};
    int n = 0;
    const int von = alleStellen ? 0 : position - 1;
    const int bis = alleStellen ? anzahlStellen : position;
    const Ziehungshistorie& h = *alle;
    const auto b = h.bereich(start, ende, Startgrenze::Einschliesslich);
    auto zaehlt = [&](int i) {
        if (!h.sortiert() && (h.datum(i) < start || h.datum(i) > ende)) return false;
        return !(spiel == Zusatzspiel::Super6 ? h.ohneSuper6(i) : h.ohneSpiel77(i));
    };
    auto ziffern = [&](int i) {
        return spiel == Zusatzspiel::Super6 ? h[i].Super6.data() : h[i].Spiel77.data();
    };
    // One table per position: the counts of different positions never wait for each other.
    std::array<std::array<int, 256>, 7> proStelle{};
    for (int i = b.von; i < b.bis; ++i) {
        if (!zaehlt(i)) continue;
        ++n;
        const std::uint8_t* z = ziffern(i);
        for (int k = von; k < bis; ++k)
            ++proStelle[k][z[k]];
    }
    for (int k = von; k < bis; ++k)
        for (int w = 0; w < 256; ++w)
            anzahl[w] += proStelle[k][w];
    long long summe = 0;
    for (int w = 0; w < 256; ++w)
        summe += static_cast<long long>(w) * anzahl[w];
    if (modus == Ziffernmodus::Ausstehend) {
        std::array<int, 10> platz{};
        int offen = 10, p = 0;
        for (int i = b.bis - 1; i >= b.von && offen; --i) {
            if (!zaehlt(i)) continue;
            ++p;
            const std::uint8_t* z = ziffern(i);
            for (int k = von; k < bis; ++k)
                if (z[k] <= 9 && !platz[z[k]]) {
                    platz[z[k]] = p;
                    --offen;
                }
        }
        for (int i = 0; i <= 9; ++i)
            anzahl[i] = platz[i] ? platz[i] : n;
    }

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
