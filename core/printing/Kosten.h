#pragma once
// The price of a ticket as the print dialog shows it.
#include "core/printing/Scheinlayout.h"

#include <QString>
#include <span>

// Price of one row of 6 aus 49 from a day on (dates as days since 30.12.1899).
struct Reihenpreis {
    double ab;
    double preis;
};
// The row prices by date, oldest first; the price of a day is the last entry that
// has begun.
std::span<const Reihenpreis> reihenpreise();
double reihenpreis(double datum);

// A game box of the print dialog: checked = cross in its yes box, unchecked =
// cross in its no box, greyed = no mark at all.
enum class Spielwahl { Ja, Nein, Grau };

struct Kostenwahl {
    int Reihenzahl = 0; // filled rows among rows 1..12
    Spieltage tage;
    Spielwahl spiel77 = Spielwahl::Nein;
    Spielwahl super6 = Spielwahl::Nein;
    Spielwahl glueck = Spielwahl::Nein;
    double GebuehrEinzel = 0.20; // fee of a ticket for one drawing day
    double GebuehrBeide = 0.20;  // fee of a ticket for Saturday and Wednesday
};

inline constexpr double PreisSpiel77 = 2.50;
inline constexpr double PreisSuper6 = 1.25;
inline constexpr double PreisGluecksspirale = 5.00;

// Rows at the price of `heute`, the games that are checked, doubled for both days
// plus the fee of the ticket; 0 when no day is played.
double kosten(const Kostenwahl& w, double heute);

// "18,35 €": two decimals, at most five significant digits, "." between thousands.
QString kostentext(double betrag);

// A fee as the user typed it ("0,20"); the fallback when the text is no number.
double gebuehr(const QString& text, double sonst);
