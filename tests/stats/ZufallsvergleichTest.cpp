// What chance alone gives the charts: the chi-square tail, the test on simulated uniform
// drawings, the band and the words for the p-value.
#include "core/stats/Zufallsvergleich.h"

#include "tests/Hilfen.h"

#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>

namespace {

Diagramm balken(const std::vector<int>& werte, int erstes) {
    Diagramm d;
    for (std::size_t i = 0; i < werte.size(); ++i)
        d.balken.push_back({int(i) + erstes, werte[i], Balkenfarbe::Serie});
    return d;
}

} // namespace

TEST(Zufallsvergleich, ChiQuadratRest) {
    // The 5 % and 1 % points of the tables.
    const struct {
        double x;
        int df;
        double p;
    } faelle[] = {{3.841459, 1, 0.05},   {16.918978, 9, 0.05}, {21.665994, 9, 0.01},
                  {65.170769, 48, 0.05}, {4.0, 2, 0.135335},   {0.0, 9, 1.0}};
    for (const auto& f : faelle)
        EXPECT_NEAR(Zufallsvergleich::chiQuadratRest(f.x, f.df), f.p, 1e-4) << f.x << " " << f.df;
}

TEST(Zufallsvergleich, GleichverteilteZiehungenBestehenDenTest) {
    // Drawings of six out of 49: the statistic has the mean of its degrees of freedom and
    // rejects about one run in twenty.
    std::mt19937 zufall(4711);
    std::array<int, 49> kugeln{};
    std::iota(kugeln.begin(), kugeln.end(), 1);
    double mittel = 0;
    int verworfen = 0;
    constexpr int Laeufe = 300;
    for (int lauf = 0; lauf < Laeufe; ++lauf) {
        std::vector<int> anzahl(49, 0);
        for (int z = 0; z < 1000; ++z) {
            std::shuffle(kugeln.begin(), kugeln.end(), zufall);
            for (int i = 0; i < 6; ++i)
                ++anzahl[std::size_t(kugeln[std::size_t(i)] - 1)];
        }
        const auto t = Zufallsvergleich::zahlentest(balken(anzahl, 1));
        mittel += t.chi2 / Laeufe;
        verworfen += t.p < 0.05;
    }
    EXPECT_NEAR(mittel, 48, 2);
    EXPECT_GE(verworfen, 5);
    EXPECT_LE(verworfen, 28);
}

TEST(Zufallsvergleich, BandUndUrteil) {
    const auto gleich = balken(std::vector<int>(10, 100), 0);
    const auto l = Zufallsvergleich::zehn(gleich);
    EXPECT_DOUBLE_EQ(l.erwartet, 100);
    // 1000 draws of ten values: sd sqrt(1000 * 0.1 * 0.9) = 9.487.
    EXPECT_NEAR(l.oben - l.erwartet, 1.96 * 9.487, 0.01);
    EXPECT_NEAR(l.erwartet - l.unten, 1.96 * 9.487, 0.01);
    const auto t = Zufallsvergleich::zehntest(gleich);
    EXPECT_EQ(t.df, 9);
    EXPECT_DOUBLE_EQ(t.p, 1);
    EXPECT_EQ(Zufallsvergleich::urteil(t), QString::fromUtf8("verträglich mit reinem Zufall"));
    auto schief = gleich;
    schief.balken[3].y = 160;
    EXPECT_EQ(Zufallsvergleich::urteil(Zufallsvergleich::zehntest(schief)),
              QString::fromUtf8("nicht verträglich mit reinem Zufall"));
    EXPECT_DOUBLE_EQ(Zufallsvergleich::erwarteteLuecke(0.1), 10);
}

TEST(Zufallsvergleich, KeinUrteilUnterFuenfErwartetenJeBalken) {
    // n drawings of six numbers put 6n balls on the 49 bars; ten values get one a drawing.
    const auto zahlen = [](int ziehungen) {
        std::vector<int> w(49, 0);
        w[0] = 6 * ziehungen;
        return Zufallsvergleich::zahlenumfang(balken(w, 1)).genug();
    };
    const auto zehn = [](int ziehungen) {
        std::vector<int> w(10, 0);
        w[3] = ziehungen;
        return Zufallsvergleich::zehnerumfang(balken(w, 0)).genug();
    };
    struct Fall {
        int ziehungen;
        bool zahlen, zehn;
    };
    for (const Fall f : {Fall{0, false, false},
                         {2, false, false},
                         {40, false, false},
                         {41, true, false},
                         {49, true, false},
                         {50, true, true},
                         {5040, true, true}}) {
        EXPECT_EQ(zahlen(f.ziehungen), f.zahlen) << f.ziehungen;
        EXPECT_EQ(zehn(f.ziehungen), f.zehn) << f.ziehungen;
    }
}

TEST(Zufallsvergleich, StatsTestAufDerKommandozeile) {
    QTemporaryDir dir;
    const QStringList db = {QStringLiteral("--db"), dir.filePath(QStringLiteral("Zahlen08.dat"))};
    ASSERT_EQ(Hilfe::cli(db + QStringList{QStringLiteral("import"), Hilfe::historieCsv()}).status,
              0);
    for (const char* art : {"frequency", "superzahl"}) {
        const auto a = Hilfe::cli(db + QStringList{QStringLiteral("stats"), QLatin1String(art),
                                                   QStringLiteral("--test")});
        ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
        ASSERT_EQ(a.zeilen.size(), 1);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^test;\\d+\\.\\d\\d;(48|9);[01]\\.\\d{4}$"))
                        .match(a.zeilen[0])
                        .hasMatch())
            << a.zeilen[0].toStdString();
    }
    EXPECT_EQ(Hilfe::cli(db + QStringList{QStringLiteral("stats"), QStringLiteral("overdue"),
                                          QStringLiteral("--test")})
                  .status,
              1);
}

// Too few drawings for the test: no verdict, a message naming what the window would need.
TEST(Zufallsvergleich, ZuWenigeZiehungenGebenKeinUrteil) {
    QTemporaryDir dir;
    const QStringList db = {QStringLiteral("--db"), dir.filePath(QStringLiteral("Zahlen08.dat"))};
    ASSERT_EQ(Hilfe::cli(db + QStringList{QStringLiteral("import"), Hilfe::historieCsv()}).status,
              0);
    const struct {
        const char* art;
        const char* von;
        const char* bis;
        const char* meldung;
    } faelle[] = {
        {"frequency", "01.01.1950", "01.01.1955", "0 im Zeitraum, nötig sind mindestens 41"},
        {"frequency", "01.01.2020", "02.01.2020", "1 im Zeitraum"},
        {"superzahl", "01.01.1980", "31.12.1990", "nötig sind mindestens 50"},
        {"superzahl", "01.01.2020", "01.03.2020", "im Zeitraum, nötig sind mindestens 50"},
    };
    for (const auto& f : faelle) {
        const auto a = Hilfe::cli(db + QStringList{QStringLiteral("--from"), QLatin1String(f.von),
                                                   QStringLiteral("--to"), QLatin1String(f.bis),
                                                   QStringLiteral("stats"), QLatin1String(f.art),
                                                   QStringLiteral("--test")});
        EXPECT_EQ(a.status, 1) << f.art << ' ' << f.von;
        EXPECT_TRUE(a.zeilen.isEmpty()) << a.zeilen.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(
            a.fehler.contains(QStringLiteral("zu wenige Ziehungen für den Chi-Quadrat-Test")))
            << a.fehler.toStdString();
        EXPECT_TRUE(a.fehler.contains(QString::fromUtf8(f.meldung))) << a.fehler.toStdString();
    }
    // At the minimum the test speaks.
    Diagramm d;
    for (int z = 1; z <= 49; ++z)
        d.balken.push_back({z, 5, Balkenfarbe::Serie});
    EXPECT_TRUE(Zufallsvergleich::zahlenumfang(d, 6).genug());
    d.balken.back().y = 4;
    EXPECT_FALSE(Zufallsvergleich::zahlenumfang(d, 6).genug());
}
