#pragma once
// "Tipps in DB suchen": walks the drawings of the date window and stops wherever a
// row of the tip sheet reaches the wanted number of hits, asking whether to go on.
#include "core/draws/TZiehung.h"
#include "core/draws/Ziehungsfenster.h"
#include "core/model/Tippschein.h"
#include "core/stats/Diagramm.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <span>

// What the tip page shows during the walk: the drawing examined last and the hits
// label of every row. A row not yet checked against this drawing still shows its
// result for the drawing before.
struct Suchanzeige {
    std::optional<TZiehung> ziehung;
    int index = -1; // record index of that drawing
    std::array<QString, Tippschein::Reihen> trefferText;
    std::array<bool, Tippschein::Reihen> rot{};
};

// The drawings this search examines: inside the window with the start date
// included, and only Saturday/Sunday (when "Samstag Ziehungen" is checked) or
// Wednesday (when "Mittwoch Ziehungen" is) - unlike the general rule, a drawing on
// any other weekday is never examined.
bool vonSucheGeprueft(const TZiehung& z, const Ziehungsfenster& fenster);

// Called right after row `reihe` (1..14) reached the threshold; true goes on.
using Weiterfrage = std::function<bool(const Suchanzeige& stand, int reihe)>;

// The chart the search leaves on the page "Diagramm": ten bars at 0..9, all zero,
// as it counts nothing for them.
Diagramm suchdiagramm();

// Runs the search and returns what the page shows at its end. The rows are neither
// sorted nor coloured, and the hit statistics stay as they are.
Suchanzeige Tippsuche(const Tippschein& schein, const QString& losnr,
                      std::span<const TZiehung> alle, const Ziehungsfenster& fenster, int schwelle,
                      const Weiterfrage& weiter);

// The threshold as the user typed it; nothing when it is no whole number.
std::optional<int> suchschwelle(const QString& text);
