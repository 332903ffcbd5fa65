// The conventions of kugelwerk-cli's command line: help and version, both forms of an
// option's value, usage errors apart from failures, dates and standard input.
#include "tests/Hilfen.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

QString q(const char* text) {
    return QString::fromUtf8(text);
}

const char* kleineHistorie = "date,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl,spiel77,super6\n"
                             "2013-04-27,1,2,3,4,5,49,12,0,0084093,046771\n"
                             "2013-05-01,6,7,8,9,10,11,,5,,\n"
                             "2013-05-04,3,15,21,26,33,45,,7,,\n"
                             "2013-05-08,12,13,14,15,16,17,,1,,\n";

// kugelwerk-cli with the bytes on its standard input.
Hilfe::Ausgabe mitEingabe(const QStringList& argumente, const QByteArray& eingabe) {
    QTemporaryDir leer;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(q("XDG_CONFIG_HOME"), leer.path());
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.start(QStringLiteral(KUGELWERK_CLI), argumente);
    p.write(eingabe);
    p.closeWriteChannel();
    p.waitForFinished(120000);
    Hilfe::Ausgabe a;
    a.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    a.zeilen =
        QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    a.fehler = QString::fromUtf8(p.readAllStandardError());
    return a;
}

void schmal(const Hilfe::Ausgabe& a, const std::string& wofuer) {
    for (const auto& z : a.zeilen)
        EXPECT_LE(z.size(), 80) << wofuer << ": " << z.toStdString();
}

struct Datenbank {
    QTemporaryDir dir;
    QStringList db;
    Datenbank() : db{q("--db"), dir.filePath(q("Zahlen08.dat"))} {
        const auto a = mitEingabe(db + QStringList{q("import"), q("-")}, kleineHistorie);
        EXPECT_EQ(a.zeilen, QStringList{q("imported;4")}) << a.fehler.toStdString();
    }
};

} // namespace

TEST(BefehlszeileCli, HilfeUndVersion) {
    const auto hilfe = Hilfe::cli({q("--help")});
    ASSERT_EQ(hilfe.status, 0);
    EXPECT_TRUE(hilfe.fehler.isEmpty());
    EXPECT_EQ(Hilfe::cli({q("-h")}).zeilen, hilfe.zeilen);
    schmal(hilfe, "--help");
    // Every command of the list has a help of its own, the same both ways.
    const auto anfang = hilfe.zeilen.indexOf(q("Befehle:"));
    ASSERT_GT(anfang, 0);
    QStringList befehle;
    static const QRegularExpression zeile(q("^  ([a-z0-9-]+)  "));
    for (qsizetype i = anfang + 1; i < hilfe.zeilen.size(); ++i)
        if (const auto m = zeile.match(hilfe.zeilen[i]); m.hasMatch()) befehle << m.captured(1);
    EXPECT_GE(befehle.size(), 20);
    for (const char* pflicht : {"import", "stats", "ticket", "losnr", "settings", "link", "mail"})
        EXPECT_TRUE(befehle.contains(q(pflicht))) << pflicht;
    for (const auto& b : befehle) {
        const auto eigene = Hilfe::cli({q("help"), b});
        EXPECT_EQ(eigene.status, 0) << b.toStdString();
        EXPECT_TRUE(eigene.zeilen.value(0).startsWith(q("Aufruf: kugelwerk-cli [OPTIONEN] ") + b))
            << eigene.zeilen.value(0).toStdString();
        EXPECT_EQ(Hilfe::cli({b, q("--help")}).zeilen, eigene.zeilen) << b.toStdString();
        schmal(eigene, b.toStdString());
    }
    EXPECT_TRUE(Hilfe::cli({q("stats"), q("--help")}).zeilen.join(' ').contains(q("spiel77")));

    const auto version = Hilfe::cli({q("--version")});
    EXPECT_EQ(version.status, 0);
    ASSERT_EQ(version.zeilen.size(), 1);
    EXPECT_TRUE(QRegularExpression(q("^kugelwerk-cli \\d+\\.\\d+\\.\\d+$"))
                    .match(version.zeilen[0])
                    .hasMatch())
        << version.zeilen[0].toStdString();
    EXPECT_EQ(Hilfe::cli({q("-V")}).zeilen, version.zeilen);
}

TEST(BefehlszeileCli, BedienfehlerEndenMitZwei) {
    Datenbank d;
    const struct {
        QStringList args;
        const char* meldung;
    } faelle[] = {
        {{q("--bogus"), q("show")}, "unbekannte Option \"--bogus\""},
        {{q("show"), q("--bogus=1")}, "unbekannte Option \"--bogus\""},
        {{q("-x"), q("show")}, "unbekannter Befehl \"-x\""},
        {{q("show"), q("--db")}, "--db erwartet einen Wert"},
        {{q("import"), q("--merge=ja"), q("x.csv")}, "--merge nimmt keinen Wert"},
        {{q("frobnicate")}, "unbekannter Befehl \"frobnicate\""},
        {{}, "der Befehl fehlt"},
        {{q("help"), q("frobnicate")}, "frobnicate"},
        // A command's argument missing or one too many.
        {{q("show"), q("2013-05-04"), q("2013-05-08")}, "zu viele Argumente"},
        {{q("export"), q("x.csv")}, "export erwartet keine Argumente"},
        {{q("check"), q("1")}, "check erwartet keine Argumente"},
        {{q("import")}, "import erwartet genau eine Datei"},
        {{q("next")}, "erwartet genau ein Datum"},
        {{q("stats")}, "stats erwartet eine Statistik"},
        {{q("generate")}, "--seed N fehlt"},
        {{q("settings")}, "Aufruf: settings"},
        {{q("update"), q("jetzt")}, "update erwartet keine Argumente"},
    };
    for (const auto& f : faelle) {
        const auto a = Hilfe::cli(d.db + f.args);
        const std::string wofuer = f.args.join(' ').toStdString();
        EXPECT_EQ(a.status, 2) << wofuer;
        EXPECT_TRUE(a.zeilen.isEmpty()) << wofuer;
        const QStringList zeilen = a.fehler.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(zeilen.size(), 2) << wofuer << ": " << a.fehler.toStdString();
        EXPECT_TRUE(zeilen[0].startsWith(q("kugelwerk-cli: "))) << wofuer;
        EXPECT_TRUE(zeilen[0].contains(q(f.meldung))) << a.fehler.toStdString();
        EXPECT_TRUE(zeilen[1].contains(q("--help"))) << wofuer;
    }
    // A failure while working stays 1: the database is missing.
    EXPECT_EQ(Hilfe::cli({q("--db"), d.dir.filePath(q("fehlt.dat")), q("show")}).status, 1);
}

TEST(BefehlszeileCli, WerteMitGleichheitszeichenUndIsoDaten) {
    Datenbank d;
    const QStringList erwartet = {q("drawing;Sa 04.05.13    3  15  21  26  33  45    S:7"),
                                  q("index;2")};
    EXPECT_EQ(Hilfe::cli(d.db + QStringList{q("show"), q("04.05.2013")}).zeilen, erwartet);
    EXPECT_EQ(Hilfe::cli({q("--db=") + d.db[1], q("show"), q("2013-05-04")}).zeilen, erwartet);
    EXPECT_EQ(Hilfe::cli({q("show"), q("--to=2013-05-03"), q("--db=") + d.db[1]}).zeilen, erwartet);
    EXPECT_EQ(Hilfe::cli(d.db + QStringList{q("next"), q("2013-5-1")}).zeilen, erwartet);

    // The exported dates are read back as they stand.
    const auto exportiert = Hilfe::cli(d.db + QStringList{q("export")});
    ASSERT_EQ(exportiert.status, 0);
    const QString iso = exportiert.zeilen.value(3).section(QLatin1Char(','), 0, 0);
    EXPECT_EQ(iso, q("2013-05-04"));
    EXPECT_EQ(Hilfe::cli(d.db + QStringList{q("show"), iso}).zeilen, erwartet);

    const struct {
        const char* datum;
        const char* meldung;
    } falsch[] = {
        {"31.02.2013", "den 31.02.2013 gibt es nicht: der Februar 2013 hat nur 28 Tage"},
        {"2012-02-30", "der Februar 2012 hat nur 29 Tage"},
        {"2013-13-01", "es gibt keinen Monat 13"},
        {"00.05.2013", "es gibt keinen Tag 0"},
        {"4.5.13", "\"4.5.13\" ist kein Datum der Form TT.MM.JJJJ oder JJJJ-MM-TT"},
        {"morgen", "kein Datum der Form"},
    };
    for (const auto& f : falsch) {
        const auto a = Hilfe::cli(d.db + QStringList{q("--to"), q(f.datum), q("show")});
        EXPECT_EQ(a.status, 1) << f.datum;
        EXPECT_TRUE(a.fehler.startsWith(q("kugelwerk-cli: --to: "))) << a.fehler.toStdString();
        EXPECT_TRUE(a.fehler.contains(q(f.meldung))) << a.fehler.toStdString();
    }
}

// A global option with an empty value is a wrong call, as one without a value is.
TEST(BefehlszeileCli, LeererWertIstEinBedienfehler) {
    Datenbank d;
    for (const char* option : {"--db=", "--to=", "--from=", "--days=", "--today=", "--folder=",
                               "--settings=", "--sheet="}) {
        for (const bool vorDemBefehl : {true, false}) {
            const QStringList aufruf = vorDemBefehl ? QStringList{q(option), q("show")}
                                                    : QStringList{q("show"), q(option)};
            const auto a = Hilfe::cli(d.db + aufruf);
            EXPECT_EQ(a.status, 2) << option;
            EXPECT_TRUE(a.zeilen.isEmpty()) << option;
            EXPECT_TRUE(a.fehler.startsWith(q("kugelwerk-cli: %1 erwartet einen Wert")
                                                .arg(QString::fromLatin1(option).chopped(1))))
                << a.fehler.toStdString();
        }
    }
}

// A settings path that names a FIFO is no store: the command runs on the defaults and
// says so, instead of waiting for a writer that never comes.
TEST(BefehlszeileCli, EinstellungenAlsFifo) {
    Datenbank d;
    const QString fifo = d.dir.filePath(q("kugelwerk.reg"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    auto a = Hilfe::cli(d.db + QStringList{q("--settings"), fifo, q("show")});
    EXPECT_EQ(a.status, 0) << a.fehler.toStdString();
    EXPECT_TRUE(a.fehler.contains(q("keine gewöhnliche Datei"))) << a.fehler.toStdString();
    a = Hilfe::cli(d.db + QStringList{q("--settings"), fifo, q("settings"), q("set"), q("UpDown8"),
                                      q("integer"), q("3")});
    EXPECT_EQ(a.status, 1);
    EXPECT_TRUE(a.fehler.contains(q("kann nicht geschrieben werden"))) << a.fehler.toStdString();
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
}

// A pipe delivers the history in parts (a pipe holds 64 KiB): "-" reads all of it.
TEST(BefehlszeileCli, StandardeingabeBisZumEnde) {
    const QByteArray historie = Hilfe::lesen(Hilfe::historieCsv());
    ASSERT_GT(historie.size(), 100000);
    const auto zeilen = historie.count('\n') - 1;
    QTemporaryDir dir;
    const QStringList db = {q("--db"), dir.filePath(q("Zahlen08.dat"))};
    const auto a = mitEingabe(db + QStringList{q("import"), q("-")}, historie);
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    EXPECT_EQ(a.zeilen, QStringList{q("imported;%1").arg(zeilen)});
    EXPECT_EQ(QFileInfo(dir.filePath(q("Zahlen08.dat"))).size(), zeilen * 32);
}

TEST(BefehlszeileCli, StandardeingabeWoEineDateiGelesenWird) {
    QTemporaryDir dir;
    const QStringList db = {q("--db"), dir.filePath(q("Zahlen08.dat"))};
    // A German spreadsheet's CSV: ";" between the fields, quotes around some.
    const QByteArray tabelle =
        "\"date\";\"n1\";\"n2\";\"n3\";\"n4\";\"n5\";\"n6\";\"zusatzzahl\";\"superzahl\";"
        "\"spiel77\";\"super6\"\r\n"
        "2013-05-01;6;7;8;9;10;11;;5;;\r\n"
        "\"04.05.2013\";\"3\";15;21;26;33;45;;7;\"\";\r\n";
    auto a = mitEingabe(db + QStringList{q("import"), q("-")}, tabelle);
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    EXPECT_EQ(a.zeilen, QStringList{q("imported;2")});
    EXPECT_EQ(Hilfe::cli(db + QStringList{q("show"), q("04.05.2013")}).zeilen.value(0),
              q("drawing;Sa 04.05.13    3  15  21  26  33  45    S:7"));

    // A bad line on standard input is named as such, not by a temporary file.
    a = mitEingabe(db + QStringList{q("import"), q("-")},
                   QByteArray(kleineHistorie) + "2013-05-11,1,2,3\n");
    EXPECT_EQ(a.status, 1);
    EXPECT_TRUE(a.fehler.contains(q("(Standardeingabe), Zeile 6"))) << a.fehler.toStdString();

    // The tip sheet from standard input.
    a = mitEingabe(db + QStringList{q("--sheet"), q("-"), q("--to"), q("04.05.2013"), q("check")},
                   "3,15,21,26,33,45\r\n1,2,3,4,5,6\r\n");
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    EXPECT_TRUE(a.zeilen.value(1).startsWith(q("row;1;3,15,21,26,33,45;1,1,1,1,1,1;6")))
        << a.zeilen.value(1).toStdString();
}
