#pragma once
// The pages "Super6" and "Spiel 77" are built alike: the current drawing's digits
// with previous/next, the mode "wie oft"/"ausstehend", one button per digit position
// and one for all positions, and the chart of the digits 0..9.
#include "gui/seiten/Seiten.h"

#include <span>

struct Ziffernknopf {
    const char* name;
    const char* caption;
};

struct Ziffernseite {
    const char* seite;                     // object name of the page
    const char* kopf;                      // panel of the header
    const char* zurueck;                   // previous drawing
    const char* ziffern;                   // label with the current drawing's digits
    const char* vor;                       // next drawing
    const char* modus;                     // radio group "wie oft"/"ausstehend"
    const char* diagramm;                  // chart
    const char* serie;                     // its data series
    std::span<const Ziffernknopf> knoepfe; // positions left to right, then "all"
};

SeiteZiffern baueZiffernseite(const Ziffernseite& s);
