#pragma once
// The number list of the chooser dialog: per number 1..49 whether it is checked
// and its weight text (how often it enters the pool). Weight list files (.kwl)
// keep it: 49 lines with CR LF, line n the weight of n when checked, else empty.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

struct Werteliste {
    static constexpr int Zahlen = 49;
    std::array<bool, Zahlen> an{};
    std::array<QString, Zahlen> gewicht{}; // as typed; need not be a number

    bool istAn(int n) const { return an[n - 1]; }
    const QString& gewichtVon(int n) const { return gewicht[n - 1]; }
};

namespace WertelisteDatei {

inline constexpr const char* Endung = "kwl";
inline constexpr const char* Filter = "Werteliste|*.kwl";

// "yyyymmdd.kwl" of today.
QString vorschlag(double heute);

// A checked number with an empty weight gets "1" first (in the list too, so the
// dialog shows what was saved); an unchecked number writes an empty line.
QByteArray schreiben(Werteliste& liste);

// Missing lines read as empty. A non-empty line checks its number and is its
// weight as it stands; an empty line unchecks it with the weight "1".
Werteliste lesen(const QStringList& zeilen);

} // namespace WertelisteDatei

// One weight edit on a box of the dialog, after an ordinary click has toggled it
// or a right-button release asked to lower it (verringern).
struct Gewichtsschritt {
    bool an;
    QString gewicht;
};
// A checked box: +1, or -1 when lowering; a weight text that is not a number
// becomes "0", so does a negative one. A weight of "0" unchecks the box. An
// unchecked box keeps its weight text. An empty weight counts as 0 before the
// step, so a click that checks a fresh box gives it the weight 1.
Gewichtsschritt gewichtKlick(bool an, const QString& gewicht, bool verringern);

// "Die Zahl 7 geht mit der Gewichtung 3 in die Berechnung ein".
QString gewichtsText(int zahl, const QString& gewicht);
