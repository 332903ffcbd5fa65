// Number frequency and Superzahl frequency.
#include "core/stats/Statistik.h"

#include "core/basis/Datum.h"
#include "core/stats/Zaehlhilfen.h"

#include <QDate>
#include <algorithm>

namespace Statistik {

Diagramm zahlenhaeufigkeit(Ziehungen alle, const Ziehungsfenster& f, const Meldungen& m) {
    const auto z = alle->zaehlen(f, Startgrenze::Einschliesslich);
    const auto& anzahl = z.zahl;
    const long long n = z.ziehungen;
    const long long summe = z.summe;

    Diagramm d;
    d.art = Diagrammart::Zahlenhaeufigkeit;
    for (int i = 1; i <= 49; ++i)
        d.balken.push_back({i, anzahl[i], Zaehlhilfen::zahlenfarbe(i)});
    d.achseAusBalken();
    if (n > 0)
        d.titel = m.text(Meldung::Zahlenverteilung) + QStringLiteral("     ") +
                  m.text(Meldung::Ziehungen) + QStringLiteral(": ") + QString::number(n) +
                  QStringLiteral("    ") + m.text(Meldung::Quersumme) + QStringLiteral(": ") +
                  QString::number(Zaehlhilfen::gerundet(summe, n));
    return d;
}

Diagramm superzahlhaeufigkeit(Ziehungen alle, const Ziehungsfenster& f, const Meldungen& m) {
    // The Superzahl was first drawn on Saturdays from 07.12.1991; Wednesdays are
    // counted from 01.12.1995.
    static const double samstagsAb = Datum::ausQDate(QDate(1991, 12, 7));
    static const double mittwochsAb = Datum::ausQDate(QDate(1995, 12, 1));
    const double samstagStart = std::max(f.Startdatum, samstagsAb);
    const double mittwochStart = std::max(f.Startdatum, mittwochsAb);

    std::array<int, 256> anzahl{};
    const Ziehungshistorie& h = *alle;
    const auto b =
        h.bereich(std::min(samstagStart, mittwochStart), f.Enddatum, Startgrenze::Einschliesslich);
    for (int i = b.von; i < b.bis; ++i) {
        const double datum = h.datum(i);
        if (datum > f.Enddatum) continue;
        const int tag = h.wochentag(i);
        if ((tag == Wochentag::Samstag && datum >= samstagStart && f.Samstag) ||
            (tag == Wochentag::Mittwoch && datum >= mittwochStart && f.Mittwoch))
            ++anzahl[h[i].Superzahl];
    }

    Diagramm d;
    for (int i = 0; i <= 9; ++i)
        d.balken.push_back({i, anzahl[i], Balkenfarbe::Serie});
    d.achseAusBalken();
    d.titel = m.text(Meldung::SuperzahlenWieOft);
    return d;
}

Diagramm nachArt(Diagrammart art, Ziehungen alle, const Ziehungsfenster& f, const Meldungen& m) {
    switch (art) {
    case Diagrammart::Zahlenhaeufigkeit:
        return zahlenhaeufigkeit(alle, f, m);
    case Diagrammart::Quersummen:
        return quersummen(alle, f, m);
    case Diagrammart::UeberfaelligeZahlen:
        return ueberfaelligeZahlen(alle, f, m);
    case Diagrammart::Superzahlhaeufigkeit: {
        Diagramm d = superzahlhaeufigkeit(alle, f, m);
        d.art = Diagrammart::Superzahlhaeufigkeit;
        return d;
    }
    case Diagrammart::UeberfaelligeSuperzahl:
        return ueberfaelligeSuperzahl(alle, f, m);
    }
    return {};
}

} // namespace Statistik
