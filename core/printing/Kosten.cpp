#include "core/printing/Kosten.h"

#include "core/basis/Datum.h"

#include <QLocale>
#include <array>
#include <cmath>

namespace {

const std::array<Reihenpreis, 3> preise = {{
    {0, 0.75},
    {41397.0, 1.00}, // 03.05.2013
    {44097.0, 1.20}, // 23.09.2020
}};

} // namespace

std::span<const Reihenpreis> reihenpreise() {
    return preise;
}

double reihenpreis(double datum) {
    double p = preise.front().preis;
    for (const auto& e : preise)
        if (datum >= e.ab) p = e.preis;
    return p;
}

double kosten(const Kostenwahl& w, double heute) {
    if (!w.tage.samstag && !w.tage.mittwoch) return 0;
    double summe = w.Reihenzahl * reihenpreis(heute);
    if (w.spiel77 == Spielwahl::Ja) summe += PreisSpiel77;
    if (w.super6 == Spielwahl::Ja) summe += PreisSuper6;
    if (w.glueck == Spielwahl::Ja) summe += PreisGluecksspirale;
    return w.tage.beide() ? 2 * summe + w.GebuehrBeide : summe + w.GebuehrEinzel;
}

QString kostentext(double betrag) {
    // Five significant digits first, then shown with two decimals.
    double gerundet = betrag;
    if (betrag != 0) {
        const int stellen = static_cast<int>(std::floor(std::log10(std::fabs(betrag)))) + 1;
        const double faktor = std::pow(10.0, 5 - stellen);
        gerundet = std::round(betrag * faktor) / faktor;
    }
    QLocale de(QLocale::German, QLocale::Germany);
    return de.toString(gerundet, 'f', 2) + QStringLiteral(" \u20ac");
}

double gebuehr(const QString& text, double sonst) {
    bool ok = false;
    const double v = QLocale(QLocale::German, QLocale::Germany).toDouble(text.trimmed(), &ok);
    return ok ? v : sonst;
}
