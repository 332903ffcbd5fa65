// The expected payout of a row: the popularity model taken apart, the closed-form sums
// against plain counting, and what the values say about popular and rare rows.
#include "core/quoten/Erwartungswert.h"

#include "core/basis/Dateien.h"
#include "core/draws/Import.h"
#include "tests/Hilfen.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {

struct Daten {
    std::vector<TZiehung> ziehungen;
    std::vector<Quotenziehung> quoten;
    Beliebtheit::Modell modell;
    Daten() {
        ziehungen = Import::dateiLesen(Hilfe::historieCsv()).ziehungen;
        quoten = Gewinnquoten::ausErgebnisexport(
                     Dateien::textDekodieren(Dateien::regulaerLesen(
                         QStringLiteral(KUGELWERK_FIXTURES "/official-export/LOTTO_ab_2018.csv"),
                         1 << 24)))
                     .ziehungen;
        modell = Beliebtheit::Modell::anpassen(Beliebtheit::faelle(ziehungen, quoten));
    }
};

const Daten& daten() {
    static const Daten d;
    return d;
}

} // namespace

TEST(Erwartungswert, ZerlegungGleichDenMerkmalen) {
    const auto& d = daten();
    const auto runde = Erwartungswert::naechsteRunde(d.ziehungen, d.quoten);
    for (const auto& z : {d.ziehungen.back(), d.ziehungen[d.ziehungen.size() - 7]})
        for (int k = 1; k <= 9; ++k)
            EXPECT_NEAR(d.modell.zerlegung(k, runde.umfeld).eta(z.Zahlen, z.Superzahl),
                        d.modell.eta(k, z, runde.umfeld), 1e-9)
                << "class " << k;
}

TEST(Erwartungswert, GeschlosseneSummeGleichAbzaehlen) {
    // Class 8 counted drawing by drawing: every set with exactly three of the row's numbers.
    const auto& d = daten();
    const auto runde = Erwartungswert::naechsteRunde(d.ziehungen, d.quoten);
    const std::array<int, 6> reihe{3, 11, 19, 27, 35, 43};
    const auto z = d.modell.zerlegung(8, runde.umfeld);
    const double erwartet = runde.reihen * Beliebtheit::gleichverteilt(8);
    double summe = 0;
    int drawings = 0;
    std::array<std::uint8_t, 6> zahlen{};
    for (int a = 1; a <= 44; ++a)
        for (int b = a + 1; b <= 45; ++b)
            for (int c = b + 1; c <= 46; ++c)
                for (int e = c + 1; e <= 47; ++e)
                    for (int f = e + 1; f <= 48; ++f)
                        for (int g = f + 1; g <= 49; ++g) {
                            zahlen = {std::uint8_t(a), std::uint8_t(b), std::uint8_t(c),
                                      std::uint8_t(e), std::uint8_t(f), std::uint8_t(g)};
                            int treffer = 0;
                            for (const auto n : zahlen)
                                treffer += std::count(reihe.begin(), reihe.end(), n);
                            if (treffer != 3) continue;
                            ++drawings;
                            for (int s = 0; s < 10; ++s)
                                if (s != 7) summe += 1 / (erwartet * std::exp(z.eta(zahlen, s)));
                        }
    EXPECT_EQ(drawings, 246820);
    const Erwartungswert::Bewerter b(d.modell, runde);
    const auto w = b.wert(reihe, 7);
    Erwartungswert::Bewerter gleich(Beliebtheit::Modell(), runde);
    // The share of class 8 scales the sum; its ratio to the uniform one is the sum's.
    const double uniform = 246820.0 * 9 / erwartet;
    EXPECT_NEAR(w.klassen[7] / gleich.wert(reihe, 7).klassen[7], summe / uniform, 1e-9);
}

TEST(Erwartungswert, BeliebteReihenSindWenigerWert) {
    const auto& d = daten();
    const auto runde = Erwartungswert::naechsteRunde(d.ziehungen, d.quoten);
    const Erwartungswert::Bewerter gleich(Beliebtheit::Modell(), runde);
    const Erwartungswert::Bewerter b(d.modell, runde);
    const std::array<int, 6> eins{1, 2, 3, 4, 5, 6}, diagonale{1, 9, 17, 25, 33, 41},
        geburtstage{3, 7, 12, 19, 24, 28};
    // The six numbers the fit finds least often on the players' rows.
    const auto beliebt = d.modell.zahlenbeliebtheit();
    std::array<int, 49> nach{};
    std::iota(nach.begin(), nach.end(), 1);
    std::sort(nach.begin(), nach.end(), [&](int a, int b) { return beliebt[a] < beliebt[b]; });
    std::array<int, 6> selten{};
    std::copy(nach.begin(), nach.begin() + 6, selten.begin());
    std::sort(selten.begin(), selten.end());
    // Uniform: every row the same, the payout ratio less what the jackpots carry over.
    const double p = gleich.wert(eins, std::nullopt).prozent;
    EXPECT_NEAR(gleich.wert(selten, 3).prozent, p, 1e-9);
    EXPECT_GT(p, 40);
    EXPECT_LT(p, 50);
    const double rar = b.wert(selten, std::nullopt).prozent;
    for (const auto& r : {eins, diagonale, geburtstage})
        EXPECT_LT(b.wert(r, std::nullopt).prozent, rar - 5);
}
