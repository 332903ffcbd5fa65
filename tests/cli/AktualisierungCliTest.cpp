// kugelwerk-cli update, rebuild-pages, upload and import --merge against real
// servers on 127.0.0.1: kugelwerk-server, or a scripted one for the faults.
#include "tests/server/Serverprozess.h"
#include "tests/server/Skriptserver.h"

#include "core/basis/Datum.h"
#include "core/draws/Aktualisierung.h"
#include "core/draws/Csv.h"
#include "core/draws/Datenserver.h"
#include "core/draws/Navigation.h"
#include "core/draws/Ziehungsdatei.h"
#include "tests/Hilfen.h"

#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

using Hilfe::ziehung;

namespace {

const std::vector<TZiehung> historie = {
    ziehung("30.09.2015", {1, 8, 16, 23, 30, 42}, 0, 2, "1234567", "654321"),
    ziehung("03.10.2015", {7, 11, 12, 25, 28, 33}, 0, 4),
    ziehung("07.10.2015", {40, 2, 17, 9, 33, 5}, 0, 3, "0371524", "046771"),
    ziehung("10.10.2015", {3, 15, 21, 26, 33, 45}, 0, 7),
    // 14.10.2015 is missing: the server answers 500.
    ziehung("17.10.2015", {4, 5, 6, 7, 8, 9}, 0, 1),
    ziehung("17.10.2015", {14, 15, 16, 17, 18, 19}, 0, 2),
};

std::vector<TZiehung> erste(std::size_t n) {
    return {historie.begin(), historie.begin() + qsizetype(n)};
}

QString datei(const QTemporaryDir& dir, const char* name, const QByteArray& inhalt) {
    const QString pfad = dir.filePath(QLatin1String(name));
    QFile f(pfad);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(inhalt);
    return pfad;
}

using Hilfe::lesen;

#define SERVER_ODER_UEBERSPRINGEN()                                                                \
    if (!Serverprozess::vorhanden()) GTEST_SKIP() << "kugelwerk-server not built"

} // namespace

TEST(AktualisierungCli, GegenDenDatenserver) {
    SERVER_ODER_UEBERSPRINGEN();
    QTemporaryDir dir;
    Serverprozess server(datei(dir, "historie.csv", Csv::schreiben(historie)));
    ASSERT_TRUE(server.laeuft());
    const QString db = dir.filePath(QStringLiteral("Zahlen08.dat"));
    Hilfe::datenbankSchreiben(db, erste(2));
    auto update = [&](const char* heute) {
        return Hilfe::cli({QStringLiteral("--db"), db, QStringLiteral("--today"),
                           QLatin1String(heute), QStringLiteral("update"),
                           QStringLiteral("--server"), server.basis()});
    };

    // Newest drawing Saturday 03.10.2015, today Thursday: only 07.10.2015 is asked for.
    auto a = update("08.10.2015");
    EXPECT_EQ(a.status, 0) << a.fehler.toStdString();
    EXPECT_EQ(a.zeilen,
              (QStringList{QStringLiteral("drawing;Mi 07.10.15     40  2  17  9  33  5    S:3"),
                           QStringLiteral("end;today")}));
    EXPECT_EQ(*Ziehungsdatei(db).lesen(), erste(3));

    // Newest drawing on a Wednesday that is today: nothing to do.
    a = update("07.10.2015");
    EXPECT_EQ(a.zeilen, QStringList{QStringLiteral("end;today")});

    // A day without a drawing is reported and skipped; two drawings of a day are two records.
    a = update("19.10.2015");
    EXPECT_EQ(a.status, 0) << a.fehler.toStdString();
    EXPECT_EQ(a.zeilen.size(), 5);
    EXPECT_EQ(a.zeilen.value(1), QStringLiteral("missing;14.10.2015"));
    EXPECT_EQ(a.zeilen.value(4), QStringLiteral("end;today"));
    EXPECT_EQ(*Ziehungsdatei(db).lesen(), historie);
}

TEST(AktualisierungCli, GefragteTage) {
    Skriptserver server([](const std::string&, httplib::Response& res) { res.status = 500; });
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("Zahlen08.dat"));
    // A rebuild from a Saturday asks for the Wednesday after it first; from a Monday it
    // still moves on.
    auto a = Hilfe::cli({QStringLiteral("--db"), db, QStringLiteral("--today"),
                         QStringLiteral("17.10.2015"), QStringLiteral("update"),
                         QStringLiteral("--server"), server.basis(),
                         QStringLiteral("--rebuild-from"), QStringLiteral("03.10.2015")});
    EXPECT_EQ(a.status, 0) << a.fehler.toStdString();
    // Several days are under way at once: the server may see them in any order.
    QStringList erster = server.gefragt();
    erster.sort();
    EXPECT_EQ(erster, (QStringList{QStringLiteral("20151007"), QStringLiteral("20151010"),
                                   QStringLiteral("20151014"), QStringLiteral("20151017")}));
    a = Hilfe::cli({QStringLiteral("--db"), db, QStringLiteral("--today"),
                    QStringLiteral("08.10.2015"), QStringLiteral("update"),
                    QStringLiteral("--server"), server.basis(), QStringLiteral("--rebuild-from"),
                    QStringLiteral("05.10.2015")});
    EXPECT_EQ(server.gefragt().mid(4), QStringList{QStringLiteral("20151007")});
    // Nothing received: the (empty) database is written.
    EXPECT_TRUE(QFile::exists(db));
}

TEST(AktualisierungCli, FehlerUnterwegsVerliertNichts) {
    struct Fall {
        const char* name;
        std::function<void(httplib::Response&)> zehnter; // the answer for 10.10.2015
        const char* ende;
        std::size_t behalten; // records of the update that stay
    } faelle[] = {
        {"abgerissen", [](httplib::Response& res) { Skriptserver::abreissen(res); }, "end;failed",
         3},
        {"fehlerhaft",
         [](httplib::Response& res) {
             res.set_content("a,3,15,21,26,33,45,0,7;;;\r\nb,1,2,3,4,5,60,0,1;;;\r\n",
                             "text/plain");
         },
         "end;malformed", 4},
        {"ohne Semikolon",
         [](httplib::Response& res) {
             res.set_content("a,3,15,21,26,33,45,0,7\r\n", "text/plain");
         },
         "end;malformed", 3},
        {"riesig",
         [](httplib::Response& res) {
             res.set_content(std::string(5 * 1024 * 1024, '1'), "text/plain");
         },
         "end;failed", 3},
        {"im Kreis",
         [](httplib::Response& res) {
             res.set_redirect("/zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=20151010");
         },
         "end;failed", 3},
        // A wrong address answers 404 for every day: that must not look like success.
        {"anderer Status", [](httplib::Response& res) { res.status = 404; }, "end;failed", 3},
        {"voruebergehend", [](httplib::Response& res) { res.status = 503; }, "end;failed", 3},
        // A 200 without a drawing is no answer for the day: it is asked again next time.
        {"leer", [](httplib::Response& res) { res.set_content("", "text/plain"); }, "end;malformed",
         3},
        {"nur Leerzeilen",
         [](httplib::Response& res) { res.set_content("\r\n\r\n", "text/plain"); }, "end;malformed",
         3},
        // One line twice is one drawing, stored once.
        {"doppelte Zeile",
         [](httplib::Response& res) {
             const auto zeile = Datenserver::antwortzeile(historie[3]).toStdString();
             res.set_content(zeile + zeile, "text/plain");
         },
         "end;today", 4},
        // More drawings than a day can have: none of them is taken.
        {"Flut",
         [](httplib::Response& res) {
             std::string s;
             for (int i = 0; i < 1000; ++i)
                 s += "a,3,15,21,26,33,45,0,7;1234567;123456;\r\n";
             res.set_content(s, "text/plain");
         },
         "end;malformed", 3},
    };
    for (const auto& f : faelle) {
        Skriptserver server([&](const std::string& datum, httplib::Response& res) {
            if (datum == "20151007")
                res.set_content(Datenserver::antwortzeile(historie[2]).toStdString(), "text/plain");
            else if (datum == "20151010")
                f.zehnter(res);
            else
                res.status = 500;
        });
        QTemporaryDir dir;
        const QString db = dir.filePath(QStringLiteral("Zahlen08.dat"));
        Hilfe::datenbankSchreiben(db, erste(2));
        const QStringList aufruf = {QStringLiteral("--db"),
                                    db,
                                    QStringLiteral("--today"),
                                    QStringLiteral("12.10.2015"),
                                    QStringLiteral("update"),
                                    QStringLiteral("--server"),
                                    server.basis()};
        auto a = Hilfe::cli(aufruf);
        EXPECT_EQ(a.zeilen.value(a.zeilen.size() - 1), QLatin1String(f.ende)) << f.name;
        EXPECT_EQ(a.status, QLatin1String(f.ende) == QLatin1String("end;today") ? 0 : 1) << f.name;
        if (a.status != 0) {
            EXPECT_FALSE(a.fehler.isEmpty()) << f.name;
        }
        auto gespeichert = *Ziehungsdatei(db).lesen();
        ASSERT_EQ(gespeichert.size(), f.behalten) << f.name;
        EXPECT_EQ(std::vector<TZiehung>(gespeichert.begin(), gespeichert.begin() + 3), erste(3))
            << f.name;
        EXPECT_EQ(QFile(db).size() % 32, 0) << f.name;

        // The same fault during a rebuild leaves the old database as it was.
        const QByteArray vorher = lesen(db);
        a = Hilfe::cli(aufruf +
                       QStringList{QStringLiteral("--rebuild-from"), QStringLiteral("03.10.2015")});
        if (QLatin1String(f.ende) != QLatin1String("end;today")) {
            EXPECT_EQ(a.status, 1) << f.name;
            EXPECT_TRUE(a.fehler.contains(QStringLiteral("bisherige Datenbank bleibt"))) << f.name;
            EXPECT_EQ(lesen(db), vorher) << f.name;
        } else {
            EXPECT_EQ(*Ziehungsdatei(db).lesen(),
                      (std::vector<TZiehung>{historie.begin() + 2,
                                             historie.begin() + qsizetype(f.behalten)}))
                << f.name;
        }
    }

    // No server at all.
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("Zahlen08.dat"));
    Hilfe::datenbankSchreiben(db, erste(2));
    int frei = 0;
    {
        Skriptserver weg([](const std::string&, httplib::Response&) {});
        frei = QUrl(weg.basis()).port();
    }
    const auto a =
        Hilfe::cli({QStringLiteral("--db"), db, QStringLiteral("--today"),
                    QStringLiteral("12.10.2015"), QStringLiteral("update"),
                    QStringLiteral("--server"), QStringLiteral("http://127.0.0.1:%1").arg(frei)});
    EXPECT_EQ(a.zeilen, QStringList{QStringLiteral("end;failed")});
    EXPECT_EQ(a.status, 1);
    EXPECT_EQ(*Ziehungsdatei(db).lesen(), erste(2));
}

// Several days are under way at once and a later day may answer first: what is
// stored and printed keeps the order of the days, and a day that fails keeps every
// answer after it out of the database.
TEST(AktualisierungCli, SpaeteAntwortenBleibenInDerReihe) {
    std::atomic<bool> scheitern{false};
    // A day's answer held back until a later day has been answered; the bound only keeps a
    // client that asks one day at a time from hanging the test.
    std::mutex m;
    std::condition_variable beantwortet;
    std::string spaetester; // the latest day answered so far ("YYYYMMDD" sorts as dates do)
    const auto zurueckhalten = [&](const std::string& bis) {
        std::unique_lock sperre(m);
        beantwortet.wait_for(sperre, std::chrono::seconds(5), [&] { return spaetester >= bis; });
    };
    const auto gemeldet = [&](const std::string& datum) {
        {
            const std::lock_guard sperre(m);
            spaetester = std::max(spaetester, datum);
        }
        beantwortet.notify_all();
    };
    Skriptserver server([&](const std::string& datum, httplib::Response& res) {
        // 03.10. and 10.10. are asked for together with the days after them, and answer last.
        if (datum == "20151003" || datum == "20151010") zurueckhalten(datum + "~");
        if (scheitern && datum == "20151014") {
            zurueckhalten("20151017");
            res.status = 404;
            gemeldet(datum);
            return;
        }
        std::string zeilen;
        for (const auto& z : historie)
            if (Datum::dateiname(z.Datum).toStdString() == datum)
                zeilen += Datenserver::antwortzeile(z).toStdString();
        if (zeilen.empty())
            res.status = 500;
        else
            res.set_content(zeilen, "text/plain");
        gemeldet(datum);
    });
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("Zahlen08.dat"));
    const QStringList aufruf = {QStringLiteral("--db"),
                                db,
                                QStringLiteral("--today"),
                                QStringLiteral("19.10.2015"),
                                QStringLiteral("update"),
                                QStringLiteral("--server"),
                                server.basis()};
    auto a = Hilfe::cli(
        aufruf + QStringList{QStringLiteral("--rebuild-from"), QStringLiteral("27.09.2015")});
    EXPECT_EQ(a.status, 0) << a.fehler.toStdString();
    EXPECT_EQ(*Ziehungsdatei(db).lesen(), historie);
    ASSERT_EQ(a.zeilen.size(), 8);
    EXPECT_EQ(a.zeilen[2],
              QLatin1String("drawing;") +
                  Navigation::ziehungszeile(historie[2], Navigation::Zeilenform::Laden));
    EXPECT_EQ(a.zeilen[4], QStringLiteral("missing;14.10.2015"));
    EXPECT_EQ(a.zeilen[6],
              QLatin1String("drawing;") +
                  Navigation::ziehungszeile(historie[5], Navigation::Zeilenform::Laden));

    // 14.10. fails late, after 17.10. has answered: the update keeps what came before it.
    scheitern = true;
    Hilfe::datenbankSchreiben(db, erste(2));
    a = Hilfe::cli(aufruf);
    EXPECT_EQ(a.status, 1);
    EXPECT_EQ(a.zeilen.value(a.zeilen.size() - 1), QStringLiteral("end;failed"));
    EXPECT_EQ(*Ziehungsdatei(db).lesen(), erste(4));
}

// A drawing dated after today in the file: the update starts after the newest one and
// would fetch nothing for good; it says so instead of ending as done.
TEST(AktualisierungCli, ZiehungNachHeuteInDerDatei) {
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("Zahlen08.dat"));
    auto mitTippfehler = erste(2);
    mitTippfehler.push_back(ziehung("31.07.2027", {1, 2, 3, 4, 5, 6}));
    Hilfe::datenbankSchreiben(db, mitTippfehler);
    Skriptserver server([](const std::string&, httplib::Response& res) { res.status = 500; });
    const auto a = Hilfe::cli({QStringLiteral("--db"), db, QStringLiteral("--today"),
                               QStringLiteral("05.01.2027"), QStringLiteral("update"),
                               QStringLiteral("--server"), server.basis()});
    EXPECT_EQ(a.status, 1);
    EXPECT_EQ(a.zeilen, QStringList{QStringLiteral("end;failed")});
    EXPECT_TRUE(
        a.fehler.contains(QStringLiteral("Ziehung vom 31.07.2027, nach heute (05.01.2027)")))
        << a.fehler.toStdString();
    EXPECT_EQ(*Ziehungsdatei(db).lesen(), mitTippfehler);
}

TEST(AktualisierungCli, SeitenNeuAufbauen) {
    SERVER_ODER_UEBERSPRINGEN();
    QTemporaryDir dir;
    Serverprozess server(datei(dir, "historie.csv", Csv::schreiben(historie)));
    ASSERT_TRUE(server.laeuft());
    const QString db = dir.filePath(QStringLiteral("Zahlen08.dat"));
    Hilfe::datenbankSchreiben(db, erste(1));
    const QStringList aufruf = {QStringLiteral("--db"), db, QStringLiteral("rebuild-pages"),
                                QStringLiteral("--pages")};
    auto a = Hilfe::cli(aufruf + QStringList{server.basis()});
    EXPECT_EQ(a.status, 0) << a.fehler.toStdString();
    EXPECT_EQ(a.zeilen.size(), 7);
    EXPECT_EQ(a.zeilen.last(), QStringLiteral("end;done"));
    // The pages carry no Spiel 77 and Super 6: the drawing the database held keeps its
    // digits, the others have none.
    auto ohneZiffern = historie;
    for (auto& z : ohneZiffern)
        if (z != historie[0]) z.Spiel77 = {}, z.Super6 = {};
    EXPECT_NE(historie[0].Spiel77, decltype(historie[0].Spiel77){});
    EXPECT_EQ(*Ziehungsdatei(db).lesen(), ohneZiffern);

    // Only the server's end marker or a 404 ends the pages; any other page without a
    // drawing (empty, maintenance) or a page that cannot be read ends the rebuild as
    // malformed, and the old database stays.
    const QByteArray vorher = lesen(db);
    const std::string seiten[] = {
        "Ausspielung <b>03.10.2015</b> Lottozahlen "
        "kugeln/1. kugeln/2. kugeln/3. kugeln/4. kugeln/5. kugeln/6.",
        "Ausspielung <b>07.10.2015</b> Lottozahlen "
        "kugeln/7. kugeln/8. kugeln/9. kugeln/10. kugeln/11. kugeln/12.",
        "Ausspielung <b>10.10.2015</b> Lottozahlen "
        "kugeln/13. kugeln/14. kugeln/15. kugeln/16. kugeln/17. kugeln/18."};
    const struct {
        int ab;             // the first page after the drawings
        int status;         // its status
        const char* inhalt; // and body
        const char* ende;
        int gelesen; // drawings the database holds afterwards; 0: unchanged
    } faelle[] = {
        {4, 200, "<p>Zu dieser Nummer liegen keine Daten vor.</p>", "end;done", 3},
        {4, 404, "Not Found", "end;done", 3},
        {4, 200, "", "end;malformed", 0},
        {4, 200, "<html><body>Wartungsarbeiten</body></html>", "end;malformed", 0},
        {2, 200, "Ausspielung <b>10.10.2015</b> Lottozahlen kugeln/1. kugeln/x.", "end;malformed",
         0},
        {1, 200, "Zu dieser Nummer liegen keine Daten vor.", "end;done", 0},
    };
    for (const auto& f : faelle) {
        Hilfe::datenbankSchreiben(db, historie);
        Skriptserver skript([](const std::string&, httplib::Response& res) { res.status = 500; },
                            [&](const std::string& nr, httplib::Response& res) {
                                const int n = std::stoi(nr);
                                if (n < f.ab) return res.set_content(seiten[n - 1], "text/html");
                                res.status = f.status;
                                res.set_content(f.inhalt, "text/html");
                            });
        a = Hilfe::cli(aufruf + QStringList{skript.basis()});
        EXPECT_EQ(a.zeilen.value(a.zeilen.size() - 1), QLatin1String(f.ende)) << f.inhalt;
        EXPECT_EQ(a.status, f.gelesen > 0 || f.ab == 1 ? 0 : 1) << f.inhalt;
        if (f.gelesen == 0) {
            EXPECT_TRUE(a.fehler.contains(QStringLiteral("bisherige Datenbank bleibt")))
                << f.inhalt;
            EXPECT_EQ(*Ziehungsdatei(db).lesen(), historie) << f.inhalt;
        } else {
            EXPECT_EQ(Ziehungsdatei(db).lesen()->size(), std::size_t(f.gelesen)) << f.inhalt;
        }
    }
}

TEST(AktualisierungCli, HochladenUndZusammenfuehren) {
    SERVER_ODER_UEBERSPRINGEN();
    QTemporaryDir dir;
    const QString daten = datei(dir, "server.csv", Csv::schreiben(erste(1)));
    Serverprozess server(daten);
    ASSERT_TRUE(server.laeuft());
    const QString db = dir.filePath(QStringLiteral("Zahlen08.dat"));
    Hilfe::datenbankSchreiben(db, erste(3));
    auto a = Hilfe::cli({QStringLiteral("--db"), db, QStringLiteral("upload"),
                         QStringLiteral("--server"), server.basis()});
    EXPECT_EQ(a.status, 0) << a.fehler.toStdString();
    EXPECT_EQ(a.zeilen, (QStringList{QStringLiteral("uploaded;3"), QStringLiteral("rejected;0")}));
    EXPECT_EQ(lesen(dir.filePath(QStringLiteral("server-eingereicht.csv"))),
              Csv::schreiben(erste(3)));
    EXPECT_EQ(lesen(daten), Csv::schreiben(erste(1)));

    // The results export merged in: new dates added, a stored date replaced.
    const QString export_ =
        datei(dir, "LOTTO_ab_2015.csv",
              "     Datum; ;        Gewinnzahlen;ZZ;S;Spiel77;Super6;  Spieleinsatz\r\n"
              "07.10.2015; ;40; 2;17; 9;33; 5;--;--;3;0371524;046771; 1,00\r\n"
              "10.10.2015; ; 3;15;21;26;33;45;--;--;7;0000000;000000; 1,00\r\n"
              "03.10.2015; ; 7;11;12;25;28;34;--;--;4;0000000;000000; 1,00\r\n"
              "\r\nAlle Angaben ohne Gew\xE4hr\r\n");
    a = Hilfe::cli(
        {QStringLiteral("--db"), db, QStringLiteral("import"), QStringLiteral("--merge"), export_});
    EXPECT_EQ(a.status, 0) << a.fehler.toStdString();
    EXPECT_EQ(a.zeilen, (QStringList{QStringLiteral("imported;3"), QStringLiteral("added;1"),
                                     QStringLiteral("replaced;1"), QStringLiteral("unchanged;1")}));
    const auto alle = *Ziehungsdatei(db).lesen();
    ASSERT_EQ(alle.size(), 4u);
    EXPECT_EQ(alle[1].Zahlen[5], 34);
    EXPECT_EQ(alle[3], historie[3]);

    // A broken file changes nothing.
    const QByteArray vorher = lesen(db);
    QByteArray kaputt = lesen(export_);
    kaputt.replace("10.10.2015; ; 3;", "10.10.2015; ;93;");
    a = Hilfe::cli({QStringLiteral("--db"), db, QStringLiteral("import"), QStringLiteral("--merge"),
                    datei(dir, "kaputt.csv", kaputt)});
    EXPECT_EQ(a.status, 1);
    EXPECT_TRUE(a.fehler.contains(QStringLiteral("Zeile 3"))) << a.fehler.toStdString();
    EXPECT_EQ(lesen(db), vorher);

    server.beenden();
    a = Hilfe::cli({QStringLiteral("--db"), db, QStringLiteral("upload"),
                    QStringLiteral("--server"), server.basis()});
    EXPECT_EQ(a.status, 1);
    EXPECT_EQ(a.zeilen, (QStringList{QStringLiteral("uploaded;0"), QStringLiteral("rejected;4")}));
}

TEST(AktualisierungCli, EchteHistorieWieDerImport) {
    SERVER_ODER_UEBERSPRINGEN();
    const QString csv = Hilfe::historieCsv();
    if (csv.isEmpty()) GTEST_SKIP() << "no shared history";
    QTemporaryDir dir;
    Serverprozess server(csv);
    ASSERT_TRUE(server.laeuft());
    const QString importiert = dir.filePath(QStringLiteral("import.dat"));
    ASSERT_EQ(
        Hilfe::cli({QStringLiteral("--db"), importiert, QStringLiteral("import"), csv}).status, 0);
    const auto alle = *Ziehungsdatei(importiert).lesen();

    const QString neu = dir.filePath(QStringLiteral("Zahlen08.dat"));
    auto a = Hilfe::cli({QStringLiteral("--db"), neu, QStringLiteral("--today"),
                         Datum::text(alle.back().Datum + 7), QStringLiteral("update"),
                         QStringLiteral("--server"), server.basis(),
                         QStringLiteral("--rebuild-from"), QStringLiteral("09.10.1955")});
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    // The update asks for Wednesdays and Saturdays only.
    std::vector<TZiehung> ziehungstage;
    std::copy_if(alle.begin(), alle.end(), std::back_inserter(ziehungstage), [](const TZiehung& z) {
        return Datum::wochentag(z.Datum) == 4 || Datum::wochentag(z.Datum) == 7;
    });
    EXPECT_EQ(lesen(neu), Ziehungsdatei::packen(ziehungstage));

    a = Hilfe::cli({QStringLiteral("--db"), neu, QStringLiteral("rebuild-pages"),
                    QStringLiteral("--pages"), server.basis()});
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    // Every drawing the database held (the drawing days) keeps its Spiel 77 and
    // Super 6; the others lose what the pages do not carry.
    auto erwartet = alle;
    for (auto& z : erwartet)
        if (Datum::wochentag(z.Datum) != 4 && Datum::wochentag(z.Datum) != 7)
            z.Spiel77 = {}, z.Super6 = {};
    EXPECT_EQ(lesen(neu), Ziehungsdatei::packen(erwartet));
}
