#pragma once
// The walk over the windows that the language switch (Sprachwahl) applies the
// language files along, and the key file written from the same walk, so that the key
// file's records always follow the loader's visiting order.
#include "core/settings/Sprachdateien.h"

#include <QList>
#include <QObject>
#include <functional>
#include <optional>
#include <span>
#include <utility>

class QWidget;
class Fensterkontext;

namespace Sprachumschaltung {

// What a translatable control takes from a record.
enum class Art { Menue, Steuerelement, Eingabe, Fenster };

struct Element {
    QObject* objekt;
    QString fenster; // the owning window's name
    QString name;
    Art art;
};

// Keeps the order the window's controls were built in (depth first), which the
// language files follow; the first visit or showing of a window does it on its own.
void bauordnungFesthalten(QWidget* fenster);

// Visits the translatable controls of one window in the loader's order: the window
// itself, then its descendants depth first in the order they were built. Controls with a
// non-zero "tag", without a name or with one of Qt's internal names are skipped, and
// so are other windows below it (each is visited as a window of its own).
void besuchen(QWidget* fenster, const std::function<void(const Element&)>& besucher);

// The windows of a language switch in visiting order: the main window, then the
// dialogs that live below it.
QList<QWidget*> fensterVon(QWidget* hauptfenster);

// The texts a record keeps for the element as it stands now.
QString caption(const Element& e);
QString hint(const Element& e);

// The key file of the windows as UTF-8 with byte-order mark and CR LF line ends.
QByteArray schluesseldatei(const QList<QWidget*>& fenster);

// The German message and item files of the main window as it is built (name in the
// folder "land" → content), so that a switch back to Deutsch restores every text.
QList<std::pair<QString, QByteArray>> deutscheDateien(const Fensterkontext& kontext);

// Applies a language to one window, its search starting at the window's first record.
void anwenden(QWidget* fenster, Sprachdateien::Texte& texte);
// The same, the search starting at the cursor as it stands.
void anwendenAb(QWidget* fenster, Sprachdateien::Texte& texte);

// The radio groups (by designed name) whose items item file nr holds.
struct Itemgruppen {
    int nr;
    const char* gruppen[2];
};
std::span<const Itemgruppen> itemgruppen();

} // namespace Sprachumschaltung
