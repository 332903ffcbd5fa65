#pragma once
// A failure with a text for the user. Core operations raise it; the window or the
// command-line tool shows the text and the operation ends with nothing changed.
#include <QString>
#include <stdexcept>

class Fehler : public std::runtime_error {
public:
    explicit Fehler(const QString& text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString& text() const { return m_text; }

private:
    QString m_text;
};
