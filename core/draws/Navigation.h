#pragma once
// The current drawing and the ways to move it: go to a date, previous and next
// under the weekday filter. The windows and the command-line tool share this; they
// only write the texts below into their labels.
#include "core/draws/TZiehung.h"
#include "core/draws/Ziehungsfenster.h"

#include <QString>
#include <array>
#include <optional>
#include <span>

struct AktuelleZiehung {
    bool vorhanden = false; // false until a drawing was made current
    double AktDatum = 0;
    std::array<int, 9> AktZahlen{}; // 1..6 the numbers, 7 Zusatzzahl, 8 Superzahl
    QString AktSpiel77;             // seven digit characters
    QString AktSuper6;              // six digit characters
    int AktIndex = 0;               // 0-based record index
    TZiehung ziehung;               // the record itself

    void uebernehmen(const TZiehung& z, int index);
};

enum class Richtung { Zurueck, Vor };

namespace Navigation {

// Go to date: the first drawing dated on or after the day (rounded to the nearest
// whole day), else the last one; nothing for an empty list.
std::optional<int> zielIndex(std::span<const TZiehung> alle, double datum);

// Previous/next from aktIndex under the step filter. Previous never goes below
// record 1 (record 0 is reached only through go to date); next ends on the last
// drawing that passes the filter when none passes after the current one. Nothing
// when no drawing in reach passes the filter: the current drawing stays.
std::optional<int> schritt(std::span<const TZiehung> alle, int aktIndex, Richtung richtung,
                           const Ziehungsfenster& filter);

// Label29: "DDD dd.mm.yy", then two blanks (three in the line the update and the
// rebuilds show while they run) and each number, then " Z:" and the Zusatzzahl before
// 04.05.2013 or three blanks after, then " S:" and the Superzahl.
enum class Zeilenform { Navigation, Laden };
QString ziehungszeile(const TZiehung& z, Zeilenform form = Zeilenform::Navigation);
// Label13: "QS: " (or the language's word) and the sum of the six numbers.
QString quersummenzeile(const TZiehung& z, const QString& praefix = QStringLiteral("QS: "));

// Label77 (Super 6) and Label79 (Spiel 77). A step writes "date  " and two blanks
// before each digit; go to date writes "date   " and one blank after each digit.
enum class Ziffernform { NachSchritt, NachDatum };
QString ziffernzeile(double datum, std::span<const std::uint8_t> ziffern, Ziffernform form);

// The ticket-number label: message 12 + ": " + number.
QString losnummerzeile(const QString& meldung12, const QString& losnr);

} // namespace Navigation
