#include "draws/Ziehungsfenster.h"

#include "app/Datum.h"

bool Ziehungsfenster::qualifiziert(const TZiehung& z, Startgrenze grenze) const {
    return imZeitraum(z.Datum, grenze) && wochentagZaehlt(Datum::wochentag(z.Datum));
}
