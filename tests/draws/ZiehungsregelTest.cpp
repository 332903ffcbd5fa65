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
    // A file that holds the drawing twice (from before this rule) is repaired.
    Hilfe::datenbankSchreiben(datei.pfad(), {a, a, b});
    EXPECT_FALSE(Datenpflege::eintragen(datei, a).unveraendert);
    EXPECT_EQ(*datei.lesen(), (std::vector<TZiehung>{a, b}));
}
