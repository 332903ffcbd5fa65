#include "core/quoten/Kalibrierkurve.h"

#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"

#include <QDate>
#include <algorithm>
#include <cmath>

namespace Kalibrierkurve {

std::vector<Kurve> berechnen(const Beliebtheit::Modell& modell,
                             const std::vector<Beliebtheit::Fall>& pruefung) {
    std::vector<Kurve> r;
    if (pruefung.size() < 5) return r;
    for (int k = Beliebtheit::ErsteKlasse; k <= 9; ++k) {
        std::vector<std::pair<double, double>> paare; // predicted, actual
        for (const auto& f : pruefung)
            paare.emplace_back(modell.erwartet(k, f.ziehung, f.umfeld, f.reihen),
                               double(f.gewinner[std::size_t(k - 1)]));
        std::stable_sort(paare.begin(), paare.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        Kurve c;
        c.klasse = k;
        const std::size_t n = paare.size();
        double mittelE = 0, mittelI = 0;
        for (const auto& [e, i] : paare) {
            mittelE += e / double(n);
            mittelI += i / double(n);
        }
        for (std::size_t a = 0; a < n; ++a) {
            auto& f = c.fuenftel[a * 5 / n];
            f.erwartet += paare[a].first;
            f.ist += paare[a].second;
            ++f.ziehungen;
        }
        for (auto& f : c.fuenftel) {
            f.erwartet /= f.ziehungen;
            f.ist /= f.ziehungen;
        }
        // Least squares across the fifths, each side in units of its own mean.
        double sx = 0, sy = 0;
        for (const auto& f : c.fuenftel) {
            sx += f.erwartet / mittelE / 5;
            sy += (mittelI > 0 ? f.ist / mittelI : 0) / 5;
        }
        double sxy = 0, sxx = 0;
        for (const auto& f : c.fuenftel) {
            const double x = f.erwartet / mittelE - sx;
            const double y = (mittelI > 0 ? f.ist / mittelI : 0) - sy;
            sxy += x * y;
            sxx += x * x;
        }
        c.steigung = sxx > 0 ? sxy / sxx : 0;
        r.push_back(c);
    }
    return r;
}

std::vector<Kurve> zurueckgehalten(const std::vector<Beliebtheit::Fall>& faelle) {
    int letztesJahr = 0;
    for (const auto& f : faelle)
        letztesJahr = std::max(letztesJahr, Datum::zuQDate(f.ziehung.Datum).year());
    std::vector<Beliebtheit::Fall> anpassung, pruefung;
    for (const auto& f : faelle)
        (Datum::zuQDate(f.ziehung.Datum).year() < letztesJahr - 1 ? anpassung : pruefung)
            .push_back(f);
    if (pruefung.size() < 5)
        throw Fehler(QString::fromUtf8("Zu wenige Ziehungen mit Gewinnquoten für eine Prüfung "
                                       "an zurückgehaltenen Ziehungen."));
    return berechnen(Beliebtheit::Modell::anpassen(anpassung), pruefung);
}

} // namespace Kalibrierkurve
