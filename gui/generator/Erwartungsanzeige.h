#pragma once
// Beside each tip row its expected payout in percent of the stake; the tooltip gives the
// euros and what each prize class adds. Recomputed a moment after the sheet or the ticket
// number changed, so that typing a row stays quick.
#include "core/basis/Programmordner.h"
#include "gui/shared/seiten/Seiten.h"

#include <QObject>
#include <functional>

class QTimer;
class Spielstand;

class Erwartungsanzeige : public QObject {
    Q_OBJECT
public:
    // datenbankpfad: where the drawings are read (the window may change it).
    Erwartungsanzeige(QObject* eltern, const Tippfelder& felder,
                      std::function<QString()> datenbankpfad, const Programmordner& ordner,
                      const Spielstand& stand);

    // Computes and shows the values at once (the timer calls it; tests too).
    void aktualisieren();

private:
    const Tippfelder& t;
    std::function<QString()> m_datenbankpfad;
    const Programmordner& m_ordner;
    const Spielstand& m_stand;
    QTimer* m_timer;
};
