// The historical analyses: the generator replay and the similarity of drawings.
#include "core/evaluation/Analyse.h"
#include "core/basis/Fehler.h"
#include "core/generator/Generator.h"
#include "tests/generator/Generatorhilfen.h"

#include <gtest/gtest.h>

using Generatorhilfe::tag;

namespace {

Wiederholungseingabe wiederholung(std::vector<TZiehung> alle, int start) {
    Wiederholungseingabe e;
    e.ziehungen = Generatorhilfe::liste(std::move(alle));
    e.fenster = {tag("09.10.1955"), (*e.ziehungen)[start].Datum, true, true};
    e.heute = tag("01.01.2030");
    e.glueckszahl = 4711;
    return e;
}

std::uint32_t summe(const Wiederholungsergebnis& r, int spalteVon, int spalteBis) {
    std::uint32_t s = 0;
    for (const auto& h : r.zaehler)
        for (int sp = spalteVon; sp <= spalteBis; ++sp)
            s += h[sp];
    return s;
}

class Antworten : public Analysebegleiter {
public:
    bool weiter(int, int, double) override { return --schritteBisAbbruch != 0; }
    bool fortsetzen(double datum) override {
        fragen.push_back(datum);
        return weiterNachFrage;
    }
    int schritteBisAbbruch = -1;
    bool weiterNachFrage = true;
    std::vector<double> fragen;
};

} // namespace

TEST(Generatorwiederholung, NeuesteZiehungHeuteUndSchrittweite) {
    const auto alle = Generatorhilfe::gleichmaessig(60);
    Analysebegleiter still;

    // Started on the newest drawing: generated once, checked against that drawing.
    auto r = Analyse::generatorWiederholung(wiederholung(alle, 59), still);
    EXPECT_EQ(r.ziehungen, 1);
    EXPECT_EQ(summe(r, 0, 3), 12u);
    EXPECT_EQ(Analyse::wiederholungsbericht(r, Meldungen()).last(), QStringLiteral("1 Ziehungen"));

    // Started today: no pass at all.
    auto heute = wiederholung(alle, 59);
    heute.fenster.Enddatum = heute.heute;
    r = Analyse::generatorWiederholung(heute, still);
    EXPECT_EQ(r.ziehungen, 0);
    EXPECT_EQ(summe(r, 0, 3), 0u);

    // Both weekdays: every drawing from the start on, the newest counted once more.
    r = Analyse::generatorWiederholung(wiederholung(alle, 40), still);
    EXPECT_EQ(r.ziehungen, 20);
    EXPECT_EQ(r.aktIndex, 59);

    // Saturdays only: Saturday after Saturday; the last Wednesday, newest of all,
    // is reached from the last Saturday and counted twice.
    auto samstags = wiederholung(alle, 40);
    samstags.fenster.Mittwoch = false;
    r = Analyse::generatorWiederholung(samstags, still);
    EXPECT_EQ(r.ziehungen, 11);
    EXPECT_EQ(summe(r, 0, 1), 9u * 12);
    EXPECT_EQ(summe(r, 2, 3), 2u * 12);
}

TEST(Generatorwiederholung, BerichtZeilen) {
    Wiederholungsergebnis r;
    r.ziehungen = 7;
    r.zaehler[3] = {5, 1, 2, 0};
    const QStringList z = Analyse::wiederholungsbericht(r, Meldungen());
    ASSERT_EQ(z.size(), 1 + 7 + 6 + 2);
    EXPECT_EQ(z[0], Meldungen().text(33));
    EXPECT_EQ(z[1], QStringLiteral("0x\t=>\t0\t=>\t0"));
    EXPECT_EQ(z[7], QStringLiteral("3x\t=>\t5\t=>\t2"));
    EXPECT_EQ(z[8], QStringLiteral("3x + ZZ\t=>\t1\t=>\t0"));
    EXPECT_EQ(z[13], QStringLiteral("6x\t=>\t0\t=>\t0"));
    EXPECT_EQ(z[14], QString());
    EXPECT_EQ(z[15], QStringLiteral("7 Ziehungen"));
    EXPECT_EQ(Analyse::alsText({QStringLiteral("a"), QString()}), QByteArray("a\r\n\r\n"));
}

// With CheckBox31 the tips are generated anew only after a drawing at which some
// row had three or more hits.
TEST(Generatorwiederholung, NeuberechnungNurNachEinemDreier) {
    auto alle = Generatorhilfe::gleichmaessig(61);
    auto e = wiederholung(alle, 60);
    e.optionen.setzen(QStringLiteral("CheckBox31"), 1);
    // The first pass generates at drawing 60; the drawings after it repeat its first row.
    Generatoreingabe g;
    g.ziehungen = e.ziehungen;
    g.fenster = e.fenster;
    Zufall z(e.glueckszahl);
    Generatorbegleiter stillG;
    const auto erste = *Generator::Lauf(g, z, stillG).schein.zahlen(1);
    for (int i = 0; i < 9; ++i) {
        TZiehung neu;
        neu.Datum = alle.back().Datum + (alle.size() % 2 == 1 ? 4 : 3);
        for (int s = 0; s < 6; ++s)
            neu.Zahlen[s] = static_cast<std::uint8_t>(erste[s]);
        alle.push_back(neu);
    }
    Analysebegleiter still;
    auto treffend = wiederholung(alle, 60);
    treffend.optionen.setzen(QStringLiteral("CheckBox31"), 1);
    // Pass 1 scores a six, so pass 2 generates; its rows avoid the numbers just drawn.
    auto r = Analyse::generatorWiederholung(treffend, still);
    EXPECT_EQ(r.ziehungen, 10);
    EXPECT_EQ(r.generiert, 2);
    EXPECT_EQ(r.zaehler[6][0] + r.zaehler[6][2], 1u);

    // Drawings of 44..49 only: the pool never holds them, no row ever scores.
    alle.resize(61);
    for (int i = 0; i < 9; ++i) {
        TZiehung neu;
        neu.Datum = alle.back().Datum + (alle.size() % 2 == 1 ? 4 : 3);
        neu.Zahlen = {44, 45, 46, 47, 48, 49};
        alle.push_back(neu);
    }
    auto nie = wiederholung(alle, 61);
    nie.optionen.setzen(QStringLiteral("CheckBox31"), 1);
    r = Analyse::generatorWiederholung(nie, still);
    EXPECT_EQ(r.generiert, 1);
    nie.optionen.setzen(QStringLiteral("CheckBox31"), 0);
    r = Analyse::generatorWiederholung(nie, still);
    EXPECT_EQ(r.generiert, r.ziehungen);
}

TEST(Generatorwiederholung, ParallelGleichNacheinander) {
    auto alle = Generatorhilfe::historie();
    auto e = alle ? wiederholung(*alle, 0) : wiederholung(Generatorhilfe::gleichmaessig(400), 100);
    if (alle) e.fenster.Enddatum = tag("01.01.2021");
    e.schein.setzeReihe(4, {QStringLiteral("3"), QStringLiteral("13"), QStringLiteral("23"),
                            QStringLiteral("33"), QStringLiteral("43"), QStringLiteral("44")});
    e.schein.setzeGesperrt(4, true);
    Analysebegleiter still;
    e.threads = 1;
    const auto nacheinander = Analyse::generatorWiederholung(e, still);
    e.threads = 4;
    const auto parallel = Analyse::generatorWiederholung(e, still);
    EXPECT_GT(nacheinander.ziehungen, 100);
    EXPECT_EQ(parallel.zaehler, nacheinander.zaehler);
    EXPECT_EQ(parallel.ziehungen, nacheinander.ziehungen);
    EXPECT_EQ(parallel.schein, nacheinander.schein);
    EXPECT_EQ(parallel.zufallsstand, nacheinander.zufallsstand);
}

TEST(Generatorwiederholung, AbbruchUndFehler) {
    auto e = wiederholung(Generatorhilfe::gleichmaessig(200), 50);
    for (const int threads : {1, 3}) {
        e.threads = threads;
        Antworten b;
        b.schritteBisAbbruch = 3;
        EXPECT_TRUE(Analyse::generatorWiederholung(e, b).abgebrochen) << threads;
    }
    // A locked row with an empty field ends the replay with the conversion error.
    e.schein.setzeReihe(
        2, {QStringLiteral("1"), QString(), QString(), QString(), QString(), QString()});
    e.schein.setzeGesperrt(2, true);
    Analysebegleiter still;
    for (const int threads : {1, 3}) {
        e.threads = threads;
        EXPECT_THROW(Analyse::generatorWiederholung(e, still), Fehler) << threads;
    }
}

TEST(Aehnlichkeit, ZaehltFruehereUndDieDreiNaechsten) {
    std::vector<TZiehung> alle = {
        Hilfe::ziehung("01.01.2000", {1, 2, 3, 4, 5, 6}),
        Hilfe::ziehung("05.01.2000", {1, 2, 3, 10, 11, 12}),
        Hilfe::ziehung("08.01.2000", {1, 10, 20, 30, 40, 41}),
        Hilfe::ziehung("12.01.2000", {2, 3, 4, 5, 6, 7}),
    };
    Aehnlichkeitseingabe e;
    e.ziehungen = Generatorhilfe::liste(alle);
    e.fenster = {tag("01.01.1990"), tag("01.01.2000"), true, true};
    e.schwelle = 7;
    Antworten b;
    auto r = Analyse::aehnlichkeit(e, b);
    using Z = std::array<std::uint32_t, 7>;
    EXPECT_EQ(r.zaehler[0], (Z{0, 1, 1, 1, 0, 0, 0})); // B-A 3, C-A 1, C-B 2
    EXPECT_EQ(r.zaehler[1], (Z{1, 0, 1, 1, 0, 0, 0})); // A-B 3, B-C 2, C-D 0
    EXPECT_EQ(r.zaehler[2], (Z{0, 1, 1, 0, 0, 0, 0})); // A-C 1, B-D 2
    EXPECT_EQ(r.zaehler[3], (Z{0, 0, 0, 0, 0, 1, 0})); // A-D 5
    EXPECT_EQ(r.aktIndex, 3);
    EXPECT_TRUE(b.fragen.empty());

    const QStringList bericht = Analyse::aehnlichkeitsbericht(r, Meldungen());
    ASSERT_EQ(bericht.size(), 4 * 9);
    EXPECT_EQ(bericht[0], Meldungen().text(40));
    EXPECT_EQ(bericht[4], QStringLiteral("3x    =>1"));
    EXPECT_EQ(bericht[8], QStringLiteral(" "));
    EXPECT_EQ(bericht[27], Meldungen().text(43));

    // Threshold 3: the question comes at B against A; "No" ends without a report.
    e.schwelle = 3;
    b.weiterNachFrage = false;
    r = Analyse::aehnlichkeit(e, b);
    EXPECT_TRUE(r.abgebrochen);
    EXPECT_EQ(b.fragen, (std::vector<double>{tag("01.01.2000")}));

    // The start date bounds the earlier drawings (inclusive).
    e.schwelle = 7;
    e.fenster.Startdatum = tag("05.01.2000");
    r = Analyse::aehnlichkeit(e, b);
    EXPECT_EQ(r.zaehler[0], (Z{0, 0, 1, 0, 0, 0, 0}));
}

// Only Wednesdays while the newest drawing is a Saturday: no step ever reaches the
// newest drawing, and the walk still ends.
TEST(Aehnlichkeit, EndetOhneSchrittZurNeuestenZiehung) {
    const auto alle = Generatorhilfe::gleichmaessig(11);
    Aehnlichkeitseingabe e;
    e.ziehungen = Generatorhilfe::liste(alle);
    e.fenster = {tag("01.01.1990"), alle[1].Datum, false, true};
    Analysebegleiter still;
    const auto r = Analyse::aehnlichkeit(e, still);
    EXPECT_FALSE(r.abgebrochen);
    EXPECT_EQ(r.aktIndex, 9);
    std::uint32_t naechste = 0;
    for (const auto n : r.zaehler[1])
        naechste += n;
    EXPECT_EQ(naechste, 4u); // 1->3, 3->5, 5->7, 7->9
}

TEST(Aehnlichkeit, RtfIstEinGueltigesDokument) {
    const QByteArray rtf =
        Analyse::alsRtf({QStringLiteral("Wie oft gab es bei der übernächsten Ziehung"),
                         QStringLiteral("a\\b {c}\td")});
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
    EXPECT_TRUE(rtf.trimmed().endsWith('}'));
    EXPECT_TRUE(rtf.contains("\\u252?bern"));
    EXPECT_TRUE(rtf.contains("a\\\\b \\{c\\}\\tab d\\par"));
    int tiefe = 0;
    for (int i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        if (rtf[i] == '{') ++tiefe;
        if (rtf[i] == '}') --tiefe;
        ASSERT_GE(tiefe, 0);
    }
    EXPECT_EQ(tiefe, 0);
    for (const char c : rtf)
        EXPECT_LT(static_cast<unsigned char>(c), 0x80) << "plain 7-bit text";
}
