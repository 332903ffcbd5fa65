#pragma once
// What the window says about its database at start, and what it counts of it: every
// record is checked when the file is read. Damaged records (random bytes, a number 99)
// are named by position and date and left out of every chart, navigation and
// generator run; a file cut in the middle of a record (a full disk, a copy broken off)
// keeps its bytes in a copy "<name>-defekt-YYYYMMDD" before any writer appends over
// the torn record.
#include "core/draws/Ziehungsdatei.h"

#include <QString>

namespace Datenbankbefund {

struct Befund {
    std::vector<Ziehungsdatei::Schaden> schaeden;
    qint64 restBytes = 0; // of a torn last record
    QString kopie;        // the -defekt- copy kept of a torn file
    QString meldung;      // for the player; empty when the file is whole
};

// At start: reads the database at pfad (nothing when there is none) and checks every
// record against heute. Never throws: what cannot be read is said in meldung.
Befund pruefen(const QString& pfad, double heute);

// The drawings the window counts: the undamaged records of alle, alle itself when
// every record is whole. The same list gives the same result without a second check.
Ziehungsliste heil(const Ziehungsliste& alle, double heute);

} // namespace Datenbankbefund
