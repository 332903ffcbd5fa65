#pragma once
// The handler of "Tipps &berechnen" (BitBtn4; the menu item "&Berechnen" clicks it)
// and the coupled up-downs of the row rules. A run works in core on the window's
// thread and lets the window's events run between its attempts, so the same button,
// now "Stoppen", ends it at once; the run reports its rows, relaxations and
// candidates here and this class writes them into the controls.
#include "generator/Generator.h"

#include <QObject>

class QAbstractButton;
class QSpinBox;
class TForm1;
class TippscheinSteuerung;

class GeneratorSteuerung : public QObject {
    Q_OBJECT
public:
    explicit GeneratorSteuerung(TForm1* form);

    void Label28Click(); // start, or stop a run that is going on
    bool laeuft() const { return m_laeuft; }
    // The last run's result (for the status and for tests).
    const Generatorergebnis& letzterLauf() const { return m_ergebnis; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend class Fensterbegleiter;
    void starten();
    void koppeln();
    TippscheinSteuerung* tippschein() const;
    QSpinBox* upDown(int nr) const;

    TForm1* f;
    QAbstractButton* m_knopf = nullptr;
    bool m_laeuft = false;
    bool m_stopp = false;
    Generatorergebnis m_ergebnis;
};
