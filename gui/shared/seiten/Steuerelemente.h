#pragma once
// Building blocks of the main window's pages. The settings store, the language files
// and every handler find a control by its object name, so each helper takes the
// designed name first and sets caption, hint (tooltip) and default in one place.
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <initializer_list>

class Diagrammansicht;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLayout;
class QLineEdit;
class QSpinBox;
class QToolButton;
class QVBoxLayout;

// A titled group of radio buttons of which at most one is chosen. itemIndex is -1
// when none is; replacing the items (a language switch does) keeps the index.
class RadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY itemIndexChanged)
    Q_PROPERTY(QStringList items READ items WRITE setItems)
public:
    RadioGroup(const QString& name, const QString& titel, const QStringList& items, int vorgabe,
               QWidget* parent = nullptr);

    int itemIndex() const { return m_index; }
    void setItemIndex(int index);
    QStringList items() const { return m_items; }
    void setItems(const QStringList& items);

signals:
    void itemIndexChanged(int index);

private:
    void knoepfeBauen();

    QButtonGroup* m_gruppe;
    QVBoxLayout* m_layout;
    QStringList m_items;
    int m_index = -1;
};

// A label that keeps room for a sample text, so a row does not jump when the label
// is filled at run time. The room follows the font (the window scales fonts).
class MusterLabel : public QLabel {
public:
    MusterLabel(const QString& name, const QString& muster, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    QString m_muster;
};

// A label whose caption has gaps of blanks into which fields are set, as in
// "Quersummen von        bis        im Tipp zulassen". The caption stays one text
// (a language file may replace it); each run of three or more blanks takes the next
// field, widened where the field needs more room than the blanks give.
class LueckenLabel : public QLabel {
public:
    LueckenLabel(const QString& name, const QString& text, std::initializer_list<QWidget*> felder,
                 QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Lays the caption out from x = 0; places the fields when asked. Returns the width.
    int anordnen(QPainter* maler, bool felderSetzen);

    QList<QWidget*> m_felder;
    int m_breite = -1;
};

// A push button that keeps the width of its widest caption: a run turns "Tipps
// &berechnen" into "Stoppen" and back, and the controls beside it must not move.
class Knopf : public QPushButton {
public:
    Knopf(const QString& name, const QString& caption, QWidget* parent = nullptr);

    // Every caption the button shows at times, in the language in force (a
    // language switch hands the new ones); its width is that of the widest.
    void beschriftungen(const QStringList& captions);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QStringList m_reserviert;
};

// A panel of the status bar: a text that does not fit is cut at a word's end with
// "…" and shown whole as the panel's tooltip. Its width never pushes the window
// wider: it takes what is left down to its designed minimum.
class Statusfeld : public QLabel {
public:
    Statusfeld(const QString& name, int mindestbreite, QWidget* parent = nullptr);

    // Text and tooltip in one go.
    void setzen(const QString& text);
    // An empty panel takes no room, so the panel beside it can show a long hint whole.
    void setLeerEinklappen(bool ja);
    // The text as drawn now (cut when it does not fit).
    QString gezeigt() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool m_leerEinklappen = false;
};

// A date field that also takes a date typed as a whole: with the whole text selected
// (a click and Ctrl+A, or a double click) the digits and points typed make a new
// text, taken on Enter or when the field is left ("01.05.2013", also "1.5.2013").
// A text that is no date in the field's range brings the date before back. Otherwise
// it works as every date field: Up/Down and the wheel step the section under the
// cursor, typing into a section changes that section.
class Datumsfeld : public QDateEdit {
    Q_OBJECT
public:
    explicit Datumsfeld(QWidget* parent = nullptr);

    // True while a typed text waits for Enter.
    bool tippt() const { return m_tippt; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void uebernehmen();

    bool m_tippt = false;
    bool m_tracking = true;
    QString m_text;
    QDate m_vorher;
};

namespace Steuerelemente {

// The program's own texts are written in UTF-8.
inline QString u(const char* text) {
    return QString::fromUtf8(text);
}

// An option check box CheckBoxN with caption and default from the option table.
QCheckBox* optionsBox(int nr, const QString& hint = {});
// A plain check box of the pages that is no option of the generator.
QCheckBox* checkBox(const QString& name, const QString& caption, bool an, const QString& hint = {});

// An up-down UpDownN with its edit EditM: one spin box whose inner line edit carries
// the edit's name. Range and position come from the option table.
QSpinBox* upDown(int nr, const QString& hint = {});

// Labels never interpret their text as markup: captions may come from language files.
QLabel* label(const QString& name, const QString& text, const QString& hint = {});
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
