#pragma once
// "Tipp.txt": the filled rows as a small readable sheet for the next drawing.
#include "core/model/Tippschein.h"

#include <QString>
#include <QStringList>

namespace Tipptext {

inline constexpr const char* Dateiname = "Tipp.txt";
inline constexpr const char* Titel = "Velmars Kugelwerk";

// The next drawing after the current one: the first Wednesday or Saturday after it
// among the weekdays of the checked boxes (with both, +3 from a Wednesday and +4 from
// a Saturday; with one box a week on from a drawing of its weekday); with neither
// box a week on.
double naechsteZiehung(double aktDatum, bool samstag, bool mittwoch);

// "Samstag 04.05.13": the full weekday name, then dd.mm.yy.
QString datumMitWochentag(double tage);

// The lines: heading, 46 tildes, an empty line, then per row whose first field is
// filled " k. " + meldung24 + ": " and the six numbers as "%2d" joined by three
// blanks. A listed row with a field that is no number raises Fehler naming the row.
QStringList zeilen(const Tippschein& schein, double aktDatum, bool samstag, bool mittwoch,
                   const QString& meldung24);

// Writes the lines with CR LF through a temporary file; raises Fehler naming the file.
void schreiben(const QString& pfad, const QStringList& zeilen);

} // namespace Tipptext
