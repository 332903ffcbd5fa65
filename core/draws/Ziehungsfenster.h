#pragma once
// Which drawings a reader counts: the date window from the start date
// (DateTimePicker2) to the end date (DateTimePicker1) plus the weekday filter of
// "Samstag Ziehungen" (Saturday and Sunday) and "Mittwoch Ziehungen" (Wednesday).
#include "core/basis/Datum.h"
#include "core/draws/TZiehung.h"

enum class Startgrenze { Einschliesslich, Ausschliesslich };

struct Ziehungsfenster {
    double Startdatum = 0;
    double Enddatum = 0;
    bool Samstag = true;  // CheckBox16
    bool Mittwoch = true; // CheckBox17

    bool imZeitraum(double datum, Startgrenze grenze) const {
        if (datum > Enddatum) return false;
        return grenze == Startgrenze::Einschliesslich ? datum >= Startdatum : datum > Startdatum;
    }

    // Sunday drawings count as Saturday drawings; with both boxes checked every
    // weekday counts (the early Monday and Tuesday drawings too).
    bool wochentagZaehlt(int wochentag) const {
        if (Samstag && Mittwoch) return true;
        if (Samstag && samstags(wochentag)) return true;
        return Mittwoch && wochentag == Wochentag::Mittwoch;
    }

    bool qualifiziert(const TZiehung& z, Startgrenze grenze) const;

    // The navigation's form of the filter: only drawings of an unchecked weekday are
    // skipped; drawings on any other weekday never are.
    bool schrittUeberspringt(int wochentag) const {
        return (!Samstag && samstags(wochentag)) || (!Mittwoch && wochentag == Wochentag::Mittwoch);
    }

    // The history search's form: only Saturday (and Sunday) and Wednesday drawings
    // of a checked box; the early drawings on other weekdays never.
    bool sucheZaehlt(int wochentag) const {
        return (Samstag && samstags(wochentag)) || (Mittwoch && wochentag == Wochentag::Mittwoch);
    }

    // Sunday drawings belong to the Saturday ones.
    static bool samstags(int wochentag) {
        return wochentag == Wochentag::Samstag || wochentag == Wochentag::Sonntag;
    }
};
