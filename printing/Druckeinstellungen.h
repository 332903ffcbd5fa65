#pragma once
// The stored print values, by the names the settings store keeps them under, with
// their defaults. The print dialog, the print run and the command-line tool read
// them from here; start-up fills them from the store and shut-down writes them back.
#include "printing/Scheinlayout.h"

#include <QString>

struct Druckschrift {
    QString DruckFontName = QStringLiteral("Arial");
    int DruckFontSize = 8;   // points
    int DruckFontColor = -1; // colour value; -1: the window-text colour
    int DruckSchrift = 1;    // bit 0 bold, 1 italic, 2 underline, 3 strike-out
    bool operator==(const Druckschrift&) const = default;
};

struct Druckeinstellungen {
    int NeuerSchein = 0;           // lottery index 0..15 last printed with
    int TippTop = 39;              // base offset Oben
    int TippLeft = 47;             // base offset Links
    Positionierung positionierung; // Edit1F8..Edit23F8 and RadioF8
    int Spiel77Ja = 0, Super6Ja = 0, GlueckJa = 0;
    QString Losnummer;
    Druckschrift schrift;
    int Drucker = -1; // index in the printer list; -1: the default printer
    QString Drucker_Papier;
    int Drucker_Richtung = 0; // 1 landscape, 0 portrait
    bool operator==(const Druckeinstellungen&) const = default;
};
