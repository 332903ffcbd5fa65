// Wheels: the proof against a plain check of every p-subset, the search's sizes on the cases
// the literature settles, and the files wheels are kept in.
#include "core/basis/Programmordner.h"
#include "core/systeme/Kombinatorik.h"
#include "core/systeme/Radsuche.h"
#include "core/systeme/Radtabelle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <bit>
#include <gtest/gtest.h>
#include <random>

using namespace Systeme;

namespace {

// Every p-subset, one by one, against every row.
std::uint64_t unbedecktSchlicht(const Rad& r) {
    std::uint64_t offen = 0;
    const std::uint64_t ende = std::uint64_t(1) << r.n;
    for (std::uint64_t s = (std::uint64_t(1) << r.garantie.p) - 1; s < ende;
         s = Kombinatorik::naechste(s)) {
        bool gehalten = false;
        for (const auto b : r.reihen)
            gehalten = gehalten || std::popcount(b & s) >= r.garantie.t;
        offen += !gehalten;
    }
    return offen;
}

std::uint64_t zufallsreihe(std::mt19937& z, int n) {
    std::uint64_t m = 0;
    while (std::popcount(m) < 6)
        m |= std::uint64_t(1) << std::uniform_int_distribution<int>(0, n - 1)(z);
    return m;
}

Programmordner ordnerIn(const QString& pfad) {
    return Programmordner::bestimmen(pfad, pfad);
}

} // namespace

TEST(Rad, BeweisZaehltWieDiePruefungJederTeilmenge) {
    std::mt19937 z(7);
    struct Fall {
        int n, t, p, reihen;
    } faelle[] = {{7, 2, 2, 2},  {9, 3, 3, 5},   {10, 3, 4, 4},  {11, 4, 4, 20}, {12, 3, 6, 3},
                  {13, 2, 5, 2}, {14, 5, 6, 30}, {15, 4, 5, 25}, {16, 6, 6, 40}, {12, 1, 3, 1}};
    for (const auto& f : faelle)
        for (int runde = 0; runde < 5; ++runde) {
            Rad r{f.n, {f.t, f.p}, {}};
            for (int i = 0; i < f.reihen + runde * 3; ++i)
                r.reihen.push_back(zufallsreihe(z, f.n));
            const Beweis b = beweisen(r);
            EXPECT_EQ(b.geprueft, Kombinatorik::binom(f.n, f.p)) << f.n << f.t << f.p;
            EXPECT_EQ(b.unbedeckt, unbedecktSchlicht(r)) << f.n << f.t << f.p << " " << runde;
            if (b.unbedeckt) {
                EXPECT_EQ(std::popcount(b.beispiel), f.p);
                for (const auto m : r.reihen)
                    EXPECT_LT(std::popcount(m & b.beispiel), f.t);
            }
        }
}

TEST(Rad, EineVerdorbeneReiheLaesstDenBeweisScheitern) {
    Suchauftrag a;
    a.n = 12;
    a.garantie = {4, 6};
    a.ziel = 6;
    a.sekunden = 60;
    Rad r = suchen(a);
    ASSERT_FALSE(r.reihen.empty());
    ASSERT_TRUE(beweisen(r).gilt());
    // Each row in turn moved by one position: the guarantee of 6 rows needs every one.
    for (std::size_t i = 0; i < r.reihen.size(); ++i) {
        Rad kaputt = r;
        const std::uint64_t raus = kaputt.reihen[i] & (~kaputt.reihen[i] + 1);
        const std::uint64_t frei = ((std::uint64_t(1) << 12) - 1) & ~kaputt.reihen[i];
        kaputt.reihen[i] = (kaputt.reihen[i] & ~raus) | (frei & (~frei + 1));
        EXPECT_FALSE(beweisen(kaputt).gilt()) << i;
    }
    // A row that is no row (five positions, a position beyond n) keeps nothing.
    Rad fuenf = r;
    fuenf.reihen[0] &= fuenf.reihen[0] - 1;
    EXPECT_FALSE(beweisen(fuenf).gilt());
    Rad draussen = r;
    draussen.reihen[0] |= std::uint64_t(1) << 40;
    EXPECT_FALSE(beweisen(draussen).gilt());
}

// The sizes the literature proves optimal, found by the search within its time.
TEST(Radsuche, ErreichtDieBekanntenGroessen) {
    struct Fall {
        int n, t, p, groesse;
    } faelle[] = {{12, 4, 6, 6}, {16, 3, 6, 6}, {12, 3, 5, 2}, {12, 4, 4, 41}, {8, 4, 4, 7}};
    for (const auto& f : faelle) {
        Suchauftrag a;
        a.n = f.n;
        a.garantie = {f.t, f.p};
        a.ziel = f.groesse;
        a.sekunden = 120;
        const Rad r = suchen(a);
        EXPECT_EQ(int(r.reihen.size()), f.groesse) << f.n << " " << f.t << " if " << f.p;
        EXPECT_TRUE(beweisen(r).gilt());
    }
}

TEST(Radsuche, AbbruchGibtDasBisDahinBesteOderNichts) {
    std::atomic_bool stopp{true};
    Suchauftrag a;
    a.n = 20;
    a.garantie = {5, 5};
    a.sekunden = 30;
    const Rad r = suchen(a, &stopp);
    EXPECT_TRUE(r.reihen.empty() || beweisen(r).gilt());
    Suchauftrag falsch;
    falsch.n = 50;
    EXPECT_TRUE(suchen(falsch).reihen.empty());
}

TEST(Radtabelle, GelieferteRaederSindBewiesen) {
    const QString pfad = QStringLiteral(KUGELWERK_SOURCE_DIR "/data/") + Lieferradtabelle;
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto raeder = raederLesen(f.readAll());
    ASSERT_GT(raeder.size(), 20u);
    bool ganzesFeld = false;
    for (const auto& r : raeder) {
        const Beweis b = beweisen(r);
        EXPECT_TRUE(b.gilt()) << r.n << " " << r.garantie.t << " if " << r.garantie.p;
        EXPECT_EQ(b.geprueft, Kombinatorik::binom(r.n, r.garantie.p));
        if (const auto bk = bestBekannt(r.n, r.garantie)) {
            EXPECT_GE(int(r.reihen.size()), *bk);
        }
        if (r.n == 49 && r.garantie == Garantie{3, 6}) {
            ganzesFeld = true;
            EXPECT_EQ(b.geprueft, 13983816u);
        }
    }
    EXPECT_TRUE(ganzesFeld);
}

TEST(Radtabelle, SpeicherBehaeltNurBewieseneUndKleinere) {
    QTemporaryDir dir;
    const auto ordner = ordnerIn(dir.path());
    Suchauftrag a;
    a.n = 12;
    a.garantie = {3, 5};
    a.ziel = 2;
    const Rad zwei = suchen(a);
    ASSERT_EQ(zwei.reihen.size(), 2u);
    Rad drei = zwei;
    drei.reihen.push_back(0b111111);
    EXPECT_TRUE(radMerken(ordner, drei));
    EXPECT_TRUE(radMerken(ordner, zwei));
    EXPECT_FALSE(radMerken(ordner, drei)); // larger than the kept one
    Rad falsch = zwei;
    falsch.reihen.pop_back();
    EXPECT_FALSE(radMerken(ordner, falsch)); // not proved
    const auto gelesen = gespeichertesRad(ordner, 12, {3, 5});
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->reihen.size(), 2u);

    // A file edited by hand: the unproved wheel and the damaged block are not offered.
    QFile f(dir.filePath(QString::fromLatin1(Radspeicher)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("RAD 12 3 5\n1 2 3 4 5 6\nENDE\nRAD 13 3 5\n1 2 3 4 5 99\n7 8 9 10 11 12\nENDE\n");
    f.close();
    const auto rest = gespeichertesRad(ordner, 12, {3, 5});
    EXPECT_TRUE(!rest || beweisen(*rest).gilt());
    const auto bloecke =
        raederLesen("RAD 13 3 5\n1 2 3 4 5 99\nENDE\nRAD 7 2 2\n1 2 3 4 5 6\n2 3 4 5 6 7\nENDE\n");
    ASSERT_EQ(bloecke.size(), 1u);
    EXPECT_EQ(raederSchreiben(bloecke), QByteArray("RAD 7 2 2\n1 2 3 4 5 6\n2 3 4 5 6 7\nENDE\n"));
}
