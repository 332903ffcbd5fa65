#pragma once
// The drawing history as CSV text:
//   date,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl,spiel77,super6
// dates as YYYY-MM-DD, ascending; an empty Zusatzzahl, Superzahl, Spiel 77 or
// Super 6 field stands for zeros (not known or not drawn).
#include "core/draws/TZiehung.h"

#include <QByteArray>
#include <QString>
#include <span>
#include <vector>

namespace Csv {

inline constexpr const char* Kopf = "date,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl,spiel77,super6";

// Fields may stand in double quotes (RFC 4180) and be separated by ";" instead of ","
// (a German spreadsheet's default); dates may be DD.MM.YYYY too.
// Throws Fehler with the line number and what is wrong with the first bad line.
std::vector<TZiehung> lesen(const QString& text);

// Whether a line is the header above, in any of the forms lesen takes, and whether it
// begins like one (a CSV with a wrong header).
bool istKopf(const QString& zeile);
bool beginntWieCsv(const QString& zeile);

QByteArray schreiben(std::span<const TZiehung> ziehungen);

} // namespace Csv
