// The decoded history: its window counts from the running counts must equal a plain
// count over the drawings, for sorted and unsorted lists, every weekday filter and
// both forms of the start date; and a statistic gives the same chart from it as from
// the plain list.
#include "core/draws/Ziehungshistorie.h"
#include "core/stats/Statistik.h"
#include "tests/generator/Generatorhilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

// The counts as the statistics took them before there was a decoded history.
Ziehungshistorie::Zaehlung einzeln(std::span<const TZiehung> alle, const Ziehungsfenster& f,
                                   Startgrenze g) {
    Ziehungshistorie::Zaehlung z;
    for (const auto& d : alle) {
        if (!f.qualifiziert(d, g)) continue;
        ++z.ziehungen;
        std::uint64_t menge = 0;
        for (const auto zahl : d.Zahlen) {
            z.summe += zahl;
            if (zahl >= 1 && zahl <= 49) {
                ++z.zahl[zahl];
                menge |= 1ull << zahl;
            }
        }
        if (d.Zusatzzahl >= 1 && d.Zusatzzahl <= 49) ++z.zahl[d.Zusatzzahl];
        for (int l = 2; l <= 4; ++l)
            for (int i = 1; i + l - 1 <= 49; ++i) {
                bool lauf = true;
                for (int k = 0; k < l; ++k)
                    lauf = lauf && ((menge >> (i + k)) & 1u);
                z.folgen[l - 2][i] += lauf;
            }
    }
    return z;
}

bool gleich(const Ziehungshistorie::Zaehlung& a, const Ziehungshistorie::Zaehlung& b) {
    return a.ziehungen == b.ziehungen && a.summe == b.summe && a.zahl == b.zahl &&
           a.folgen == b.folgen;
}

bool gleich(const Diagramm& a, const Diagramm& b) {
    return a.balken == b.balken && a.automatisch == b.automatisch && a.minimum == b.minimum &&
           a.maximum == b.maximum && a.titel == b.titel && a.art == b.art &&
           a.neuesStartdatum == b.neuesStartdatum;
}

} // namespace

TEST(Ziehungshistorie, FensterzaehlungWieEinzeln) {
    std::vector<TZiehung> echt;
    if (const auto h = Generatorhilfe::historie())
        echt = *h;
    else
        echt = Generatorhilfe::gleichmaessig(700);
    // A damaged list: dates out of order, one that is no number, bytes no number has.
    std::vector<TZiehung> ungeordnet = echt;
    std::mt19937 zufall(5);
    for (int i = 0; i < 40; ++i)
        std::swap(ungeordnet[zufall() % ungeordnet.size()],
                  ungeordnet[zufall() % ungeordnet.size()]);
    std::vector<TZiehung> keinDatum = echt;
    keinDatum[keinDatum.size() / 2].Datum = std::numeric_limits<double>::quiet_NaN();
    std::vector<TZiehung> beschaedigt = echt;
    beschaedigt[100].Zahlen = {0, 50, 7, 7, 255, 8};
    beschaedigt[101].Zusatzzahl = 200;
    const std::vector<TZiehung>* listen[] = {&echt, &ungeordnet, &keinDatum, &beschaedigt};

    for (const auto* l : listen) {
        const Ziehungshistorie mit(*l, true);
        const Ziehungshistorie ohne(*l);
        EXPECT_EQ(mit.sortiert(), l == &echt || l == &beschaedigt);
        const double erstes = echt.front().Datum, letztes = echt.back().Datum;
        for (int n = 0; n < 200; ++n) {
            // Dates right on a drawing as well as between drawings.
            auto datum = [&] {
                return zufall() % 2
                           ? (*l)[zufall() % l->size()].Datum
                           : erstes - 10 + (zufall() % 100000) / 1e5 * (letztes - erstes + 20);
            };
            double a = datum(), b = datum();
            if (std::isnan(a)) a = erstes;
            if (std::isnan(b)) b = letztes;
            if (n % 5 != 0 && a > b) std::swap(a, b);
            const Ziehungsfenster f{a, b, zufall() % 3 != 1, zufall() % 3 != 2};
            for (const auto g : {Startgrenze::Einschliesslich, Startgrenze::Ausschliesslich}) {
                const auto erwartet = einzeln(*l, f, g);
                ASSERT_TRUE(gleich(mit.zaehlen(f, g), erwartet)) << n;
                ASSERT_TRUE(gleich(ohne.zaehlen(f, g), erwartet)) << n;
            }
            if (n % 10 != 0) continue;
            const Meldungen m;
            const Statistik::Ziehungen decodiert(mit), einfach(*l);
            for (const auto art :
                 {Diagrammart::Zahlenhaeufigkeit, Diagrammart::Quersummen,
                  Diagrammart::UeberfaelligeZahlen, Diagrammart::Superzahlhaeufigkeit,
                  Diagrammart::UeberfaelligeSuperzahl})
                ASSERT_TRUE(gleich(Statistik::nachArt(art, decodiert, f, m),
                                   Statistik::nachArt(art, einfach, f, m)));
            for (const auto folge :
                 {Statistik::Folge::Paare, Statistik::Folge::Dreier, Statistik::Folge::Vierer})
                ASSERT_TRUE(gleich(Statistik::folgen(decodiert, f, folge, m),
                                   Statistik::folgen(einfach, f, folge, m)));
        }
    }
}
