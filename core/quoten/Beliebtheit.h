#pragma once
// How the players' rows spread over the numbers: a log-linear model of the winners of each
// prize class, fitted on what the drawings paid. For a drawing D with Superzahl z the
// expected number of winners of class k is
//
//   rows played * P_uniform(k) * exp(eta_k(D, z)),
//   eta_k = c + sum over i in D of u_i + sum over pairs i<j in D of v_ij + g_z
//
// so that a drawing of numbers players like has more winners. u holds each number's own
// popularity (with the birthdays 1..31 weighted by the jackpot, the numbers of the previous
// drawing), v how players choose numbers together (runs, lines and diagonals of the ticket
// grid, birthdays, the same last digit, the previous drawing), g the Superzahl (the last
// digit of the ticket number: some players choose it). The fit is maximum likelihood under
// Poisson counts, one class at a time, with a ridge that keeps the rarely seen effects small.
#include "core/draws/TZiehung.h"
#include "core/quoten/Gewinnquoten.h"

#include <QByteArray>

#include <array>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace Beliebtheit {

// Six numbers drawn at random as the lottery draws them: the first six of kugeln (the numbers
// 1..49) after a partial shuffle in place, so that the next call draws anew. The averages over
// drawings at random share it, each with a fixed start of its own.
std::array<std::uint8_t, 6> zufallsziehung(std::array<std::uint8_t, 49>& kugeln,
                                           std::mt19937& zufall);

inline constexpr int Zahlen = 49;
// The classes 2..9 are fitted; class 1 (six right with the Superzahl) is too rare.
inline constexpr int ErsteKlasse = 2;

// Euros for one row of 6 aus 49 on that day.
double reihenpreis(double datum);
// The chance of class k (1..9, rules from 04.05.2013) for one row chosen at random.
double gleichverteilt(int klasse);
// Hits and whether the Superzahl must match for class k (9: two right with it).
int treffer(int klasse);
bool mitSuperzahl(int klasse);

// What the players of a drawing know before it: the previous drawing, the jackpot.
struct Umfeld {
    std::array<bool, Zahlen + 1> vorige{}; // numbers of the previous drawing
    double jackpot = 0;                    // euros of class 1, 0 when not known
    bool mittwoch = false;
};

// One drawing of the fit: its numbers, what players knew and what it paid.
struct Fall {
    TZiehung ziehung;
    Umfeld umfeld;
    double reihen = 0; // rows played: stake / row price
    std::array<std::int64_t, 9> gewinner{};
};

// The drawings with quota data joined with their numbers (by date, rules from 04.05.2013,
// bis inclusive); the previous drawing comes from the history.
std::vector<Fall> faelle(const std::vector<TZiehung>& ziehungen,
                         const std::vector<Quotenziehung>& quoten, double von = 0,
                         double bis = 1e9);
Umfeld umfeldVor(const std::vector<TZiehung>& ziehungen, double datum, double jackpot);

// eta_k of one class taken apart for one Umfeld: what the expected payout sums over.
struct Zerlegung {
    double c = 0;
    std::array<double, Zahlen + 1> u{};
    std::array<std::array<double, Zahlen + 1>, Zahlen + 1> v{};
    std::array<double, 10> g{};
    double eta(const std::array<std::uint8_t, 6>& zahlen, int superzahl) const;
};

struct Klassenmodell {
    std::vector<double> theta; // in the order of merkmale()
    // What each pair of numbers adds beyond the features: the combinations that groups of
    // players share. Index [i][j] with i < j.
    std::vector<double> paare;
    double paar(int i, int j) const {
        if (paare.empty()) return 0;
        if (i > j) std::swap(i, j);
        return paare[std::size_t(i * (Zahlen + 1) + j)];
    }
};

// How hard each class's pairs of numbers are pulled towards the class with one hit less
// (index klasse, in units of the class's mean count a drawing).
struct Strafen {
    std::array<double, 10> einzelpaar{30, 30, 30, 30, 30, 30, 30, 30, 30, 30};
    // Classes 2..4 in the calibrated shape of class 6 (see Kalibrierung) instead of their
    // own fit; class 1 always.
    std::array<bool, 10> sechserform{true,  true,  true,  true,  false,
                                     false, false, false, false, false};
};

// Five and six right are won a few hundred times a drawing at most, class 1 a few times a
// year: their own fits follow the noise. The calibrated shape takes class 6's numbers and
// pairs (thousands of winners a drawing) with a level a and a scale b of the class's own,
//   eta_k = a + b * (eta_6 - constant_6 - Superzahl_6) + Superzahl effect of class 5 or 6,
// the Superzahl from a class whose winners match it (5) for classes 1 and 3, from one whose
// winners do not (6) for 2 and 4: the two pull opposite ways. a and b are fitted on the
// winners of classes 3 and 4; class 2 takes the scale of class 4 (the same hits, the
// Superzahl not matching) with its own level, class 1 the scale of class 3 and class 2's
// level moved as far as class 3's lies from class 4's.
struct Kalibrierung {
    double a = 0, b = 1;
    int superzahlklasse = 6;
};

// The tuning choices made by rolling origin inside the drawings given: for each of their
// last two calendar years Y, fitted on the drawings before Y and checked on those of Y;
// each class takes the pair penalty that predicted its winners best (the sd of
// ln(actual / predicted) over the drawings with winners, for class 2 the Poisson deviance).
// The default Strafen when the drawings span too few years.
Strafen waehlen(const std::vector<Fall>& faelle);

class Modell {
public:
    // Every class equally popular: eta = 0.
    Modell() = default;
    // With the choices of waehlen() on the same drawings: nothing they do not hold.
    static Modell anpassen(const std::vector<Fall>& faelle);
    static Modell anpassen(const std::vector<Fall>& faelle, const Strafen& strafen);
    // One model for each Strafen, on the same drawings.
    static std::vector<Modell> anpassenJe(const std::vector<Fall>& faelle,
                                          const std::vector<Strafen>& strafen);

    bool istGleichverteilt() const { return m_klassen[0].theta.empty(); }
    // The shape of class k as the value and the check use it: its own fit or the
    // calibrated shape of class 6 (Strafen::sechserform).
    Zerlegung zerlegung(int klasse, const Umfeld& umfeld) const;
    bool sechserform(int klasse) const { return m_sechser[std::size_t(klasse)]; }
    const Kalibrierung& kalibrierung(int klasse) const {
        return m_kalibrierung[std::size_t(klasse - 1)];
    }
    double eta(int klasse, const TZiehung& ziehung, const Umfeld& umfeld) const;
    // Expected winners of class k among so many rows.
    double erwartet(int klasse, const TZiehung& ziehung, const Umfeld& umfeld, double reihen) const;
    // How much more often than average the players' rows hold each number (index 1..49):
    // the winners of class 8 in drawings with the number against all drawings, without a
    // previous drawing or jackpot. 1 everywhere for the uniform model.
    std::array<double, Zahlen + 1> zahlenbeliebtheit() const;

    // The same in a shape chosen here: the class's own fit or the calibrated one.
    double eta(int klasse, const TZiehung& ziehung, const Umfeld& umfeld, bool sechser) const;

    // The fitted parameters as bytes and back, to keep a fit for the next start; nothing
    // when the bytes are not a model of this layout.
    QByteArray alsBytes() const;
    static std::optional<Modell> ausBytes(const QByteArray& bytes);

private:
    Zerlegung eigeneZerlegung(int klasse, const Umfeld& umfeld) const;
    double eigenesEta(int klasse, const TZiehung& ziehung, const Umfeld& umfeld) const;
    void kalibrieren(const std::vector<Fall>& faelle);

    std::array<Klassenmodell, 9> m_klassen; // index klasse-1; class 1 copies class 2
    std::array<Kalibrierung, 4> m_kalibrierung{};
    std::array<bool, 10> m_sechser{};
};

// The features of a drawing in the order of the parameters.
std::vector<double> merkmale(const TZiehung& ziehung, const Umfeld& umfeld);
int merkmalzahl();

} // namespace Beliebtheit
