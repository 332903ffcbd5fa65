#pragma once
// The one rule every writer of the database keeps, whatever the drawings came from
// (an imported file, a merge, the results pages, the data server, the entry
// dialog, an upload):
//   - a date holds at most HoechstProTag drawings (sets A and B of one day);
//   - the same drawing is never stored twice: drawings are compared as drawings
//     (gleich), not as records;
//   - the records are in ascending date order.
// A source that names one drawing twice is read as naming it once; a source that
// names more different drawings for one date than the day can have contradicts
// itself and is refused with that date named.
#include "core/draws/TZiehung.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace Ziehungsregel {

inline constexpr int HoechstProTag = 2;

struct Bereinigt {
    std::vector<TZiehung> liste; // ascending by date, each drawing once
    int doppelt = 0;             // repeated drawings that were dropped
};

// Sorts the drawings by date (keeping the order within one date: set A before B),
// drops repeated ones and raises Fehler for a date with more than HoechstProTag
// different drawings; quelle names the source in that message ("Die Datei").
Bereinigt bereinigen(std::vector<TZiehung> liste, const QString& quelle);

// Checks a whole list before it replaces the database: finite dates in ascending
// order, at most HoechstProTag drawings per date, none of them twice. Raises Fehler
// naming the first date that breaks it and saying that nothing was written.
void pruefen(std::span<const TZiehung> liste);

// What keeps a drawing that is no damaged record (TZiehung::schaden) out of the
// database all the same: a date after heute (a drawing that has not taken place;
// every later update would start behind it and fetch nothing), a Zusatzzahl equal to
// one of the six numbers, or a Zusatzzahl from the rule change of 04.05.2013 on,
// when there is none. Nothing when the drawing may be stored.
std::optional<QString> nichtSpeicherbar(const TZiehung& z, double heute);
// Raises Fehler for the first drawing of the list nichtSpeicherbar names, with its
// date and reason, saying that nothing was stored; quelle names the source.
void speicherbarPruefen(std::span<const TZiehung> liste, double heute, const QString& quelle);

// The six numbers as a set, whatever order the source gave them in.
bool gleicheZahlen(const TZiehung& a, const TZiehung& b);

// The same drawing: the date, the six numbers as a set, the Zusatzzahl and the
// Superzahl; the Spiel 77 and the Super 6 digits each the same or unknown (all zero)
// on one side. Sources give the numbers in their own order, and many carry no digits.
bool gleich(const TZiehung& a, const TZiehung& b);
// The drawing a as stored, with the Spiel 77 and Super 6 digits it lacks taken from
// b, the same drawing from another source.
TZiehung vereint(TZiehung a, const TZiehung& b);

// A rebuild from pages that do not carry Spiel 77 and Super 6: every new drawing
// whose date and six numbers a stored drawing confirms takes over that drawing's
// digits. Returns how many drawings kept their digits.
int ziffernUebernehmen(std::vector<TZiehung>& neu, std::span<const TZiehung> alt);

// What a file that collects single drawings holds (the server's review file of
// uploads, our CSV), by date: a drawing sent again is not stored again, and a date
// that holds HoechstProTag different drawings takes no further one.
class Sammlung {
public:
    enum class Aufnahme { Neu, Vorhanden, TagVoll };
    // Every line of the CSV text that is a drawing; other lines (a torn one) are passed over.
    void lesen(const QByteArray& csv);
    Aufnahme pruefen(const TZiehung& z) const;
    void aufnehmen(const TZiehung& z);

private:
    std::map<double, std::vector<TZiehung>> m_tage;
};

} // namespace Ziehungsregel
