#pragma once
// A date field that also takes a date typed as a whole: with the whole text selected
// (a click and Ctrl+A, or a double click) the digits and points typed make a new
// text, taken on Enter or when the field is left ("01.05.2013", also "1.5.2013").
// A text that is no date in the field's range brings the date before back. Otherwise
// it works as every date field: Up/Down and the wheel step the section under the
// cursor, typing into a section changes that section.
#include <QDate>
#include <QDateEdit>
#include <QString>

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
