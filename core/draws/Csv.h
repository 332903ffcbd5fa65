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

// Throws Fehler with the line number and what is wrong with the first bad line.
std::vector<TZiehung> lesen(const QString& text);

QByteArray schreiben(std::span<const TZiehung> ziehungen);

} // namespace Csv
