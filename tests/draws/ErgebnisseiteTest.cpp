// The results pages read by their text markers.
#include "core/draws/Ergebnisseite.h"
#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "tests/Hilfen.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QString seite(const char* name) {
    QFile f(QStringLiteral(KUGELWERK_FIXTURES "/ergebnisseiten/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return Dateien::textDekodieren(f.readAll());
}

} // namespace

TEST(Ergebnisseite, SaetzeLesen) {
    struct Fall {
        const char* datei;
        std::vector<TZiehung> erwartet;
    } faelle[] = {
        {"einzeln.html", {Hilfe::ziehung("07.12.1991", {3, 17, 21, 26, 33, 45}, 9, 7)}},
        // The seventh image lies after the Superzahl: no Zusatzzahl.
        {"ohne-zusatzzahl.html", {Hilfe::ziehung("04.05.2013", {40, 2, 17, 9, 33, 5}, 0, 4)}},
        {"zwei-saetze.html",
         {Hilfe::ziehung("23.12.1995", {1, 12, 23, 34, 45, 49}, 8, 3),
          Hilfe::ziehung("23.12.1995", {2, 13, 24, 35, 46, 48}, 7, 7)}},
    };
    for (const auto& f : faelle) {
        const auto saetze = Ergebnisseite::lesen(seite(f.datei));
        ASSERT_TRUE(saetze) << f.datei;
        EXPECT_EQ(*saetze, f.erwartet) << f.datei;
    }
    EXPECT_FALSE(Ergebnisseite::lesen(seite("ende.html")));
    EXPECT_EQ(Ergebnisseite::url(QStringLiteral("http://h"), 12),
              QStringLiteral("http://h/layer.php?content=statistik/gwz_lotto.php&nr=12"));
}

TEST(Ergebnisseite, SuperzahlVarianten) {
    // Set A ends before the first "&nbsp;", set B starts after ";&nbsp;"; an empty cell is 0.
    const QString kopf = QStringLiteral(
        "Ausspielung <b>02.12.1995</b> Lottozahlen A: "
        "kugeln/1. kugeln/2. kugeln/3. kugeln/4. kugeln/5. kugeln/6. kugeln/7. "
        "Lottozahlen B: kugeln/11. kugeln/12. kugeln/13. kugeln/14. kugeln/15. kugeln/16. ");
    struct Fall {
        const char* zelle;
        int a, b;
    } faelle[] = {{"Superzahl <b>3&nbsp;;&nbsp;7</b>", 3, 7},
                  {"Superzahl <b>&nbsp;;&nbsp;</b>", 0, 0},
                  {"Superzahl <b> 5 </b>", 5, 5},
                  {"kein Wert", 0, 0}};
    for (const auto& f : faelle) {
        const auto saetze = Ergebnisseite::lesen(kopf + QLatin1String(f.zelle));
        ASSERT_TRUE(saetze && saetze->size() == 2) << f.zelle;
        EXPECT_EQ((*saetze)[0].Superzahl, f.a) << f.zelle;
        EXPECT_EQ((*saetze)[1].Superzahl, f.b) << f.zelle;
        EXPECT_EQ((*saetze)[0].Zusatzzahl, 7) << f.zelle;
        EXPECT_EQ((*saetze)[1].Zusatzzahl, 0) << f.zelle; // set B has no seventh image
    }
}

TEST(Ergebnisseite, UnlesbareSeiten) {
    EXPECT_THROW(Ergebnisseite::lesen(seite("kaputt.html")), Fehler);
    const char* faelle[] = {
        "Ausspielung <b>31.02.1995</b> Lottozahlen kugeln/1. kugeln/2. kugeln/3. kugeln/4. "
        "kugeln/5. kugeln/6.",
        "Ausspielung ohne Datum",
        "Ausspielung <b>02.12.1995</b> Lottozahlen kugeln/1. kugeln/2. kugeln/3.",
        "Ausspielung <b>02.12.1995</b> Lottozahlen kugeln/1. kugeln/2. kugeln/3. kugeln/4. "
        "kugeln/5. kugeln/50.",
        "Ausspielung <b>02.12.1995</b> Lottozahlen kugeln/1. kugeln/2. kugeln/3. kugeln/4. "
        "kugeln/5. kugeln/6. "
        "Superzahl <b>12</b>",
        "Ausspielung <b>02.12.1995</b> Lottozahlen A: kugeln/1. kugeln/2. kugeln/3. kugeln/4. "
        "kugeln/5. kugeln/6.",
        // No drawing, and no end either: an empty page, a maintenance page.
        "",
        "<html><body>Wartungsarbeiten</body></html>",
    };
    for (const char* f : faelle)
        EXPECT_THROW(Ergebnisseite::lesen(QString::fromLatin1(f)), Fehler) << f;
}
