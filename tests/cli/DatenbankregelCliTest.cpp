// Every writer of the database keeps one rule: a date holds at most the drawings a
// day can have, the same drawing is stored once, the counts say what changed, and
// a source that contradicts itself changes nothing.
#include "tests/Hilfen.h"

#include "core/draws/Csv.h"
#include "core/draws/Ziehungsdatei.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using Hilfe::ziehung;

namespace {

QString q(const char* text) {
    return QString::fromUtf8(text);
}

QString schreiben(const QTemporaryDir& dir, const char* name, const QByteArray& inhalt) {
    const QString pfad = dir.filePath(q(name));
    QFile f(pfad);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(inhalt);
    return pfad;
}

using Hilfe::lesen;

const std::vector<TZiehung> gespeichert = {
    ziehung("30.09.2015", {1, 8, 16, 23, 30, 42}, 0, 2, "1234567", "654321"),
    ziehung("03.10.2015", {7, 11, 12, 25, 28, 33}, 0, 4),
    ziehung("07.10.2015", {40, 2, 17, 9, 33, 5}, 0, 3, "0371524", "046771"),
};

} // namespace

// One drawing repeated: under the cap it is one drawing; beyond what the history can
// hold the file is refused while it is read, and the database stays as it was.
TEST(DatenbankregelCli, WiederholteZeileImportiertEinmal) {
    QTemporaryDir dir;
    const QString db = dir.filePath(q("Zahlen08.dat"));
    Hilfe::datenbankSchreiben(db, gespeichert);
    const QByteArray vorher = lesen(db);
    const QByteArray zeile = "2015-10-10,3,15,21,26,33,45,,7,,\n";
    const QByteArray kopf = QByteArray(Csv::Kopf) + '\n';

    const QString viele = schreiben(dir, "viele.csv", kopf + zeile.repeated(6000));
    auto a = Hilfe::cli({q("--db"), db, q("--today"), q("12.10.2015"), q("import"), viele});
    EXPECT_EQ(a.status, 0) << a.fehler.toStdString();
    EXPECT_EQ(a.zeilen, QStringList{q("imported;1")});
    EXPECT_EQ(*Ziehungsdatei(db).lesen(),
              std::vector<TZiehung>{ziehung("10.10.2015", {3, 15, 21, 26, 33, 45}, 0, 7)});

    Hilfe::datenbankSchreiben(db, gespeichert);
    const QString flut = schreiben(dir, "flut.csv", kopf + zeile.repeated(200000));
    a = Hilfe::cli({q("--db"), db, q("--today"), q("12.10.2015"), q("import"), flut});
    EXPECT_EQ(a.status, 1);
    EXPECT_TRUE(a.zeilen.isEmpty());
    EXPECT_TRUE(a.fehler.contains(q("mehr als"))) << a.fehler.toStdString();
    EXPECT_EQ(lesen(db), vorher);
    // The same holds for a merge and for a repeated database record.
    a = Hilfe::cli({q("--db"), db, q("--today"), q("12.10.2015"), q("import"), q("--merge"), flut});
    EXPECT_EQ(a.status, 1);
    EXPECT_EQ(lesen(db), vorher);
    const QString dat = schreiben(dir, "kopie.dat",
                                  Ziehungsdatei::packen(std::vector<TZiehung>(3, gespeichert[0])));
    a = Hilfe::cli({q("--db"), db, q("--today"), q("12.10.2015"), q("import"), dat});
    EXPECT_EQ(a.zeilen, QStringList{q("imported;1")});
    EXPECT_EQ(*Ziehungsdatei(db).lesen(), std::vector<TZiehung>{gespeichert[0]});
}

// A merge reports exactly what changed; a date named twice is named once; a file
// that names more different drawings for one day than a day can have is refused
// with the date, and nothing is written.
TEST(DatenbankregelCli, ZusammenfuehrenZaehltWasSichAendert) {
    QTemporaryDir dir;
    const QString db = dir.filePath(q("Zahlen08.dat"));
    const auto zeile = [](const TZiehung& z) {
        const QByteArray csv = Csv::schreiben(std::span<const TZiehung>(&z, 1));
        return csv.mid(csv.indexOf('\n') + 1);
    };
    const QByteArray kopf = QByteArray(Csv::Kopf) + '\n';
    const TZiehung andere = ziehung("03.10.2015", {1, 2, 3, 4, 5, 6}, 0, 9);
    const TZiehung dritte = ziehung("03.10.2015", {7, 8, 9, 10, 11, 12}, 0, 1);
    const TZiehung neue = ziehung("10.10.2015", {3, 15, 21, 26, 33, 45}, 0, 7);
    // The stored drawings as another source gives them: the numbers in another order,
    // without the digits; and the drawing without digits, from a source that has them.
    const TZiehung umgestellt = ziehung("30.09.2015", {42, 30, 23, 16, 8, 1}, 0, 2);
    const TZiehung mitZiffern =
        ziehung("03.10.2015", {33, 28, 25, 12, 11, 7}, 0, 4, "7654321", "123456");
    TZiehung ergaenzt = gespeichert[1];
    ergaenzt.Spiel77 = mitZiffern.Spiel77;
    ergaenzt.Super6 = mitZiffern.Super6;
    struct Fall {
        const char* name;
        QByteArray inhalt;
        int status;
        QStringList zeilen;
        std::vector<TZiehung> danach;
    } faelle[] = {
        {"Tag zweimal genannt",
         kopf + zeile(gespeichert[1]) + zeile(gespeichert[1]),
         0,
         {q("imported;1"), q("added;0"), q("replaced;0"), q("unchanged;1")},
         gespeichert},
        {"ersetzt und neu",
         kopf + zeile(andere) + zeile(neue) + zeile(neue),
         0,
         {q("imported;2"), q("added;1"), q("replaced;1"), q("unchanged;0")},
         {gespeichert[0], andere, gespeichert[2], neue}},
        {"zweiter Satz des Tages",
         kopf + zeile(gespeichert[1]) + zeile(andere),
         0,
         {q("imported;2"), q("added;1"), q("replaced;0"), q("unchanged;1")},
         {gespeichert[0], gespeichert[1], andere, gespeichert[2]}},
        {"andere Reihenfolge, ohne Ziffern",
         kopf + zeile(umgestellt) + zeile(gespeichert[0]),
         0,
         {q("imported;1"), q("added;0"), q("replaced;0"), q("unchanged;1")},
         gespeichert},
        {"dieselbe Ziehung mit Ziffern",
         kopf + zeile(mitZiffern) + zeile(gespeichert[1]),
         0,
         {q("imported;1"), q("added;0"), q("replaced;1"), q("unchanged;0")},
         {gespeichert[0], ergaenzt, gespeichert[2]}},
        {"widerspricht sich",
         kopf + zeile(gespeichert[1]) + zeile(andere) + zeile(dritte),
         1,
         {},
         gespeichert},
    };
    for (const auto& f : faelle) {
        Hilfe::datenbankSchreiben(db, gespeichert);
        const QString pfad = schreiben(dir, "ein.csv", f.inhalt);
        const auto a = Hilfe::cli(
            {q("--db"), db, q("--today"), q("12.10.2015"), q("import"), q("--merge"), pfad});
        EXPECT_EQ(a.status, f.status) << f.name << a.fehler.toStdString();
        EXPECT_EQ(a.zeilen, f.zeilen) << f.name;
        EXPECT_EQ(*Ziehungsdatei(db).lesen(), f.danach) << f.name;
        if (f.status != 0) {
            EXPECT_TRUE(a.fehler.contains(q("03.10.2015"))) << f.name << a.fehler.toStdString();
            EXPECT_TRUE(a.fehler.contains(q("widerspricht sich"))) << f.name;
        }
    }
}

// A clock set before the first drawing is named as what it is, not as a broken file.
TEST(DatenbankregelCli, UhrVorDerErstenZiehung) {
    QTemporaryDir dir;
    const QString db = dir.filePath(q("Zahlen08.dat"));
    std::vector<TZiehung> viele;
    for (int i = 0; i < 20; ++i)
        viele.push_back(ziehung("03.10.2015", {1, 2, 3, 4, 5, 6 + i}));
    for (int i = 0; i < 20; ++i)
        viele[std::size_t(i)].Datum += 7 * i;
    Hilfe::datenbankSchreiben(db, viele);
    const QString csv = schreiben(dir, "ein.csv", Csv::schreiben(viele));
    for (const QStringList& befehl : {QStringList{q("show")}, QStringList{q("import"), csv}}) {
        const auto a =
            Hilfe::cli(QStringList{q("--db"), db, q("--today"), q("01.01.1950")} + befehl);
        EXPECT_EQ(a.status, 1);
        EXPECT_TRUE(a.fehler.contains(q("Die Uhr dieses Rechners steht auf dem 01.01.1950")))
            << a.fehler.toStdString();
    }
    EXPECT_EQ(*Ziehungsdatei(db).lesen(), viele);
}
