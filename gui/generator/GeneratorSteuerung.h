#pragma once
// The handler of "Tipps &berechnen" (BitBtn4; the menu item "&Berechnen" clicks it)
// and the coupled up-downs of the row rules. A run works in core on a worker
// through the window's job coordinator; the same button, meanwhile "Stoppen", ends
// it. The run reports its rows, relaxations and candidates as queued calls, and
// this class writes them into the controls.
#include "core/generator/Generator.h"

#include "gui/seiten/Seiten.h"
#include "gui/shared/Rechenjob.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QAbstractButton;
class QSpinBox;
class Fensterkontext;
class TForm6;

class GeneratorSteuerung : public QObject {
    Q_OBJECT
public:
    // zahlenwahl: the number chooser, which asks for the pool's number list.
    GeneratorSteuerung(Fensterkontext& kontext, std::function<TForm6*()> zahlenwahl);

    void Label28Click(); // start, or stop a run that is going on
    bool laeuft() const { return m_job != nullptr; }
    // The last run's result (for the status and for tests).
    const Generatorergebnis& letzterLauf() const { return m_ergebnis; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend class Fensterbegleiter;
    void starten();
    void beendet(const Generatoreingabe& e, const QString& fehler);
    void koppeln();

    Fensterkontext& fk;
    const Seiten& s;
    std::function<TForm6*()> m_zahlenwahl;
    QAbstractButton* m_knopf;
    QPointer<Rechenjob> m_job;
    Generatorergebnis m_ergebnis;
};
