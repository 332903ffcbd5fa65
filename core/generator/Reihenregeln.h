#pragma once
// The rules a candidate row must pass before the generator writes it. Each rule has
// its number (1..13), which is the order the player sees them in; the generator only
// asks whether a candidate passes all, and so checks them cheapest first.
#include "core/basis/Optionen.h"
#include "core/generator/Trefferindex.h"
#include "core/generator/Zahlenpool.h"

#include <span>

// The option values the rules read, taken from the controls once per run; the
// generator changes some of them while it runs (its relaxations near the end of
// the attempt budget).
struct Regelwerte {
    int maxGleich = 2, minGleich = 0;          // UpDown3, UpDown9: shared numbers with earlier rows
    bool paarErzwingen = false;                // CheckBox8
    bool keineDreier = true;                   // CheckBox18
    int quersummeVon = 50, quersummeBis = 250; // UpDown1, UpDown2
    struct Letzte {
        bool an;
        int max;
    };
    std::array<Letzte, 3> letzte{
        {{true, 0}, {true, 1}, {true, 2}}}; // CheckBox4/UpDown4, 5/5, 23/11
    bool geradeAn = false;
    int geradeMin = 2; // CheckBox25, UpDown15
    bool ungeradeAn = false;
    int ungeradeMin = 2; // CheckBox26, UpDown16
    bool juengsteAn = true;
    int juengsteTreffer = 3, juengsteZiehungen = 10; // CheckBox28, UpDown17, UpDown18
    bool naheAn = true;
    int naheTreffer = 4, naheZiehungen = 100; // CheckBox34, UpDown20, UpDown21
    bool fensterAn = true;
    int fensterTreffer = 5; // CheckBox9, UpDown6
    bool primAn = false;
    int primMin = 2;         // CheckBox22, UpDown10
    bool zusatzzahl = false; // CheckBox35

    static Regelwerte aus(const Optionen& o);
};

// What the rules compare a candidate with.
struct Regelkontext {
    const Trefferindex* index = nullptr;
    // Startdatum (DateTimePicker2), Enddatum (DateTimePicker1) and the weekday boxes.
    Ziehungsfenster fenster;
    std::array<Ziehungsbytes, 3> letzte{}; // last, second-to-last, third-to-last drawing
    std::span<const Kandidat> fruehere;    // the earlier rows of the run (0 = empty field)
    // Optional: Reihenregeln::reihenmenge() of each earlier row, which spares counting
    // the shared numbers field by field for every candidate.
    std::span<const std::uint64_t> fruehereMengen;
};

namespace Reihenregeln {

// The fields 0..63 of an earlier row as bits, or Ungleich when a number stands twice
// among them (each field counts on its own, which the bits cannot say).
inline constexpr std::uint64_t Ungleich = ~0ull;
std::uint64_t reihenmenge(const Kandidat& reihe);

// How many of the 15 primes up to 49 the row holds.
int primzahlen(const Kandidat& c);
int gerade(const Kandidat& c);
int ungerade(const Kandidat& c);

// No qualifying drawing of the last d/2 weeks up to Enddatum reaches h hits.
bool dreierodervierer(const Kandidat& c, int h, int d, const Regelwerte& w, const Regelkontext& k);
// No qualifying drawing of the statistics window (start exclusive) reaches UpDown6 hits.
bool Secheroderfuenfer(const Kandidat& c, const Regelwerte& w, const Regelkontext& k);

// The rule chain for a candidate sorted ascending: 0 when it is accepted, else the
// number (1..13) of the rule that rejects it.
int Reihenpruefung(const Kandidat& c, int quersumme, const Regelwerte& w, const Regelkontext& k);

// Whether the candidate passes every rule, exactly when Reihenpruefung gives 0 for it
// sorted: for six numbers 0..63 the order does not matter. The
// rules that rarely let a candidate through and cost a few instructions (cross sum,
// primes, even and odd numbers) come first, the history scans last.
bool besteht(const Kandidat& c, int quersumme, const Regelwerte& w, const Regelkontext& k);

// The coupled up-downs: the shared-number minimum never above the maximum, the even
// and odd minimums together never above six.
struct Bereich {
    int min, max;
};
struct Uebereinstimmungskopplung {
    Bereich upDown3, upDown9;
};
Uebereinstimmungskopplung koppeln39(int position3, int position9);
struct Paritaetskopplung {
    Bereich upDown15, upDown16;
};
Paritaetskopplung koppeln1516(int position15, int position16);

} // namespace Reihenregeln
