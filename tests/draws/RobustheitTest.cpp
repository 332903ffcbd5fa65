// The database against damaged files, hostile imports and servers, and two writers
// at once - each case through kugelwerk-cli as a user or a timer job meets it.
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/draws/Csv.h"
#include "core/draws/Datenpflege.h"
#include "core/draws/Datenserver.h"
#include "core/draws/Ziehungsdatei.h"
#include "tests/Hilfen.h"
#include "tests/server/Skriptserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

using Hilfe::ziehung;

namespace {

QString q(const char* s) {
    return QString::fromUtf8(s);
}

QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
}

const std::vector<TZiehung> historie = {
    ziehung("03.10.2015", {7, 11, 12, 25, 28, 33}, 0, 4, "0084093", "046771"),
    ziehung("07.10.2015", {2, 5, 9, 17, 33, 40}, 0, 3),
    ziehung("10.10.2015", {1, 2, 3, 4, 5, 6}, 0, 9),
};

QStringList mitDb(const QString& db, QStringList argumente) {
    return QStringList{q("--db"), db, q("--today"), q("12.10.2015")} + argumente;
}

// A record as a damaged file holds it: the date and the numbers as given.
TZiehung roh(double datum, std::array<int, 6> zahlen = {1, 2, 3, 4, 5, 6}, int superzahl = 0) {
    TZiehung z;
    z.Datum = datum;
    for (int i = 0; i < 6; ++i)
        z.Zahlen[i] = static_cast<std::uint8_t>(zahlen[i]);
    z.Superzahl = static_cast<std::uint8_t>(superzahl);
    return z;
}

} // namespace

// Damaged records are named with their position; merge, export, update and upload
// refuse while they exist, and the file stays as it was.
TEST(Robustheit, BeschaedigteDatensaetzeWerdenBenanntUndNichtVerarbeitet) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double spaet = Datum::ausQDate(QDate(9999, 1, 1));
    struct Fall {
        const char* name;
        std::vector<TZiehung> db;
        int position; // 1-based record of the damage
        const char* was;
    };
    const Fall faelle[] = {
        {"NaN zuerst", {roh(nan), historie[0], historie[1]}, 1, "keine Zahl"},
        {"NaN zuletzt", {historie[0], roh(nan)}, 2, "keine Zahl"},
        {"unendlich", {historie[0], roh(inf)}, 2, "unendlich"},
        {"1e300", {historie[0], roh(1e300)}, 2, "liegt nicht zwischen"},
        {"null", {roh(0), historie[0]}, 1, "liegt nicht zwischen"},
        {"negativ", {historie[0], roh(-5)}, 2, "liegt nicht zwischen"},
        {"Jahr 9999", {historie[0], roh(spaet)}, 2, "liegt nicht zwischen"},
        {"Bruchteil", {historie[0], roh(historie[1].Datum + 0.5)}, 2, "kein ganzer Tag"},
        {"7 sechsmal", {historie[0], roh(historie[1].Datum, {7, 7, 7, 7, 7, 7})}, 2, "zweimal"},
        {"Zahl 50", {historie[0], roh(historie[1].Datum, {1, 2, 3, 4, 5, 50})}, 2, "6. Zahl"},
        {"Superzahl 255",
         {historie[0], roh(historie[1].Datum, {1, 2, 3, 4, 5, 6}, 255)},
         2,
         "Superzahl"},
    };
    Skriptserver server([](const std::string&, httplib::Response& res) { res.status = 500; });
    QTemporaryDir dir;
    const QString csv = dir.filePath(q("historie.csv"));
    schreiben(csv, Csv::schreiben(historie));
    const QString db = dir.filePath(q("Zahlen08.dat"));
    for (const auto& f : faelle) {
        Hilfe::datenbankSchreiben(db, f.db);
        const QByteArray vorher = lesen(db);
        const QStringList befehle[] = {
            {q("import"), q("--merge"), csv},
            {q("export")},
            {q("update"), q("--server"), server.basis()},
            {q("upload"), q("--server"), server.basis()},
        };
        for (const auto& befehl : befehle) {
            const auto a = Hilfe::cli(mitDb(db, befehl));
            const std::string wo = std::string(f.name) + " / " + befehl.first().toStdString();
            EXPECT_EQ(a.status, 1) << wo;
            EXPECT_TRUE(a.fehler.contains(q("Datensatz %1 ").arg(f.position)))
                << wo << a.fehler.toStdString();
            EXPECT_TRUE(a.fehler.contains(q(f.was))) << wo << a.fehler.toStdString();
            EXPECT_TRUE(a.fehler.contains(q("Abhilfe"))) << wo;
            EXPECT_EQ(lesen(db), vorher) << wo;
        }
        EXPECT_TRUE(server.gefragt().isEmpty()) << f.name;
    }

    // The repair the message names: deleting the damaged date, or a fresh import.
    const Ziehungsdatei datei(db);
    const double heute = Datum::ausQDate(QDate(2015, 10, 12));
    Hilfe::datenbankSchreiben(db, {historie[0], roh(historie[1].Datum, {7, 7, 7, 7, 7, 7})});
    EXPECT_THROW(Datenpflege::eintragen(datei, historie[2], heute), Fehler);
    EXPECT_THROW(Datenpflege::loeschen(datei, historie[0].Datum, heute), Fehler);
    EXPECT_EQ(Datenpflege::loeschen(datei, historie[1].Datum, heute), 1);
    EXPECT_EQ(*datei.lesen(), std::vector<TZiehung>{historie[0]});
    Hilfe::datenbankSchreiben(db, {roh(nan), historie[0]});
    const auto a = Hilfe::cli(mitDb(db, {q("import"), csv}));
    EXPECT_EQ(a.status, 0) << a.fehler.toStdString();
    EXPECT_EQ(*datei.lesen(), historie);
}

// What an import refuses, with the database left as it was.
TEST(Robustheit, ImportNimmtNurGanzeZiehungslisten) {
    QTemporaryDir dir;
    const QString db = dir.filePath(q("Zahlen08.dat"));
    const QString fifo = dir.filePath(q("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    auto datenbank = [](std::vector<TZiehung> l) { return Ziehungsdatei::packen(l); };
    struct Fall {
        const char* name;
        QByteArray inhalt; // written to a file; empty: pfad is used as it is
        QString pfad;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"CSV nur Kopf", QByteArray(Csv::Kopf) + "\n", {}, "keine Ziehung"},
        {"Export nur Kopf",
         "Datum; ;Gewinnzahlen;;;;;;;ZZ;S;Spiel77;Super6;Spieleinsatz\r\n",
         {},
         "keine Ziehung"},
        {"Ziehungsdatei 7,7,7,7,7,7",
         datenbank({historie[0], roh(historie[1].Datum, {7, 7, 7, 7, 7, 7})}),
         {},
         "Datensatz 2 (ab Byte 32)"},
        {"Ziehungsdatei Superzahl 255",
         datenbank({roh(historie[1].Datum, {1, 2, 3, 4, 5, 6}, 255)}),
         {},
         "Superzahl ist 255"},
        {"Ziehungsdatei ausser Ordnung", datenbank({historie[1], historie[0]}), {}, "davor"},
        {"CSV Jahr 9999",
         QByteArray(Csv::Kopf) + "\n9999-01-01,1,2,3,4,5,6,,,,\n",
         {},
         "liegt nicht zwischen"},
        {"/dev/zero", {}, q("/dev/zero"), "keine gewöhnliche Datei"},
        {"FIFO", {}, fifo, "keine gewöhnliche Datei"},
        {"Ordner", {}, dir.path(), "keine gewöhnliche Datei"},
    };
    for (const auto& f : faelle) {
        Hilfe::datenbankSchreiben(db, historie);
        const QByteArray vorher = lesen(db);
        QString pfad = f.pfad;
        if (pfad.isEmpty()) {
            pfad = dir.filePath(q("eingabe"));
            schreiben(pfad, f.inhalt);
        }
        for (const bool merge : {false, true}) {
            QStringList befehl = {q("import"), pfad};
            if (merge) befehl.insert(1, q("--merge"));
            QElapsedTimer uhr;
            uhr.start();
            const auto a = Hilfe::cli(mitDb(db, befehl));
            EXPECT_LT(uhr.elapsed(), 10000) << f.name;
            EXPECT_EQ(a.status, 1) << f.name << merge;
            EXPECT_TRUE(a.fehler.contains(q(f.meldung))) << f.name << a.fehler.toStdString();
            EXPECT_TRUE(a.zeilen.isEmpty()) << f.name;
            EXPECT_EQ(lesen(db), vorher) << f.name << merge;
        }
    }
}

// Two writers at once: each waits for the other, nothing is lost; a writer that
// cannot get the lock says why and changes nothing.
TEST(Robustheit, ZweiSchreiberZugleich) {
    QTemporaryDir dir;
    const QString db = dir.filePath(q("Zahlen08.dat"));
    Hilfe::datenbankSchreiben(db, {historie[0]});
    // Eight files of distinct days, merged by eight processes at the same time.
    std::vector<TZiehung> alle = {historie[0]};
    std::vector<std::vector<TZiehung>> teile;
    std::vector<std::unique_ptr<QProcess>> prozesse;
    for (int i = 0; i < 8; ++i) {
        std::vector<TZiehung> teil;
        for (int k = 0; k < 50; ++k) {
            TZiehung z = historie[1];
            z.Datum = Datum::ausQDate(QDate(1990, 1, 1)) + i * 50 + k;
            teil.push_back(z);
        }
        teile.push_back(teil);
        const QString csv = dir.filePath(q("teil%1.csv").arg(i));
        schreiben(csv, Csv::schreiben(teil));
        auto p = std::make_unique<QProcess>();
        p->start(q(KUGELWERK_CLI), mitDb(db, {q("import"), q("--merge"), csv}));
        prozesse.push_back(std::move(p));
    }
    // Each writer either merged its file or - on a slow machine, after waiting its
    // short while - gave up saying why; nothing of a finished writer is lost.
    int fertig = 0;
    for (std::size_t i = 0; i < prozesse.size(); ++i) {
        auto& p = prozesse[i];
        ASSERT_TRUE(p->waitForFinished(60000));
        const QString fehler = QString::fromUtf8(p->readAllStandardError());
        if (p->exitCode() == 0) {
            ++fertig;
            alle.insert(alle.end(), teile[i].begin(), teile[i].end());
        } else {
            EXPECT_TRUE(fehler.contains(q("anderes Programm"))) << fehler.toStdString();
        }
    }
    EXPECT_GE(fertig, 1);
    std::sort(alle.begin(), alle.end(),
              [](const TZiehung& a, const TZiehung& b) { return a.Datum < b.Datum; });
    EXPECT_EQ(*Ziehungsdatei(db).lesen(), alle);

    // While another program holds the lock, a writer waits a little and then gives up.
    const QByteArray vorher = lesen(db);
    const QString csv = dir.filePath(q("teil0.csv"));
    {
        const auto sperre = Ziehungsdatei(db).sperren();
        QElapsedTimer uhr;
        uhr.start();
        const auto a = Hilfe::cli(mitDb(db, {q("import"), csv}));
        EXPECT_EQ(a.status, 1);
        EXPECT_TRUE(a.fehler.contains(q("anderes Programm"))) << a.fehler.toStdString();
        EXPECT_GE(uhr.elapsed(), 2000);
        EXPECT_EQ(lesen(db), vorher);
    }
    // A lock left by a program that was killed is free.
    {
        QProcess tot;
        tot.start(q("sleep"), {q("30")});
        ASSERT_TRUE(tot.waitForStarted());
        schreiben(db + q(".lock"), QByteArray::number(tot.processId()) + "\nsleep\n\n");
        tot.kill();
        tot.waitForFinished();
    }
    EXPECT_EQ(Hilfe::cli(mitDb(db, {q("import"), csv})).status, 0);
}

// The temporary file never follows a planted link, keeps the permissions, and what
// a crash left behind goes.
TEST(Robustheit, TemporaereDateienFolgenKeinemLink) {
    QTemporaryDir dir;
    const QString db = dir.filePath(q("Zahlen08.dat"));
    const QString opfer = dir.filePath(q("opfer.txt"));
    schreiben(opfer, "nicht anfassen");
    Hilfe::datenbankSchreiben(db, {historie[0]});
    ASSERT_EQ(::chmod(QFile::encodeName(db).constData(), 0640), 0);
    for (const char* name : {"Zahlen08.dat~", "Zahlen.da~"})
        ASSERT_TRUE(QFile::link(opfer, dir.filePath(q(name))));
    schreiben(dir.filePath(q("Zahlen08.dat~Ab3dEf")), "Rest eines Absturzes");
    const QString csv = dir.filePath(q("h.csv"));
    schreiben(csv, Csv::schreiben(historie));

    const auto a = Hilfe::cli(mitDb(db, {q("import"), csv}));
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    EXPECT_EQ(lesen(opfer), QByteArray("nicht anfassen"));
    const QFileInfo info(db);
    EXPECT_FALSE(info.isSymLink());
    EXPECT_EQ(*Ziehungsdatei(db).lesen(), historie);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(db).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System, QDir::Name),
              (QStringList{q("Zahlen08.dat"), q("h.csv"), q("opfer.txt")}));
}

// An empty database shows nothing and says so with a failing status.
TEST(Robustheit, LeereDatenbankIstKeinErfolg) {
    QTemporaryDir dir;
    const QString db = dir.filePath(q("Zahlen08.dat"));
    schreiben(db, {});
    for (const QStringList& befehl :
         {QStringList{q("show")}, {q("next"), q("03.10.2015")}, {q("prev"), q("03.10.2015")}}) {
        const auto a = Hilfe::cli(mitDb(db, befehl));
        EXPECT_EQ(a.status, 1) << befehl.first().toStdString();
        EXPECT_TRUE(a.fehler.contains(q("keine Ziehung"))) << befehl.first().toStdString();
    }
}

// Hostile servers: nothing they send steers the terminal, and endless or lying
// results pages end the rebuild with the database as it was.
TEST(Robustheit, FeindlicheServer) {
    QTemporaryDir dir;
    const QString db = dir.filePath(q("Zahlen08.dat"));
    Hilfe::datenbankSchreiben(db, {historie[0]});
    const QByteArray vorher = lesen(db);
    {
        Skriptserver server([](const std::string&, httplib::Response& res) {
            res.set_content("\x1b]0;owned\x07\x1b[2J,1,2,3\r\n", "text/plain");
        });
        const auto a = Hilfe::cli(mitDb(db, {q("update"), q("--server"), server.basis()}));
        EXPECT_EQ(a.status, 1);
        EXPECT_EQ(a.zeilen.value(a.zeilen.size() - 1), q("end;malformed"));
        EXPECT_TRUE(a.fehler.contains(q("owned")));
        EXPECT_FALSE(a.fehler.contains(QChar(0x1b)));
        EXPECT_FALSE(a.fehler.contains(QChar(0x07)));
    }
    // Results pages: every number answers with a drawing (no end), every number with
    // the same page, or a date in the future.
    const auto seite = [](const QString& datum) {
        return "<h1>Ausspielung 1 vom <b>" + datum.toStdString() +
               "</b></h1><p>Lottozahlen: kugeln/1. kugeln/2. kugeln/3. kugeln/4. kugeln/5. "
               "kugeln/6.</p><p>Superzahl: <b>3</b></p>";
    };
    const auto fest = [&](const char* datum) { return [=](int) { return seite(q(datum)); }; };
    struct Fall {
        const char* name;
        std::function<std::string(int)> inhalt;
        const char* meldung;
        qsizetype hoechstGefragt;
    } faelle[] = {
        {"endlos", [&](int nr) { return seite(Datum::text(Datum::ErsteZiehung + nr)); },
         "enden nicht", 40},
        {"immer dieselbe Seite", fest("09.10.1955"), "denselben Tag (09.10.1955)", 4},
        {"Zukunft", fest("01.01.2099"), "liegt nicht zwischen", 1},
        {"nach heute", fest("01.01.1957"), "nach heute", 1},
    };
    for (const auto& f : faelle) {
        Skriptserver server([](const std::string&, httplib::Response& res) { res.status = 500; },
                            [&](const std::string& nr, httplib::Response& res) {
                                res.set_content(f.inhalt(std::stoi(nr)), "text/html");
                            });
        const auto a = Hilfe::cli(QStringList{q("--db"), db, q("--today"), q("01.01.1956"),
                                              q("rebuild-pages"), q("--pages"), server.basis()});
        EXPECT_EQ(a.status, 1) << f.name;
        EXPECT_EQ(a.zeilen.value(a.zeilen.size() - 1), q("end;malformed")) << f.name;
        EXPECT_TRUE(a.fehler.contains(q(f.meldung))) << f.name << a.fehler.toStdString();
        EXPECT_LE(server.gefragt().size(), f.hoechstGefragt) << f.name;
        EXPECT_EQ(lesen(db), vorher) << f.name;
    }
}

// A tip file from outside: a row with a number twice is checked once per number and
// marked as not playable; its ticket number cannot steer the terminal.
TEST(Robustheit, FremdeTippdatei) {
    QTemporaryDir dir;
    const QString db = dir.filePath(q("Zahlen08.dat"));
    Hilfe::datenbankSchreiben(db, {ziehung("03.10.2015", {7, 11, 12, 25, 28, 33}, 0, 7)});
    const QString ktp = dir.filePath(q("fremd.ktp"));
    QByteArray inhalt = "7,7,7,7,7,7\r\n7,11,12,1,2,3\r\n";
    for (int k = 3; k <= 14; ++k)
        inhalt += ",,,,,\r\n";
    inhalt += "\x1b[31m123456\x1b[0m7\r\n";
    schreiben(ktp, inhalt);
    const auto a = Hilfe::cli(
        QStringList{q("--db"), db, q("--to"), q("03.10.2015"), q("check"), q("--sheet"), ktp});
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    const QString alles = a.zeilen.join(QLatin1Char('\n'));
    EXPECT_FALSE(alles.contains(QChar(0x1b)));
    EXPECT_TRUE(a.zeilen.contains(q("row;1;7,7,7,7,7,7;1,1,1,1,1,1;doppelt;black;42")))
        << alles.toStdString();
    EXPECT_TRUE(a.zeilen.contains(q("row;2;1,2,3,7,11,12;0,0,0,1,1,1;3;red;36")))
        << alles.toStdString();
    EXPECT_TRUE(a.zeilen.contains(q("stat;3;1;0"))); // the playable row only
    EXPECT_TRUE(a.zeilen.contains(q("stat;6;0;0")));
}
