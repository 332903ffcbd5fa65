#pragma once
// What a row is worth: the expected payout over every drawing that can come, each prize
// class's pool shared with the co-winners the popularity model expects. The drawing itself
// is uniform; what differs between rows is how many others hold the same win.
//
// For a row R with Superzahl s the payout is the sum over classes k and over the drawings
// (D, z) that put R into k of  P(D, z) * pool_k * E[1 / (1 + X)],  X ~ Poisson(lambda_k(D, z))
// the other winners, E[1 / (1 + X)] = (1 - exp(-lambda)) / lambda. Class 9 pays a fixed amount.
#include "core/quoten/Beliebtheit.h"

#include <array>
#include <functional>
#include <memory>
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

// The period of datum (rules from 04.05.2013, row price changes), its shares the medians of
// what the classes got in the drawings of that period. The newest period with quota data
// when datum lies beyond them; raises Fehler without any.
Regeln regeln(const std::vector<Quotenziehung>& quoten, double datum);

// The drawing a row is played for: what players know before it, how many rows they play.
struct Runde {
    Beliebtheit::Umfeld umfeld;
    double reihen = 0;
    Regeln regeln;
};
// The next drawing after the newest of the history: the previous drawing is that newest one,
// the rows played the mean of the last drawings with quota data, the jackpot what the last
// one carried over.
Runde naechsteRunde(const std::vector<TZiehung>& ziehungen,
                    const std::vector<Quotenziehung>& quoten);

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

private:
    // Sum over the drawings with exactly treffer of the row's numbers, per Superzahl z.
    std::array<double, 10> summe(int klasse, const std::array<int, 6>& zahlen) const;

    const Beliebtheit::Modell& m_modell;
    Runde m_runde;
    std::array<double, 9> m_topf{};
    std::array<Beliebtheit::Zerlegung, 9> m_zerlegung;
    // exp(-v_ij) and exp(-u_i) of the classes summed in closed form.
    std::array<std::array<std::array<double, 50>, 50>, 9> m_paar{};
};

// The model fitted on every drawing with quota data and the Bewerter of the next drawing,
// kept together (the Bewerter refers to the model). Raises Fehler without quota data.
class Schaetzung {
public:
    Schaetzung(const std::vector<TZiehung>& ziehungen, const std::vector<Quotenziehung>& quoten,
               bool gleichverteilt = false);
    // The model from anpassen (the stored fit of Modellspeicher), called with the cases
    // the fit reads once the next drawing is known.
    Schaetzung(
        const std::vector<TZiehung>& ziehungen, const std::vector<Quotenziehung>& quoten,
        const std::function<Beliebtheit::Modell(const std::vector<Beliebtheit::Fall>&)>& anpassen);
    const Beliebtheit::Modell& modell() const { return *m_modell; }
    const Bewerter& bewerter() const { return *m_bewerter; }

private:
    std::unique_ptr<Beliebtheit::Modell> m_modell;
    std::unique_ptr<Bewerter> m_bewerter;
};

// The Superzahl of the rows: the last digit of the ticket number, nothing without one.
std::optional<int> superzahlDerLosnummer(const QString& losnr);

// "0,48" euros, "40,1" percent: as the window shows them.
QString euroText(double euro);
QString prozentText(double prozent);

} // namespace Erwartungswert
