// kugelwerk-cli on the drawing database: import, export, show, next, prev.
#include "tests/Hilfen.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QString csvSchreiben(const QTemporaryDir& dir, const QString& inhalt) {
    const QString pfad = dir.filePath(QStringLiteral("ein.csv"));
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write(inhalt.toUtf8());
    return pfad;
}

const char* kleineHistorie = "date,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl,spiel77,super6\n"
                             "2013-04-27,1,2,3,4,5,49,12,0,0084093,046771\n"
                             "2013-05-01,6,7,8,9,10,11,,5,,\n"
                             "2013-05-04,3,15,21,26,33,45,,7,,\n"
                             "2013-05-08,12,13,14,15,16,17,,1,,\n";

} // namespace

TEST(ZiehungenCli, ImportExportShowNextPrev) {
    QTemporaryDir dir;
    const QStringList db = {QStringLiteral("--db"), dir.filePath(QStringLiteral("Zahlen08.dat"))};
    const QString csv = csvSchreiben(dir, QString::fromLatin1(kleineHistorie));

    auto a = Hilfe::cli(db + QStringList{QStringLiteral("import"), csv});
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    EXPECT_EQ(a.zeilen, QStringList{QStringLiteral("imported;4")});
    EXPECT_EQ(QFile(dir.filePath(QStringLiteral("Zahlen08.dat"))).size(), 4 * 32);

    a = Hilfe::cli(db + QStringList{QStringLiteral("export")});
    EXPECT_EQ(a.zeilen.join(QLatin1Char('\n')) + QLatin1Char('\n'),
              QString::fromLatin1(kleineHistorie));

    a = Hilfe::cli(db + QStringList{QStringLiteral("show"), QStringLiteral("02.05.2013")});
    EXPECT_EQ(a.zeilen,
              (QStringList{QStringLiteral("drawing;Sa 04.05.13    3  15  21  26  33  45    S:7"),
                           QStringLiteral("index;2")}));
    a = Hilfe::cli(db + QStringList{QStringLiteral("--to"), QStringLiteral("01.01.2000"),
                                    QStringLiteral("show")});
    EXPECT_EQ(a.zeilen.value(1), QStringLiteral("index;0"));

    a = Hilfe::cli(db + QStringList{QStringLiteral("--days"), QStringLiteral("sa"),
                                    QStringLiteral("next"), QStringLiteral("27.04.2013")});
    EXPECT_EQ(a.zeilen.value(1), QStringLiteral("index;2"));
    a = Hilfe::cli(db + QStringList{QStringLiteral("prev"), QStringLiteral("08.05.2013"),
                                    QStringLiteral("--days"), QStringLiteral("mi")});
    EXPECT_EQ(a.zeilen.value(0),
              QStringLiteral("drawing;Mi 01.05.13    6  7  8  9  10  11 Z:0 S:5"));
}

TEST(ZiehungenCli, FehlerhafteEingabenAendernNichts) {
    QTemporaryDir dir;
    const QString dbPfad = dir.filePath(QStringLiteral("Zahlen08.dat"));
    const QStringList db = {QStringLiteral("--db"), dbPfad};
    ASSERT_EQ(Hilfe::cli(db + QStringList{QStringLiteral("import"),
                                          csvSchreiben(dir, QString::fromLatin1(kleineHistorie))})
                  .status,
              0);

    struct Fall {
        const char* csv;
        const char* meldung; // part of the error line
    };
    const Fall faelle[] = {
        {"date,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl,spiel77,super6\n2013-05-04,3,15,21,26,33,50,,"
         "7,,\n",
         "Zeile 2"},
        {"date,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl,spiel77,super6\n2013-05-04,3,15,21,26,33,45,,"
         "7,,\n2013-05-01,1,2,3,4,5,6,,7,,\n",
         "Zeile 3"},
        {"date,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl,spiel77,super6\n2013-02-30,3,15,21,26,33,45,,"
         "7,,\n",
         "Zeile 2"},
        {"date,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl,spiel77,super6\n2013-05-04,3,3,21,26,33,45,,"
         "7,,\n",
         "zweimal"},
        {"date,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl,spiel77,super6\n2013-05-04,3,15,21,26,33,45,,"
         "7,12345,\n",
         "spiel77"},
        {"date;n1\n", "Kopfzeile"},
    };
    for (const auto& f : faelle) {
        const auto a = Hilfe::cli(db + QStringList{QStringLiteral("import"),
                                                   csvSchreiben(dir, QString::fromLatin1(f.csv))});
        EXPECT_EQ(a.status, 1) << f.csv;
        EXPECT_TRUE(a.fehler.contains(QString::fromLatin1(f.meldung))) << a.fehler.toStdString();
        EXPECT_EQ(a.fehler.count(QLatin1Char('\n')), 1) << a.fehler.toStdString();
        EXPECT_EQ(QFile(dbPfad).size(), 4 * 32) << "old database untouched";
    }

    for (const QStringList& args :
         {QStringList{QStringLiteral("--to"), QStringLiteral("31.02.2020"), QStringLiteral("show")},
          QStringList{QStringLiteral("--days"), QStringLiteral("fr"), QStringLiteral("show")},
          QStringList{QStringLiteral("--set"), QStringLiteral("UpDown99=1"),
                      QStringLiteral("show")},
          QStringList{QStringLiteral("import"), dir.filePath(QStringLiteral("fehlt.csv"))}}) {
        const auto a = Hilfe::cli(db + args);
        EXPECT_EQ(a.status, 1) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(a.fehler.isEmpty());
    }
    const auto fehlt =
        Hilfe::cli({QStringLiteral("--db"), dir.filePath(QStringLiteral("keine.dat")),
                    QStringLiteral("show")});
    EXPECT_EQ(fehlt.status, 1);
    EXPECT_TRUE(fehlt.fehler.contains(QStringLiteral("keine.dat")));
}

TEST(ZiehungenCli, EchteHistorieHinUndZurueck) {
    const QString csv = Hilfe::historieCsv();
    if (csv.isEmpty()) GTEST_SKIP() << "no shared history";
    QTemporaryDir dir;
    const QStringList db = {QStringLiteral("--db"), dir.filePath(QStringLiteral("Zahlen08.dat"))};
    const auto imp = Hilfe::cli(db + QStringList{QStringLiteral("import"), csv});
    ASSERT_EQ(imp.status, 0) << imp.fehler.toStdString();
    EXPECT_EQ(imp.zeilen, QStringList{QStringLiteral("imported;5040")});

    QFile f(csv);
    f.open(QIODevice::ReadOnly);
    const auto exp = Hilfe::cli(db + QStringList{QStringLiteral("export")});
    EXPECT_EQ(exp.zeilen.join(QLatin1Char('\n')) + QLatin1Char('\n'),
              QString::fromUtf8(f.readAll()));

    const auto show =
        Hilfe::cli(db + QStringList{QStringLiteral("show"), QStringLiteral("09.10.1955")});
    EXPECT_EQ(show.zeilen.value(0),
              QStringLiteral("drawing;So 09.10.55    3  12  13  16  23  41 Z:0 S:0"));
}
