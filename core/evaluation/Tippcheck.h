#pragma once
// The check of the tip sheet against the current drawing: per row the hits, which
// fields are hit, the cross sum and whether the row wins; for the sheet the hit
// statistics and the ticket-number line with a Spiel 77 or Super 6 win. Pure
// functions: the window writes the results into its fields and labels.
#include "core/draws/Navigation.h"
#include "core/model/Tippschein.h"

#include <QString>
#include <array>
#include <optional>

// What the check of one row found.
struct Zettelergebnis {
    int Treffer = 0;                 // row numbers equal to one of the six drawn numbers
    std::array<int, 6> Markierung{}; // per row number: 0 none, 1 drawn number, 2 Zusatzzahl
    bool ZusatzTreffer = false;      // the row holds the Zusatzzahl (old rules only)
    bool SuperTreffer = false;       // the ticket's 7th character is the Superzahl
};

// Checks one row given as its six field texts, in row order. A text that is no
// whole number ends the check where it is met; what was found until then stands.
Zettelergebnis Zettelcheck(const Tippschein::Texte& reihe, const AktuelleZiehung& ziehung,
                           const QString& losnr);

// The prize rule: 3 or more hits, or - from 04.05.2013 on - exactly 2 hits together
// with the Superzahl.
bool gewinnt(const Zettelergebnis& e, double datum);

struct Reihenpruefung {
    bool ausgewertet = false; // false: a field was empty or no number
    Tippschein::Texte texte;  // the fields after the check (sorted when evaluated)
    Zettelergebnis ergebnis;  // Markierung belongs to the sorted order
    QString trefferText;      // "3", "3 + Z", "2 + S"; empty when not evaluated
    bool rot = false;         // winning row: hits label in red
    bool spielbar = true;     // false: a number stands twice (hits label "doppelt")
    int quersumme = 0;
    QString quersummenText; // empty when not evaluated
};

struct Losnummernzeile {
    QString text;
    bool rot = false;
};

struct Komplettpruefung {
    std::array<Reihenpruefung, Tippschein::Reihen> reihen;
    // [h][0]: rows with h hits without the Zusatzzahl, [h][1]: with it.
    std::array<std::array<int, 2>, 7> Trefferstatistik{};
    int maxTreffer = 0;
    bool gewonnen = false; // at least one winning row: the sound plays
    // The new text of the label "Losnummer"; nothing leaves the label as it is (no
    // ticket number or no Spiel 77 digits of the drawing).
    std::optional<Losnummernzeile> losnummer;
};

// The hits label of a row, as the check and the history search write it: the
// hits, " + Z" for the Zusatzzahl, " + S" for the Superzahl when it counts.
QString treffertext(const Zettelergebnis& e, bool superzahlZaehlt = true);

struct Spielteilnahme {
    bool Spiel77Ja = false;
    bool Super6Ja = false;
};

// Checks all fourteen rows. meldung12 is message 12 ("Schein Nr ").
Komplettpruefung Komplettcheck(const Tippschein& schein, const AktuelleZiehung& ziehung,
                               const QString& losnr, Spielteilnahme spiele,
                               const QString& meldung12);

// The sheet with the evaluated rows sorted as the check writes them back.
Tippschein sortiert(const Tippschein& schein, const Komplettpruefung& pruefung);
