#pragma once
// Names for a screen reader. A field with a label (the label's buddy) is announced by
// that label, its hint is the description. A control without a text of its own (a button
// that shows only an icon, an input field, a spin box, a list) is otherwise announced by
// its hint, or, without one, by the check box or the label with gaps the page names as its
// caption (Beschriftung); never by the title of the group around it. The name follows the
// texts when a language switch changes them. A name given on purpose stays.
class QApplication;

namespace Barrierefreiheit {

// Watches every widget of the application from now on.
void einrichten(QApplication& app);

// Names every widget again from the texts as they stand now (after a language switch).
void auffrischen();

} // namespace Barrierefreiheit
