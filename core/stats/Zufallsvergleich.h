#pragma once
// What chance alone gives the charts: the count every bar would have on average if the
// drawing were uniform, the band in which 95 % of the bars then fall, and the chi-square test
// of uniformity. The charts draw these lines on top of their bars; the bars stay as they are.
#include "core/draws/TZiehung.h"
#include "core/draws/Ziehungsfenster.h"
#include "core/stats/Diagramm.h"

#include <QString>
#include <optional>

namespace Zufallsvergleich {

struct Linie {
    double erwartet = 0;
    double unten = 0; // the 95 % band around erwartet
    double oben = 0;
};

struct Test {
    double chi2 = 0;
    int df = 0;
    double p = 1; // chance of a deviation at least this large from uniformity
    bool operator==(const Test&) const = default;
};

// The number frequency: every number has the chance kugeln / 49 in each drawing (six, seven
// while the Zusatzzahl counted). The numbers of one drawing are drawn without replacement, so
// their counts vary a little less than independent ones would.
Linie zahlen(const Diagramm& d, double kugeln = 6);
// The numbers per drawing the frequency chart counts in the window: 6 plus the share of
// drawings with a Zusatzzahl.
double kugelnJeZiehung(const std::vector<TZiehung>& alle, const Ziehungsfenster& f);
Test zahlentest(const Diagramm& d, double kugeln = 6);

// Ten equally likely values: the Superzahl, a digit of Spiel 77 or Super 6.
Linie zehn(const Diagramm& d);
Test zehntest(const Diagramm& d);

// The mean of the overdue charts' bars (drawings since the value last came, 1 for the newest
// drawing) when each drawing holds the value with that chance.
double erwarteteLuecke(double chance);

// The chi-square test says something only when every bar expects about five or more: below
// that (an empty window, the Superzahl before it was drawn, a handful of drawings) its p is
// no verdict on the drawing. Both charts and the command-line tool ask this before they
// give one.
inline constexpr double MindestErwartet = 5;
struct Umfang {
    double erwartet = 0;      // the mean height of a bar in the window
    int ziehungen = 0;        // drawings the window holds
    int noetigeZiehungen = 0; // drawings it would need
    bool genug() const { return erwartet >= MindestErwartet; }
};
// The number frequency (49 bars, kugeln counted per drawing) and the ten-value charts.
Umfang zahlenumfang(const Diagramm& d, double kugeln = 6);
Umfang zehnerumfang(const Diagramm& d);

// P(X >= x) for X chi-square with df degrees of freedom.
double chiQuadratRest(double x, int df);

// Whether the bars are consistent with pure chance: p from 0.05 on.
bool vertraeglich(const Test& t);
// "verträglich mit reinem Zufall" from p = 0.05 on, else "nicht verträglich mit reinem Zufall".
QString urteil(const Test& t);

} // namespace Zufallsvergleich
