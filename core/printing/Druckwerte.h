#pragma once
// The stored print values, by the names the settings store keeps them under, with
// their defaults. The print dialog, the print run and the command-line tool read
// them from here; start-up fills them from the store and shut-down writes them back.
// The names and defaults are those of the settings schema's print values.
#include "core/printing/Scheinlayout.h"

#include <QString>
#include <optional>

struct Druckschrift {
    QString DruckFontName = QStringLiteral("Arial");
    int DruckFontSize = 8;  // points
    int DruckFontColor = 0; // 0x00BBGGRR; 0 is the window-text black
    int DruckSchrift = 1;   // bit 0 bold, 1 italic, 2 underline, 3 strike-out
    bool operator==(const Druckschrift&) const = default;
};

struct Druckwerte {
    int NeuerSchein = 0;           // lottery index 0..15 last printed with
    int TippTop = 39;              // base offset Oben
    int TippLeft = 47;             // base offset Links
    Positionierung positionierung; // Edit1F8..Edit23F8 and RadioF8
    int Spiel77Ja = 0, Super6Ja = 0, GlueckJa = 0;
    QString Losnummer;
    Druckschrift schrift;
    // Nothing: the default printer, the paper box as it stands, the printer's own
    // orientation.
    std::optional<int> Drucker; // index in the printer list
    std::optional<QString> Drucker_Papier;
    std::optional<int> Drucker_Richtung; // 0 portrait, anything else landscape
    bool operator==(const Druckwerte&) const = default;
};

struct Einstellungsstand;
struct Druckeinstellungen;

// The base offset of a setup that never printed: the defaults 39/47 fit no built-in
// layout (the preselected "Sachsen" expects 50/52, so every cross would land 2.9 mm high
// and 1.3 mm left), so the offsets of the layout it preselects take their place. The
// user's own layout keeps the defaults.
void ersterGrundversatz(Druckeinstellungen& d);

// The print values of what start-up read from the settings store, and back.
Druckwerte druckwerte(const Einstellungsstand& st);
void zurueckschreiben(const Druckwerte& w, Druckeinstellungen& d);
