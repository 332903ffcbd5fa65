// The expected payout of a row: the popularity model taken apart, the closed-form sums
// against plain counting, and what the values say about popular and rare rows.
#include "core/quoten/Erwartungswert.h"

#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "core/draws/Import.h"
#include "tests/Hilfen.h"

#include <QDate>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <numeric>
#include <random>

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

namespace {

// The history and the quota data up to a date, as they stood the evening after it.
std::pair<std::vector<TZiehung>, std::vector<Quotenziehung>> bis(const char* datum) {
    const auto& d = daten();
    const double ende = Datum::ausQDate(QDate::fromString(QLatin1String(datum), "dd.MM.yyyy"));
    std::vector<TZiehung> z;
    std::vector<Quotenziehung> q;
    for (const auto& x : d.ziehungen)
        if (x.Datum <= ende) z.push_back(x);
    for (const auto& x : d.quoten)
        if (x.datum <= ende) q.push_back(x);
    return {z, q};
}

constexpr double AlleZiehungen = 13983816.0;

double teilung(double lambda) {
    return (1 - std::exp(-lambda)) / lambda;
}

} // namespace

TEST(Erwartungswert, KommendeZiehungIstDerLangeLaufMitDemJackpot) {
    const Beliebtheit::Modell gleich;
    const std::array<int, 6> reihe{5, 17, 23, 31, 38, 41};
    struct Fall {
        const char* bis;
        const char* kommend;
        double uebertrag; // what nobody won in class 1 the drawing before
    };
    // 19.11.2022 left 13,571,036.30 euros in class 1; on 22.10.2022 somebody won it.
    for (const auto& f :
         {Fall{"19.11.2022", "23.11.2022", 13571036.3}, Fall{"22.10.2022", "26.10.2022", 0}}) {
        const auto [z, q] = bis(f.bis);
        const auto runde = Erwartungswert::kommendeRunde(z, q);
        EXPECT_EQ(Datum::text(runde.datum), QLatin1String(f.kommend));
        EXPECT_TRUE(runde.umfeld.mittwoch);
        EXPECT_NEAR(runde.uebertrag[0], f.uebertrag, 0.01);
        EXPECT_FALSE(runde.zwang);
        // The long run with the rows played that Wednesday, and the carried money by hand.
        auto lang = Erwartungswert::naechsteRunde(z, q);
        lang.reihen = runde.reihen;
        const double ohne = Erwartungswert::Bewerter(gleich, lang).wert(reihe, 7).prozent;
        const double mit = Erwartungswert::Bewerter(gleich, runde).wert(reihe, 7).prozent;
        const double hand = 100 * f.uebertrag / (AlleZiehungen * 10) *
                            teilung(runde.reihen * Beliebtheit::gleichverteilt(1)) /
                            runde.regeln.reihenpreis;
        EXPECT_NEAR(mit, ohne + hand, 0.1) << f.bis;
        if (f.uebertrag > 0) {
            EXPECT_GT(hand, 1.0);
        }
        // An announced jackpot replaces the carried one: the class-1 amount as given.
        EXPECT_NEAR(Erwartungswert::jackpotDer(Erwartungswert::kommendeRunde(z, q, 2e7)), 2e7,
                    1e-3);
    }
}

TEST(Erwartungswert, ZwangsausschuettungUndObergrenzeNachDenRegelnDesTages) {
    const Beliebtheit::Modell gleich;
    const std::array<int, 6> reihe{5, 17, 23, 31, 38, 41};
    struct Fall {
        const char* bis;
        bool zwang;
        double jackpot; // the class-1 amount of the coming drawing, 0: not checked
        double toleranz;
    };
    const Fall faelle[] = {
        {"01.09.2018", true, 0, 0},        // the 12th drawing in a row without a winner
        {"25.08.2018", false, 0, 0},       // the 10th
        {"15.01.2022", true, 45e6, 1e-3},  // 49.8 million carried in, capped at 45
        {"12.01.2022", false, 45e6, 1e-3}, // 44.9 million and the new money: capped
        {"30.12.2023", false, 48580715.30, // from 01.11.2023 the cap is 50 million, never
         0.03 * 48580715.30},              // forced: what 03.01.2024 paid, within 3 %
    };
    for (const auto& f : faelle) {
        const auto [z, q] = bis(f.bis);
        const auto runde = Erwartungswert::kommendeRunde(z, q);
        EXPECT_EQ(runde.zwang, f.zwang) << f.bis;
        if (f.jackpot > 0) {
            EXPECT_NEAR(Erwartungswert::jackpotDer(runde), f.jackpot, f.toleranz) << f.bis;
        }
        if (!f.zwang) continue;
        // Six right without the Superzahl: class 2's own pool, and class 1's when nobody has
        // six right with the Superzahl.
        const auto& g = runde.regeln;
        const double topf = g.ausschuettung * runde.reihen * g.reihenpreis -
                            g.fest9 * runde.reihen * Beliebtheit::gleichverteilt(9);
        const double eins = Erwartungswert::jackpotDer(runde);
        const double ueberschuss = std::max(0.0, runde.uebertrag[0] + g.anteil[0] * topf - eins);
        const double zwei = g.anteil[1] * topf + runde.uebertrag[1] +
                            (runde.jackpot.ueberschussNachUnten ? ueberschuss : 0.0);
        const double l1 = runde.reihen * Beliebtheit::gleichverteilt(1);
        const double l2 = runde.reihen * Beliebtheit::gleichverteilt(2);
        const double hand = 9 / (AlleZiehungen * 10) * teilung(l2) * (zwei + eins * std::exp(-l1));
        const auto w = Erwartungswert::Bewerter(gleich, runde).wert(reihe, 7);
        EXPECT_NEAR(w.klassen[1], hand, 1e-6 * hand) << f.bis;
        EXPECT_GT(w.klassen[1],
                  10 * Erwartungswert::Bewerter(gleich, Erwartungswert::naechsteRunde(z, q))
                           .wert(reihe, 7)
                           .klassen[1]);
    }
}

TEST(Erwartungswert, MusterUnterEinerQuicktippReihe) {
    const auto& d = daten();
    const auto runde = Erwartungswert::naechsteRunde(d.ziehungen, d.quoten);
    const Erwartungswert::Bewerter b(d.modell, runde);
    const double quicktipp = b.quicktipp(std::nullopt).euro;
    std::vector<std::array<int, 6>> muster;
    // The 32 straight lines of the ticket grid: each line, column and long diagonal, its
    // first and its last six fields.
    const auto feld = [](int zeile, int spalte) { return zeile * 7 + spalte + 1; };
    for (const int anfang : {0, 1}) {
        for (int a = 0; a < 7; ++a) {
            std::array<int, 6> zeile{}, spalte{};
            for (int i = 0; i < 6; ++i) {
                zeile[std::size_t(i)] = feld(a, anfang + i);
                spalte[std::size_t(i)] = feld(anfang + i, a);
            }
            muster.push_back(zeile);
            muster.push_back(spalte);
        }
        std::array<int, 6> fallend{}, steigend{};
        for (int i = 0; i < 6; ++i) {
            fallend[std::size_t(i)] = feld(anfang + i, anfang + i);
            steigend[std::size_t(i)] = feld(anfang + i, 6 - anfang - i);
        }
        muster.push_back(fallend);
        muster.push_back(steigend);
    }
    ASSERT_EQ(muster.size(), 32u);
    muster.push_back({1, 2, 3, 4, 5, 6});
    muster.push_back({44, 45, 46, 47, 48, 49});
    std::array<int, 6> vorige{};
    std::copy(d.ziehungen.back().Zahlen.begin(), d.ziehungen.back().Zahlen.end(), vorige.begin());
    std::sort(vorige.begin(), vorige.end());
    muster.push_back(vorige);
    for (auto r : muster) {
        std::sort(r.begin(), r.end());
        EXPECT_GE(b.muster(r), 0) << r[0] << "," << r[1] << "," << r[2] << "," << r[3];
        EXPECT_LT(b.wert(r, std::nullopt).euro, quicktipp)
            << r[0] << "," << r[1] << "," << r[2] << "," << r[3] << "," << r[4] << "," << r[5];
        EXPECT_TRUE(std::isnan(b.seltenwert(r, 3)));
    }
    // Rarely chosen numbers that form no pattern stay above it.
    const std::array<int, 6> selten{13, 14, 15, 35, 36, 43};
    EXPECT_LT(b.muster(selten), 0);
    EXPECT_GT(b.wert(selten, std::nullopt).euro, 1.15 * quicktipp);
}

TEST(Erwartungswert, QuicktippIstDasMittelZufaelligerReihen) {
    const auto& d = daten();
    const auto runde = Erwartungswert::naechsteRunde(d.ziehungen, d.quoten);
    // Every row equally popular: the mean is every row's value.
    const Erwartungswert::Bewerter gleich(Beliebtheit::Modell(), runde);
    const std::array<int, 6> reihe{5, 17, 23, 31, 38, 41};
    for (const auto sz : {std::optional<int>(), std::optional<int>(4)})
        EXPECT_NEAR(gleich.quicktipp(sz).euro, gleich.wert(reihe, sz).euro, 1e-9);
    // The fitted model: the mean of rows drawn at random, within its sampling error.
    const Erwartungswert::Bewerter b(d.modell, runde);
    std::mt19937 zufall(7);
    std::array<int, 49> kugeln{};
    std::iota(kugeln.begin(), kugeln.end(), 1);
    constexpr int Reihen = 150;
    double summe = 0, quadrate = 0;
    for (int n = 0; n < Reihen; ++n) {
        std::shuffle(kugeln.begin(), kugeln.end(), zufall);
        std::array<int, 6> r{};
        std::copy(kugeln.begin(), kugeln.begin() + 6, r.begin());
        std::sort(r.begin(), r.end());
        const double w = b.wert(r, 2).euro;
        summe += w;
        quadrate += w * w;
    }
    const double mittel = summe / Reihen;
    const double fehler = std::sqrt((quadrate / Reihen - mittel * mittel) / Reihen);
    EXPECT_NEAR(b.quicktipp(2).euro, mittel, 3 * fehler + 0.002 * mittel);
}

TEST(Erwartungswert, StichprobenbandUmDenWert) {
    const auto& d = daten();
    const Erwartungswert::Schaetzung s(d.ziehungen, d.quoten);
    const std::array<int, 6> selten{13, 14, 15, 35, 36, 43}, geburtstage{3, 7, 12, 19, 24, 28};
    for (const auto& r : {selten, geburtstage}) {
        const double w = s.bewerter().wert(r, 3).prozent;
        const auto [unten, oben] = s.stichprobenband(r, 3);
        EXPECT_LT(unten, w);
        EXPECT_GT(oben, w);
        // Half the drawings still know a row's value to a few points.
        EXPECT_LT(oben - unten, 15) << unten << " " << oben;
        std::printf("band %d: %.1f %.1f %.1f\n", r[0], unten, w, oben);
    }
    const Erwartungswert::Schaetzung gleich(d.ziehungen, d.quoten, true);
    const auto [unten, oben] = gleich.stichprobenband(selten, 3);
    EXPECT_EQ(unten, oben);
}

TEST(Erwartungswert, AnpassungAnNurEinemWochentagBleibtEndlich) {
    // Quota data of Wednesdays only: the weekday never varies, and a Saturday's value must
    // still be a number.
    const auto& d = daten();
    std::vector<Beliebtheit::Fall> mittwoche;
    for (const auto& f : Beliebtheit::faelle(d.ziehungen, d.quoten))
        if (f.umfeld.mittwoch) mittwoche.push_back(f);
    ASSERT_GT(mittwoche.size(), 300u);
    const auto m = Beliebtheit::Modell::anpassen(mittwoche);
    auto samstag = Erwartungswert::naechsteRunde(d.ziehungen, d.quoten);
    samstag.umfeld.mittwoch = false;
    const auto w = Erwartungswert::Bewerter(m, samstag).wert({13, 14, 15, 35, 36, 43}, 3);
    for (int k = 1; k <= 9; ++k)
        EXPECT_TRUE(std::isfinite(w.klassen[std::size_t(k - 1)])) << k;
    EXPECT_GT(w.prozent, 30);
    EXPECT_LT(w.prozent, 90);
}
