#pragma once
// The program's style: the platform's, except that the box of a check box and the
// circle of a radio button grow with the control's text. The main window scales its
// fonts with its height; a 12-pixel box beside a 22-pixel text is hard to hit and
// looks lost.
#include <QProxyStyle>

class Kaestchenstil : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metrik, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

    // The factor of the control's font against the application's (never below 1).
    static double faktor(const QWidget* widget);
};
