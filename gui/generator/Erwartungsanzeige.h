#pragma once
// Beside each tip row its expected payout in percent of the stake; the tooltip gives the
// euros and what each prize class adds. Recomputed a moment after the sheet or the ticket
// number changed, so that typing a row stays quick.
#include <QObject>

class Fensterkontext;
class QTimer;

class Erwartungsanzeige : public QObject {
    Q_OBJECT
public:
    explicit Erwartungsanzeige(Fensterkontext& kontext);

    // Computes and shows the values at once (the timer calls it; tests too).
    void aktualisieren();

private:
    Fensterkontext& fk;
    QTimer* m_timer;
};
