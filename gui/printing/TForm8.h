#pragma once
// The positioning dialog "Positionierung des Scheindruckes": the user's own ticket
// layout in 23 text fields and the basic structure of the tips. Its fields are
// plain texts; they are read as integers only when a print needs them.
#include "core/printing/Scheinlayout.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QLineEdit;

class TForm8 : public QDialog {
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);

    Positionierung positionierung() const;
    void setzen(const Positionierung& p);
    int Grundstruktur() const;
    void setzeGrundstruktur(int s);

    QLineEdit* edit(int n) const { return m_edit[n]; }

private:
    std::array<QLineEdit*, Positionierung::Felder + 1> m_edit{};
    QButtonGroup* m_struktur = nullptr;
};
