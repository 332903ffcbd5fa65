#pragma once
// TForm3 "Zahlen der Ziehung eingeben": the dialog for typing in or correcting one
// drawing. It checks what was typed before it closes with OK: six different
// numbers 1..49, a Zusatzzahl (1..49 before 04.05.2013, 0 = none from then on), a Superzahl and one
// digit in every Spiel 77 and Super 6 field.
#include "core/draws/TZiehung.h"

#include <QDialog>
#include <array>

class QDateEdit;
class QLineEdit;
class QSpinBox;

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    void vorbelegen(const TZiehung& z);
    void setDatum(double datum);
    // What the dialog shows, numbers in the order typed.
    TZiehung ziehung() const;

    void accept() override;

private:
    // The Zusatzzahl field follows the date: 1..49 before 04.05.2013, else none.
    void zusatzzahlBegrenzen();

    QDateEdit* DateTimePicker1;
    std::array<QSpinBox*, 8> m_zahlen{}; // UpDown1..UpDown6, UpDown7 (Z), UpDown8 (S)
    std::array<QLineEdit*, 7> m_spiel77{};
    std::array<QLineEdit*, 6> m_super6{};
};
