// kugelwerk-server as a process: what it serves, what it refuses, what uploads do.
#include "tests/server/Serverprozess.h"

#include "core/basis/Datum.h"
#include "core/draws/Csv.h"
#include "core/draws/Datenserver.h"
#include "core/draws/Ergebnisseite.h"
#include "core/draws/Ziehungsdatei.h"
#include "server/Dienst.h"
#include "tests/Hilfen.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdio>

using Hilfe::ziehung;

namespace {

struct Http {
    int status = 0;
    QByteArray inhalt;
};

Http holen(int port, const std::string& ziel) {
    httplib::Client c("127.0.0.1", port);
    c.set_connection_timeout(5);
    const auto r = c.Get(ziel.c_str());
    if (!r) return {};
    return {r->status, QByteArray::fromStdString(r->body)};
}

std::string anfrage(const char* datum) {
    return std::string("/zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=") + datum;
}

void schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
}

const std::vector<TZiehung> kleineHistorie = {
    ziehung("03.10.2015", {7, 11, 12, 25, 28, 33}, 0, 4, "0084093", "046771"),
    ziehung("07.10.2015", {40, 2, 17, 9, 33, 5}, 0, 3),
    ziehung("07.10.2015", {1, 2, 3, 4, 5, 6}, 0, 9),
};

#define SERVER_ODER_UEBERSPRINGEN()                                                                \
    if (!Serverprozess::vorhanden()) GTEST_SKIP() << "kugelwerk-server not built"

} // namespace

TEST(Server, LiefertJedeDateiform) {
    SERVER_ODER_UEBERSPRINGEN();
    QTemporaryDir dir;
    struct Form {
        const char* name;
        QByteArray inhalt;
    } formen[] = {
        {"Zahlen08.dat", Ziehungsdatei::packen(kleineHistorie)},
        {"historie.csv", Csv::schreiben(kleineHistorie)},
        {"LOTTO_ab_2015.csv",
         "     Datum; ;        Gewinnzahlen;ZZ;S;Spiel77;Super6;  Spieleinsatz\r\n"
         "03.10.2015; ; 7;11;12;25;28;33;--;--;4;0084093;046771; 22.909.485,00\r\n"
         "07.10.2015; ;40; 2;17; 9;33; 5;--;--;3;0000000;000000;              \r\n"
         "\r\nAlle Angaben ohne Gew\xE4hr\r\n"},
    };
    for (const auto& f : formen) {
        const QString pfad = dir.filePath(QLatin1String(f.name));
        schreiben(pfad, f.inhalt);
        Serverprozess server(pfad);
        ASSERT_TRUE(server.laeuft()) << f.name << server.fehlerausgabe().toStdString();
        EXPECT_EQ(server.listeningZeile(),
                  QStringLiteral("listening;127.0.0.1;%1").arg(server.port()));

        const auto a = holen(server.port(), anfrage("20151003"));
        EXPECT_EQ(a.status, 200) << f.name;
        const auto l = Datenserver::antwortLesen(a.inhalt);
        ASSERT_EQ(l.zeilen.size(), 1u) << f.name;
        TZiehung z = l.zeilen[0].ziehung;
        z.Datum = kleineHistorie[0].Datum;
        EXPECT_EQ(z, kleineHistorie[0]) << f.name;
        EXPECT_EQ(holen(server.port(), anfrage("20151004")).status, 500) << f.name;
        // Two drawings of one day: two lines (the export form has only one).
        EXPECT_EQ(Datenserver::antwortLesen(holen(server.port(), anfrage("20151007")).inhalt)
                      .zeilen.size(),
                  f.name == std::string("LOTTO_ab_2015.csv") ? 1u : 2u);
    }

    schreiben(dir.filePath(QStringLiteral("kaputt.csv")), "date,n1\nirgendwas\n");
    QProcess p;
    p.start(QStringLiteral(KUGELWERK_SERVER),
            {QStringLiteral("--data"), dir.filePath(QStringLiteral("kaputt.csv"))});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
    p.start(QStringLiteral(KUGELWERK_SERVER), {QStringLiteral("--help")});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(p.readAllStandardOutput().contains("--data DATEI"));
}

TEST(Server, PrueftJedeAnfrage) {
    SERVER_ODER_UEBERSPRINGEN();
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("h.csv"));
    schreiben(pfad, Csv::schreiben(kleineHistorie));
    Serverprozess server(pfad);
    ASSERT_TRUE(server.laeuft());
    const char* falsch[] = {
        "/zahlen/lotto_neu.asp",
        "/zahlen/lotto_neu.asp?Programm=VevezIZ",
        "/zahlen/lotto_neu.asp?Programm=Anderes&Datum=20151003",
        "/zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=2015103",
        "/zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=20151301",
        "/zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=2015-10-03",
        "/zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=%00%01%02%03%04%05%06%07",
        "/zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=20151003&Datum=20151007",
        "/zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=20151003&x=1",
        "/layer.php?content=statistik/gwz_lotto.php&nr=0",
        "/layer.php?content=statistik/gwz_lotto.php&nr=-1",
        "/layer.php?content=statistik/gwz_lotto.php&nr=99999999999999999999",
        "/layer.php?content=../../etc/passwd&nr=1",
        "/zahlen/VevezIZ_eintragen.asp?Programm=VevezIZ&Datum=20151007",
    };
    for (const char* ziel : falsch)
        EXPECT_EQ(holen(server.port(), ziel).status, 400) << ziel;
    EXPECT_EQ(holen(server.port(), "/zahlen/Zahlen08.dat").status, 404);
    EXPECT_EQ(holen(server.port(), "/" + std::string(6000, 'a')).status, 404);
    EXPECT_TRUE(server.laeuft());
}

// Every answer says when it was made (Date, RFC 9110); a method other than GET and HEAD
// is refused as such, naming the two, for any address.
TEST(Server, DatumUndNurGetUndHead) {
    SERVER_ODER_UEBERSPRINGEN();
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("historie.csv"));
    schreiben(pfad, Csv::schreiben(kleineHistorie));
    Serverprozess server(pfad);
    ASSERT_TRUE(server.laeuft());
    httplib::Client c("127.0.0.1", server.port());
    const QRegularExpression imfDatum(
        QStringLiteral("^(Mon|Tue|Wed|Thu|Fri|Sat|Sun), \\d\\d (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|"
                       "Sep|Oct|Nov|Dec) \\d{4} \\d\\d:\\d\\d:\\d\\d GMT$"));
    for (const std::string& ziel : {anfrage("20151003"), std::string("/gibtsnicht")}) {
        const auto r = c.Get(ziel);
        ASSERT_TRUE(r) << ziel;
        const QString datum = QString::fromStdString(r->get_header_value("Date"));
        EXPECT_TRUE(imfDatum.match(datum).hasMatch()) << ziel << ": " << datum.toStdString();
    }
    for (const auto& r :
         {c.Post(anfrage("20151003")), c.Options("/"), c.Put("/zahlen/x", "", "")}) {
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 405);
        EXPECT_EQ(r->get_header_value("Allow"), "GET, HEAD");
        EXPECT_TRUE(r->has_header("Date"));
    }
    EXPECT_EQ(c.Head(anfrage("20151003"))->status, 200);
}

TEST(Server, EinsendungenAendernNichtWasErAusliefert) {
    SERVER_ODER_UEBERSPRINGEN();
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("h.csv"));
    const QByteArray daten = Csv::schreiben(kleineHistorie);
    schreiben(pfad, daten);
    Serverprozess server(pfad);
    ASSERT_TRUE(server.laeuft());

    const TZiehung neu = ziehung("10.10.2015", {2, 5, 9, 17, 33, 40}, 0, 3, "0371524", "046771");
    const QUrl url(Datenserver::uploadUrl(server.basis(), neu));
    EXPECT_EQ(holen(server.port(), url.path(QUrl::FullyEncoded).toStdString() + "?" +
                                       url.query(QUrl::FullyEncoded).toStdString())
                  .status,
              200);
    EXPECT_EQ(
        holen(
            server.port(),
            "/zahlen/"
            "VevezIZ_eintragen.asp?Programm=VevezIZ&Datum=20151010&Zahl1=2&Zahl2=5&Zahl3=9&Zahl4=17"
            "&Zahl5=33&Zahl6=99&Zusatz=0&Super=3&Spiel77=0371524&Super6=046771")
            .status,
        400);

    QFile eingang(dir.filePath(QStringLiteral("h-eingereicht.csv")));
    ASSERT_TRUE(eingang.open(QIODevice::ReadOnly));
    EXPECT_EQ(eingang.readAll(), Csv::schreiben(std::vector<TZiehung>{neu}));
    EXPECT_EQ(holen(server.port(), anfrage("20151010")).status, 500);
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), daten);
}

TEST(Server, ErgebnisseitenUndNeuGeleseneDatei) {
    SERVER_ODER_UEBERSPRINGEN();
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("h.csv"));
    schreiben(pfad, Csv::schreiben(kleineHistorie));
    Serverprozess server(pfad);
    ASSERT_TRUE(server.laeuft());
    auto seite = [&](int nr) {
        const auto a = holen(server.port(),
                             "/layer.php?content=statistik/gwz_lotto.php&nr=" + std::to_string(nr));
        EXPECT_EQ(a.status, 200);
        return Ergebnisseite::lesen(QString::fromUtf8(a.inhalt));
    };
    EXPECT_EQ(seite(1),
              (std::vector<TZiehung>{ziehung("03.10.2015", {7, 11, 12, 25, 28, 33}, 0, 4)}));
    // The two drawings of 07.10.2015 are sets A and B of one page.
    EXPECT_EQ(seite(2), (std::vector<TZiehung>{kleineHistorie[1], kleineHistorie[2]}));
    EXPECT_FALSE(seite(3));

    // A changed file is served within about a second (the server checks it once a
    // second); a broken one is not taken. Waits for each, never for a fixed time.
    auto mehr = kleineHistorie;
    mehr.push_back(ziehung("10.10.2015", {1, 2, 3, 4, 5, 7}));
    schreiben(pfad, Csv::schreiben(mehr));
    QElapsedTimer uhr;
    uhr.start();
    while (holen(server.port(), anfrage("20151010")).status != 200 && uhr.elapsed() < 20000)
        QThread::msleep(20);
    EXPECT_EQ(holen(server.port(), anfrage("20151010")).status, 200);
    EXPECT_EQ(holen(server.port(), "/layer.php?content=statistik/gwz_lotto.php&nr=3").inhalt,
              holen(server.port(), "/layer.php?content=statistik/gwz_lotto.php&nr=03").inhalt);
    schreiben(pfad, "date,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl,spiel77,super6\nkaputt\n");
    EXPECT_TRUE(server.warteAufMeldung(QStringLiteral("bleibt beim alten Stand"))
                    .contains(QStringLiteral("bleibt beim alten Stand")));
    EXPECT_EQ(holen(server.port(), anfrage("20151010")).status, 200);
    EXPECT_TRUE(server.laeuft());
}

// A copy that keeps the file's time and size (cp -p, rsync -a) is served as well: a
// corrected number of a past drawing does not wait for the next drawing's copy.
TEST(Server, KopieMitAlterZeitWirdGelesen) {
    SERVER_ODER_UEBERSPRINGEN();
    const struct {
        const char* was;
        bool ersetzen; // rsync -a: a new file renamed into place; cp -p: rewritten in place
    } faelle[] = {{"cp -p", false}, {"rsync -a", true}};
    for (const auto& f : faelle) {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("h.csv"));
        schreiben(pfad, Csv::schreiben(kleineHistorie));
        const QDateTime zeit = QFileInfo(pfad).lastModified();
        Serverprozess server(pfad);
        ASSERT_TRUE(server.laeuft()) << f.was;
        const QByteArray alt = holen(server.port(), anfrage("20151003")).inhalt;
        ASSERT_TRUE(alt.startsWith("03.10.2015,7,11,")) << f.was;

        auto korrigiert = kleineHistorie;
        korrigiert[0].Zahlen[0] = 8; // same size
        const QString neu = f.ersetzen ? dir.filePath(QStringLiteral(".h.csv.XyZ123")) : pfad;
        schreiben(neu, Csv::schreiben(korrigiert));
        {
            QFile datei(neu);
            ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
            ASSERT_TRUE(datei.setFileTime(zeit, QFileDevice::FileModificationTime));
        }
        if (f.ersetzen) {
            ASSERT_EQ(::rename(QFile::encodeName(neu), QFile::encodeName(pfad)), 0);
        }
        ASSERT_EQ(QFileInfo(pfad).lastModified(), zeit);

        QElapsedTimer uhr;
        uhr.start();
        QByteArray jetzt = alt;
        while (jetzt == alt && uhr.elapsed() < 20000) {
            QThread::msleep(20);
            jetzt = holen(server.port(), anfrage("20151003")).inhalt;
        }
        EXPECT_TRUE(jetzt.startsWith("03.10.2015,8,11,")) << f.was << ": " << jetzt.toStdString();
    }
}

TEST(Server, AnfragetextWieDieHttpSchicht) {
    using P = Datenserver::Parameter;
    const auto q = [](const char* n, const char* w) {
        return QPair<QString, QString>{QString::fromUtf8(n), QString::fromUtf8(w)};
    };
    const struct {
        const char* query;
        P erwartet;
    } faelle[] = {
        {"Programm=VevezIZ&Datum=20151003", {q("Programm", "VevezIZ"), q("Datum", "20151003")}},
        // Empty parts are skipped, the same part twice counts once, a different value twice.
        {"a=1&&a=1&a=2", {q("a", "1"), q("a", "2")}},
        {"a==b&=c&d", {q("a", "b"), q("c", ""), q("d", "")}},
        {"a=x=y", {q("a", "y")}},
        {"Dat%75m=2015+10%2F03&x=%GG%4", {q("Datum", "2015 10/03"), q("x", "%GG%4")}},
        {"", {}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Anfragetext::parameter(f.query), f.erwartet) << f.query;
}
