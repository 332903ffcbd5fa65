#pragma once
// The one writer of the ticket-number label "Losnummer" on the page "Lottotipp". It follows
// the ticket number of Spielstand ("Scheinnummer?" while there is none, else "Schein Nr:
// 1234567") and the language; the sheet's check may show what the number won instead
// (in red), until the number changes or the sheet is checked again.
#include "core/evaluation/Tippcheck.h"

#include <QObject>
#include <optional>

class Fensterkontext;
class QLabel;

class Losnummeranzeige : public QObject {
    Q_OBJECT
public:
    Losnummeranzeige(Fensterkontext& kontext, QLabel* label);

    // What the sheet's check says of the ticket number; nothing: the plain number.
    void geprueft(const std::optional<Losnummernzeile>& zeile);

private:
    void zeigen();

    Fensterkontext& fk;
    QLabel* m_label;
    std::optional<Losnummernzeile> m_pruefung;
};
