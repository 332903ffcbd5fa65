#pragma once
// The steps of the print run that need no window: the day preset, the row count
// and the ticket choices the run starts from.
#include "generator/Tippschein.h"
#include "printing/Druckwerte.h"
#include "printing/Kosten.h"
#include "printing/Platzierung.h"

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

// A tip file is outside input: every filled field of its rows must be a number
// 1..49, else Fehler names the row (the sheet itself would silently drop the field
// and a ticket with a missing cross would go to the lottery).
void tippdateiPruefen(const QString& pfad);
// The same for the six texts of one row.
void tippreihePruefen(int reihe, const Tippschein::Texte& texte);

} // namespace Druckablauf
