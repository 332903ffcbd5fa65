// The rule of every writer of the database, on lists: a repeated drawing once, at
// most two a day, the whole in date order; the entry changes nothing for a drawing
// it has already.
#include "core/draws/Ziehungsregel.h"
#include "core/basis/Fehler.h"
#include "core/draws/Datenpflege.h"
#include "tests/Hilfen.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using Hilfe::ziehung;

namespace {

bool meldet(const std::function<void()>& tun, const char* teil) {
    try {
        tun();
    } catch (const Fehler& f) {
        return f.text().contains(QString::fromUtf8(teil));
    }
    return false;
}

} // namespace

TEST(Ziehungsregel, BereinigenUndPruefen) {
    const auto a = ziehung("03.10.2015", {7, 11, 12, 25, 28, 33}, 0, 4);
    const auto b = ziehung("03.10.2015", {1, 2, 3, 4, 5, 6}, 0, 1);
    const auto c = ziehung("03.10.2015", {1, 2, 3, 4, 5, 7}, 0, 1);
    const auto frueher = ziehung("30.09.2015", {1, 8, 16, 23, 30, 42}, 0, 2);

    // Sorted by date, set A before set B as the source gave them, repeats once.
    const auto r = Ziehungsregel::bereinigen({a, frueher, b, a, a}, QStringLiteral("Die Datei"));
    EXPECT_EQ(r.liste, (std::vector<TZiehung>{frueher, a, b}));
    EXPECT_EQ(r.doppelt, 2);
    EXPECT_TRUE(meldet(
        [&] {
            Ziehungsregel::bereinigen({a, b, c}, QStringLiteral("Die Datei"));
        },
        "Die Datei widerspricht sich: für den 03.10.2015"));

    EXPECT_NO_THROW(Ziehungsregel::pruefen(std::vector<TZiehung>{frueher, a, b}));
    const struct {
        std::vector<TZiehung> liste;
        const char* meldung;
    } falsch[] = {
        {{a, frueher}, "30.09.2015 steht nach dem 03.10.2015"},
        {{a, a}, "03.10.2015 hält dieselbe Ziehung zweimal"},
        {{a, b, c}, "03.10.2015 hält mehr als 2 Ziehungen"},
    };
    for (const auto& f : falsch)
        EXPECT_TRUE(meldet([&] { Ziehungsregel::pruefen(f.liste); }, f.meldung)) << f.meldung;
}

// A drawing is the same drawing whatever order its numbers come in and whether the
// source knows its Spiel 77 and Super 6; repeats merge into one record with the digits.
TEST(Ziehungsregel, ZiehungenAlsZiehungenVerglichen) {
    const auto z = ziehung("27.04.2013", {1, 2, 3, 4, 5, 49}, 12, 0, "0084093", "046771");
    const struct {
        TZiehung andere;
        bool gleich;
    } faelle[] = {
        {ziehung("27.04.2013", {49, 5, 4, 3, 2, 1}, 12, 0, "0084093", "046771"), true},
        {ziehung("27.04.2013", {3, 1, 2, 49, 5, 4}, 12, 0), true},
        {ziehung("27.04.2013", {1, 2, 3, 4, 5, 49}, 12, 0, "0084093"), true},
        {ziehung("27.04.2013", {1, 2, 3, 4, 5, 48}, 12, 0), false},
        {ziehung("27.04.2013", {1, 2, 3, 4, 5, 49}, 13, 0), false},
        {ziehung("27.04.2013", {1, 2, 3, 4, 5, 49}, 12, 1), false},
        {ziehung("27.04.2013", {1, 2, 3, 4, 5, 49}, 12, 0, "1084093", "046771"), false},
        {ziehung("27.04.2013", {1, 2, 3, 4, 5, 49}, 12, 0, "0084093", "046772"), false},
        {ziehung("24.04.2013", {1, 2, 3, 4, 5, 49}, 12, 0, "0084093", "046771"), false},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Ziehungsregel::gleich(z, f.andere), f.gleich) << int(&f - faelle);
        EXPECT_EQ(Ziehungsregel::gleich(f.andere, z), f.gleich) << int(&f - faelle);
    }
    // The first record as the source gave it, with the digits a repeat adds.
    const auto ohne = ziehung("27.04.2013", {49, 5, 4, 3, 2, 1}, 12, 0);
    auto r = Ziehungsregel::bereinigen({ohne, z}, QStringLiteral("Die Datei"));
    ASSERT_EQ(r.liste.size(), 1u);
    EXPECT_EQ(r.doppelt, 1);
    EXPECT_EQ(r.liste[0].Zahlen, ohne.Zahlen);
    EXPECT_EQ(r.liste[0].Spiel77, z.Spiel77);
    EXPECT_EQ(r.liste[0].Super6, z.Super6);
    EXPECT_TRUE(meldet(
        [&] {
            Ziehungsregel::pruefen(std::vector<TZiehung>{z, ohne});
        },
        "hält dieselbe Ziehung zweimal"));
}

TEST(Ziehungsregel, EintragenDerselbenZiehungAendertNichts) {
    QTemporaryDir dir;
    const Ziehungsdatei datei(dir.filePath(QStringLiteral("Zahlen08.dat")));
    const auto a = ziehung("03.10.2015", {7, 11, 12, 25, 28, 33}, 0, 4);
    const auto b = ziehung("07.10.2015", {2, 5, 9, 17, 33, 40}, 0, 3);
    Hilfe::datenbankSchreiben(datei.pfad(), {a, b});
    const auto vorher = QFileInfo(datei.pfad()).lastModified();
    const auto inode = QFileInfo(datei.pfad()).fileTime(QFileDevice::FileMetadataChangeTime);
    const auto p = Datenpflege::eintragen(datei, a);
    EXPECT_TRUE(p.unveraendert);
    EXPECT_EQ(p.ersetzt, 0);
    EXPECT_EQ(*datei.lesen(), (std::vector<TZiehung>{a, b}));
    EXPECT_EQ(QFileInfo(datei.pfad()).lastModified(), vorher);
    EXPECT_EQ(QFileInfo(datei.pfad()).fileTime(QFileDevice::FileMetadataChangeTime), inode);
    // Its numbers in the order the entry sorts them: still the stored drawing.
    EXPECT_TRUE(Datenpflege::eintragen(datei, Datenpflege::sortiert(b)).unveraendert);
    EXPECT_EQ(*datei.lesen(), (std::vector<TZiehung>{a, b}));
    // A file that holds the drawing twice (from before this rule) is repaired.
    Hilfe::datenbankSchreiben(datei.pfad(), {a, a, b});
    EXPECT_FALSE(Datenpflege::eintragen(datei, a).unveraendert);
    EXPECT_EQ(*datei.lesen(), (std::vector<TZiehung>{a, b}));
}
