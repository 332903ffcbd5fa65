// kugelwerk-cli on the tip sheet: check, search, textsheet and the sheet options.
#include "tests/Hilfen.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString q(const char* s) {
    return QString::fromUtf8(s);
}

struct Umgebung {
    QTemporaryDir dir;
    QStringList db;
    Umgebung() {
        const QString pfad = dir.filePath(QStringLiteral("Zahlen08.dat"));
        Hilfe::datenbankSchreiben(
            pfad,
            {
                Hilfe::ziehung("27.04.2013", {8, 15, 22, 30, 40, 41}, 29, 7, "9234567", "234560"),
                Hilfe::ziehung("03.05.2013", {1, 2, 3, 4, 5, 6}), // a Friday
                Hilfe::ziehung("04.05.2013", {8, 15, 22, 30, 40, 41}, 29, 7, "9234567", "234567"),
            });
        db = {QStringLiteral("--db"), pfad};
    }
    QString datei(const char* name, const QByteArray& inhalt) const {
        const QString pfad = dir.filePath(QString::fromLatin1(name));
        QFile f(pfad);
        f.open(QIODevice::WriteOnly);
        f.write(inhalt);
        return pfad;
    }
};

} // namespace

TEST(TippCli, CheckGibtDieGepruefteReiheAus) {
    Umgebung u;
    const QString ktp = u.datei(
        "a.ktp", "3,36,8,29,22,15\r\n1,2,3\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n7654321\r\n");
    auto a = Hilfe::cli(u.db + QStringList{q("--to"), q("04.05.2013"), q("--row"),
                                           q("13=1,2,3,4,5,6"), q("--lock"), q("13"), q("--sheet"),
                                           ktp, q("--row"), q("14=8,15,9,10,11,12"), q("--losnr"),
                                           q("1234567"), q("check"), q("--spiel77ja")});
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    ASSERT_EQ(a.zeilen.size(), 1 + 14 + 7 + 2);
    EXPECT_EQ(a.zeilen[0], q("drawing;Sa 04.05.13    8  15  22  30  40  41    S:7"));
    EXPECT_EQ(a.zeilen[1], q("row;1;3,8,15,22,29,36;0,1,1,1,0,0;3 + S;red;113"));
    EXPECT_EQ(a.zeilen[2], q("row;2;1,2,,,,3;;;black;"));
    EXPECT_EQ(a.zeilen[3], q("row;3;,,,,,;;;black;"));
    EXPECT_EQ(a.zeilen[13], q("row;13;1,2,3,4,5,6;0,0,0,0,0,0;0 + S;black;21"))
        << "locked row kept";
    EXPECT_EQ(a.zeilen[14], q("row;14;8,9,10,11,12,15;1,0,0,0,0,1;2 + S;red;65"));
    EXPECT_EQ(a.zeilen.mid(15, 7),
              (QStringList{q("stat;0;1;0"), q("stat;1;0;0"), q("stat;2;1;0"), q("stat;3;1;0"),
                           q("stat;4;0;0"), q("stat;5;0;0"), q("stat;6;0;0")}));
    EXPECT_EQ(a.zeilen[22], q("losnummer;Spiel77: -234567;red"));
    EXPECT_EQ(a.zeilen[23], q("max;3"));

    // The drawing before the change: Zusatzzahl, no Superzahl win, Super 6 not won.
    a = Hilfe::cli(u.db + QStringList{q("--to"), q("27.04.2013"), q("--sheet"), ktp, q("check"),
                                      q("--super6ja")});
    EXPECT_EQ(a.zeilen.value(1), q("row;1;3,8,15,22,29,36;0,1,1,1,2,0;3 + Z;red;113"));
    EXPECT_EQ(a.zeilen.value(18), q("stat;3;0;1"));
    EXPECT_EQ(a.zeilen.value(22), q("losnummer;Schein Nr : 7654321;black"));

    a = Hilfe::cli(u.db + QStringList{q("check")});
    EXPECT_EQ(a.zeilen.value(22), q("losnummer;Scheinnummer?;black"));
    EXPECT_EQ(a.zeilen.value(23), q("max;0"));
}

TEST(TippCli, SucheUndTextbogen) {
    Umgebung u;
    const QStringList reihen = {q("--row"), q("2=41,40,30,22,15,8"), q("--row"),
                                q("5=1,2,3,4,5,6")};
    auto a = Hilfe::cli(u.db + reihen + QStringList{q("search"), q("--threshold"), q("6")});
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    EXPECT_EQ(a.zeilen, (QStringList{q("stop;27.04.2013;2"), q("stop;04.05.2013;2")}))
        << "the Friday is never examined";
    a = Hilfe::cli(
        u.db + reihen +
        QStringList{q("--from"), q("04.05.2013"), q("search"), q("--threshold"), q("0")});
    EXPECT_EQ(a.zeilen.size(), 14);
    EXPECT_EQ(a.zeilen.value(0), q("stop;04.05.2013;1"));

    a = Hilfe::cli(u.db + reihen + QStringList{q("--to"), q("04.05.2013"), q("textsheet")});
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    EXPECT_EQ(a.zeilen, (QStringList{q("Velmars Kugelwerk Tipp für Mittwoch 08.05.13"),
                                     QString(46, QLatin1Char('~')),
                                     q(" 2. Tipp: 41   40   30   22   15    8"),
                                     q(" 5. Tipp:  1    2    3    4    5    6")}));
}

TEST(TippCli, FehlerhafteEingaben) {
    Umgebung u;
    const struct {
        QStringList args;
        const char* meldung;
    } faelle[] = {
        {{q("search"), q("--threshold"), q("x")}, "--threshold"},
        {{q("--row"), q("15=1,2,3,4,5,6"), q("check")}, "--row"},
        {{q("--row"), q("1=1,2,3"), q("check")}, "--row"},
        {{q("--lock"), q("2,x"), q("check")}, "--lock"},
        {{q("--sheet"), u.dir.filePath(q("fehlt.ktp")), q("check")}, "fehlt.ktp"},
        {{q("--row"), q("1=1,2,3,4,5,"), q("textsheet")}, "1. Tipp"},
        {{q("--db"), u.dir.filePath(q("keine.dat")), q("check")}, "keine.dat"},
    };
    for (const auto& f : faelle) {
        const auto a = Hilfe::cli(u.db + f.args);
        EXPECT_EQ(a.status, 1) << f.args.join(' ').toStdString();
        EXPECT_TRUE(a.zeilen.isEmpty()) << f.args.join(' ').toStdString();
        EXPECT_EQ(a.fehler.count(QLatin1Char('\n')), 1) << a.fehler.toStdString();
        EXPECT_TRUE(a.fehler.contains(q(f.meldung))) << a.fehler.toStdString();
    }
}

TEST(TippCli, SucheInDerEchtenHistorie) {
    const QString csv = Hilfe::historieCsv();
    if (csv.isEmpty()) GTEST_SKIP() << "no shared history";
    QTemporaryDir dir;
    const QStringList db = {q("--db"), dir.filePath(q("Zahlen08.dat"))};
    ASSERT_EQ(Hilfe::cli(db + QStringList{q("import"), csv}).status, 0);
    // The drawing of 04.05.2013 was 5 7 11 21 22 48 with Superzahl 8.
    const QStringList reihe = {q("--row"), q("4=48,22,21,11,7,5"), q("--losnr"), q("0000008")};
    auto a = Hilfe::cli(db + reihe + QStringList{q("search"), q("--threshold"), q("6")});
    EXPECT_EQ(a.zeilen, QStringList{q("stop;04.05.2013;4")});
    a = Hilfe::cli(db + reihe + QStringList{q("--to"), q("04.05.2013"), q("check")});
    EXPECT_EQ(a.zeilen.value(4), q("row;4;5,7,11,21,22,48;1,1,1,1,1,1;6 + S;red;114"));
}
