// The search of the tip rows through the draw history.
#include "core/evaluation/Tippsuche.h"
#include "core/basis/Datum.h"
#include "tests/Hilfen.h"

#include <gtest/gtest.h>

namespace {

QString q(const char* s) {
    return QString::fromUtf8(s);
}

struct Halt {
    QString datum;
    int reihe;
    bool operator==(const Halt&) const = default;
};

// Runs the search answering "Ja" until `bisHalt` stops were seen.
std::vector<Halt> suchen(const Tippschein& s, const std::vector<TZiehung>& alle,
                         const Ziehungsfenster& f, int schwelle, Suchanzeige* ende = nullptr,
                         int bisHalt = 1000, const QString& losnr = {}) {
    std::vector<Halt> halte;
    const auto stand = Tippsuche(s, losnr, alle, f, schwelle, [&](const Suchanzeige& a, int reihe) {
        halte.push_back({Datum::text(a.ziehung->Datum), reihe});
        return int(halte.size()) < bisHalt;
    });
    if (ende) *ende = stand;
    return halte;
}

double d(const char* text) {
    return *Datum::lesen(q(text));
}

} // namespace

TEST(Tippsuche, HaeltBeiTreffernUndFragt) {
    const std::vector<TZiehung> alle = {
        Hilfe::ziehung("09.10.1955", {1, 2, 3, 4, 5, 6}),           // Sunday
        Hilfe::ziehung("14.10.1955", {1, 2, 3, 4, 5, 6}),           // Friday: never examined
        Hilfe::ziehung("17.10.1955", {1, 2, 3, 4, 5, 6}),           // Monday: never examined
        Hilfe::ziehung("19.10.1955", {1, 2, 3, 10, 11, 12}, 4),     // Wednesday
        Hilfe::ziehung("22.10.1955", {7, 8, 9, 10, 11, 12}),        // Saturday
        Hilfe::ziehung("11.05.2013", {1, 2, 20, 21, 22, 23}, 3, 7), // Saturday after the change
    };
    Tippschein s;
    s.setzeReihe(2, {q("1"), q("2"), q("3"), q("4"), q("5"), q("6")});
    s.setzeReihe(9, {q("7"), q("8"), q("9"), q("10"), q("11"), q("12")});
    const Ziehungsfenster alles{d("09.10.1955"), d("31.12.2030"), true, true};

    EXPECT_EQ(suchen(s, alle, alles, 6),
              (std::vector<Halt>{{q("09.10.1955"), 2}, {q("22.10.1955"), 9}}));
    EXPECT_EQ(suchen(s, alle, alles, 3), (std::vector<Halt>{{q("09.10.1955"), 2},
                                                            {q("19.10.1955"), 2},
                                                            {q("19.10.1955"), 9},
                                                            {q("22.10.1955"), 9}}));

    // "Nein" at the first stop ends at once: that drawing stays shown, rows after the
    // stopping one still show the drawing before (none here).
    Suchanzeige ende;
    EXPECT_EQ(suchen(s, alle, alles, 3, &ende, 2).size(), 2u);
    EXPECT_EQ(Datum::text(ende.ziehung->Datum), q("19.10.1955"));
    EXPECT_EQ(ende.index, 3);
    EXPECT_EQ(ende.trefferText[1], q("3 + Z"));
    EXPECT_TRUE(ende.rot[1]);
    EXPECT_EQ(ende.trefferText[8], q("0"))
        << "row 9 still shows 09.10.1955, not the 3 of this drawing";

    // Threshold 0 stops at the first row of the first examined drawing.
    EXPECT_EQ(suchen(s, alle, alles, 0, nullptr, 1), (std::vector<Halt>{{q("09.10.1955"), 1}}));

    // The start date counts; weekday boxes choose Saturday/Sunday or Wednesday.
    EXPECT_EQ(suchen(s, alle, {d("19.10.1955"), d("31.12.2030"), false, true}, 3),
              (std::vector<Halt>{{q("19.10.1955"), 2}, {q("19.10.1955"), 9}}));
    EXPECT_EQ(suchen(s, alle, {d("10.10.1955"), d("21.10.1955"), true, false}, 0).size(), 0u);

    // At the end: the last examined drawing; " + S" only from 04.05.2013 on.
    suchen(s, alle, alles, 7, &ende, 1000, q("1234567"));
    EXPECT_EQ(Datum::text(ende.ziehung->Datum), q("11.05.2013"));
    EXPECT_EQ(ende.trefferText[1], q("2 + S"));
    EXPECT_TRUE(ende.rot[1]);
    EXPECT_EQ(ende.trefferText[0], q("0")) << "empty rows show the hits found before the bad field";
    EXPECT_FALSE(ende.rot[0]);
}

TEST(Tippsuche, SchwelleUndDiagramm) {
    EXPECT_EQ(suchschwelle(q("6")), 6);
    EXPECT_EQ(suchschwelle(q(" 3 ")), 3);
    EXPECT_FALSE(suchschwelle(q("x")));
    EXPECT_FALSE(suchschwelle(q("")));
    const Diagramm d = suchdiagramm();
    ASSERT_EQ(d.balken.size(), 10u);
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(d.wert(x), 0);
}
