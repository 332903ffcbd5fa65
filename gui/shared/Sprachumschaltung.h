#pragma once
// Switching the interface language: the menu "Sprache/Language/Langue", the loader
// DateiLaden1Click that applies the language files to the live windows, and the key
// file written from the same walk over the windows, so that the key file's records
// always follow the loader's visiting order.
#include "core/settings/Sprachdateien.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>
#include <utility>

class QAction;
class QMenu;
class QTranslator;
class QWidget;
class TForm1;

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
QList<std::pair<QString, QByteArray>> deutscheDateien(TForm1* hauptfenster);

// Dialogs that exist only while they are open (built on demand); the key file lists
// them after the windows of the running program, and a shown one takes the language.
struct Laufzeitfenster {
    const char* name;
    std::function<QWidget*()> bauen;
};
const QList<Laufzeitfenster>& laufzeitfenster();

// Applies a language to one window, its search starting at the window's first record
// unless a cursor is given.
void anwenden(QWidget* fenster, Sprachdateien::Texte& texte);

} // namespace Sprachumschaltung

class Sprachwahl : public QObject {
    Q_OBJECT
public:
    explicit Sprachwahl(TForm1* form);

    // Adds the nine entries to the language menu.
    void menueBauen(QMenu* menue);

    // The language menu operation of index 0 … 8: loader, language index, check marks.
    // Any other index switches nothing (a stored index start-up cannot use).
    void waehlen(int index);
    int sprache() const { return m_index; }

    // The loader: applies the key file (and the translation of code when it exists),
    // the radio items and the message table. A missing key file changes nothing; a file
    // that cannot be read ends the switch with the error.
    void DateiLaden1Click(const QString& schluesseldatei, const QString& code);

private:
    // The loader's work; throws Fehler when a file exists but cannot be read.
    void laden(const QString& schluesseldatei, const QString& code);
    void qtTexte(const QString& sprache);

signals:
    // After a switch: texts composed at run time should be composed again.
    void gewechselt();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TForm1* f;
    int m_index = 0;
    QList<QAction*> m_eintraege;
    // The language last loaded; dialogs shown later take it from here.
    std::optional<Sprachdateien::Texte> m_texte;
    int m_generation = 0;
    // Qt's own texts (standard buttons, file dialogs, calendar) in the chosen language.
};
