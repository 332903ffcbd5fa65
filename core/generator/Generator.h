#pragma once
// One run of the tip generator: capture the last three drawings, build the pool,
// then fill the rows of the tip sheet one after the other with candidates drawn
// from the pool that pass the row rules, within one attempt budget for the whole
// run. The window and the command-line tool both drive this; the window only
// shows what the companion below reports.
#include "core/basis/Meldungen.h"
#include "core/basis/Optionen.h"
#include "core/basis/Zufall.h"
#include "core/draws/Ziehungsdatei.h"
#include "core/draws/Ziehungsfenster.h"
#include "core/generator/Reihenregeln.h"
#include "core/generator/Zahlenpool.h"
#include "core/model/Tippschein.h"

#include <functional>
#include <optional>

// What the window sees of a run while it goes on. The defaults do nothing.
class Generatorbegleiter : public Poolbegleiter {
public:
    // Asked before every attempt: true ends the run there (the stop button). The
    // window lets its pending events run here.
    virtual bool stoppen() { return false; }
    // The pool is complete and the rows begin (message 23 went to the status).
    virtual void beginn() {}
    // A candidate of row k was drawn and sorted; it goes through the rules next.
    virtual void kandidat(int, const Kandidat&, int) {}
    // Whether kandidat() wants every candidate: the run sorts each one only for a
    // companion that says so.
    virtual bool zeigtKandidaten() const { return false; }
    // A relaxation changed an option control for the rest of the run.
    virtual void lockerung(const QString&, int) {}
    // Row k was written: its six places (0 = empty field) and, when the row's
    // cross-sum label is written, the cross sum.
    virtual void reihe(int, const Kandidat&, std::optional<int>) {}
};

struct Generatoreingabe {
    Ziehungsliste ziehungen;
    // Startdatum (DateTimePicker2), Enddatum (DateTimePicker1) and the weekday boxes
    // as they stand when the button is pressed.
    Ziehungsfenster fenster;
    Optionen optionen;
    Tippschein schein;
    Meldungen meldungen;
    // The expected payout of a sorted row, for the switch "Seltene Kombinationen bevorzugen":
    // among the rows that pass every rule the run keeps the one worth most; a row it gives
    // no value (NaN: a pattern that many players copy) is never kept. Empty: the switch
    // does nothing (no quota data).
    std::function<double(const Kandidat&)> reihenwert;
    // The list decoded and indexed, for a caller that runs the generator many times on
    // the same list (the replay) and keeps both alive; else every run asks
    // Ziehungshistorie::fuer and Trefferindex::fuer.
    const Ziehungshistorie* historie = nullptr;
    const Trefferindex* index = nullptr;
    // The rows only through Generatorbegleiter::reihe: the sheet of the result keeps
    // its locked rows and nothing else (the replay, which counts the rows itself).
    bool nurReihen = false;
};

struct Generatorergebnis {
    bool ausgefuehrt = false; // false: the user cancelled the number list
    Tippschein schein;        // the sheet as the run left it
    std::array<std::optional<int>, Tippschein::Reihen> quersummen{}; // labels written
    int versuche = 0;
    int budget = 0; // MaxBerechnungslaeufe
    QString status; // message 26 or 25; empty when cancelled
    Zahlenpool pool;
    std::array<Ziehungsbytes, 3> letzte{};
    int aktIndex = 0;           // the drawing the run started from (go to date)
    bool zusatzzahlAus = false; // the navigation cleared CheckBox35 (window after 04.05.2013)
};

namespace Generator {

// The bytes the generator keeps of a drawing.
Ziehungsbytes bytes(const TZiehung& z);

// The status text of a candidate: "3.Tipp:  4 9  17  23  38  41    QS: 132".
QString kandidatenText(int reihe, const Kandidat& c, int quersumme, const Meldungen& m);

// A lucky number as the integer parser reads it (32-bit signed), taken as the bit
// pattern of the start value ("-1" is 4294967295); nothing when the text is no integer.
std::optional<std::uint32_t> glueckszahl(const QString& text);

// The whole run. Raises Fehler for an empty database and for a locked row with a
// field that holds no number (the rows before it were reported as written).
Generatorergebnis Lauf(const Generatoreingabe& e, Zufall& zufall, Generatorbegleiter& begleiter);

// Only the pool of a run (everything up to the compaction), for display and tests.
Zahlenpool nurPool(const Generatoreingabe& e);

} // namespace Generator
