// kugelwerk-cli system: the rows and cost of a full system, a proved wheel kept for the next
// call, the win table, and the euros a system would have won.
#include "tests/Hilfen.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

QStringList liste(std::initializer_list<const char*> a) {
    QStringList l;
    for (const char* s : a)
        l << QString::fromUtf8(s);
    return l;
}

} // namespace

TEST(SystemCli, VollsystemUndTabelle) {
    QTemporaryDir dir;
    const QStringList ordner{QStringLiteral("--folder"), dir.path(), QStringLiteral("--today"),
                             QStringLiteral("01.01.2026")};
    auto a = Hilfe::cli(ordner + liste({"system", "full", "--numbers", "33,7,12,19,24,28,3"}));
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    ASSERT_EQ(a.zeilen.size(), 3 + 7);
    EXPECT_EQ(a.zeilen.mid(0, 4),
              liste({"system;full;007", "rows;7", "cost;8.40", "row;1;3,7,12,19,24,28"}));
    EXPECT_EQ(a.zeilen.back(), QStringLiteral("row;7;7,12,19,24,28,33"));

    a = Hilfe::cli(ordner + liste({"system", "table", "--numbers", "1,2,3,4,5,6,7"}));
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    ASSERT_EQ(a.zeilen.size(), 14);
    // Five of the seven drawn, with the Superzahl: 2 rows of class 3, 5 of class 5.
    EXPECT_EQ(a.zeilen[11], QStringLiteral("table;5;1;0;0;2;0;5;0;0;0;0"));

    struct Fall {
        QStringList argumente;
        const char* fehler;
    } faelle[] = {
        {liste({"system", "full", "--numbers", "1,2,3,4,5,6"}), "7 bis 16 Zahlen"},
        {liste({"system", "full", "--numbers", "1,2,3,4,5,6,6"}), "doppelt"},
        {liste({"system", "full", "--numbers", "1,2,3,4,5,6,50"}), "keine Zahl 1..49"},
        {liste({"system", "wheel", "--numbers", "1,2,3,4,5,6,7,8", "--guarantee", "5if3"}),
         "2 <= T <= P <= 6"},
        {liste({"system", "wheel", "--numbers", "1,2,3,4,5,6,7,8", "--guarantee", "drei"}), "TifP"},
        {liste({"system", "wheel", "--numbers", "1,2,3,4,5,6,7,8", "--guarantee", "3if3",
                "--seconds", "-1"}),
         "--seconds"},
        {liste({"system", "play"}), "full, wheel"},
    };
    for (const auto& f : faelle) {
        const auto b = Hilfe::cli(ordner + f.argumente);
        EXPECT_EQ(b.status, 1) << f.argumente.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(b.fehler.contains(QString::fromUtf8(f.fehler))) << b.fehler.toStdString();
    }
}

TEST(SystemCli, RadWirdBewiesenUndGemerkt) {
    QTemporaryDir dir;
    const QStringList aufruf = QStringList{QStringLiteral("--folder"), dir.path()} +
                               liste({"system", "wheel", "--numbers",
                                      "2,4,6,8,10,12,14,16,18,20,22,24", "--guarantee", "4if6"});
    auto a = Hilfe::cli(aufruf);
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    EXPECT_EQ(a.zeilen.value(0), QStringLiteral("system;wheel;12;4if6"));
    EXPECT_EQ(a.zeilen.mid(2, 4), liste({"best-known;6", "schoenheim;", "proof;924;0", "rows;6"}));
    ASSERT_EQ(a.zeilen.size(), 7 + 6);
    // Kept in the folder, the next call finds it there.
    const auto b = Hilfe::cli(aufruf);
    ASSERT_EQ(b.status, 0) << b.fehler.toStdString();
    EXPECT_EQ(b.zeilen.value(1), QStringLiteral("source;stored"));
    EXPECT_EQ(b.zeilen.mid(7), a.zeilen.mid(7));
    a = Hilfe::cli(QStringList{QStringLiteral("--folder"), dir.path()} +
                   liste({"system", "wheel", "--numbers", "1,2,3,4,5,6,7,8,9,10,11,12,13",
                          "--guarantee", "4if6", "--seconds", "2"}));
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    EXPECT_EQ(a.zeilen.value(4), QStringLiteral("proof;1716;0"));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Raeder.txt"))));
}

TEST(SystemCli, PruefungInEuro) {
    QTemporaryDir dir;
    const QStringList db{QStringLiteral("--db"), dir.filePath(QStringLiteral("Zahlen08.dat"))};
    ASSERT_EQ(Hilfe::cli(db + QStringList{QStringLiteral("import"), Hilfe::historieCsv()}).status,
              0);
    ASSERT_EQ(Hilfe::cli(db + QStringList{QStringLiteral("import"), QStringLiteral("--merge"),
                                          QStringLiteral(KUGELWERK_FIXTURES
                                                         "/official-export/LOTTO_ab_2018.csv")})
                  .status,
              0);
    // 03.01.2018 drew 10 15 31 34 35 45, Superzahl 8.
    const auto a =
        Hilfe::cli(db + liste({"--from", "03.01.2018", "--to", "03.01.2018", "--losnr", "1234568",
                               "system", "check", "--numbers", "1,2,10,15,31,34,35"}));
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    EXPECT_EQ(a.zeilen,
              liste({"drawings;1", "estimated-drawings;0", "class;1;0;0.00", "class;2;0;0.00",
                     "class;3;2;23932.80", "class;4;0;0.00", "class;5;5;1103.00", "class;6;0;0.00",
                     "class;7;0;0.00", "class;8;0;0.00", "class;9;0;0.00", "stake;7.00",
                     "won;25035.80", "estimated;0.00"}));
    // The tip sheet's rows when no numbers are given.
    const auto b =
        Hilfe::cli(db + liste({"--from", "03.01.2018", "--to", "03.01.2018", "--row",
                               "1=10,15,31,34,35,1", "--losnr", "1", "system", "check"}));
    ASSERT_EQ(b.status, 0) << b.fehler.toStdString();
    EXPECT_EQ(b.zeilen.value(5), QStringLiteral("class;4;1;4196.00"));
}

TEST(SystemCli, ScheineUndSystemdatei) {
    QTemporaryDir dir;
    const auto a = Hilfe::cli(
        QStringList{QStringLiteral("--folder"), dir.path()} +
        liste({"--losnr", "7654321", "system", "sheets", "--numbers", "1,2,3,4,5,6,7,8"}));
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    // 28 rows: three tickets of twelve, the last with four.
    ASSERT_EQ(a.zeilen.size(), 3 + 2);
    const QString tipps = dir.filePath(QStringLiteral("Tipps/"));
    EXPECT_EQ(a.zeilen[0], QStringLiteral("sheet;1;") + tipps + QStringLiteral("System-008-1.ktp"));
    EXPECT_EQ(a.zeilen[3],
              QStringLiteral("system-file;") + tipps + QStringLiteral("System-008.ksy"));
    const auto dritte = Hilfe::lesen(tipps + QStringLiteral("System-008-3.ktp")).split('\n');
    EXPECT_EQ(dritte.value(0).trimmed(), QByteArray("2,3,4,6,7,8"));
    EXPECT_EQ(dritte.value(3).trimmed(), QByteArray("3,4,5,6,7,8"));
    EXPECT_EQ(dritte.value(4).trimmed(), QByteArray(",,,,,"));
    EXPECT_EQ(dritte.value(14).trimmed(), QByteArray("7654321"));
    EXPECT_EQ(Hilfe::lesen(tipps + QStringLiteral("System-008.ksy")),
              QByteArray("[Kugelwerk System]\r\nArt=Vollsystem\r\nZahlen=1,2,3,4,5,6,7,8\r\n"));
}

namespace {

// The crosses on one page of a PDF, as pdftotext sees them.
int kreuze(const QString& pdf, int seite) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(seite),
             QStringLiteral("-l"), QString::number(seite), pdf, QStringLiteral("-")});
    p.waitForFinished();
    return int(p.readAllStandardOutput().count(">x</word>"));
}

} // namespace

TEST(SystemCli, ScheineEinesSystemsInEinePdf) {
    QTemporaryDir dir;
    const QStringList ordner{QStringLiteral("--folder"), dir.path(), QStringLiteral("--today"),
                             QStringLiteral("01.01.2026")};
    ASSERT_EQ(
        Hilfe::cli(ordner + liste({"system", "sheets", "--numbers", "1,2,3,4,5,6,7,8"})).status, 0);
    const QString tipps = dir.filePath(QStringLiteral("Tipps/System-008-%1.ktp"));
    const QString pdf = dir.filePath(QStringLiteral("System.pdf"));
    const auto a =
        Hilfe::cli(ordner + QStringList{QStringLiteral("tickets"), QStringLiteral("--pdf"), pdf,
                                        tipps.arg(1), tipps.arg(2), tipps.arg(3)});
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    EXPECT_EQ(a.zeilen.value(2), QStringLiteral("page;3;") + tipps.arg(3));
    // Twelve rows on the first two tickets, four on the last: 48 crosses fewer.
    const int erste = kreuze(pdf, 1), dritte = kreuze(pdf, 3);
    EXPECT_EQ(kreuze(pdf, 2), erste);
    EXPECT_EQ(erste - dritte, 8 * 6);
    EXPECT_EQ(kreuze(pdf, 4), 0);

    const auto b = Hilfe::cli(ordner + liste({"tickets", "--pdf", "x.pdf"}));
    EXPECT_EQ(b.status, 1);
}
