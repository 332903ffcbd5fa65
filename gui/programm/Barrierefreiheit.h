#pragma once
// Names for a screen reader. A control without a text of its own (a button that shows
// only an icon, an input field, a spin box, a list) is announced by its hint: the
// hint becomes its accessible name, and follows the hint when a language switch
// changes it. A name given on purpose stays.
class QApplication;

namespace Barrierefreiheit {

// Watches every widget of the application from now on.
void einrichten(QApplication& app);

} // namespace Barrierefreiheit
