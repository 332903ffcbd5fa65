#include "core/basis/Datum.h"

#include <QRegularExpression>
#include <cmath>

namespace Datum {

namespace {
// Julian day number of 30.12.1899, day 0 of the program's dates.
constexpr qint64 Nullpunkt = 2415019;
} // namespace

double ausQDate(const QDate& d) {
    return static_cast<double>(d.toJulianDay() - Nullpunkt);
}

// Beyond any day a calendar of the program can show; a damaged record may hold
// anything, and casting such a double to an integer is undefined.
bool darstellbar(double tage) {
    return std::isfinite(tage) && std::fabs(tage) < 1e7;
}

QDate zuQDate(double tage) {
    if (!darstellbar(tage)) return {};
    return QDate::fromJulianDay(static_cast<qint64>(std::floor(tage)) + Nullpunkt);
}

int wochentag(const QDate& d) {
    return d.dayOfWeek() % 7 + 1;
}

int wochentag(double tage) {
    // 30.12.1899 was a Saturday (7).
    if (!darstellbar(tage)) return 0;
    const auto t = static_cast<long long>(std::floor(tage));
    return static_cast<int>(((t + 6) % 7 + 7) % 7) + 1;
}

QString kurzerWochentag(int wochentag) {
    static const char* const namen[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    if (wochentag < 1 || wochentag > 7) return {};
    return QString::fromLatin1(namen[wochentag - 1]);
}

QString text(double tage) {
    return zuQDate(tage).toString(QStringLiteral("dd.MM.yyyy"));
}

QString textMitWochentag(double tage) {
    return kurzerWochentag(wochentag(tage)) + QLatin1Char(' ') +
           zuQDate(tage).toString(QStringLiteral("dd.MM.yy"));
}

QString dateiname(double tage) {
    return zuQDate(tage).toString(QStringLiteral("yyyyMMdd"));
}

std::optional<double> lesen(const QString& text) {
    static const QRegularExpression muster(
        QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s*$"));
    const auto m = muster.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid()) return std::nullopt;
    return ausQDate(d);
}

} // namespace Datum
