// The generator run: capture, budget, relaxations, locked rows, stop.
#include "core/generator/Generator.h"
#include "core/basis/Fehler.h"
#include "tests/generator/Generatorhilfen.h"

#include <gtest/gtest.h>

using Generatorhilfe::tag;

namespace {

// Drawings whose numbers all lie in 9..49, ending in three drawings of the 40s:
// candidates made of 1..8 never meet them.
std::vector<TZiehung> ohneKleineZahlen() {
    std::vector<TZiehung> alle;
    double datum = tag("01.01.2000");
    int zahl = 0;
    for (int i = 0; i < 200; ++i) {
        TZiehung z;
        z.Datum = datum;
        for (auto& b : z.Zahlen)
            b = static_cast<std::uint8_t>(9 + zahl++ % 41);
        alle.push_back(z);
        datum += i % 2 == 0 ? 4 : 3;
    }
    for (int i = 0; i < 3; ++i) {
        TZiehung z;
        z.Datum = datum;
        z.Zahlen = {40, 42, 44, 46, 48, 49};
        alle.push_back(z);
        datum += 3;
    }
    return alle;
}

Generatoreingabe eingabe(std::vector<TZiehung> alle) {
    Generatoreingabe e;
    e.ziehungen = Generatorhilfe::liste(std::move(alle));
    e.fenster = {tag("09.10.1955"),
                 e.ziehungen->empty() ? tag("01.01.2020") : e.ziehungen->back().Datum, true, true};
    return e;
}

std::array<Kandidat, Tippschein::Reihen> reihen(const Tippschein& s) {
    std::array<Kandidat, Tippschein::Reihen> r{};
    for (int k = 1; k <= Tippschein::Reihen; ++k)
        for (int sp = 1; sp <= 6; ++sp)
            r[k - 1][sp - 1] = s.text(k, sp).toInt();
    return r;
}

int gemeinsam(const Kandidat& a, const Kandidat& b) {
    int n = 0;
    for (const int x : a)
        for (const int y : b)
            n += x != 0 && x == y;
    return n;
}

bool leer(const Kandidat& r) {
    return r == Kandidat{};
}

// Records what a run reports, with the attempt at which it happened.
class Protokoll : public Generatorbegleiter {
public:
    bool stoppen() override { return stoppBei && stoppBei(*this); }
    bool zeigtKandidaten() const override { return true; }
    void kandidat(int, const Kandidat&, int) override { ++kandidaten; }
    void lockerung(const QString& name, int wert) override {
        lockerungen.push_back({name, wert, kandidaten + 1});
    }
    void reihe(int k, const Kandidat&, std::optional<int>) override { fertig.push_back(k); }
    Listenentscheid liste(Werteliste& l) override {
        if (!neueListe.empty()) {
            for (int n = 1; n <= 49; ++n) {
                l.an[n - 1] = std::find(neueListe.begin(), neueListe.end(), n) != neueListe.end();
                l.gewicht[n - 1] = QStringLiteral("1");
            }
            return Listenentscheid::Neu;
        }
        return Listenentscheid::Behalten;
    }

    struct Lockerung {
        QString name;
        int wert;
        int versuch;
        bool operator==(const Lockerung&) const = default;
    };
    int kandidaten = 0;
    std::vector<Lockerung> lockerungen;
    std::vector<int> fertig;
    std::vector<int> neueListe;
    std::function<bool(const Protokoll&)> stoppBei;
};

} // namespace

TEST(Generator, GleicheGlueckszahlGleicheReihenUndDieFolgeLaeuftWeiter) {
    const auto e = eingabe(Generatorhilfe::gleichmaessig(400));
    Generatorbegleiter still;
    Zufall z1(4711), z2(4711);
    const auto a = Generator::Lauf(e, z1, still);
    const auto b = Generator::Lauf(e, z2, still);
    EXPECT_EQ(a.schein, b.schein);
    EXPECT_EQ(a.versuche, b.versuche);
    EXPECT_EQ(a.status, Meldungen().text(26));
    const auto r = reihen(a.schein);
    for (int k = 1; k <= 14; ++k)
        EXPECT_EQ(leer(r[k - 1]), k > 12) << k;

    // The second run after the lucky number continues the sequence.
    const auto c = Generator::Lauf(e, z1, still);
    EXPECT_NE(c.schein, a.schein);
    EXPECT_EQ(z1.stand(), [&] {
        Zufall z(4711);
        Generator::Lauf(e, z, still);
        Generator::Lauf(e, z, still);
        return z.stand();
    }());
}

TEST(Generator, GewuenschteAnzahlUndUebereinstimmungen) {
    auto e = eingabe(Generatorhilfe::gleichmaessig(400));
    e.optionen.setzen(QStringLiteral("UpDown8"), 3);
    for (std::uint32_t s : {1u, 2u, 3u, 99u}) {
        Zufall z(s);
        Generatorbegleiter still;
        const auto r = Generator::Lauf(e, z, still);
        const auto rr = reihen(r.schein);
        for (int k = 1; k <= 14; ++k) {
            EXPECT_EQ(leer(rr[k - 1]), k > 3) << k;
            EXPECT_EQ(*r.quersummen[k - 1], k > 3 ? 0
                                                  : rr[k - 1][0] + rr[k - 1][1] + rr[k - 1][2] +
                                                        rr[k - 1][3] + rr[k - 1][4] + rr[k - 1][5]);
        }
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j)
                EXPECT_LE(gemeinsam(rr[i], rr[j]), 2);
    }
}

// A locked row constrains the rows after it, never those before it.
TEST(Generator, GesperrteReiheFuenf) {
    auto frei = eingabe(Generatorhilfe::gleichmaessig(400));
    auto gesperrt = frei;
    gesperrt.schein.setzeReihe(5, {QStringLiteral("6"), QStringLiteral("5"), QStringLiteral("4"),
                                   QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")});
    gesperrt.schein.setzeGesperrt(5, true);
    Generatorbegleiter still;
    for (std::uint32_t s : {5u, 77u, 4711u}) {
        Zufall a(s), b(s);
        const auto ohne = reihen(Generator::Lauf(frei, a, still).schein);
        const auto r = Generator::Lauf(gesperrt, b, still);
        const auto mit = reihen(r.schein);
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(mit[k - 1], ohne[k - 1]) << k;
        EXPECT_EQ(mit[4], (Kandidat{6, 5, 4, 3, 2, 1})) << "kept as it stands";
        EXPECT_FALSE(r.quersummen[4]);
        for (int k = 6; k <= 12; ++k) {
            EXPECT_FALSE(leer(mit[k - 1]));
            EXPECT_LE(gemeinsam(mit[k - 1], mit[4]), 2) << k;
        }
    }
}

TEST(Generator, BudgetAufgebrauchtUndPaarbildungAbDerHaelfte) {
    // No candidate ever passes: the cross sums 279..250 are none.
    auto e = eingabe(Generatorhilfe::gleichmaessig(400));
    e.optionen.setzen(QStringLiteral("UpDown7"), 1);
    e.optionen.setzen(QStringLiteral("UpDown1"), 279);
    e.optionen.setzen(QStringLiteral("CheckBox8"), 1);
    Zufall z(1);
    Protokoll p;
    const auto r = Generator::Lauf(e, z, p);
    EXPECT_EQ(r.versuche, 1000);
    EXPECT_EQ(p.kandidaten, 1000);
    EXPECT_EQ(r.status, Meldungen().text(25));
    for (const auto& reihe : reihen(r.schein))
        EXPECT_TRUE(leer(reihe));
    EXPECT_EQ(p.lockerungen,
              (std::vector<Protokoll::Lockerung>{{QStringLiteral("CheckBox8"), 0, 500}}));
    EXPECT_EQ(p.fertig.size(), 14u);

    // A pair that cannot be formed (only odd numbers): rows appear once it is dropped.
    e = eingabe(Generatorhilfe::gleichmaessig(400));
    e.optionen.setzen(QStringLiteral("UpDown7"), 1);
    e.optionen.setzen(QStringLiteral("CheckBox8"), 1);
    e.optionen.setzen(QStringLiteral("CheckBox20"), 1);
    Protokoll ungerade;
    for (int n = 1; n <= 49; n += 2)
        ungerade.neueListe.push_back(n);
    int ersteReihe = 0;
    ungerade.stoppBei = [&](const Protokoll& p) {
        if (!p.fertig.empty() && !ersteReihe) ersteReihe = p.kandidaten;
        return false;
    };
    Zufall z2(3);
    const auto u = Generator::Lauf(e, z2, ungerade);
    EXPECT_FALSE(leer(reihen(u.schein)[0]));
    EXPECT_GE(ersteReihe, 500);
}

TEST(Generator, LockerungenKurzVorDemEndeDesBudgets) {
    // Pool 1..8 with at most four shared numbers: four rows fit, the fifth never does.
    auto e = eingabe(ohneKleineZahlen());
    e.optionen.setzen(QStringLiteral("UpDown7"), 30);
    e.optionen.setzen(QStringLiteral("UpDown3"), 4);
    e.optionen.setzen(QStringLiteral("UpDown1"), 21);
    e.optionen.setzen(QStringLiteral("CheckBox18"), 0);
    e.optionen.setzen(QStringLiteral("CheckBox20"), 1);
    Protokoll p;
    p.neueListe = {1, 2, 3, 4, 5, 6, 7, 8};
    Zufall z(11);
    const auto r = Generator::Lauf(e, z, p);
    const auto rr = reihen(r.schein);
    for (int k = 1; k <= 14; ++k)
        EXPECT_EQ(leer(rr[k - 1]), k > 4) << k;
    EXPECT_EQ(r.status, Meldungen().text(25));
    EXPECT_EQ(p.lockerungen,
              (std::vector<Protokoll::Lockerung>{{QStringLiteral("UpDown6"), 6, 10000},
                                                 {QStringLiteral("UpDown5"), 2, 20000},
                                                 {QStringLiteral("UpDown4"), 1, 20000},
                                                 {QStringLiteral("UpDown5"), 3, 25000},
                                                 {QStringLiteral("UpDown4"), 2, 25000}}));
}

TEST(Generator, StoppLeertDieRestlichenReihen) {
    auto e = eingabe(Generatorhilfe::gleichmaessig(400));
    e.schein.setzeReihe(9, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                            QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")});
    e.schein.setzeGesperrt(9, true);
    Protokoll p;
    p.stoppBei = [](const Protokoll& p) { return p.fertig.size() >= 3; };
    Zufall z(8);
    const auto r = Generator::Lauf(e, z, p);
    const auto rr = reihen(r.schein);
    for (int k = 1; k <= 14; ++k)
        EXPECT_EQ(leer(rr[k - 1]), k > 3 && k != 9) << k;
    EXPECT_EQ(r.status, Meldungen().text(26));
}

TEST(Generator, FehlerUndZuKleinerPool) {
    auto e = eingabe(Generatorhilfe::gleichmaessig(100));
    // Fewer than six different numbers can never fill a row: the run ends at once.
    e.optionen.setzen(QStringLiteral("CheckBox20"), 1);
    Protokoll p;
    p.neueListe = {3, 9, 17, 22, 31};
    Zufall z(1);
    const auto klein = Generator::Lauf(e, z, p);
    EXPECT_EQ(klein.versuche, 0);
    EXPECT_EQ(klein.status, Meldungen().text(25));
    EXPECT_EQ(z.stand(), 1u);

    // A locked row with an empty field ends the run there; the rows before it are written.
    e = eingabe(Generatorhilfe::gleichmaessig(100));
    e.schein.setzeReihe(3, {QStringLiteral("1"), QStringLiteral("2"), QString(),
                            QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")});
    e.schein.setzeGesperrt(3, true);
    Protokoll q;
    EXPECT_THROW(Generator::Lauf(e, z, q), Fehler);
    EXPECT_EQ(q.fertig, (std::vector<int>{1, 2}));

    EXPECT_THROW(Generator::Lauf(eingabe({}), z, q), Fehler);
}

TEST(Generator, ErfassungDerLetztenZiehungen) {
    // Saturday/Wednesday drawings; the end date is a Wednesday drawing and only
    // Saturdays are checked: go to date takes the Wednesday, the steps back skip
    // the Wednesdays before it.
    auto alle = Generatorhilfe::gleichmaessig(20);
    auto e = eingabe(alle);
    const TZiehung& mittwoch = alle[13];
    ASSERT_EQ(Datum::wochentag(mittwoch.Datum), 4);
    e.fenster.Enddatum = mittwoch.Datum - 0.4; // rounds to the drawing's day
    e.fenster.Mittwoch = false;
    e.optionen.setzen(QStringLiteral("CheckBox35"), 1);
    Zufall z(1);
    Generatorbegleiter still;
    auto r = Generator::Lauf(e, z, still);
    EXPECT_EQ(r.aktIndex, 13);
    EXPECT_EQ(r.letzte[0], Generator::bytes(alle[13]));
    EXPECT_EQ(r.letzte[1], Generator::bytes(alle[12]));
    EXPECT_EQ(r.letzte[2], Generator::bytes(alle[10]));
    EXPECT_FALSE(r.zusatzzahlAus);

    // A window that starts after the rule change has no Zusatzzahl to count.
    e.fenster.Startdatum = tag("04.05.2013");
    EXPECT_TRUE(Generator::Lauf(e, z, still).zusatzzahlAus);
    // An end date after the newest drawing starts from the newest.
    e.fenster.Enddatum = tag("01.01.2030");
    EXPECT_EQ(Generator::Lauf(e, z, still).aktIndex, 19);
}

// The default run on the real history, as a smoke test of the whole chain.
TEST(Generator, EchteHistorie) {
    const auto alle = Generatorhilfe::historie();
    ASSERT_TRUE(alle) << "the delivered history in data/ is missing";
    Generatoreingabe e;
    e.ziehungen = alle;
    e.fenster = {tag("09.10.1955"), alle->back().Datum, true, true};
    Zufall z(4711);
    Generatorbegleiter still;
    const auto r = Generator::Lauf(e, z, still);
    EXPECT_EQ(r.status, Meldungen().text(26));
    const auto rr = reihen(r.schein);
    for (int k = 0; k < 12; ++k) {
        ASSERT_FALSE(leer(rr[k]));
        // Defaults: no number of the last drawing, nothing drawn with 5 hits before.
        for (int b = 0; b < 7; ++b)
            EXPECT_EQ(std::count(rr[k].begin(), rr[k].end(), r.letzte[0][b]), 0);
        EXPECT_FALSE(Trefferindex::erreichtEinzeln(*alle, rr[k], e.fenster.Startdatum,
                                                   e.fenster.Enddatum, e.fenster, 5, false));
    }
}
