// The static export served by nginx on the configuration in docs/: every answer of the
// server, byte for byte, with the same status and caching headers.
#include "tests/server/Serverprozess.h"

#include "core/basis/Datum.h"
#include "core/draws/Csv.h"
#include "server/Ausfuhr.h"
#include "server/Datenbestand.h"
#include "server/Dienst.h"
#include "tests/Hilfen.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <map>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

using Hilfe::ziehung;

namespace {

// nginx cannot take port 0: a port the kernel just handed out and took back is free.
int freierPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t laenge = sizeof a;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &laenge) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

bool erreichbar(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

using Hilfe::lesen;

bool schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhalt) == inhalt.size();
}

struct Ergebnis {
    int status = 0;
    std::string inhalt, cache, etag, art;
};

Ergebnis holen(int port, const std::string& ziel, const httplib::Headers& kopf = {}) {
    httplib::Client c("127.0.0.1", port);
    c.set_connection_timeout(5);
    c.set_read_timeout(5);
    const auto r = c.Get(ziel, kopf);
    if (!r) return {};
    return {r->status, r->body, r->get_header_value("Cache-Control"), r->get_header_value("ETag"),
            r->status == 304 ? std::string() : r->get_header_value("Content-Type")};
}

} // namespace

TEST(Ausfuhr, NginxAntwortetWieDerServer) {
    ASSERT_TRUE(Serverprozess::vorhanden());
    QTemporaryDir dir;
    const std::vector<TZiehung> historie = {
        ziehung("03.10.2015", {7, 11, 12, 25, 28, 33}, 0, 4, "0084093", "046771"),
        ziehung("07.10.2015", {40, 2, 17, 9, 33, 5}, 0, 3),
        ziehung("07.10.2015", {1, 2, 3, 4, 5, 6}, 0, 9),
        ziehung("10.10.2015", {3, 8, 19, 22, 41, 49}, 0, 1, "1234567", "765432"),
        ziehung("14.10.2015", {1, 9, 18, 27, 36, 45}, 0, 0),
    };
    const QString daten = dir.filePath(QStringLiteral("h.csv"));
    ASSERT_TRUE(schreiben(daten, Csv::schreiben(historie)));
    const QString baum = dir.filePath(QStringLiteral("export"));
    QProcess ausfuhr;
    ausfuhr.start(QStringLiteral(KUGELWERK_SERVER),
                  {QStringLiteral("--data"), daten, QStringLiteral("export"), baum});
    ASSERT_TRUE(ausfuhr.waitForFinished(30000));
    ASSERT_EQ(ausfuhr.exitCode(), 0) << ausfuhr.readAllStandardError().toStdString();

    // The configuration of docs/ with this tree and a free port; nginx's own files stay
    // in the temporary folder.
    const int port = freierPort();
    ASSERT_GT(port, 0);
    QByteArray conf = lesen(QStringLiteral(KUGELWERK_SOURCE_DIR "/docs/nginx-kugelwerk.conf"));
    ASSERT_FALSE(conf.isEmpty());
    conf.replace("/var/lib/kugelwerk/export", QFile::encodeName(baum));
    conf.replace("127.0.0.1:8049", "127.0.0.1:" + QByteArray::number(port));
    ASSERT_TRUE(schreiben(dir.filePath(QStringLiteral("kugelwerk.conf")), conf));
    const QByteArray d = QFile::encodeName(dir.path());
    QByteArray haupt = "daemon off;\nmaster_process off;\nworker_processes 1;\npid " + d +
                       "/nginx.pid;\nerror_log " + d +
                       "/error.log;\nevents {}\nhttp {\n"
                       "access_log off;\n";
    for (const char* temp : {"client_body", "proxy", "fastcgi", "uwsgi", "scgi"})
        haupt += QByteArray(temp) + "_temp_path " + d + "/" + temp + ";\n";
    haupt += "include " + d + "/kugelwerk.conf;\n}\n";
    ASSERT_TRUE(schreiben(dir.filePath(QStringLiteral("nginx.conf")), haupt));
    QProcess nginx;
    nginx.start(QStringLiteral(KUGELWERK_NGINX),
                {QStringLiteral("-e"), dir.filePath(QStringLiteral("error.log")),
                 QStringLiteral("-p"), dir.path(), QStringLiteral("-c"),
                 dir.filePath(QStringLiteral("nginx.conf"))});
    QElapsedTimer uhr;
    uhr.start();
    while (!erreichbar(port) && nginx.state() != QProcess::NotRunning && uhr.elapsed() < 20000)
        QThread::msleep(10);
    ASSERT_TRUE(erreichbar(port)) << lesen(dir.filePath(QStringLiteral("error.log"))).toStdString();

    Serverprozess server(daten);
    ASSERT_TRUE(server.laeuft());

    std::vector<std::string> ziele;
    for (const char* tag : {"20151003", "20151007", "20151010", "20151014", "20151004", "20151017",
                            "19551009", "20991231"})
        ziele.push_back(std::string("/zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=") + tag);
    for (const int nr : {1, 2, 3, 4, 5, 6, 77, 999999999})
        ziele.push_back("/layer.php?content=statistik/gwz_lotto.php&nr=" + std::to_string(nr));
    for (const char* bild : {"/kugeln/1.gif", "/kugeln/49.gif", "/favicon.ico"})
        ziele.push_back(bild);
    for (const auto& ziel : ziele) {
        const Ergebnis s = holen(server.port(), ziel);
        const Ergebnis n = holen(port, ziel);
        EXPECT_NE(s.status, 0) << ziel;
        EXPECT_EQ(n.status, s.status) << ziel;
        EXPECT_EQ(n.inhalt, s.inhalt) << ziel;
        EXPECT_EQ(n.cache, s.cache) << ziel;
        EXPECT_EQ(n.etag, s.etag) << ziel;
        EXPECT_EQ(n.art, s.art) << ziel;
        // A copy that is still good: 304 from both, with the same validators.
        if (s.etag.empty()) continue;
        const httplib::Headers bedingt{{"If-None-Match", s.etag}};
        const Ergebnis s304 = holen(server.port(), ziel, bedingt);
        const Ergebnis n304 = holen(port, ziel, bedingt);
        EXPECT_EQ(s304.status, 304) << ziel;
        EXPECT_EQ(n304.status, 304) << ziel;
        EXPECT_EQ(n304.etag, s304.etag) << ziel;
        EXPECT_EQ(n304.cache, s304.cache) << ziel;
    }
    // Malformed requests are refused by both.
    for (const char* falsch : {"/zahlen/lotto_neu.asp?Programm=Anderes&Datum=20151003",
                               "/zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=2015103",
                               "/layer.php?content=../../etc/passwd&nr=1"}) {
        EXPECT_EQ(holen(server.port(), falsch).status, 400) << falsch;
        EXPECT_EQ(holen(port, falsch).status, 400) << falsch;
    }
    EXPECT_EQ(holen(port, "/ziehungen/20151003").status, 404);
    for (const char* kein : {"/kugeln/0.gif", "/kugeln/50.gif", "/kugeln/7.gif?x=1", "/kugeln/"}) {
        EXPECT_EQ(holen(server.port(), kein).status, 404) << kein;
        EXPECT_EQ(holen(port, kein).status, 404) << kein;
    }
    nginx.terminate();
    nginx.waitForFinished(5000);
}

namespace {

// Every file below a folder, path -> bytes.
std::map<QString, QByteArray> baum(const QString& ordner) {
    std::map<QString, QByteArray> b;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        b[QDir(ordner).relativeFilePath(pfad)] = lesen(pfad);
    }
    return b;
}

// Saturdays from 03.10.2015 on, anzahl of them; versatz shifts every number.
std::vector<TZiehung> samstage(int anzahl, int versatz) {
    std::vector<TZiehung> z;
    for (int i = 0; i < anzahl; ++i) {
        TZiehung t = ziehung("03.10.2015", {1, 2, 3, 4, 5, 6});
        t.Datum += 7 * i;
        for (int k = 0; k < 6; ++k)
            t.Zahlen[k] = std::uint8_t(1 + (k * 8 + i + versatz) % 49);
        z.push_back(t);
    }
    return z;
}

QString ausfuhr(const QString& daten, const QString& ordner) {
    Datenbestand bestand(daten);
    return Ausfuhr::schreiben(*Dienst::tafelBauen(bestand.aktuell()), ordner);
}

} // namespace

// A full disk in the middle of an export leaves the tree that was there, whole, and no
// file of the new one; a good export replaces the old tree as a whole.
TEST(Ausfuhr, GanzOderGarNicht) {
    QTemporaryDir dir;
    const QString daten = dir.filePath(QStringLiteral("h.csv"));
    const QString ordner = dir.filePath(QStringLiteral("export"));
    ASSERT_TRUE(schreiben(daten, Csv::schreiben(samstage(60, 0))));
    // Nothing there yet, and the first page body does not fit: no tree at all.
    {
        const Hilfe::Schreibgrenze grenze(100);
        EXPECT_FALSE(ausfuhr(daten, ordner).isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(ordner));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("h.csv")});

    ASSERT_EQ(ausfuhr(daten, ordner), QString());
    const auto alt = baum(ordner);
    ASSERT_TRUE(alt.contains(QStringLiteral("nginx/etag.map")));
    ASSERT_TRUE(alt.contains(QStringLiteral("ziehungen/20151003")));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(ordner).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u); // nginx's user must read it

    // New numbers: every body fits, the maps do not. The old tree stays as it was.
    ASSERT_TRUE(schreiben(daten, Csv::schreiben(samstage(60, 5))));
    {
        const Hilfe::Schreibgrenze grenze(2000);
        const QString grund = ausfuhr(daten, ordner);
        EXPECT_TRUE(grund.contains(QStringLiteral(".map"))) << grund.toStdString();
    }
    EXPECT_EQ(baum(ordner), alt);

    // Without the limit the new tree replaces the old one, and nothing is left beside it.
    ASSERT_EQ(ausfuhr(daten, ordner), QString());
    const auto neu = baum(ordner);
    EXPECT_EQ(neu.size(), alt.size());
    EXPECT_NE(neu.at(QStringLiteral("ziehungen/20151003")),
              alt.at(QStringLiteral("ziehungen/20151003")));
    EXPECT_NE(neu.at(QStringLiteral("nginx/etag.map")), alt.at(QStringLiteral("nginx/etag.map")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("export"), QStringLiteral("h.csv")}));

    // A folder that is no export (a home folder named by mistake) is never replaced.
    const QString fremd = dir.filePath(QStringLiteral("fremd"));
    ASSERT_TRUE(QDir().mkpath(fremd + QStringLiteral("/ziehungen")));
    ASSERT_TRUE(schreiben(fremd + QStringLiteral("/brief.txt"), "Lieber"));
    EXPECT_TRUE(ausfuhr(daten, fremd).contains(QStringLiteral("brief.txt")));
    EXPECT_EQ(baum(fremd),
              (std::map<QString, QByteArray>{{QStringLiteral("brief.txt"), "Lieber"}}));

    // A symlink to the tree: its target is replaced, the link stays a link.
    const QString verweis = dir.filePath(QStringLiteral("aktuell"));
    ASSERT_TRUE(QFile::link(ordner, verweis));
    ASSERT_TRUE(schreiben(daten, Csv::schreiben(samstage(60, 0))));
    ASSERT_EQ(ausfuhr(daten, verweis), QString());
    EXPECT_TRUE(QFileInfo(verweis).isSymLink());
    EXPECT_EQ(baum(ordner), alt);
}
