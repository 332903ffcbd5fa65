#include "core/draws/Ziehungsfenster.h"

#include "core/basis/Datum.h"

bool Ziehungsfenster::qualifiziert(const TZiehung& z, Startgrenze grenze) const {
    return imZeitraum(z.Datum, grenze) && wochentagZaehlt(Datum::wochentag(z.Datum));
}
