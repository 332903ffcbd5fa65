#include "core/basis/Datum.h"

#include <QLocale>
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

Eingabe eingabeLesen(const QString& text) {
    static const QRegularExpression deutsch(
        QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s*$"));
    static const QRegularExpression iso(QStringLiteral("^\\s*(\\d{4})-(\\d{1,2})-(\\d{1,2})\\s*$"));
    int tag = 0, monat = 0, jahr = 0;
    if (const auto m = deutsch.match(text); m.hasMatch()) {
        tag = m.captured(1).toInt();
        monat = m.captured(2).toInt();
        jahr = m.captured(3).toInt();
    } else if (const auto i = iso.match(text); i.hasMatch()) {
        jahr = i.captured(1).toInt();
        monat = i.captured(2).toInt();
        tag = i.captured(3).toInt();
    } else {
        return {
            std::nullopt,
            QStringLiteral("\"%1\" ist kein Datum der Form TT.MM.JJJJ oder JJJJ-MM-TT").arg(text)};
    }
    const QString ungueltig = QStringLiteral("den %1 gibt es nicht: ").arg(text.trimmed());
    if (monat < 1 || monat > 12)
        return {std::nullopt, ungueltig + QStringLiteral("es gibt keinen Monat %1").arg(monat)};
    const QDate erster(jahr, monat, 1);
    if (!erster.isValid())
        return {std::nullopt, ungueltig + QStringLiteral("das Jahr %1 liegt außerhalb").arg(jahr)};
    if (tag < 1) return {std::nullopt, ungueltig + QStringLiteral("es gibt keinen Tag 0")};
    if (tag > erster.daysInMonth())
        return {std::nullopt, ungueltig + QStringLiteral("der %1 hat nur %2 Tage")
                                              .arg(QLocale(QLocale::German).monthName(monat) +
                                                   QLatin1Char(' ') + QString::number(jahr))
                                              .arg(erster.daysInMonth())};
    return {ausQDate(QDate(jahr, monat, tag)), {}};
}

} // namespace Datum
