#pragma once
// The statistics over the drawings of the selection window. Each takes the whole
// drawing list as the database holds it (ascending date order), applies its own
// form of the selection rule and returns the chart it draws. A list whose dates do
// not ascend is read drawing by drawing, with the same result.
#include "core/basis/Meldungen.h"
#include "core/draws/TZiehung.h"
#include "core/draws/Ziehungsfenster.h"
#include "core/draws/Ziehungshistorie.h"
#include "core/stats/Diagramm.h"

#include <QString>
#include <array>
#include <memory>
#include <span>

namespace Statistik {

// The drawings a statistic reads: the decoded history of the database file, or a
// plain list that is decoded for this one reading.
class Ziehungen {
public:
    Ziehungen() : Ziehungen(std::span<const TZiehung>()) {}
    Ziehungen(const Ziehungshistorie& h) : m_h(&h) {}
    Ziehungen(std::span<const TZiehung> alle)
        : m_eigen(std::make_shared<const Ziehungshistorie>(alle)), m_h(m_eigen.get()) {}
    Ziehungen(const std::vector<TZiehung>& alle) : Ziehungen(std::span<const TZiehung>(alle)) {}
    const Ziehungshistorie& operator*() const { return *m_h; }
    const Ziehungshistorie* operator->() const { return m_h; }

private:
    std::shared_ptr<const Ziehungshistorie> m_eigen;
    const Ziehungshistorie* m_h;
};

// How often each number 1..49 was drawn (start-inclusive). The Zusatzzahl of the
// old drawings counts like a drawn number. 49 bars, primes red.
Diagramm zahlenhaeufigkeit(Ziehungen alle, const Ziehungsfenster& f, const Meldungen& m);

// How often each Superzahl 0..9 was drawn. Its own window: only Saturdays from
// 07.12.1991 and Wednesdays from 01.12.1995 count (a Sunday never does), each only
// when its weekday box is checked. Leaves the chart kind alone.
Diagramm superzahlhaeufigkeit(Ziehungen alle, const Ziehungsfenster& f, const Meldungen& m);

// For how many qualifying drawings (start-exclusive) each number has not been drawn
// (the Zusatzzahl counts as drawn): 1 = in the newest, N + 1 = never.
Diagramm ueberfaelligeZahlen(Ziehungen alle, const Ziehungsfenster& f, const Meldungen& m);

// The same for the Superzahl, counted from 01.08.1995 at the earliest: 1 = in the
// newest, N = never.
Diagramm ueberfaelligeSuperzahl(Ziehungen alle, const Ziehungsfenster& f, const Meldungen& m);

// Runs of consecutive numbers among the six numbers of a drawing (start-exclusive;
// the Zusatzzahl never counts). Leave the chart kind alone.
enum class Folge { Paare = 2, Dreier = 3, Vierer = 4 };
Diagramm folgen(Ziehungen alle, const Ziehungsfenster& f, Folge art, const Meldungen& m);

// The distribution of the cross sum of the six numbers (start-exclusive), one bar
// from the smallest to the largest sum that occurred, both axes automatic.
Diagramm quersummen(Ziehungen alle, const Ziehungsfenster& f, const Meldungen& m);

// How many drawings had k = 0..6 primes, odd or even numbers (start-exclusive).
// Leave the chart kind alone.
enum class Merkmal { Primzahlen, Ungerade, Gerade };
Diagramm proZiehung(Ziehungen alle, const Ziehungsfenster& f, Merkmal merkmal, const Meldungen& m);

// The digits 0..9 of Super 6 or Spiel 77 at one position (1-based from the left) or
// at all positions (position = number of digits + 1): how often each occurred, or
// for how many drawings it has not. Start-inclusive without weekday filter; a
// drawing whose digits of the game are all 0 has no result for it and is skipped.
// A start date after the end date is moved to a year before the end date first
// (the result says so). Leave Chart1 and the chart kind alone.
enum class Zusatzspiel { Super6, Spiel77 };
enum class Ziffernmodus { WieOft = 0, Ausstehend = 1 }; // items of RadioGroup3/4
int stellen(Zusatzspiel spiel);                         // 6 or 7
Diagramm ziffernverteilung(Ziehungen alle, const Ziehungsfenster& f, Zusatzspiel spiel,
                           int position, Ziffernmodus modus, const Meldungen& m);

// How often each number 1..49 stands on the tip sheet. The rows are read in sheet
// order; the first field without a number ends the reading.
using Tippfelder = std::array<QString, 6>;
Diagramm tippverteilung(std::span<const Tippfelder> reihen, const Meldungen& m);

// The statistic of a chart kind, as the animation redraws it.
Diagramm nachArt(Diagrammart art, Ziehungen alle, const Ziehungsfenster& f, const Meldungen& m);

} // namespace Statistik
