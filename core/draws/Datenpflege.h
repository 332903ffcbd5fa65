#pragma once
// Changing stored drawings by hand: entering or correcting one drawing, deleting
// the drawings of one date, merging an imported file. The list functions are pure;
// the file functions read the database, apply them and write it back through a
// temporary file (or append), so a failure leaves the file as it was.
#include "core/basis/Datum.h"
#include "core/basis/Uhr.h"
#include "core/draws/TZiehung.h"
#include "core/draws/Ziehungsdatei.h"

#include <optional>
#include <span>
#include <vector>

namespace Datenpflege {

// A rewrite of the database also drops the Wednesday drawings dated before this
// day (04.06.1986): the program's history has no Wednesday game before it.
double mittwochsgrenze();

struct Platzierung {
    bool angehaengt = false;     // the new drawing went to the end of the file
    std::vector<TZiehung> liste; // the whole new list
    int ersetzt = 0;             // records of the same date it replaced
    int entfernteMittwoche = 0;  // early Wednesday records the rewrite dropped
    bool unveraendert = false;   // the very drawing was stored already; nothing written
};

// Where a new drawing goes: after the last one when it is newer than every stored
// drawing; otherwise the list is rewritten in date order with the new drawing in
// place of every record of its date.
Platzierung einordnen(std::span<const TZiehung> alle, const TZiehung& neu);

// The record the entry dialog starts from: the one dated exactly datum, else the last.
std::optional<std::size_t> vorlage(std::span<const TZiehung> alle, double datum);

// The values the Zusatzzahl of a drawing of that date may take: 1..49 before the
// rule change of 04.05.2013, only 0 ("none") from that day on.
struct Bereich {
    int min = 0;
    int max = 0;
    bool operator==(const Bereich&) const = default;
};
Bereich zusatzzahlBereich(double datum);

// The six numbers ascending, as a typed-in drawing is stored.
TZiehung sortiert(TZiehung z);

// Every record whose date differs from datum (exact comparison).
std::vector<TZiehung> ohneDatum(std::span<const TZiehung> alle, double datum);

struct Zusammenfuehrung {
    std::vector<TZiehung> liste;
    int importiert = 0;   // different drawings of the import (each repeated one once)
    int hinzugefuegt = 0; // imported drawings that took no stored drawing's place
    int ersetzt = 0;      // stored drawings that gave way to different imported ones
    int unveraendert = 0; // imported drawings equal to one stored for their date
    bool geschrieben = false;
};
// The stored drawings with the imported ones merged in date order; the imported
// records of a date replace every stored record of that date. The import is taken
// as Ziehungsregel::bereinigen leaves it (a repeated drawing once). The counts say
// exactly what changed. Raises Fehler for a date that is no number (it has no
// place in any order) and for an import that contradicts itself.
Zusammenfuehrung zusammenfuehren(std::span<const TZiehung> alt, std::span<const TZiehung> neu);

// On the file, each under the database's lock and refused while the file holds
// damaged records (Ziehungsdatei::unbeschaedigt): an entry (appending or
// rewriting through a temporary file), a deletion (returns how many records went;
// deleting the date of a damaged record is allowed, that is the repair). The file
// must exist for a deletion; an entry creates it when it is missing.
Platzierung eintragen(const Ziehungsdatei& datei, const TZiehung& neu,
                      double heute = Uhr::heuteTag());
int loeschen(const Ziehungsdatei& datei, double datum, double heute = Uhr::heuteTag());

// A deletion with what undoing it needs: the records before it and what it left.
struct Loeschung {
    double datum = 0;
    int geloescht = 0;
    std::vector<TZiehung> vorher;
    std::vector<TZiehung> nachher;
};
// Deletes like loeschen and keeps the way back.
Loeschung loeschenMitRueckweg(const Ziehungsdatei& datei, double datum,
                              double heute = Uhr::heuteTag());
// Whether the file still holds exactly what the deletion left: any later change of
// the database (an update, an entry, an import, another program) ends the way back.
bool rueckgaengigMoeglich(const Ziehungsdatei& datei, const Loeschung& l);
// Writes the records of before the deletion back, under the database's lock, when the
// file still holds what the deletion left; raises Fehler otherwise and leaves it.
void rueckgaengig(const Ziehungsdatei& datei, const Loeschung& l);

// Imported drawings into the database: merged in (zusammenfuehren; refused while
// the database holds damaged records) or replacing it. A list without a single
// drawing changes nothing and raises Fehler: an empty file must not wipe the history.
// The result is checked as a whole (Ziehungsregel::pruefen) before it replaces the
// file; a merge that changes nothing leaves the file untouched.
Zusammenfuehrung importieren(const Ziehungsdatei& datei, std::span<const TZiehung> neu,
                             bool zusammenfuehren, double heute = Uhr::heuteTag());

// The whole database as CSV; refused while it holds damaged records, which the
// import would not take back.
QByteArray exportieren(const Ziehungsdatei& datei, double heute = Uhr::heuteTag());
// Every stored drawing for the upload to the data server; refused like the export.
Ziehungsliste hochzuladen(const Ziehungsdatei& datei, double heute = Uhr::heuteTag());

} // namespace Datenpflege
