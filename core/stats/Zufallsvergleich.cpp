#include "core/stats/Zufallsvergleich.h"

#include <cmath>

namespace Zufallsvergleich {

namespace {

constexpr double Z95 = 1.959963984540054;

double summe(const Diagramm& d) {
    double s = 0;
    for (const auto& b : d.balken)
        s += b.y;
    return s;
}

// The regularised upper incomplete gamma function Q(a, x): a series below a + 1, a continued
// fraction above (both converge fast there).
double gammaRest(double a, double x) {
    if (x <= 0) return 1;
    const double lnVorfaktor = -x + a * std::log(x) - std::lgamma(a);
    if (x < a + 1) {
        double term = 1 / a, s = term;
        for (int n = 1; n < 1000 && std::abs(term) > std::abs(s) * 1e-15; ++n) {
            term *= x / (a + n);
            s += term;
        }
        return std::max(0.0, 1 - s * std::exp(lnVorfaktor));
    }
    // Lentz's method.
    const double winzig = 1e-300;
    double b = x + 1 - a, c = 1 / winzig, dd = 1 / b, h = dd;
    for (int i = 1; i < 1000; ++i) {
        const double an = -i * (i - a);
        b += 2;
        dd = an * dd + b;
        if (std::abs(dd) < winzig) dd = winzig;
        c = b + an / c;
        if (std::abs(c) < winzig) c = winzig;
        dd = 1 / dd;
        const double delta = dd * c;
        h *= delta;
        if (std::abs(delta - 1) < 1e-15) break;
    }
    return std::exp(lnVorfaktor) * h;
}

// Per-number variance of a count over drawings of kugeln numbers out of 49 without
// replacement, on the sums that keep the total fixed.
double zahlenvarianz(double gesamt, double kugeln) {
    return gesamt * (49 - kugeln) / (49.0 * 48.0);
}

// The chi-square test of the bars against the expected height e, each deviation
// weighed by the variance v of one bar.
Test chiQuadratTest(const Diagramm& d, double e, double v, int df) {
    Test r;
    r.df = df;
    if (v <= 0) return r;
    for (const auto& b : d.balken)
        r.chi2 += (b.y - e) * (b.y - e) / v;
    r.p = chiQuadratRest(r.chi2, r.df);
    return r;
}

} // namespace

Linie zahlen(const Diagramm& d, double kugeln) {
    const double t = summe(d);
    // One number's count alone: binomial over the drawings, t / kugeln of them.
    const double e = t / 49, s = std::sqrt(e * (49 - kugeln) / 49);
    return {e, std::max(0.0, e - Z95 * s), e + Z95 * s};
}

double kugelnJeZiehung(const std::vector<TZiehung>& alle, const Ziehungsfenster& f) {
    long long n = 0, zusatz = 0;
    for (const auto& z : alle) {
        if (!f.qualifiziert(z, Startgrenze::Einschliesslich)) continue;
        ++n;
        zusatz += z.Zusatzzahl != 0;
    }
    return n > 0 ? 6 + double(zusatz) / double(n) : 6;
}

Test zahlentest(const Diagramm& d, double kugeln) {
    const double t = summe(d);
    return chiQuadratTest(d, t / 49, zahlenvarianz(t, kugeln), 48);
}

Linie zehn(const Diagramm& d) {
    const double t = summe(d);
    const double e = t / 10, s = std::sqrt(t * 0.1 * 0.9);
    return {e, std::max(0.0, e - Z95 * s), e + Z95 * s};
}

Test zehntest(const Diagramm& d) {
    // Counts of ten equally likely classes: the expected height is also the variance.
    const double e = summe(d) / 10;
    return chiQuadratTest(d, e, e, 9);
}

namespace {
Umfang umfang(double summe, int balken, double jeZiehung) {
    Umfang u;
    u.erwartet = summe / balken;
    u.ziehungen = static_cast<int>(std::lround(summe / jeZiehung));
    u.noetigeZiehungen = static_cast<int>(std::ceil(MindestErwartet * balken / jeZiehung));
    return u;
}
} // namespace

Umfang zahlenumfang(const Diagramm& d, double kugeln) {
    return umfang(summe(d), 49, kugeln > 0 ? kugeln : 6);
}

Umfang zehnerumfang(const Diagramm& d) {
    return umfang(summe(d), 10, 1);
}

double erwarteteLuecke(double chance) {
    return chance > 0 ? 1 / chance : 0;
}

double chiQuadratRest(double x, int df) {
    return df > 0 ? gammaRest(df / 2.0, x / 2.0) : 1.0;
}

bool vertraeglich(const Test& t) {
    return t.p >= 0.05;
}

QString urteil(const Test& t) {
    return vertraeglich(t) ? QString::fromUtf8("verträglich mit reinem Zufall")
                           : QString::fromUtf8("nicht verträglich mit reinem Zufall");
}

} // namespace Zufallsvergleich
