#include "gui/widgets/Kaestchenstil.h"

#include <QApplication>
#include <QFontInfo>
#include <QWidget>
#include <cmath>

double Kaestchenstil::faktor(const QWidget* widget) {
    if (!widget) return 1.0;
    const int basis = QFontInfo(QApplication::font()).pixelSize();
    const int schrift = QFontInfo(widget->font()).pixelSize();
    return basis > 0 && schrift > basis ? double(schrift) / basis : 1.0;
}

int Kaestchenstil::pixelMetric(PixelMetric metrik, const QStyleOption* option,
                               const QWidget* widget) const {
    const int wert = QProxyStyle::pixelMetric(metrik, option, widget);
    switch (metrik) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return static_cast<int>(std::lround(wert * faktor(widget)));
    default:
        return wert;
    }
}
