#include "core/basis/Uhr.h"

#include "core/basis/Datum.h"

#include <atomic>

namespace {
// The Julian day of the fixed date; 0 while none is set. Atomic: workers read it.
std::atomic<qint64> festerTag{0};
} // namespace

namespace Uhr {

QDate heute() {
    const qint64 tag = festerTag.load();
    return tag ? QDate::fromJulianDay(tag) : QDate::currentDate();
}

QDateTime jetzt() {
    const QDateTime uhrzeit = QDateTime::currentDateTime();
    const qint64 tag = festerTag.load();
    return tag ? QDateTime(QDate::fromJulianDay(tag), uhrzeit.time()) : uhrzeit;
}

double heuteTag() {
    return Datum::ausQDate(heute());
}

void festsetzen(const QDate& tag) {
    festerTag = tag.isValid() ? tag.toJulianDay() : 0;
}

} // namespace Uhr
