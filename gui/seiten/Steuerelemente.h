#pragma once
// Building blocks of the main window's pages. The settings store, the language files
// and every handler find a control by its object name, so each helper takes the
// designed name first and sets caption, hint (tooltip) and default in one place.
#include "core/basis/Text.h"
#include "gui/widgets/Knopf.h"

#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QString>
#include <initializer_list>

class Diagrammansicht;
class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace Steuerelemente {

// An option check box CheckBoxN with caption and default from the option table.
QCheckBox* optionsBox(int nr, const QString& hint = {});
// A plain check box of the pages that is no option of the generator.
QCheckBox* checkBox(const QString& name, const QString& caption, bool an, const QString& hint = {});

// An up-down UpDownN with its edit EditM: one spin box whose inner line edit carries
// the edit's name. Range and position come from the option table.
QSpinBox* upDown(int nr, const QString& hint = {});

// Labels never interpret their text as markup: captions may come from language files.
QLabel* label(const QString& name, const QString& text, const QString& hint = {});
// The label names the field beside it (its buddy): a screen reader announces the field by
// the label, and the label's mnemonic jumps there.
QLabel* beschriften(QLabel* l, QWidget* feld);
// A field without a label of its own that sets the value of a check box is announced by the
// check box's text (when it has no hint).
QWidget* benennenNach(QWidget* feld, QWidget* quelle);
// An explanatory text that wraps to the width it gets.
QLabel* hinweis(const QString& name, const QString& text);
// A label whose caption is a web address, shown as a link (its caption is the address).
QLabel* linkLabel(const QString& name, const QString& adresse);

QLineEdit* edit(const QString& name, const QString& text = {}, const QString& hint = {});

// Flat tool button (SpeedButton) and push button (Button, BitBtn).
QToolButton* speedButton(const QString& name, const QString& caption, const QString& hint = {},
                         const QIcon& symbol = {});
QPushButton* knopf(const QString& name, const QString& caption, const QString& hint = {});
// A button whose caption turns into the stop caption (message 16, "Stoppen") while
// its run goes on; it keeps the width of the wider of the two.
Knopf* startStoppKnopf(const QString& name, const QString& caption, const QString& hint = {});

// A date picker of the selection window: calendar popup, "dd.MM.yyyy", not before
// the first drawing of the game (09.10.1955).
QDateEdit* datumswahl(const QString& name, const QDate& datum, const QString& hint = {});

// A chart view; serie is the name of its data series.
Diagrammansicht* diagramm(const QString& name, const QString& serie);

// A bordered panel whose contents are laid out in a row.
QFrame* panel(const QString& name, QHBoxLayout** zeile = nullptr);

QGroupBox* gruppe(const QString& name, const QString& titel);

// Small painted symbols for the glyph buttons (no icon theme is needed).
enum class Symbol { Diagramm, Brief };
QIcon symbol(Symbol art);

// A control the page builder itself created under this name. A name that is not
// there is a fault of the builder, reported at once rather than skipped.
template <class T> T* eigenes(QWidget* seite, const char* name) {
    T* c = seite->findChild<T*>(QString::fromLatin1(name));
    if (!c) qFatal("page %s has no control %s", qPrintable(seite->objectName()), name);
    return c;
}

// A row of widgets (nullptr adds stretch) and a widget in a scroll area that only
// scrolls when the page is smaller than its contents.
QHBoxLayout* zeile(std::initializer_list<QWidget*> widgets);
QWidget* rollbar(QWidget* inhalt, const QString& name = {});

} // namespace Steuerelemente
