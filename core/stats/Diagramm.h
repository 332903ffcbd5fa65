#pragma once
// The result of every statistic: the bars of the chart, the range of its value
// axis, the caption of its category axis and which chart the animation replays.
// The chart view only draws it; the generator's pool and the Superzahl proposals
// read the bars and the axis range back.
#include <QString>
#include <optional>
#include <vector>

enum class Balkenfarbe {
    Rot,   // RGB 255, 0, 0 (primes in the number charts)
    Gruen, // RGB 0, 128, 0
    Serie, // the series' own colour (green on every chart of the program)
};

struct Balken {
    int x = 0;
    int y = 0;
    Balkenfarbe farbe = Balkenfarbe::Serie;
    bool operator==(const Balken&) const = default;
};

// The statistic the animation redraws; the numbers are the ones the chart page keeps.
enum class Diagrammart {
    Zahlenhaeufigkeit = 1,
    Quersummen = 2,
    UeberfaelligeZahlen = 3,
    Superzahlhaeufigkeit = 4,
    UeberfaelligeSuperzahl = 5,
};

struct Diagramm {
    std::vector<Balken> balken; // sorted by x

    // Value axis. With automatisch off the axis holds exactly [minimum, maximum];
    // with it on the chart scales itself and minimum/maximum are the range the
    // drawn bars give (0, 0 without bars).
    bool automatisch = false;
    int minimum = 0;
    int maximum = 0;

    // Caption of the category axis; empty when the statistic leaves the caption
    // as it was (an average over no drawing cannot be formed).
    std::optional<QString> titel;

    // Set by the statistics the animation can replay; the others leave the kind alone.
    std::optional<Diagrammart> art;

    // The digit charts move the start date back when it lies after the end date.
    std::optional<double> neuesStartdatum;

    // The value of the bar at x, or nothing when there is none.
    std::optional<int> wert(int x) const {
        for (const auto& b : balken)
            if (b.x == x) return b.y;
        return std::nullopt;
    }

    // Sets minimum and maximum to the smallest and largest bar value (0, 0 without bars).
    void achseAusBalken();
};
