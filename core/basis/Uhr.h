#pragma once
// The one place that asks for today's date. Everything that needs "today" (the end
// of the update, the file name proposals, the start-up's date pickers, the replay)
// asks here, so tests and the command-line option --today can fix it.
#include <QDate>
#include <QDateTime>

namespace Uhr {

// Today: the fixed date when one is set, else the computer's date.
QDate heute();
// The same as days since 30.12.1899, the program's date numbers.
double heuteTag();
// Now: the computer's time of day on today above (what a mail's Date: header says).
QDateTime jetzt();
// Fixes today; an invalid date goes back to the computer's clock.
void festsetzen(const QDate& tag);

} // namespace Uhr
