// The row rules and the history scans behind them.
#include "core/generator/Reihenregeln.h"
#include "tests/generator/Generatorhilfen.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <random>
#include <set>

using Generatorhilfe::tag;

namespace {

struct Fall {
    const char* was;
    Kandidat c;
    int erwartet; // 0 accepted, else the rule that rejects
    std::function<void(Regelwerte&)> werte = {};
    std::vector<TZiehung> ziehungen = {};
    std::vector<Kandidat> fruehere = {};
    Ziehungsbytes letzte = {};
    const char* ende = "30.06.2012";
    bool nurSamstag = false;
};

int pruefen(const Fall& f) {
    Regelwerte w = Regelwerte::aus(Optionen());
    if (f.werte) f.werte(w);
    // A drawing that shares nothing with any candidate below keeps the history rules quiet.
    std::vector<TZiehung> alle = {Hilfe::ziehung("05.01.2000", {44, 45, 46, 47, 48, 49})};
    alle.insert(alle.end(), f.ziehungen.begin(), f.ziehungen.end());
    std::sort(alle.begin(), alle.end(),
              [](const TZiehung& a, const TZiehung& b) { return a.Datum < b.Datum; });
    const Trefferindex index(Generatorhilfe::liste(alle));
    Regelkontext k;
    k.index = &index;
    k.fenster = {tag("01.01.2000"), tag(f.ende), true, !f.nurSamstag};
    k.letzte = {f.letzte, {}, {}};
    k.fruehere = f.fruehere;
    int qs = 0;
    for (const int z : f.c)
        qs += z;
    return Reihenregeln::Reihenpruefung(f.c, qs, w, k);
}

} // namespace

TEST(Reihenregeln, JedeRegelAnIhrerGrenze) {
    const Kandidat ohneAlles = {10, 14, 20, 27, 33, 38}; // no prime
    const Fall faelle[] = {
        // Rule 1: shared numbers with every earlier row within [UpDown9, UpDown3].
        {"two and one shared", {1, 2, 7, 20, 30, 40}, 0, {}, {}, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}},
        {"three shared", {1, 2, 3, 20, 30, 40}, 1, {}, {}, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}},
        {"below the minimum", {20, 22, 24, 30, 32, 40}, 1, [](Regelwerte& w) { w.minGleich = 1; }, {},
         {{1, 2, 3, 4, 5, 6}}},
        {"an empty earlier row shares nothing", {20, 22, 24, 30, 32, 40}, 1, [](Regelwerte& w) { w.minGleich = 1; },
         {}, {{0, 0, 0, 0, 0, 0}}},
        // Rule 2: a pair is required.
        {"no pair", {10, 12, 20, 30, 40, 45}, 2, [](Regelwerte& w) { w.paarErzwingen = true; }},
        {"a pair", {10, 11, 20, 30, 40, 45}, 0, [](Regelwerte& w) { w.paarErzwingen = true; }},
        // Rule 3: no run of three.
        {"pairs only", {10, 11, 20, 30, 40, 41}, 0},
        {"a run of three", {10, 11, 12, 30, 40, 45}, 3},
        // Rule 4: the cross sum.
        {"cross sum 50", {1, 2, 3, 4, 5, 35}, 0, [](Regelwerte& w) { w.keineDreier = false; }},
        {"cross sum 49", {1, 2, 3, 4, 5, 34}, 4, [](Regelwerte& w) { w.keineDreier = false; }},
        {"cross sum 251", {38, 40, 41, 43, 44, 45}, 4, [](Regelwerte& w) { w.keineDreier = false; }},
        // Rule 5: at most UpDown4 numbers of the last drawing.
        {"two of the last drawing", {9, 20, 25, 31, 38, 40}, 5, [](Regelwerte& w) { w.letzte[0].max = 1; }, {}, {},
         {3, 9, 17, 22, 31, 44, 12, 5}},
        {"one of the last drawing", {9, 20, 25, 32, 38, 40}, 0, [](Regelwerte& w) { w.letzte[0].max = 1; }, {}, {},
         {3, 9, 17, 22, 31, 44, 12, 5}},
        {"the Zusatzzahl counts with CheckBox35", {9, 12, 25, 32, 38, 40}, 5,
         [](Regelwerte& w) {
             w.letzte[0].max = 1;
             w.zusatzzahl = true;
         },
         {}, {}, {3, 9, 17, 22, 31, 44, 12, 5}},
        {"not without it", {9, 12, 25, 32, 38, 40}, 0, [](Regelwerte& w) { w.letzte[0].max = 1; }, {}, {},
         {3, 9, 17, 22, 31, 44, 12, 5}},
        {"the Superzahl never counts", {5, 9, 25, 32, 38, 40}, 0,
         [](Regelwerte& w) {
             w.letzte[0].max = 1;
             w.zusatzzahl = true;
         },
         {}, {}, {3, 9, 17, 22, 31, 44, 12, 5}},
        // Rules 8 and 9: even and odd minimums.
        {"two even, three wanted", {1, 3, 5, 17, 20, 30}, 8,
         [](Regelwerte& w) {
             w.geradeAn = true;
             w.geradeMin = 3;
         }},
        {"two odd, three wanted", {2, 4, 6, 8, 11, 21}, 9,
         [](Regelwerte& w) {
             w.ungeradeAn = true;
             w.ungeradeMin = 3;
         }},
        // Rule 10: no 3 hits in the last 10/2 weeks (35 days) before the end date.
        {"three hits 34 days back", {3, 8, 15, 30, 40, 42}, 10, {}, {Hilfe::ziehung("27.05.2012", {3, 8, 15, 1, 2, 4})}},
        {"three hits 35 days back", {3, 8, 15, 30, 40, 42}, 0, {}, {Hilfe::ziehung("26.05.2012", {3, 8, 15, 1, 2, 4})}},
        {"the newest drawing 12 days before the end", {3, 8, 15, 30, 40, 42}, 10, {},
         {Hilfe::ziehung("18.06.2012", {3, 8, 15, 1, 2, 4})}},
        {"a Wednesday with only Saturdays counted", {3, 8, 15, 30, 40, 42}, 0, {},
         {Hilfe::ziehung("13.06.2012", {3, 8, 15, 1, 2, 4})}, {}, {}, "30.06.2012", true},
        {"a Sunday counts as a Saturday", {3, 8, 15, 30, 40, 42}, 10, {},
         {Hilfe::ziehung("17.06.2012", {3, 8, 15, 1, 2, 4})}, {}, {}, "30.06.2012", true},
        // Rule 11: no 4 hits in the last 100/2 weeks.
        {"four hits 300 days back", {3, 8, 15, 30, 40, 42}, 11, {}, {Hilfe::ziehung("04.09.2011", {3, 8, 15, 30, 2, 4})}},
        // Rule 12: no 5 hits in the statistics window, whose start date does not count.
        {"five hits in 2005", {3, 8, 15, 30, 40, 42}, 12, {}, {Hilfe::ziehung("05.03.2005", {3, 8, 15, 30, 40, 4})}},
        {"five hits on the start date", {3, 8, 15, 30, 40, 42}, 0, {}, {Hilfe::ziehung("01.01.2000", {3, 8, 15, 30, 40, 4})}},
        {"UpDown6 = 6 lets five pass", {3, 8, 15, 30, 40, 42}, 0, [](Regelwerte& w) { w.fensterTreffer = 6; },
         {Hilfe::ziehung("05.03.2005", {3, 8, 15, 30, 40, 4})}},
        // The Zusatzzahl in the history rules: only before 04.05.2013.
        {"Zusatzzahl on 01.05.2013", {3, 8, 15, 30, 40, 42}, 10, [](Regelwerte& w) { w.zusatzzahl = true; },
         {Hilfe::ziehung("01.05.2013", {3, 8, 1, 2, 4, 6}, 15)}, {}, {}, "31.05.2013"},
        {"Zusatzzahl on 04.05.2013", {3, 8, 15, 30, 40, 42}, 0, [](Regelwerte& w) { w.zusatzzahl = true; },
         {Hilfe::ziehung("04.05.2013", {3, 8, 1, 2, 4, 6}, 15)}, {}, {}, "31.05.2013"},
        {"Zusatzzahl without CheckBox35", {3, 8, 15, 30, 40, 42}, 0, {},
         {Hilfe::ziehung("01.05.2013", {3, 8, 1, 2, 4, 6}, 15)}, {}, {}, "31.05.2013"},
        // Rule 13 and the switch of rule 10 in front of it.
        {"no prime, three wanted", ohneAlles, 13,
         [](Regelwerte& w) {
             w.primAn = true;
             w.primMin = 3;
         }},
        {"CheckBox28 off skips rules 11 to 13", ohneAlles, 0,
         [](Regelwerte& w) {
             w.primAn = true;
             w.primMin = 3;
             w.juengsteAn = false;
         },
         {Hilfe::ziehung("04.09.2011", {10, 14, 20, 27, 2, 4})}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(pruefen(f), f.erwartet) << f.was;
}

TEST(Reihenregeln, ZaehlerUndKopplungen) {
    EXPECT_EQ(Reihenregeln::primzahlen({2, 3, 5, 7, 11, 13}), 6);
    EXPECT_EQ(Reihenregeln::primzahlen({1, 9, 15, 21, 25, 49}), 0);
    EXPECT_EQ(Reihenregeln::primzahlen({4, 17, 29, 31, 47, 48}), 4);
    EXPECT_EQ(Reihenregeln::gerade({2, 4, 7, 9, 10, 49}), 3);
    EXPECT_EQ(Reihenregeln::ungerade({2, 4, 7, 9, 10, 49}), 3);

    // The shared-number minimum never exceeds the maximum, and back.
    const auto k = Reihenregeln::koppeln39(3, 1);
    EXPECT_EQ(k.upDown3.min, 1);
    EXPECT_EQ(k.upDown3.max, 5);
    EXPECT_EQ(k.upDown9.min, 0);
    EXPECT_EQ(k.upDown9.max, 3);
    // Even plus odd minimum never above six.
    const auto p = Reihenregeln::koppeln1516(4, 1);
    EXPECT_EQ(p.upDown15.max, 5);
    EXPECT_EQ(p.upDown16.max, 2);
}

// The bitset scan, four words at a time and one word at a time, and the lookup of the
// candidate's subsets must answer exactly like reading the drawings one by one, also
// for damaged drawings that repeat a number, and with the Zusatzzahl.
TEST(Trefferindex, GleichDemEinzelnenLesen) {
    std::vector<TZiehung> alle = Generatorhilfe::gleichmaessig(300);
    alle[17].Zahlen = {5, 5, 9, 12, 30, 41};  // a number twice
    alle[40].Zusatzzahl = alle[40].Zahlen[2]; // Zusatzzahl repeats a number
    alle[41].Zahlen = {0, 50, 60, 7, 8, 9};   // bytes that are no numbers
    for (int i = 0; i < 300; i += 3)
        alle[i].Zusatzzahl = static_cast<std::uint8_t>(i % 49 + 1);
    std::vector<Ziehungsliste> listen = {Generatorhilfe::liste(alle)};
    if (auto h = Generatorhilfe::historie()) listen.push_back(h);

    std::mt19937 zufall(7);
    for (const auto& l : listen) {
        const Trefferindex index(l);
        const double erstes = l->front().Datum, letztes = l->back().Datum;
        for (int n = 0; n < 6000; ++n) {
            // Now and then a candidate right out of the history, so high counts occur.
            std::vector<int> zahlen;
            const TZiehung& quelle = (*l)[zufall() % l->size()];
            // Five or all six of its numbers, or five and its Zusatzzahl.
            const int genommen = n % 4 == 0 ? 5 : n % 8 == 1 ? 6 : n % 8 == 3 ? 5 : 0;
            for (int i = 0; i < genommen; ++i)
                if (quelle.Zahlen[i] >= 1 && quelle.Zahlen[i] <= 49)
                    zahlen.push_back(quelle.Zahlen[i]);
            if (n % 8 == 3 && quelle.Zusatzzahl >= 1 && quelle.Zusatzzahl <= 49)
                zahlen.push_back(quelle.Zusatzzahl);
            std::vector<int> rest(49);
            std::iota(rest.begin(), rest.end(), 1);
            std::shuffle(rest.begin(), rest.end(), zufall);
            zahlen.insert(zahlen.end(), rest.begin(), rest.end());
            Kandidat c{};
            for (int i = 0, j = 0; i < 6; ++j)
                if (std::find(c.begin(), c.begin() + i, zahlen[j]) == c.begin() + i)
                    c[i++] = zahlen[j];
            const double a = erstes - 5 + (zufall() % 1000) / 1000.0 * (letztes - erstes + 10);
            const double b = a + (zufall() % 1000) / 1000.0 * (letztes - a + 5);
            const Ziehungsfenster filter{0, 0, zufall() % 3 != 1, zufall() % 3 != 2};
            const int h = static_cast<int>(zufall() % 9); // 0 and 8 too
            const bool zz = zufall() % 2;
            const bool einzeln = Trefferindex::erreichtEinzeln(*l, c, a, b, filter, h, zz);
            ASSERT_EQ(index.erreicht(c, a, b, filter, h, zz), einzeln) << n << " h=" << h;
            ASSERT_EQ(index.erreichtWortweise(c, a, b, filter, h, zz), einzeln) << n << " h=" << h;
            ASSERT_EQ(index.erreichtImScan(c, a, b, filter, h, zz), einzeln) << n << " h=" << h;
            ASSERT_EQ(index.erreichtNachgeschlagen(c, a, b, filter, h, zz), einzeln)
                << n << " h=" << h;
        }
    }
}

// The generator checks the rules cheapest first and before it sorts a candidate; it
// must accept exactly the candidates that the numbered chain accepts, in any order of
// their numbers, whatever the options, earlier rows and recent drawings, so a lucky
// number gives the same rows and the same attempts.
TEST(Reihenregeln, BilligsteZuerstGleichDerKette) {
    auto l = Generatorhilfe::historie();
    if (!l) l = Generatorhilfe::liste(Generatorhilfe::gleichmaessig(400));
    const Trefferindex index(l);
    const double erstes = l->front().Datum, letztes = l->back().Datum;
    int angenommen = 0;
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        std::mt19937 zufall(seed);
        auto wuerfel = [&](int von, int bis) {
            return von + static_cast<int>(zufall() % static_cast<unsigned>(bis - von + 1));
        };
        Regelwerte w = Regelwerte::aus(Optionen());
        w.maxGleich = wuerfel(0, 6);
        w.minGleich = wuerfel(0, 2);
        w.paarErzwingen = wuerfel(0, 3) == 0;
        w.keineDreier = wuerfel(0, 3) != 0;
        w.quersummeVon = wuerfel(21, 150);
        w.quersummeBis = wuerfel(w.quersummeVon, 279);
        for (auto& d : w.letzte)
            d = {wuerfel(0, 4) != 0, wuerfel(0, 4)};
        w.geradeAn = wuerfel(0, 2) == 0;
        w.geradeMin = wuerfel(0, 5);
        w.ungeradeAn = wuerfel(0, 2) == 0;
        w.ungeradeMin = wuerfel(0, 5);
        w.juengsteAn = wuerfel(0, 4) != 0;
        w.juengsteTreffer = wuerfel(2, 6);
        w.juengsteZiehungen = wuerfel(1, 40);
        w.naheAn = wuerfel(0, 3) != 0;
        w.naheTreffer = wuerfel(3, 6);
        w.naheZiehungen = wuerfel(20, 400);
        w.fensterAn = wuerfel(0, 3) != 0;
        w.fensterTreffer = wuerfel(4, 6);
        w.primAn = wuerfel(0, 2) == 0;
        w.primMin = wuerfel(0, 4);
        w.zusatzzahl = wuerfel(0, 2) == 0;

        Regelkontext k;
        k.index = &index;
        const double ende = erstes + wuerfel(0, 1000) / 1000.0 * (letztes - erstes);
        k.fenster = {erstes + wuerfel(0, 1000) / 1000.0 * (ende - erstes), ende, wuerfel(0, 2) != 1,
                     wuerfel(0, 2) != 2};
        for (auto& d : k.letzte) {
            const TZiehung& z = (*l)[zufall() % l->size()];
            for (int b = 0; b < 6; ++b)
                d[b] = z.Zahlen[b];
            d[6] = wuerfel(0, 49);
            d[7] = wuerfel(0, 9);
        }
        // Earlier rows as a locked row can leave them: empty fields, a number twice,
        // numbers outside 1..49.
        std::vector<Kandidat> fruehere(wuerfel(0, 13));
        for (auto& r : fruehere)
            for (auto& z : r)
                z = wuerfel(0, 9) == 0 ? wuerfel(-3, 70) : wuerfel(0, 49);
        k.fruehere = fruehere;
        std::vector<std::uint64_t> mengen;
        for (const auto& r : fruehere)
            mengen.push_back(Reihenregeln::reihenmenge(r));

        for (int n = 0; n < 2000; ++n) {
            std::vector<int> alle(49);
            std::iota(alle.begin(), alle.end(), 1);
            std::shuffle(alle.begin(), alle.end(), zufall);
            Kandidat c;
            std::copy(alle.begin(), alle.begin() + 6, c.begin());
            // Now and then neighbours, so the pair and triple rules are met.
            if (n % 3 == 0) {
                const int a = wuerfel(1, 46);
                c = {a, a + 1, a + 2 + wuerfel(0, 1), c[3], c[4], c[5]};
                if (std::set<int>(c.begin(), c.end()).size() != 6) continue;
            }
            std::sort(c.begin(), c.end());
            const int qs = std::accumulate(c.begin(), c.end(), 0);
            const bool kette = Reihenregeln::Reihenpruefung(c, qs, w, k) == 0;
            ASSERT_EQ(Reihenregeln::besteht(c, qs, w, k), kette) << "seed " << seed << " n " << n;
            // The generator asks before it sorts: the order must not matter.
            Kandidat gemischt = c;
            std::shuffle(gemischt.begin(), gemischt.end(), zufall);
            ASSERT_EQ(Reihenregeln::besteht(gemischt, qs, w, k), kette)
                << "seed " << seed << " n " << n;
            // And with the earlier rows as bits, as the generator hands them over.
            Regelkontext mitMengen = k;
            mitMengen.fruehereMengen = mengen;
            ASSERT_EQ(Reihenregeln::besteht(gemischt, qs, w, mitMengen), kette)
                << "seed " << seed << " n " << n;
            angenommen += kette;
        }
    }
    EXPECT_GT(angenommen, 1000);
}
