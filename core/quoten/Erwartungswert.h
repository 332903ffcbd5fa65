#pragma once
// What a row is worth: the expected payout over every drawing that can come, each prize
// class's pool shared with the co-winners the popularity model expects. The drawing itself
// is uniform; what differs between rows is how many others hold the same win.
//
// For a row R with Superzahl s the payout is the sum over classes k and over the drawings
// (D, z) that put R into k of  P(D, z) * pool_k * E[1 / (1 + X)],  X ~ Poisson(lambda_k(D, z))
// the other winners, E[1 / (1 + X)] = (1 - exp(-lambda)) / lambda. Class 9 pays a fixed amount.
#include "core/quoten/Beliebtheit.h"
#include "core/quoten/Muster.h"

#include <array>
#include <memory>
#include <mutex>
#include <optional>

namespace Erwartungswert {

// The rules of one period as the export shows them: half of the stakes are paid out, class 9
// gets a fixed amount per winner, the rest is shared among classes 1..8 by fixed shares.
struct Regeln {
    double reihenpreis = 1.2;
    double ausschuettung = 0.5;
    double fest9 = 6.0;
    std::array<double, 9> anteil{}; // of the pool after class 9; index klasse-1, 9 unused
};

// What happens to the jackpots of classes 1 and 2 on a date. Until 22.09.2020 they grow
// without a cap and class 1 must be paid out in the 13th drawing without a winner; from
// 23.09.2020 each is capped at 45 million, the excess going to the next class down, and a
// jackpot carried in at the cap must be paid out; from 01.11.2023 the cap is 50 million and
// the excess (and the capped jackpot itself) stays in class 1 until somebody wins it.
struct Jackpotregeln {
    double obergrenze = 0;             // euros, 0: none
    bool ueberschussNachUnten = false; // the excess goes to the next class down
    int zwangNach = 0;                 // drawings without a winner before the forced payout
    bool zwangAnDerObergrenze = false; // a jackpot carried in at the cap must be paid out
};
Jackpotregeln jackpotregeln(double datum);

// The period of datum (rules from 04.05.2013, row price changes), its shares the medians of
// what the classes got in the drawings of that period. The newest period with quota data
// when datum lies beyond them; raises Fehler without any.
Regeln regeln(const std::vector<Quotenziehung>& quoten, double datum);

// The drawing a row is played for: what players know before it, how many rows they play.
struct Runde {
    Beliebtheit::Umfeld umfeld;
    double reihen = 0;
    Regeln regeln;
    // A coming drawing: its date, what classes 1 and 2 carry into it beyond the new money,
    // whether class 1 must be paid out. All zero for the long run, where a carried jackpot
    // is money the other drawings' rows paid in.
    double datum = 0;
    std::array<double, 2> uebertrag{};
    Jackpotregeln jackpot;
    bool zwang = false;
    // Whether the carried jackpot is known: the quota data reach the drawing before.
    bool jackpotBekannt = true;
};
// The next drawing after the newest of the history: the previous drawing is that newest one,
// the rows played the mean of the last drawings with quota data, the jackpot what the last
// one carried over.
Runde naechsteRunde(const std::vector<TZiehung>& ziehungen,
                    const std::vector<Quotenziehung>& quoten);
// The coming drawing itself: the next Wednesday or Saturday after the newest drawing of the
// history, the rows played on that weekday lately, the rules of its date and the jackpots
// carried into it. A class nobody won in the newest drawing with quotas carries its amount
// on; jackpot (euros) is the class-1 amount as announced, carried money and new together,
// and replaces what the quota data say.
Runde kommendeRunde(const std::vector<TZiehung>& ziehungen,
                    const std::vector<Quotenziehung>& quoten,
                    std::optional<double> jackpot = std::nullopt);
// The class-1 amount of a drawing: the carried jackpot with its new money, capped.
double jackpotDer(const Runde& runde);
// The coming drawing with its class-1 amount as announced (carried money and new together).
Runde mitJackpot(Runde runde, double jackpot);
// "45000000", "45.000.000", "1.234.567,89", "12000000.5": euros from 0 to 10 billion, or
// nothing.
std::optional<double> betragAusText(const QString& text);

struct Wert {
    double euro = 0;
    double prozent = 0;              // of the row price
    std::array<double, 9> klassen{}; // euros from each class
};

class Bewerter {
public:
    Bewerter(const Beliebtheit::Modell& modell, const Runde& runde);
    // superzahl: the last digit of the ticket number; without one, the mean over all ten.
    Wert wert(const std::array<int, 6>& zahlen, std::optional<int> superzahl) const;
    // The same if the row had as many copies (per million rows played) as a pattern family:
    // how far its value falls should many players hold it after all.
    Wert wertAlsMuster(const std::array<int, 6>& zahlen, std::optional<int> superzahl,
                       double jeMillion) const;
    // What an average quick-pick row (six numbers at random) is worth under the same model
    // and drawing: the mean over a fixed sample of drawings, the same every time.
    Wert quicktipp(std::optional<int> superzahl) const;
    // What "Seltene Kombinationen bevorzugen" ranks by: the euros, NaN for a pattern row.
    double seltenwert(const std::array<int, 6>& zahlen, std::optional<int> superzahl) const;
    // The pattern family of the row (an index into Muster::familien()), -1 for none.
    int muster(const std::array<int, 6>& zahlen) const;
    const Runde& runde() const { return m_runde; }

private:
    struct Summen {
        std::array<double, 10> teilung{}; // of the class's pool, per drawn Superzahl
        std::array<double, 10> zwang{};   // of a forced payout that reaches the class
    };
    // Sum over the drawings with exactly treffer of the row's numbers, per Superzahl z.
    // A row and its copies that count beside the table's (none: bits 0).
    using Musterkopien = std::pair<std::uint64_t, double>;
    Summen summe(int klasse, const std::array<int, 6>& zahlen, const Musterkopien& zusatz) const;
    // The other winners of class k in the drawing d with Superzahl s.
    double andere(int klasse, const std::array<std::uint8_t, 6>& d, int s, double kopien) const;
    double kopien(int klasse, std::uint64_t drawing, const Musterkopien& zusatz) const;
    // The row's numbers and pairs in the popularity shape of classes 1..6, as a drawing.
    double form(const std::array<int, 6>& zahlen) const;
    Wert zusammen(const std::array<Summen, 9>& summen, std::optional<int> superzahl) const;

    Runde m_runde;
    std::array<double, 9> m_topf{};
    double m_zwang = 0; // class 1's pool, paid to the next class with winners when nobody wins
    std::vector<Muster::Musterreihe> m_muster;
    double m_stuetze = 0; // the form below which the rare rows are not looked for
    std::vector<std::pair<std::uint64_t, double>> m_kopien; // copies of each pattern row
    std::array<Beliebtheit::Zerlegung, 9> m_zerlegung;
    // exp(-v_ij) and exp(-u_i) of the classes summed in closed form.
    std::array<std::array<std::array<double, 50>, 50>, 9> m_paar{};
};

// The model fitted on every drawing with quota data and the Bewerter of the next drawing,
// kept together (the Bewerter refers to the model). Raises Fehler without quota data.
class Schaetzung {
public:
    // jackpot: the class-1 amount of the coming drawing given by hand (see kommendeRunde).
    Schaetzung(const std::vector<TZiehung>& ziehungen, const std::vector<Quotenziehung>& quoten,
               bool gleichverteilt = false, std::optional<double> jackpot = std::nullopt);
    const Beliebtheit::Modell& modell() const { return *m_modell; }
    // The long-run value: every drawing's own new money, the jackpots it carries on left to
    // the drawings that win them.
    const Bewerter& bewerter() const { return *m_bewerter; }
    // The coming drawing with the jackpots carried into it.
    const Bewerter& kommend() const { return *m_kommend; }
    // The coming drawing with an announced jackpot; refers to the model like the others.
    std::unique_ptr<Bewerter> kommendMit(double jackpot) const;
    // The drawings the model was fitted on.
    const std::vector<Beliebtheit::Fall>& faelle() const { return m_faelle; }
    // The long-run value's sampling error: the model fitted again on every other week of
    // drawings (two halves), the row valued under each; the full fit's error is about half their
    // difference, so value +- the difference is a band of about 95 %. Both halves are fitted
    // on the first call. Percent of the stake, low and high.
    std::pair<double, double> stichprobenband(const std::array<int, 6>& zahlen,
                                              std::optional<int> superzahl) const;

private:
    std::vector<Beliebtheit::Fall> m_faelle;
    mutable std::once_flag m_haelftenFlag;
    mutable std::array<std::unique_ptr<Beliebtheit::Modell>, 2> m_haelften;
    mutable std::array<std::unique_ptr<Bewerter>, 2> m_haelftenBewerter;
    std::unique_ptr<Beliebtheit::Modell> m_modell;
    std::unique_ptr<Bewerter> m_bewerter;
    std::unique_ptr<Bewerter> m_kommend;
};

// The Superzahl of the rows: the last digit of the ticket number, nothing without one.
std::optional<int> superzahlDerLosnummer(const QString& losnr);

// "0,48" euros, "40,1" percent: as the window shows them.
QString euroText(double euro);
QString prozentText(double prozent);
// "1,25": a multiple.
QString faktorText(double faktor);

} // namespace Erwartungswert
