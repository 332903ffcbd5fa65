#pragma once
// The history of drawings delivered with the program: a Zahlen08.dat among the delivered files
// (the installation's share/kugelwerk). A program folder without a database gets a copy of it
// on the first start, so that a new player sees the newest drawing and the statistics at once.
#include "core/basis/Programmordner.h"

#include <QString>

namespace Lieferdatenbank {

enum class Ergebnis {
    Vorhanden,      // the folder has its own database (or a legacy one was converted): untouched
    Kopiert,        // the delivered database is now the folder's database
    KeineLieferung, // nothing delivered: the folder stays without a database
    Leer,           // delivered but damaged or unreadable: the folder got an empty database
};

struct Bereitstellung {
    Ergebnis ergebnis = Ergebnis::Vorhanden;
    QString meldung; // for the player when not empty
};

// Copies the delivered database into the program folder when the folder has none. Never
// throws: a damaged delivery or a failed copy is reported in the text, and the folder then
// has an empty database (when it can be created at all).
Bereitstellung bereitstellen(const Programmordner& ordner);

} // namespace Lieferdatenbank
