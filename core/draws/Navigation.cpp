#include "core/draws/Navigation.h"

#include "core/basis/Datum.h"

#include <cmath>

namespace {

QString ziffernText(std::span<const std::uint8_t> ziffern) {
    QString s;
    for (const auto d : ziffern)
        s += QString::number(d);
    return s;
}

bool ueberspringt(const TZiehung& z, const Ziehungsfenster& filter) {
    return filter.schrittUeberspringt(Datum::wochentag(z.Datum));
}

} // namespace

void AktuelleZiehung::uebernehmen(const TZiehung& z, int index) {
    vorhanden = true;
    ziehung = z;
    AktDatum = z.Datum;
    for (int i = 0; i < 6; ++i)
        AktZahlen[i + 1] = z.Zahlen[i];
    AktZahlen[7] = z.Zusatzzahl;
    AktZahlen[8] = z.Superzahl;
    AktSpiel77 = ziffernText(z.Spiel77);
    AktSuper6 = ziffernText(z.Super6);
    AktIndex = index;
}

namespace Navigation {

std::optional<int> zielIndex(std::span<const TZiehung> alle, double datum) {
    if (alle.empty()) return std::nullopt;
    const double ziel = std::round(datum);
    for (std::size_t i = 0; i < alle.size(); ++i)
        if (alle[i].Datum >= ziel) return static_cast<int>(i);
    return static_cast<int>(alle.size()) - 1;
}

std::optional<int> schritt(std::span<const TZiehung> alle, int aktIndex, Richtung richtung,
                           const Ziehungsfenster& filter) {
    if (alle.empty()) return std::nullopt;
    const int letzter = static_cast<int>(alle.size()) - 1;
    auto passt = [&](int i) { return !ueberspringt(alle[i], filter); };

    if (richtung == Richtung::Zurueck) {
        const int start = std::min(std::max(aktIndex - 1, 1), letzter);
        for (int i = start; i >= std::min(1, letzter); --i)
            if (passt(i)) return i;
        return std::nullopt;
    }
    for (int i = std::min(aktIndex + 1, letzter); i <= letzter; ++i)
        if (passt(i)) return i;
    // Past the end: back to the last drawing that passes the filter.
    for (int i = letzter; i >= 0; --i)
        if (passt(i)) return i;
    return std::nullopt;
}

QString ziehungszeile(const TZiehung& z, Zeilenform form) {
    QString s = Datum::textMitWochentag(z.Datum) +
                (form == Zeilenform::Laden ? QLatin1String("   ") : QLatin1String("  "));
    for (const auto n : z.Zahlen)
        s += QLatin1String("  ") + QString::number(n);
    s += z.alteRegeln() ? QLatin1String(" Z:") + QString::number(z.Zusatzzahl)
                        : QStringLiteral("   ");
    s += QLatin1String(" S:") + QString::number(z.Superzahl);
    return s;
}

QString quersummenzeile(const TZiehung& z, const QString& praefix) {
    int summe = 0;
    for (const auto n : z.Zahlen)
        summe += n;
    return praefix + QString::number(summe);
}

QString ziffernzeile(double datum, std::span<const std::uint8_t> ziffern, Ziffernform form) {
    QString s = Datum::textMitWochentag(datum);
    if (form == Ziffernform::NachSchritt) {
        s += QLatin1String("  ");
        for (const auto d : ziffern)
            s += QLatin1String("  ") + QString::number(d);
    } else {
        s += QLatin1String("   ");
        for (const auto d : ziffern)
            s += QString::number(d) + QLatin1Char(' ');
    }
    return s;
}

QString losnummerzeile(const QString& meldung12, const QString& losnr) {
    return meldung12 + QLatin1String(": ") + losnr;
}

} // namespace Navigation
