#include "core/quoten/Muster.h"

#include <algorithm>
#include <bit>

namespace Muster {

namespace {

// How many copies each family's rows have, per million rows played (a Saturday draws some
// 37 million). Where players' tickets were counted, the figure follows the count; elsewhere
// it is an estimate kept below the counted families. Sources:
//  - a Saturday's published list of the most played rows: the diagonal 7,13,19,25,31,37 of
//    the ticket grid on 4,004 tickets (about 110 a million);
//  - a lottery company's statement: almost 60,000 tickets a drawing with 1-6, 44-49 and
//    runs like them;
//  - the 88 winners of six right of 2003 on the shape 4,6,12,18,24,30, and the many winners
//    of five right when 2,3,4,5,6,26 (10.04.1999) and 9,10,11,12,13,37 (30.07.2014) were
//    drawn: the press has kept these rows in players' minds since;
//  - lottery surveys and operators' notes that players copy the previous drawing, grid
//    lines, columns and shapes (frame, cross) in the thousands, with no count given.
// The order matters: a row in two families counts in the first.
const std::vector<Familie> tabelle = {
    {"1 bis 6", 300},
    {"44 bis 49", 100},
    {"Diagonale des Scheins", 100},
    {"bekannte Gewinnreihe", 40},
    {"Zeile des Scheins", 40},
    {"Spalte des Scheins", 40},
    {"vorige Ziehung", 30},
    {"sechs Zahlen in Folge", 25},
    {"Figur auf dem Schein", 20},
    {"gleicher Abstand", 15},
};
enum : int {
    EinsBisSechs,
    VierundvierzigBisNeunundvierzig,
    Diagonale,
    Bekannt,
    Zeile,
    Spalte,
    Vorige,
    Folge,
    Figur,
    Abstand
};

// The ticket grid: seven numbers a line, 1..7 the top one.
int feld(int zeile, int spalte) {
    return zeile * 7 + spalte + 1;
}

} // namespace

const std::vector<Familie>& familien() {
    return tabelle;
}

std::uint64_t bits(const std::array<int, 6>& zahlen) {
    std::uint64_t b = 0;
    for (const int n : zahlen)
        if (n >= 1 && n <= 49) b |= std::uint64_t(1) << n;
    return b;
}

std::vector<Musterreihe> reihen(const std::vector<int>& vorige) {
    std::vector<Musterreihe> r;
    const auto dazu = [&r](const std::array<int, 6>& z, int familie) {
        const auto b = bits(z);
        if (std::popcount(b) != 6) return;
        if (std::any_of(r.begin(), r.end(), [b](const Musterreihe& m) { return m.bits == b; }))
            return;
        r.push_back({b, familie});
    };
    const auto folge = [](int start, int schritt) {
        std::array<int, 6> z{};
        for (int a = 0; a < 6; ++a)
            z[std::size_t(a)] = start + a * schritt;
        return z;
    };
    dazu(folge(1, 1), EinsBisSechs);
    dazu(folge(44, 1), VierundvierzigBisNeunundvierzig);
    // The two long diagonals (first and last six of seven) and the four of six fields.
    for (const int anfang : {0, 1}) {
        std::array<int, 6> fallend{}, steigend{};
        for (int a = 0; a < 6; ++a) {
            fallend[std::size_t(a)] = feld(anfang + a, anfang + a);
            steigend[std::size_t(a)] = feld(anfang + a, 6 - anfang - a);
        }
        dazu(fallend, Diagonale);
        dazu(steigend, Diagonale);
    }
    dazu(folge(2, 8), Diagonale);
    dazu(folge(8, 8), Diagonale);
    dazu(folge(6, 6), Diagonale);
    dazu(folge(14, 6), Diagonale);
    dazu({2, 3, 4, 5, 6, 26}, Bekannt);
    dazu({9, 10, 11, 12, 13, 37}, Bekannt);
    dazu({4, 6, 12, 18, 24, 30}, Bekannt);
    for (int zeile = 0; zeile < 7; ++zeile)
        for (const int anfang : {0, 1}) {
            std::array<int, 6> waagerecht{}, senkrecht{};
            for (int a = 0; a < 6; ++a) {
                waagerecht[std::size_t(a)] = feld(zeile, anfang + a);
                senkrecht[std::size_t(a)] = feld(anfang + a, zeile);
            }
            dazu(waagerecht, Zeile);
            dazu(senkrecht, Spalte);
        }
    if (vorige.size() == 6) {
        std::array<int, 6> z{};
        std::copy(vorige.begin(), vorige.end(), z.begin());
        dazu(z, Vorige);
    }
    for (int start = 1; start + 5 <= 49; ++start)
        dazu(folge(start, 1), Folge);
    // The frame of the grid's corners and middles, the cross through its centre.
    dazu({1, 4, 7, 43, 46, 49}, Figur);
    dazu({1, 7, 22, 28, 43, 49}, Figur);
    dazu({4, 22, 25, 28, 46, 18}, Figur);
    dazu({1, 7, 25, 43, 49, 4}, Figur);
    for (int schritt = 2; schritt <= 9; ++schritt)
        for (int start = 1; start + 5 * schritt <= 49; ++start)
            dazu(folge(start, schritt), Abstand);
    return r;
}

int familieDer(const std::array<int, 6>& zahlen, const std::vector<Musterreihe>& tabelle) {
    const auto b = bits(zahlen);
    for (const auto& m : tabelle)
        if (m.bits == b) return m.familie;
    return -1;
}

} // namespace Muster
