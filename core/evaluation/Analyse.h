#pragma once
// The two historical analyses of the database page. Both walk from the drawing of
// the end date (DateTimePicker1) to the newest one:
//  - the generator replay generates the tips at every drawing from the history
//    known up to it, with the same lucky number each time, and counts how they
//    score at the next drawing, Saturday and Wednesday drawings apart;
//  - the similarity analysis counts how many numbers every drawing shares with the
//    earlier drawings and with the next three.
// Both end in a short report; a cancelled analysis has none.
#include "core/basis/Meldungen.h"
#include "core/basis/Optionen.h"
#include "core/draws/Ziehungsdatei.h"
#include "core/draws/Ziehungsfenster.h"
#include "core/model/Tippschein.h"

#include <QByteArray>
#include <QStringList>
#include <array>
#include <cstdint>

// Progress and questions of a long analysis. The defaults never stop and answer
// every question with yes.
class Analysebegleiter {
public:
    virtual ~Analysebegleiter() = default;
    // Called regularly from the calling thread: how far the walk is (drawings
    // done of all, the date reached). False cancels the analysis.
    virtual bool weiter(int, int, double) { return true; }
    // The similarity analysis met a drawing with at least the threshold of shared
    // numbers; false ends it without a report.
    virtual bool fortsetzen(double) { return true; }
};

struct Wiederholungseingabe {
    Ziehungsliste ziehungen;
    Ziehungsfenster fenster; // Enddatum: where the walk starts
    Optionen optionen;
    Tippschein schein;
    QString losnr;
    Meldungen meldungen;
    double heute = 0;
    std::uint32_t glueckszahl = 0;
    // Worker threads for the passes when they do not depend on each other
    // (CheckBox31 off); 0 takes the machine's cores, 1 runs them in order.
    int threads = 0;
};

struct Wiederholungsergebnis {
    bool abgebrochen = false;
    // [h][0] Saturday rows with h hits, [h][1] Saturday with the Zusatzzahl,
    // [h][2] Wednesday, [h][3] Wednesday with the Zusatzzahl.
    std::array<std::array<std::uint32_t, 4>, 7> zaehler{};
    int ziehungen = 0;              // passes counted
    int generiert = 0;              // passes that generated new tips
    Tippschein schein;              // the sheet as the last pass left it
    int aktIndex = -1;              // the drawing reached (-1: none)
    std::uint32_t zufallsstand = 0; // the random sequence after the last run
    bool zufallBenutzt = false;
};

struct Aehnlichkeitseingabe {
    Ziehungsliste ziehungen;
    Ziehungsfenster fenster; // Enddatum: where the walk starts; Startdatum: the earliest compared
    Tippschein schein;
    QString losnr;
    Meldungen meldungen;
    int schwelle = 6;
};

struct Aehnlichkeitsergebnis {
    bool abgebrochen = false;
    // [0] earlier drawings, [1] next, [2] second next, [3] third next; by k shared.
    std::array<std::array<std::uint32_t, 7>, 4> zaehler{};
    Tippschein schein;
    int aktIndex = -1;
};

namespace Analyse {

// The generator replay (the lucky number is set before every pass).
Wiederholungsergebnis generatorWiederholung(const Wiederholungseingabe& e,
                                            Analysebegleiter& begleiter);
// The lines of "Test.txt".
QStringList wiederholungsbericht(const Wiederholungsergebnis& r, const Meldungen& m);

Aehnlichkeitsergebnis aehnlichkeit(const Aehnlichkeitseingabe& e, Analysebegleiter& begleiter);
// The lines of "Test.rtf".
QStringList aehnlichkeitsbericht(const Aehnlichkeitsergebnis& r, const Meldungen& m);

// Lines as a text file with CR LF after every line (UTF-8).
QByteArray alsText(const QStringList& zeilen);
// Lines as a rich-text document, one paragraph each.
QByteArray alsRtf(const QStringList& zeilen);

// The step of the replay from one drawing to the next: 3 days with both weekday
// boxes checked, else 6.
int schrittTage(const Ziehungsfenster& f);

} // namespace Analyse
