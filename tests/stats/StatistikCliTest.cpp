// kugelwerk-cli stats: the chart as text lines.
#include "tests/Hilfen.h"

#include <QFile>
#include <gtest/gtest.h>

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

QStringList args(std::initializer_list<const char*> a) {
    QStringList l;
    for (const char* s : a)
        l << QString::fromUtf8(s);
    return l;
}

} // namespace

TEST(StatistikCli, BalkenAchseTitelArtUndStart) {
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("Zahlen08.dat"));
    Hilfe::datenbankSchreiben(
        db, {
                Hilfe::ziehung("01.06.2013", {1, 2, 3, 4, 5, 6}, 0, 3, "0000000", "123456"),
                Hilfe::ziehung("05.06.2013", {2, 3, 5, 7, 11, 13}, 0, 3, "0000000", "000000"),
                Hilfe::ziehung("08.06.2013", {1, 2, 3, 4, 5, 49}, 0, 8, "0000000", "923456"),
            });
    const QStringList basis = {QStringLiteral("--db"), db, QStringLiteral("--to"),
                               QStringLiteral("31.12.2013")};

    auto a = Hilfe::cli(basis + args({"--from", "01.06.2013", "stats", "superzahl"}));
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    EXPECT_EQ(a.zeilen, args({"0;0;series", "1;0;series", "2;0;series", "3;2;series", "4;0;series",
                              "5;0;series", "6;0;series", "7;0;series", "8;1;series", "9;0;series",
                              "axis;0;2", "title;Wie oft wurden die einzelnen Superzahlen gezogen?",
                              "kind;4"}));

    a = Hilfe::cli(basis + args({"--from", "01.06.2013", "--days", "sa", "stats", "frequency"}));
    ASSERT_EQ(a.zeilen.size(), 49 + 3);
    EXPECT_EQ(a.zeilen.at(0), QStringLiteral("1;2;green"));
    EXPECT_EQ(a.zeilen.at(1), QStringLiteral("2;2;red"));
    EXPECT_EQ(a.zeilen.at(48), QStringLiteral("49;1;green"));
    EXPECT_EQ(
        a.zeilen.mid(49),
        args({"axis;0;2", "title;Zahlenverteilung     Ziehungen: 2    Quersumme: 42", "kind;1"}));

    a = Hilfe::cli(basis + args({"--from", "01.06.2013", "stats", "quads"}));
    EXPECT_EQ(a.zeilen.mid(49),
              args({"axis;auto;0;1", "title;Ziehungen: 2     Vierer gefunden : 2", "kind;0"}));

    // Start after end: moved back a year; the all-zero Super 6 result is skipped.
    a = Hilfe::cli(basis + args({"--from", "01.01.2014", "stats", "super6", "1", "wieoft"}));
    EXPECT_EQ(a.zeilen.value(1), QStringLiteral("1;1;green"));
    EXPECT_EQ(a.zeilen.value(9), QStringLiteral("9;1;green"));
    EXPECT_EQ(a.zeilen.mid(10),
              args({"axis;0;1", "title;Zahlenverteilung  Ziehungen: 2    Quersumme: 5", "kind;0",
                    "start;31.12.2012"}));

    // Nothing qualifies: the average cannot be formed and the title is left empty.
    a = Hilfe::cli(basis +
                   args({"--from", "01.01.2000", "--to", "01.01.2001", "stats", "crosssums"}));
    EXPECT_EQ(a.zeilen, args({"axis;auto;0;0", "title;", "kind;2"}));
}

TEST(StatistikCli, TippverteilungAusTippdatei) {
    QTemporaryDir dir;
    const QString ktp = dir.filePath(QStringLiteral("20130605.ktp"));
    QFile f(ktp);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Rows 1 and 2 full, row 3 empty: the reading stops there.
    f.write("1,2,3,4,5,6\r\n1,2,3,4,5,49\r\n,,,,,\r\n7,8,9,10,11,12\r\n");
    f.close();
    const auto a = Hilfe::cli(args({"--sheet"}) +
                              QStringList{ktp, QStringLiteral("stats"), QStringLiteral("tips")});
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    ASSERT_EQ(a.zeilen.size(), 49 + 3);
    EXPECT_EQ(a.zeilen.at(0), QStringLiteral("1;2;green"));
    EXPECT_EQ(a.zeilen.at(1), QStringLiteral("2;2;red"));
    EXPECT_EQ(a.zeilen.at(6), QStringLiteral("7;0;red"));
    EXPECT_EQ(a.zeilen.at(48), QStringLiteral("49;1;green"));
    EXPECT_EQ(a.zeilen.mid(49), args({"axis;0;2", "title;Zahlenverteilung des Tippes", "kind;0"}));

    EXPECT_EQ(Hilfe::cli(args({"stats", "tips"})).status, 2); // no tip file: a wrong call
    EXPECT_EQ(
        Hilfe::cli(args({"--sheet"}) + QStringList{dir.filePath(QStringLiteral("fehlt.ktp")),
                                                   QStringLiteral("stats"), QStringLiteral("tips")})
            .status,
        1);
}

TEST(StatistikCli, FalscheAufrufe) {
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("Zahlen08.dat"));
    Hilfe::datenbankSchreiben(db, {Hilfe::ziehung("01.06.2013", {1, 2, 3, 4, 5, 6})});
    const QStringList basis = {QStringLiteral("--db"), db};
    for (const auto& falsch :
         {args({"stats", "median"}), args({"stats", "super6"}), args({"stats", "super6", "8"}),
          args({"stats", "spiel77", "0"}), args({"stats", "spiel77", "8", "selten"})}) {
        const auto a = Hilfe::cli(basis + falsch);
        EXPECT_EQ(a.status, 1) << falsch.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(a.fehler.count(QLatin1Char('\n')), 1) << a.fehler.toStdString();
        EXPECT_TRUE(a.zeilen.isEmpty());
    }
    // No statistic named, or an argument too many: a wrong call, with the hint to the help.
    for (const auto& falsch : {args({"stats"}), args({"stats", "frequency", "1"})}) {
        const auto a = Hilfe::cli(basis + falsch);
        EXPECT_EQ(a.status, 2) << falsch.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(a.fehler.contains(QStringLiteral("stats --help"))) << a.fehler.toStdString();
        EXPECT_TRUE(a.zeilen.isEmpty());
    }
    EXPECT_EQ(Hilfe::cli(basis + args({"stats", "spiel77", "8"})).status, 0);
    const auto fehlt =
        Hilfe::cli({QStringLiteral("--db"), dir.filePath(QStringLiteral("keine.dat")),
                    QStringLiteral("stats"), QStringLiteral("overdue")});
    EXPECT_EQ(fehlt.status, 1);
    EXPECT_TRUE(fehlt.fehler.contains(QStringLiteral("keine.dat")));
}
