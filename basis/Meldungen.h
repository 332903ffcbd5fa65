#pragma once
// The run-time texts of the program, by index (German by default). A language
// switch replaces the whole table; every other text composed at run time is
// taken from here so that it follows the language.
#include <QString>
#include <QStringList>

class Meldungen {
public:
    static constexpr int Anzahl = 56;

    Meldungen(); // the German table

    // Message n, or the empty text beyond the last line.
    QString text(int n) const;
    void ersetzen(const QStringList& zeilen) { m_zeilen = zeilen; }
    const QStringList& zeilen() const { return m_zeilen; }

    static const QStringList& deutsch();

private:
    QStringList m_zeilen;
};
