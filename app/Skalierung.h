#pragma once
// Proportional scaling of a tree of widgets, as the main window grows and shrinks
// with its height: fonts, the sizes set by hand (minimum and maximum sizes), icon
// sizes, layout margins and spacings, all by one factor against the designed size.
// The designed values are kept on each object the first time it is scaled, so
// scaling to a factor and back gives the designed window again, and a widget
// created later (a language switch rebuilds radio buttons) takes the factor in
// force when it is first shown.
class QObject;
class QWidget;

namespace Skalierung {

// Scales wurzel and everything below it to faktor (1 = as designed).
void anwenden(QWidget* wurzel, double faktor);

// Scales one widget alone (not its children), for one that appears later; a
// widget scaled before is left alone.
void widgetAnwenden(QWidget* w, double faktor);

} // namespace Skalierung
