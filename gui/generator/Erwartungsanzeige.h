#pragma once
// Beside each tip row its expected payout in percent of the stake ("47 %" under the header
// "Wert"); the tooltip gives the euros, the stake, the Superzahl assumed and what each prize
// class adds, then the row against an average quick-pick row, its band, whether it is a row many
// players copy, and its value in the coming drawing (with the jackpot typed in, if any). A
// complete row without a value says why in its cell. Recomputed a moment after the sheet, the
// ticket number or the jackpot changed, so that typing a row stays quick.
#include "core/quoten/Erwartungswert.h"

#include <QObject>
#include <array>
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
    // The tooltip's lines below the figures.
    QString zusatz(const Erwartungswert::Schaetzung& s, const Erwartungswert::Bewerter& kommend,
                   const std::array<int, 6>& zahlen, std::optional<int> superzahl,
                   const Erwartungswert::Wert& w, double quicktipp) const;

    Fensterkontext& fk;
    QTimer* m_timer;
};
