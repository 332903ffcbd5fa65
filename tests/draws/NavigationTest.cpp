// The selection rule, go to date, the steps under the weekday filter, the labels.
#include "core/draws/Navigation.h"
#include "tests/Hilfen.h"

#include <gtest/gtest.h>

namespace {

// Sa 01.06.2013, Mi 05.06.2013, Sa 08.06.2013, So 09.06.2013 (a Sunday drawing),
// Mi 12.06.2013, Sa 15.06.2013.
const std::vector<TZiehung> woche = {
    Hilfe::ziehung("01.06.2013", {1, 2, 3, 4, 5, 6}),
    Hilfe::ziehung("05.06.2013", {1, 2, 3, 4, 5, 7}),
    Hilfe::ziehung("08.06.2013", {1, 2, 3, 4, 5, 8}),
    Hilfe::ziehung("09.06.2013", {1, 2, 3, 4, 5, 9}),
    Hilfe::ziehung("12.06.2013", {1, 2, 3, 4, 5, 10}),
    Hilfe::ziehung("15.06.2013", {1, 2, 3, 4, 5, 11}),
};

double tag(const char* d) {
    return Hilfe::ziehung(d, {1, 2, 3, 4, 5, 6}).Datum;
}

} // namespace

TEST(Ziehungsfenster, GrenzenUndWochentage) {
    const Ziehungsfenster beide{tag("01.06.2013"), tag("12.06.2013"), true, true};
    EXPECT_TRUE(beide.qualifiziert(woche[0], Startgrenze::Einschliesslich));
    EXPECT_FALSE(beide.qualifiziert(woche[0], Startgrenze::Ausschliesslich));
    EXPECT_TRUE(beide.qualifiziert(woche[4], Startgrenze::Ausschliesslich)); // on the end date
    EXPECT_FALSE(beide.qualifiziert(woche[5], Startgrenze::Einschliesslich));
    EXPECT_TRUE(beide.wochentagZaehlt(6)); // a Friday counts with both boxes

    const Ziehungsfenster samstag{tag("01.01.2000"), tag("01.01.2030"), true, false};
    EXPECT_TRUE(samstag.qualifiziert(woche[3], Startgrenze::Einschliesslich));  // Sunday
    EXPECT_FALSE(samstag.qualifiziert(woche[1], Startgrenze::Einschliesslich)); // Wednesday
    EXPECT_FALSE(samstag.wochentagZaehlt(6));
    EXPECT_FALSE(samstag.schrittUeberspringt(6)); // the step filter skips only unchecked days
    EXPECT_TRUE(samstag.schrittUeberspringt(4));
}

TEST(Navigation, GeheZuDatum) {
    EXPECT_EQ(Navigation::zielIndex(woche, tag("06.06.2013")), 2); // between two: the later
    EXPECT_EQ(Navigation::zielIndex(woche, tag("05.06.2013")), 1);
    EXPECT_EQ(Navigation::zielIndex(woche, tag("05.06.2013") - 0.4), 1); // rounded to the day
    EXPECT_EQ(Navigation::zielIndex(woche, tag("01.01.1990")), 0);
    EXPECT_EQ(Navigation::zielIndex(woche, tag("01.01.2030")), 5); // after the last: the last
    EXPECT_EQ(Navigation::zielIndex({}, tag("01.01.2030")), std::nullopt);
}

TEST(Navigation, SchritteMitWochentagsfilter) {
    struct Fall {
        const char* was;
        int von;
        Richtung richtung;
        bool sa, mi;
        std::optional<int> nach;
    };
    const auto V = Richtung::Vor, Z = Richtung::Zurueck;
    const Fall faelle[] = {
        {"next, both days", 0, V, true, true, 1},
        {"prev, both days", 3, Z, true, true, 2},
        {"prev from record 1 stays", 1, Z, true, true, 1},
        {"prev from record 0 goes to 1", 0, Z, true, true, 1},
        {"next at the end stays", 5, V, true, true, 5},
        {"Saturday only skips Wednesday", 0, V, true, false, 2},
        {"Saturday only: Sunday counts", 2, V, true, false, 3},
        {"Saturday only, back over Wednesday", 5, Z, true, false, 3},
        {"Wednesday only, last is Saturday: stays", 4, V, false, true, 4},
        {"Wednesday only from the end: back to last Wednesday", 5, V, false, true, 4},
        {"Saturday only, prev below record 1 finds nothing", 2, Z, true, false, std::nullopt},
        {"no day checked: nothing passes, no endless loop", 2, V, false, false, std::nullopt},
        {"no day checked, prev", 4, Z, false, false, std::nullopt},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Navigation::schritt(woche, f.von, f.richtung, {0, 1e9, f.sa, f.mi}), f.nach)
            << f.was;

    // Two Saturdays at the end with Wednesday only: next ends on the last Wednesday.
    std::vector<TZiehung> ende = {woche[1], woche[2], woche[3]};
    EXPECT_EQ(Navigation::schritt(ende, 0, V, {0, 1e9, false, true}), 0);
    EXPECT_EQ(Navigation::schritt(std::vector{woche[0]}, 0, Z, {0, 1e9, true, true}), 0);
}

TEST(Navigation, Anzeigetexte) {
    const auto neu =
        Hilfe::ziehung("08.06.2013", {3, 15, 21, 26, 33, 45}, 12, 7, "0084093", "046771");
    EXPECT_EQ(Navigation::ziehungszeile(neu),
              QStringLiteral("Sa 08.06.13    3  15  21  26  33  45    S:7"));
    const auto alt = Hilfe::ziehung("27.04.2013", {1, 2, 3, 4, 5, 49}, 12, 0);
    EXPECT_EQ(Navigation::ziehungszeile(alt),
              QStringLiteral("Sa 27.04.13    1  2  3  4  5  49 Z:12 S:0"));
    EXPECT_EQ(Navigation::quersummenzeile(neu), QStringLiteral("QS: 143"));
    EXPECT_EQ(Navigation::ziffernzeile(neu.Datum, neu.Super6, Navigation::Ziffernform::NachSchritt),
              QStringLiteral("Sa 08.06.13    0  4  6  7  7  1"));
    EXPECT_EQ(Navigation::ziffernzeile(neu.Datum, neu.Spiel77, Navigation::Ziffernform::NachDatum),
              QStringLiteral("Sa 08.06.13   0 0 8 4 0 9 3 "));
    EXPECT_EQ(Navigation::losnummerzeile(QStringLiteral("Schein Nr "), QStringLiteral("1234567")),
              QStringLiteral("Schein Nr : 1234567"));

    AktuelleZiehung akt;
    akt.uebernehmen(neu, 4);
    EXPECT_EQ(akt.AktZahlen[1], 3);
    EXPECT_EQ(akt.AktZahlen[7], 12);
    EXPECT_EQ(akt.AktZahlen[8], 7);
    EXPECT_EQ(akt.AktSpiel77, QStringLiteral("0084093"));
    EXPECT_EQ(akt.AktSuper6, QStringLiteral("046771"));
    EXPECT_EQ(akt.AktIndex, 4);
}
