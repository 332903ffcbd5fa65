#pragma once
// The fields of a line a script reads (kugelwerk-cli's output): separated by ";", numbers
// with a decimal point whatever the language, and a field that may hold ";", a double
// quote or a line break in double quotes with its quotes doubled (RFC 4180, with ";"
// for ","). A new kind of line is written through here; the older lines keep the form
// scripts already read (the README lists where they differ).
#include <QString>
#include <QStringList>

namespace Maschinenzeile {

// A text field, quoted only when it must be.
QString feld(const QString& text);
// A number with the given decimals and a point: "0.44".
QString zahl(double wert, int nachkomma);
// The fields joined by ";", each text quoted when it must be.
QString zeile(const QStringList& felder);

} // namespace Maschinenzeile
