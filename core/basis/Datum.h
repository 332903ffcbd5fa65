#pragma once
// Dates as the program stores and compares them: a double counting days since
// 30.12.1899 (whole days, no time part). QDate is used only at the edges.
#include <QDate>
#include <QString>
#include <optional>

namespace Datum {

// The first day of the history the program knows (the minimum of both date pickers).
inline constexpr double ErsteZiehung = 20371.0; // 09.10.1955
// From this day on the Zusatzzahl is gone and two hits with the Superzahl win.
inline constexpr double Regelwechsel = 41398.0; // 04.05.2013

double ausQDate(const QDate& d);
// An invalid QDate for a value that is no day at all (NaN, infinite, far out).
QDate zuQDate(double tage);
bool darstellbar(double tage);

// Weekday numbered 1 = Sunday ... 7 = Saturday (the numbers of Wochentag below); 0 for a
// value that is no day.
int wochentag(double tage);
int wochentag(const QDate& d);

// Abbreviated weekday names, fixed German like every other format of the program.
QString kurzerWochentag(int wochentag);

// "dd.mm.yyyy" - the program's short date format.
QString text(double tage);
// "DDD dd.mm.yy" as the drawing labels show it.
QString textMitWochentag(double tage);
// "yyyymmdd" as file names carry dates.
QString dateiname(double tage);

// Parses "dd.mm.yyyy" (also d.m.yyyy); empty when the text is no valid date.
std::optional<double> lesen(const QString& text);

// A date typed or passed by a script: "dd.mm.yyyy" or ISO "yyyy-mm-dd". Without a
// date, the reason in words: no such form, or a day that does not exist (31.02.2013).
struct Eingabe {
    std::optional<double> tage;
    QString fehler;
};
Eingabe eingabeLesen(const QString& text);

} // namespace Datum

// The weekday numbers of Datum::wochentag.
namespace Wochentag {
inline constexpr int Sonntag = 1;
inline constexpr int Montag = 2;
inline constexpr int Dienstag = 3;
inline constexpr int Mittwoch = 4;
inline constexpr int Donnerstag = 5;
inline constexpr int Freitag = 6;
inline constexpr int Samstag = 7;
} // namespace Wochentag
