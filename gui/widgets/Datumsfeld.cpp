#include "gui/widgets/Datumsfeld.h"

#include <QKeyEvent>
#include <QLineEdit>

Datumsfeld::Datumsfeld(QWidget* parent) : QDateEdit(parent) {}

void Datumsfeld::keyPressEvent(QKeyEvent* e) {
    const QString zeichen = e->text();
    const bool tippbar = zeichen.size() == 1 &&
                         (zeichen[0].isDigit() || zeichen[0] == QLatin1Char('.')) &&
                         !(e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    QLineEdit* zeile = lineEdit();
    const bool allesMarkiert = zeile->hasSelectedText() && zeile->selectedText() == zeile->text();
    if (tippbar && (m_tippt || allesMarkiert)) {
        // The section logic of a date field jumps on at every point and keeps the
        // day when all is selected; a whole date is collected here instead.
        if (!m_tippt) {
            m_text.clear();
            m_vorher = date();
            // No date is taken from the half-typed text; Enter decides.
            m_tracking = keyboardTracking();
            setKeyboardTracking(false);
        }
        m_tippt = true;
        if (m_text.size() < 10) m_text += zeichen;
        zeile->setText(m_text);
        zeile->setCursorPosition(static_cast<int>(m_text.size()));
        e->accept();
        return;
    }
    if (m_tippt) {
        switch (e->key()) {
        case Qt::Key_Backspace:
            m_text.chop(1);
            zeile->setText(m_text);
            e->accept();
            return;
        case Qt::Key_Escape:
            m_text.clear(); // no date: the one before comes back
            uebernehmen();
            e->accept();
            return;
        default:
            uebernehmen(); // Enter, Tab, Up/Down...: the typed date first
            break;
        }
    }
    QDateEdit::keyPressEvent(e);
}

void Datumsfeld::focusOutEvent(QFocusEvent* e) {
    if (m_tippt) uebernehmen();
    QDateEdit::focusOutEvent(e);
}

void Datumsfeld::uebernehmen() {
    m_tippt = false;
    setKeyboardTracking(m_tracking);
    const QDate neu = QDate::fromString(m_text, QStringLiteral("d.M.yyyy"));
    setDate(neu.isValid() && neu >= minimumDate() && neu <= maximumDate() ? neu : m_vorher);
    // Whether taken or not, the field shows its date in its own format again.
    lineEdit()->setText(textFromDateTime(dateTime()));
}
