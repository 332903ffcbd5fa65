#pragma once
// The steps of the print run that need no window: the day preset, the row count
// and the ticket choices the run starts from.
#include "core/model/Tippschein.h"
#include "core/printing/Druckwerte.h"
#include "core/printing/Kosten.h"
#include "core/printing/Platzierung.h"

#include "core/basis/Zufall.h"

#include <array>
#include <functional>

namespace Druckablauf {

// "Ich spiele nur Samstags" presets Saturday; otherwise the next drawing day:
// Sunday to Wednesday Wednesday, Thursday to Saturday Saturday.
Spieltage tagesvorgabe(bool nurSamstag, double heute);

// Rows among rows 1..12 whose first field is filled (the rows the ticket costs).
int Reihenzahl(const Tippschein& schein);

// A stored 0/1 game preset as the dialog's box shows it.
inline Spielwahl spielwahl(int ja) {
    return ja ? Spielwahl::Ja : Spielwahl::Nein;
}

// The Superzahl digit the print dialog proposes, by "Superzahl Option":
// 0 a random digit, 1 the least drawn, 2 the longest overdue. With the exclusion of
// recent Superzahlen (CheckBox33) a random digit must be overdue by at least x
// drawings and the least drawn one by more than x; the next least drawn takes the
// place of a rejected one. When no digit can meet the bound the proposal still
// ends, with the last candidate. The statistics are asked for only when needed
// (each run draws its chart on the chart page).
struct Superzahlwerte {
    std::function<std::array<int, 10>()> haeufigkeit; // bar i: how often i was drawn
    std::function<std::array<int, 10>()> ausstehend;  // bar i: drawings since i was drawn
};
int superzahlVorschlag(int option, int x, bool ausschluss, Zufall& zufall,
                       const Superzahlwerte& werte);

// The rounding of the paper sizes: tenths of a millimetre to whole millimetres,
// halves to the even neighbour (2105 -> 210, 2115 -> 212).
int zehntelZuMillimeter(int zehntel);

// A tip file is outside input: every filled field of its rows must be a number
// 1..49, else Fehler names the row (the sheet itself would silently drop the field
// and a ticket with a missing cross would go to the lottery).
void tippdateiPruefen(const QString& pfad);
// The same for the six texts of one row.
void tippreihePruefen(int reihe, const Tippschein::Texte& texte);

} // namespace Druckablauf
