#pragma once
// Where the crosses of a ticket land: one pure function from the tip sheet, the
// effective layout, the base offset, the basic structure, the days and the games
// to the labels of the ticket page. The window, the printer, the PDF and the
// command-line tool all take their positions from here.
#include "core/model/Tippschein.h"
#include "core/printing/Kosten.h"
#include "core/printing/Scheinlayout.h"

#include <QString>
#include <array>
#include <vector>

// One label of the ticket page, placed by its top-left corner in page units.
struct Beschriftung {
    QString name; // QRLabel1..QRLabel107, Samstag, Mittwoch, Spiel77Ja ...
    int links = 0;
    int oben = 0;
    bool kreuz = false; // text "x"; a cross label without it has the empty text
    bool aktiv = true;  // a mark prints only while enabled

    bool druckt() const { return kreuz && aktiv; }
    bool operator==(const Beschriftung&) const = default;
};

struct Scheinwahl {
    Punkt grundversatz{47, 39}; // (TippLeft, TippTop)
    int Grundstruktur = 0;      // 0 = blocks of 7 x 7, 1 = one line of 49 per tip
    Spieltage tage;
    Spielwahl spiel77 = Spielwahl::Nein;
    Spielwahl super6 = Spielwahl::Nein;
    Spielwahl glueck = Spielwahl::Nein;
    bool bild = false; // "Schein zum Test mit anzeigen"
};

struct Scheinseite {
    static constexpr Punkt BildPos{8, 4};
    static constexpr int BildBreite = 777;
    static constexpr int BildHoehe = 429;
    static constexpr int Bandhoehe = 449;

    std::vector<Beschriftung> kreuze; // QRLabel1 ... QRLabel107 in the sheet's field order
    // Samstag, Mittwoch, Spiel77Ja, Spiel77Nein, Super6, Super6nein, Glueck, GlueckNein.
    std::array<Beschriftung, 8> marken;
    bool bild = false;
};

// Raises Fehler naming the row when a field holds anything but a number 1..49, or
// a row holds a number twice, before anything is placed: a ticket is printed whole or not at all.
Scheinseite platzieren(const Tippschein& schein, const Scheinlayout& layout, const Scheinwahl& w);

// The same check on its own, for texts read from outside (tip files).
void tippreihenPruefen(const std::array<Tippschein::Texte, Tippschein::Reihen>& reihen);
