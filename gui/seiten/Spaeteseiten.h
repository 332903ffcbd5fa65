#pragma once
// The pages a player has not opened yet are built with the window (every handler and the
// settings reach their controls by then) but laid out and polished only when first shown:
// laying out and measuring the text of six hidden pages would hold up the window's first
// paint for what the player may never open.
class QTabWidget;

namespace Spaeteseiten {

// Every page of reiter but the current one keeps its contents unplaced until the page is
// first shown. Call once, when the window is built.
void aufschieben(QTabWidget* reiter);

} // namespace Spaeteseiten
