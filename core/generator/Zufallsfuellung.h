#pragma once
// The number chooser's random fill and its hand-over to a tip row.
//
// The fill: the first press starts it; every 25 ms tick the numbers not yet frozen
// are drawn anew from the program's random sequence (so they flicker); each
// further press freezes one more number; the press after the last position stops
// the fill with the numbers of the last tick.
#include "core/basis/Zufall.h"
#include "core/model/Tippschein.h"

#include <QString>
#include <array>
#include <vector>

class Zufallsfuellung {
public:
    static constexpr int MaxZahlen = 26;

    explicit Zufallsfuellung(int anzahl = 6) { setzeAnzahl(anzahl); }
    void setzeAnzahl(int anzahl);
    int anzahl() const { return m_anzahl; }

    enum class Wirkung { Gestartet, Eingefroren, Gestoppt };
    // A press of the "Zufall" button.
    Wirkung druecken();
    // One timer tick: returns the numbers to show checked (the frozen ones first).
    const std::vector<int>& tick(Zufall& zufall);
    // The window closed: the fill ends, the next press starts anew.
    void beenden();

    bool laeuft() const { return m_laeuft; }
    int position() const { return m_position; }
    const std::vector<int>& gezogen() const { return m_gezogen; }
    // The button's caption during the fill: the position and " Stopp".
    QString beschriftung() const;

private:
    int m_anzahl = 6;
    int m_position = 1; // 1-based: the numbers before it are frozen
    bool m_laeuft = false;
    std::vector<int> m_gezogen;
};

namespace Zahlenwahl {

// The numbers the chooser marks for a row: the fields' numbers from the first
// field on, up to the first field that holds none.
std::vector<int> reihenMarkierung(const Tippschein::Texte& reihe);

// The chooser confirmed: the checked numbers in ascending order go into the row's
// fields from the first one on; fields left over keep their text, numbers beyond
// the sixth are dropped.
Tippschein::Texte auswahlUebernehmen(const std::array<bool, 49>& an, Tippschein::Texte reihe);

} // namespace Zahlenwahl
