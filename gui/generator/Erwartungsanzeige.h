#pragma once
// Beside each tip row its expected payout in percent of the stake ("47 %" under the header
// "Wert"); the tooltip gives the euros, the stake, the Superzahl assumed and what each prize
// class adds. A complete row without a value says why in its cell. Recomputed a moment after the
// sheet or the ticket number changed, so that typing a row stays quick.
#include "core/quoten/Erwartungswert.h"

#include <QObject>
#include <optional>

class Fensterkontext;
class QTimer;

class Erwartungsanzeige : public QObject {
    Q_OBJECT
public:
    explicit Erwartungsanzeige(Fensterkontext& kontext);

    // Computes and shows the values at once (the timer calls it; tests too).
    void aktualisieren();

private:
    QString erklaerung(const Erwartungswert::Wert& w, std::optional<int> superzahl) const;

    Fensterkontext& fk;
    QTimer* m_timer;
};
