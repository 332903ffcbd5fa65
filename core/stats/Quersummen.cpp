// Cross sums, and primes, odd and even numbers per drawing.
#include "core/stats/Statistik.h"

#include "core/stats/Zaehlhilfen.h"

#include <algorithm>
#include <vector>

namespace Statistik {

Diagramm quersummen(Ziehungen alle, const Ziehungsfenster& f, const Meldungen& m) {
    // Six distinct numbers sum to 21..279; the array takes any six bytes.
    std::array<int, 6 * 255 + 1> anzahl{};
    int kleinste = static_cast<int>(anzahl.size());
    int groesste = -1;
    long long n = 0;
    long long summe = 0;
    const Ziehungshistorie& h = *alle;
    const auto b = h.bereich(f.Startdatum, f.Enddatum, Startgrenze::Ausschliesslich);
    const bool jede = h.jedeZaehlt(f);
    for (int i = b.von; i < b.bis; ++i) {
        if (!jede && !h.zaehlt(i, f, Startgrenze::Ausschliesslich)) continue;
        const int q = h.quersumme(i);
        ++anzahl[q];
        kleinste = std::min(kleinste, q);
        groesste = std::max(groesste, q);
        ++n;
        summe += q;
    }

    Diagramm d;
    d.art = Diagrammart::Quersummen;
    d.automatisch = true;
    for (int q = kleinste; q <= groesste; ++q)
        d.balken.push_back({q, anzahl[q], Balkenfarbe::Serie});
    d.achseAusBalken();
    if (n > 0)
        d.titel = m.text(Meldung::Quersummenverteilung) + QStringLiteral("     ") +
                  m.text(Meldung::Ziehungen) + QStringLiteral(": ") + QString::number(n) +
                  QStringLiteral("    ") + m.text(Meldung::QuersummeAchse) + QStringLiteral(": ") +
                  QString::number(Zaehlhilfen::gerundet(summe, n));
    return d;
}

Diagramm proZiehung(Ziehungen alle, const Ziehungsfenster& f, Merkmal merkmal, const Meldungen& m) {
    std::array<int, 7> anzahl{};
    long long n = 0;
    long long s = 0;
    const Ziehungshistorie& h = *alle;
    const auto b = h.bereich(f.Startdatum, f.Enddatum, Startgrenze::Ausschliesslich);
    const bool jede = h.jedeZaehlt(f);
    for (int i = b.von; i < b.bis; ++i) {
        if (!jede && !h.zaehlt(i, f, Startgrenze::Ausschliesslich)) continue;
        const int k = merkmal == Merkmal::Primzahlen ? h.primzahlen(i)
                      : merkmal == Merkmal::Ungerade ? h.ungerade(i)
                                                     : 6 - h.ungerade(i);
        ++anzahl[k];
        s += k;
        ++n;
    }

    Diagramm d;
    for (int k = 0; k <= 6; ++k)
        d.balken.push_back({k, anzahl[k], Balkenfarbe::Serie});
    d.achseAusBalken();

    struct Texte {
        int vorne;
        const char* trenner;
        int hinten;
    };
    const Texte t = merkmal == Merkmal::Primzahlen ? Texte{44, ". ", 45}
                    : merkmal == Merkmal::Ungerade ? Texte{46, ".  ", 47}
                                                   : Texte{48, ".  ", 49};
    // The share of such numbers among all drawn numbers.
    if (n > 0)
        d.titel = m.text(t.vorne) + QLatin1Char(' ') + QString::number(n) + QLatin1Char(' ') +
                  m.text(Meldung::Ziehungen) + QLatin1String(t.trenner) +
                  QString::number(Zaehlhilfen::gerundet(s * 100, 6 * n)) + QStringLiteral("% ") +
                  m.text(t.hinten) + QLatin1Char('.');
    return d;
}

} // namespace Statistik
