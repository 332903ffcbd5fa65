#pragma once
// "kugelwerk [--folder DIR] [--pdf FILE] D file.ktp": prints the tip file onto the
// ticket without any window, with the stored print values, to the stored printer
// or into the PDF file, and ends.
#include "core/basis/Optionen.h"
#include "core/printing/Druckwerte.h"

#include <QString>

namespace Kommandozeilendruck {

struct Auftrag {
    QString tippdatei;
    QString pdf; // empty: the stored printer
    Druckwerte werte;
    Optionen optionen; // CheckBox32 decides the day preset
    double heute = 0;
};

// Raises Fehler with the one line to report when the ticket cannot be printed;
// nothing is printed then.
void drucken(const Auftrag& a);

} // namespace Kommandozeilendruck
