// The number pool: its steps on crafted statistics, the order of its entries and
// the number list.
#include "core/generator/Zahlenpool.h"
#include "core/basis/Fehler.h"
#include "tests/generator/Generatorhilfen.h"

#include <gtest/gtest.h>

using Generatorhilfe::tag;

namespace {

// Every pool option off, every exclusion off: a test switches on what it needs.
Optionen ohnePoolOptionen() {
    Optionen o;
    for (const int box : {1, 2, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 19, 20, 23, 29, 30})
        o.setzen(QStringLiteral("CheckBox%1").arg(box), 0);
    return o;
}

// One drawing per occurrence: {n, 0, 0, 0, 0, 0} adds one to the count of n.
std::vector<TZiehung> mitHaeufigkeiten(const std::array<int, 50>& anzahl) {
    std::vector<TZiehung> alle;
    double datum = tag("01.01.2000");
    for (int n = 1; n <= 49; ++n)
        for (int i = 0; i < anzahl[n]; ++i) {
            TZiehung z;
            z.Datum = datum++;
            z.Zahlen[0] = static_cast<std::uint8_t>(n);
            alle.push_back(z);
        }
    return alle;
}

class Mitschrift : public Poolbegleiter {
public:
    void status(const QString& t) override { texte << t; }
    QStringList texte;
};

Zahlenpool bauen(const std::vector<TZiehung>& alle, const Optionen& o,
                 const Ziehungsbytes& letzte = {}, Poolbegleiter* b = nullptr) {
    Pooleingabe e;
    e.ziehungen = alle;
    e.fenster = {tag("01.01.1990"), alle.empty() ? tag("01.01.2000") : alle.back().Datum, true,
                 true};
    e.optionen = &o;
    e.letzte = {letzte, {}, {}};
    const Meldungen m;
    e.meldungen = &m;
    Poolbegleiter still;
    return Pool::aufbauen(e, b ? *b : still);
}

std::vector<int> eintraege(const Zahlenpool& p) {
    return {p.eintraege().begin(), p.eintraege().end()};
}

} // namespace

TEST(Zahlenpool, RundenHalbeZurGeradenZahl) {
    const struct {
        double wert;
        int erwartet;
    } faelle[] = {{35.5, 36},  {36.5, 36}, {0.5, 0},   {1.5, 2},
                  {2.4999, 2}, {-0.5, 0},  {31.0, 31}, {40 - 0.3 * 30, 31}};
    for (const auto& f : faelle)
        EXPECT_EQ(Pool::runden(f.wert), f.erwartet) << f.wert;
}

TEST(Zahlenpool, KompaktierenFuelltMitDemLetztenEintrag) {
    Zahlenpool p;
    for (const int z : {5, 8, 7, 6, 6, 9, 3})
        p.anhaengen(z);
    p.leeren(8);
    p.leeren(6);
    p.kompaktieren();
    EXPECT_EQ(eintraege(p), (std::vector<int>{5, 3, 7, 9}));

    Zahlenpool q;
    for (const int z : {4, 1, 4})
        q.anhaengen(z);
    q.leeren(4);
    q.kompaktieren();
    EXPECT_EQ(eintraege(q), (std::vector<int>{1}));

    Zahlenpool voll;
    voll.anhaengen(7, 499);
    voll.anhaengen(8, 5);
    EXPECT_EQ(voll.groesse(), Zahlenpool::Kapazitaet);
    EXPECT_EQ(voll.gewichte()[8], 1);
}

// Counts min 10, max 40, UpDown12 = 30: the band starts at round(31) and the top
// half band at round(35.5) = 36.
TEST(Zahlenpool, OftGezogeneZahlenInZweiBaendern) {
    std::array<int, 50> anzahl{};
    anzahl.fill(20);
    anzahl[1] = 10;
    anzahl[2] = 40;
    anzahl[3] = 31;
    anzahl[4] = 35;
    anzahl[5] = 36;
    anzahl[6] = 30;
    Optionen o = ohnePoolOptionen();
    o.setzen(QStringLiteral("CheckBox2"), 1);
    o.setzen(QStringLiteral("CheckBox15"), 1);
    Mitschrift m;
    const Zahlenpool p = bauen(mitHaeufigkeiten(anzahl), o, {}, &m);
    EXPECT_EQ(eintraege(p), (std::vector<int>{2, 2, 3, 3, 4, 4, 5, 5, 2, 5}));
    EXPECT_EQ(m.texte, (QStringList{QStringLiteral("Berechnung der  Zahlenverteilung"),
                                    QStringLiteral("Min: 31  Max: 40  0"),
                                    QStringLiteral("Min: 36  Max: 40  8")}));

    // The rarely drawn with 20 %: [10, 16] twice, [10, 13] once more; the base block follows.
    o = ohnePoolOptionen();
    o.setzen(QStringLiteral("CheckBox14"), 1);
    anzahl[7] = 16;
    anzahl[8] = 13;
    anzahl[9] = 14;
    const auto g = bauen(mitHaeufigkeiten(anzahl), o).gewichte();
    EXPECT_EQ(g[1], 3 + 2);
    EXPECT_EQ(g[8], 3 + 1);
    EXPECT_EQ(g[9], 2 + 1);
    EXPECT_EQ(g[7], 2 + 1);
    EXPECT_EQ(g[6], 1);
}

TEST(Zahlenpool, PaareOftUndSelten) {
    // Pair 10-11 eight times, 20-21 six times, 30-31 twice: max 8, min 0, so often
    // means 6 < c <= 8 and rare 0 < c <= 2.
    std::vector<TZiehung> alle;
    double datum = tag("01.01.2000");
    auto paar = [&](int a, int mal) {
        for (int i = 0; i < mal; ++i) {
            TZiehung z;
            z.Datum = datum++;
            z.Zahlen = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(a + 1), 0, 0, 0, 0};
            alle.push_back(z);
        }
    };
    paar(10, 8);
    paar(20, 6);
    paar(30, 2);
    Optionen o = ohnePoolOptionen();
    o.setzen(QStringLiteral("CheckBox15"), 1);
    o.setzen(QStringLiteral("CheckBox1"), 1);
    o.setzen(QStringLiteral("CheckBox11"), 1);
    EXPECT_EQ(eintraege(bauen(alle, o)), (std::vector<int>{10, 11, 30, 31}));
    o.setzen(QStringLiteral("CheckBox1"), 0);
    EXPECT_EQ(eintraege(bauen(alle, o)), (std::vector<int>{30, 31}));
}

TEST(Zahlenpool, NachbarnDerLetztenZiehung) {
    Optionen o = ohnePoolOptionen();
    o.setzen(QStringLiteral("CheckBox15"), 1);
    o.setzen(QStringLiteral("CheckBox19"), 1);
    const Zahlenpool p = bauen(Generatorhilfe::gleichmaessig(20), o, {1, 2, 3, 4, 5, 6, 7, 0});
    const auto g = p.gewichte();
    for (int n = 1; n <= 49; ++n)
        EXPECT_EQ(g[n], n <= 6 ? 8 : n <= 8 ? 4 : 0) << n;
    const std::vector<int> anfang(p.eintraege().begin(), p.eintraege().begin() + 12);
    EXPECT_EQ(anfang, (std::vector<int>{2, 2, 2, 2, 1, 1, 1, 1, 3, 3, 3, 3}));
}

TEST(Zahlenpool, GrundblockUndAusschluesse) {
    const auto alle = Generatorhilfe::gleichmaessig(200);
    Optionen o = ohnePoolOptionen();
    auto g = bauen(alle, o).gewichte();
    EXPECT_EQ(g[1], 2);
    EXPECT_EQ(g[49], 1);

    // No entry below 13, the second 1 included.
    o.setzen(QStringLiteral("CheckBox29"), 1);
    g = bauen(alle, o).gewichte();
    for (int n = 1; n <= 49; ++n)
        EXPECT_EQ(g[n], n < 13 ? 0 : 1) << n;

    // Each of 1..31 loses its first entry.
    o = ohnePoolOptionen();
    o.setzen(QStringLiteral("CheckBox30"), 1);
    g = bauen(alle, o).gewichte();
    for (int n = 1; n <= 49; ++n)
        EXPECT_EQ(g[n], n == 1 ? 1 : n <= 31 ? 0 : 1) << n;

    // With the defaults no number of the last drawing (Zusatzzahl included) is in
    // the pool, whatever its statistics say.
    const Ziehungsbytes letzte = {3, 9, 17, 22, 31, 44, 12, 5};
    g = bauen(alle, Optionen(), letzte).gewichte();
    for (int b = 0; b < 7; ++b)
        EXPECT_EQ(g[letzte[b]], 0) << letzte[b];
    EXPECT_GT(g[5], 0) << "the Superzahl byte is no number of the drawing";
}

TEST(Zahlenpool, ListeBehaltenNeuOderAbbrechen) {
    class Liste : public Poolbegleiter {
    public:
        Listenentscheid entscheid;
        std::function<void(Werteliste&)> aendern;
        Werteliste gezeigt;
        Listenentscheid liste(Werteliste& l) override {
            gezeigt = l;
            if (aendern) aendern(l);
            return entscheid;
        }
    };
    const auto alle = Generatorhilfe::gleichmaessig(50);
    Optionen o = ohnePoolOptionen();
    o.setzen(QStringLiteral("CheckBox20"), 1);
    Pooleingabe e;
    e.ziehungen = alle;
    e.fenster = {tag("01.01.1990"), alle.back().Datum, true, true};
    e.optionen = &o;
    const Meldungen m;
    e.meldungen = &m;

    Liste b;
    b.entscheid = Listenentscheid::Behalten;
    Zahlenpool p;
    ASSERT_TRUE(Pool::bauen(e, b, p));
    EXPECT_EQ(p.groesse(), 50);
    EXPECT_TRUE(b.gezeigt.istAn(1));
    EXPECT_EQ(b.gezeigt.gewichtVon(1), QStringLiteral("2"));

    // A number shown with weight 3, clicked twice (uncheck, check), has weight 4.
    b.entscheid = Listenentscheid::Neu;
    b.aendern = [](Werteliste& l) {
        for (int n = 1; n <= 49; ++n)
            l.an[n - 1] = false;
        auto s = gewichtKlick(false, QStringLiteral("3"), false);
        s = gewichtKlick(true, s.gewicht, false);
        l.an[6] = s.an;
        l.gewicht[6] = s.gewicht;
        l.an[7] = true;
        l.gewicht[7] = QStringLiteral("0"); // counts as 1
        l.an[8] = true;
        l.gewicht[8] = QStringLiteral("-2"); // appends nothing
        l.gewicht[9] = QStringLiteral("x");  // unchecked: never read
    };
    ASSERT_TRUE(Pool::bauen(e, b, p));
    EXPECT_EQ(eintraege(p), (std::vector<int>{7, 7, 7, 7, 8}));

    b.aendern = [](Werteliste& l) { l.gewicht[0] = QStringLiteral("zwei"); };
    EXPECT_THROW(Pool::bauen(e, b, p), Fehler);

    b.entscheid = Listenentscheid::Abbrechen;
    b.aendern = {};
    EXPECT_FALSE(Pool::bauen(e, b, p));
}
