#pragma once
// What a screen reader announces for the tip sheet: each number field by its row and
// place ("Tipp 3, Zahl 2"), each row's button by what it does ("Tipp 3: Zahlen wählen"),
// in the language of the window, also after a switch.
#include <QObject>

class Fensterkontext;

class Tippscheinnamen : public QObject {
    Q_OBJECT
public:
    explicit Tippscheinnamen(Fensterkontext& kontext);

private:
    void benennen();

    Fensterkontext& fk;
};
