// The server under hostile load: slow clients, too many clients, a flood of ranges,
// SIGTERM while connections hang, uploads on a full disk, data that is no file.
#include "tests/server/Serverprozess.h"

#include "core/basis/Datum.h"
#include "core/draws/Csv.h"
#include "core/draws/Datenserver.h"
#include "server/Antworten.h"
#include "server/Dienst.h"
#include "server/Netzserver.h"
#include "tests/Hilfen.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <atomic>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// A client that opens a connection and sends the start of a request, then a
// header line now and then, never the empty line that ends the request.
class LangsamerKlient {
public:
    // von: the loopback address the connection comes from (127.0.0.x).
    explicit LangsamerKlient(int port, bool anfangen = true, int von = 1) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in quelle{};
        quelle.sin_family = AF_INET;
        quelle.sin_addr.s_addr = htonl(INADDR_LOOPBACK - 1 + std::uint32_t(von));
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&quelle), sizeof(quelle));
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        timeval tv{5, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
        if (::connect(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0) {
            ::close(m_fd);
            m_fd = -1;
        } else if (anfangen) {
            senden("GET /zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=20151003 HTTP/1.1\r\n");
        }
    }
    ~LangsamerKlient() {
        if (m_fd >= 0) ::close(m_fd);
    }
    bool verbunden() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    bool senden(const char* text) {
        return m_fd >= 0 && ::send(m_fd, text, std::strlen(text), MSG_NOSIGNAL) > 0;
    }
    // What the server sent until it closed the connection (or 5 s passed).
    std::string bisZumEnde() {
        std::string s;
        char puffer[512];
        ssize_t n;
        while (m_fd >= 0 && (n = ::recv(m_fd, puffer, sizeof(puffer), 0)) > 0)
            s.append(puffer, std::size_t(n));
        m_geschlossen = m_fd >= 0 && (n == 0 || errno == ECONNRESET);
        return s;
    }
    // Whether the last bisZumEnde ended because the server closed the connection.
    bool geschlossen() const { return m_geschlossen; }

private:
    int m_fd = -1;
    bool m_geschlossen = false;
};

// Keeps every client sending a header line every takt until it is stopped.
class Tropfer {
public:
    Tropfer(std::vector<std::unique_ptr<LangsamerKlient>>& klienten, std::chrono::milliseconds takt)
        : m_thread([&klienten, takt, this] {
              while (!m_ende) {
                  for (auto& k : klienten)
                      k->senden("X-Langsam: 1\r\n");
                  std::this_thread::sleep_for(takt);
              }
          }) {}
    ~Tropfer() {
        m_ende = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_ende{false};
    std::thread m_thread;
};

// An in-process engine with small limits whose every answer is 100 bytes of "x".
struct Kleinserver {
    Netzserver server;
    std::thread thread;
    int port = 0;

    explicit Kleinserver(Netzserver::Grenzen g)
        : server(
              [](const Netzserver::Anfrage&, Netzserver::Antwortwahl& w) {
                  static const Fertig f{"HTTP/1.1 200 OK\r\n",
                                        "Content-Length: 100\r\nContent-Type: text/plain\r\n",
                                        {},
                                        std::string(100, 'x')};
                  w.fertig = &f;
              },
              g) {
        if (server.binden("127.0.0.1", 0).empty()) port = server.port();
        thread = std::thread([this] { server.laufen(); });
    }
    ~Kleinserver() {
        server.anhalten();
        thread.join();
    }
    int holen(const char* von = nullptr) const {
        httplib::Client c("127.0.0.1", port);
        if (von) c.set_interface(von);
        c.set_connection_timeout(3);
        c.set_read_timeout(3);
        const auto r = c.Get("/");
        return r ? r->status : 0;
    }
    // Waits (at most a generous while, so a slow machine only takes longer) until the
    // server holds so many connections.
    std::size_t offen() const { return server.offen(); }
    std::size_t warteBis(std::size_t anzahl) const {
        for (int i = 0; i < 800 && server.offen() != anzahl; ++i)
            std::this_thread::sleep_for(10ms);
        return server.offen();
    }
};

// What the server sent on one connection for these bytes, until it closed it.
std::string roh(int port, const std::string& anfrage) {
    LangsamerKlient k(port, false);
    if (!k.verbunden()) return {};
    std::size_t gesendet = 0;
    while (gesendet < anfrage.size()) {
        const auto n =
            ::send(k.fd(), anfrage.data() + gesendet, anfrage.size() - gesendet, MSG_NOSIGNAL);
        if (n <= 0) break;
        gesendet += std::size_t(n);
    }
    return k.bisZumEnde();
}

} // namespace

TEST(Serverlast, GrenzenUndKopffrist) {
    // The whole server's limit and the one of a single address, each met by slow
    // clients from 127.0.0.1.
    struct Fall {
        std::size_t verbindungen, jeAdresse;
    } faelle[] = {{4, 256}, {10000, 4}};
    for (const auto& f : faelle) {
        Netzserver::Grenzen g;
        g.verbindungen = f.verbindungen;
        g.jeAdresse = f.jeAdresse;
        g.kopffrist = 1500ms;
        g.threads = 2;
        Kleinserver s(g);
        ASSERT_GT(s.port, 0);
        EXPECT_EQ(s.holen(), 200);
        ASSERT_EQ(s.warteBis(0), 0u);

        std::vector<std::unique_ptr<LangsamerKlient>> langsame;
        for (int i = 0; i < 4; ++i) {
            langsame.push_back(std::make_unique<LangsamerKlient>(s.port));
            ASSERT_TRUE(langsame.back()->verbunden());
        }
        Tropfer tropfer(langsame, 200ms);
        ASSERT_EQ(s.warteBis(4), 4u);
        // Past the limit: a clear 503 at once.
        EXPECT_EQ(s.holen(), 503);
        // However often they send, their header deadline runs out and the server is free.
        EXPECT_EQ(s.warteBis(0), 0u);
        EXPECT_EQ(s.holen(), 200);
        for (auto& k : langsame)
            EXPECT_EQ(k->bisZumEnde(), std::string()); // cut off without an answer
    }
}

// A refused client that keeps sending a byte now and then neither keeps its connection
// nor lets its refused connections pile up: past the refused ones it may have at once,
// a connection is closed without an answer, and other addresses are served.
TEST(Serverlast, AbgewieseneWerdenGezaehltUndGeschlossen) {
    Netzserver::Grenzen g;
    g.jeAdresse = 2;
    g.threads = 2;
    g.nachlauf = 3000ms; // long enough that the refused ones are all still open below
    Kleinserver s(g);
    ASSERT_GT(s.port, 0);
    std::vector<std::unique_ptr<LangsamerKlient>> klienten;
    for (int i = 0; i < 2; ++i)
        klienten.push_back(std::make_unique<LangsamerKlient>(s.port, true, 2));
    ASSERT_EQ(s.warteBis(2), 2u);
    // Two refused ones, their clients trickling a header line every 100 ms.
    for (int i = 0; i < 2; ++i)
        klienten.push_back(std::make_unique<LangsamerKlient>(s.port, true, 2));
    Tropfer tropfer(klienten, 100ms);
    ASSERT_EQ(s.warteBis(4), 4u);
    // More from that address: closed at once, no 503, no further descriptor.
    for (int i = 0; i < 3; ++i) {
        LangsamerKlient k(s.port, false, 2);
        ASSERT_TRUE(k.verbunden());
        EXPECT_EQ(k.bisZumEnde(), std::string());
        EXPECT_TRUE(k.geschlossen());
    }
    EXPECT_EQ(s.offen(), 4u);
    EXPECT_EQ(s.holen("127.0.0.3"), 200);
    // The refused ones got their 503 and are closed although their clients still send.
    EXPECT_EQ(s.warteBis(2), 2u);
    for (std::size_t i = 2; i < 4; ++i)
        EXPECT_TRUE(klienten[i]->bisZumEnde().starts_with("HTTP/1.1 503")) << i;
}

TEST(Serverlast, FeindlicheAnfragen) {
    if (!Serverprozess::vorhanden()) GTEST_SKIP() << "kugelwerk-server not built";
    QTemporaryDir dir;
    const QString daten = dir.filePath(QStringLiteral("Zahlen08.dat"));
    Hilfe::datenbankSchreiben(daten, {Hilfe::ziehung("03.10.2015", {7, 11, 12, 25, 28, 33})});
    Serverprozess server(daten);
    ASSERT_TRUE(server.laeuft());
    const std::string tag = "/zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=20151003";
    const std::string zeile = "03.10.2015,7,11,12,25,28,33,0,0;0000000;000000;\r\n";
    std::string bereiche = "bytes=0-0";
    for (int i = 1; i < 1800; ++i)
        bereiche += ",0-0";
    std::string viele;
    for (int i = 0; i < 200; ++i)
        viele += "X-" + std::to_string(i) + ": 1\r\n";
    const struct {
        const char* was;
        std::string anfrage;
        const char* status;
        std::string inhalt; // the end of the answer, when it matters
    } faelle[] = {
        {"HTTP/1.0 without Host", "GET " + tag + " HTTP/1.0\r\n\r\n", "200", zeile},
        {"HTTP/1.1 without Host", "GET " + tag + " HTTP/1.1\r\nConnection: close\r\n\r\n", "400",
         "Host fehlt\n"},
        // A thousand ranges get the plain answer, not a thousand parts of it.
        {"ranges",
         "GET " + tag + " HTTP/1.1\r\nHost: a\r\nConnection: close\r\nRange: " + bereiche +
             "\r\n\r\n",
         "200", "\r\n\r\n" + zeile},
        {"long URL", "GET /" + std::string(20000, 'a') + " HTTP/1.1\r\nHost: a\r\n\r\n", "414", {}},
        {"long header line",
         "GET " + tag + " HTTP/1.1\r\nHost: a\r\nX: " + std::string(10000, 'a') + "\r\n\r\n",
         "400",
         {}},
        {"many header lines",
         "GET " + tag + " HTTP/1.1\r\nHost: a\r\n" + viele + "Connection: close\r\n\r\n", "200",
         zeile},
        {"header flood",
         "GET " + tag + " HTTP/1.1\r\nHost: a\r\n" + std::string(70000, 'X') + ": 1\r\n\r\n",
         "400",
         {}},
        {"path traversal",
         "GET /../../etc/passwd HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n",
         "404",
         {}},
        {"encoded traversal",
         "GET /scripts/..%2F..%2Fetc%2Fpasswd.txt HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n",
         "404",
         {}},
        {"no HTTP", "BLAH\r\n\r\n", "400", {}},
        {"two Host lines",
         "GET " + tag + " HTTP/1.1\r\nHost: a\r\nHost: b\r\nConnection: close\r\n\r\n", "400",
         "Host doppelt\n"},
        // A body only the last coding could end: refused, or the rest is a second request.
        {"Transfer-Encoding gzip",
         "POST " + tag +
             " HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: gzip\r\n\r\nGET /x HTTP/1.1\r\n\r\n",
         "400", "chunked am Ende\n"},
        {"Transfer-Encoding chunked, gzip",
         "POST " + tag +
             " HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked, gzip\r\nConnection: "
             "close\r\n\r\n0\r\n\r\n",
         "400", "chunked am Ende\n"},
        {"Transfer-Encoding in two lines",
         "POST " + tag +
             " HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\nTransfer-Encoding: "
             "gzip\r\nConnection: close\r\n\r\n0\r\n\r\n",
         "400",
         {}},
        {"Transfer-Encoding gzip, chunked",
         "POST " + tag +
             " HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: gzip, chunked\r\nConnection: "
             "close\r\n\r\n0\r\n\r\n",
         "405",
         {}},
        // As a proxy is sent it: the same request as its path.
        {"absolute form",
         "GET http://a" + tag + " HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n", "200", zeile},
        {"absolute form HTTPS, other case",
         "GET HTTPS://a:8049" + tag + " HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n", "200",
         zeile},
        {"big body",
         "POST " + tag + " HTTP/1.1\r\nHost: a\r\nContent-Length: 1000000\r\n\r\n",
         "413",
         {}},
    };
    for (const auto& f : faelle) {
        const std::string a = roh(server.port(), f.anfrage);
        EXPECT_EQ(a.substr(0, 12), std::string("HTTP/1.1 ") + f.status) << f.was << ": " << a;
        EXPECT_TRUE(a.ends_with(f.inhalt)) << f.was << ": " << a;
    }

    // A hundred pipelined requests, sent at once: a hundred answers in their order.
    std::string hundert;
    for (int i = 0; i < 100; ++i)
        hundert += "GET /zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=201501" +
                   QStringLiteral("%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0')).toStdString() +
                   (i < 99 ? " HTTP/1.1\r\nHost: a\r\n\r\n"
                           : " HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n");
    const std::string alle = roh(server.port(), hundert);
    std::size_t stelle = 0;
    int antworten = 0;
    for (int i = 0; i < 100; ++i) {
        const std::string erwartet = QStringLiteral("Keine Ziehung am %1.01.2015\n")
                                         .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                                         .toStdString();
        const auto gefunden = alle.find(erwartet, stelle);
        if (gefunden == std::string::npos) break;
        stelle = gefunden + erwartet.size();
        ++antworten;
    }
    EXPECT_EQ(antworten, 100);
    EXPECT_EQ(stelle, alle.size());
    EXPECT_TRUE(server.laeuft());
}

TEST(Serverlast, BelegterPortUndEinsendungenOhneOrt) {
    if (!Serverprozess::vorhanden()) GTEST_SKIP() << "kugelwerk-server not built";
    QTemporaryDir dir;
    const QString daten = dir.filePath(QStringLiteral("Zahlen08.dat"));
    Hilfe::datenbankSchreiben(daten, {Hilfe::ziehung("03.10.2015", {7, 11, 12, 25, 28, 33})});
    Serverprozess erster(daten);
    ASSERT_TRUE(erster.laeuft());

    // A second server on the same port ends its start with one line and exit 1.
    QProcess p;
    p.start(QStringLiteral(KUGELWERK_SERVER),
            {QStringLiteral("--data"), daten, QStringLiteral("--port"),
             QString::number(erster.port())});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
    const QByteArray fehler = p.readAllStandardError();
    EXPECT_TRUE(fehler.contains("lauschen")) << fehler.toStdString();
    EXPECT_EQ(fehler.count('\n'), 1) << fehler.toStdString();

    // Where the review file cannot be: the server says so, serves, and refuses uploads.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Zahlen08-eingereicht.csv")));
    erster.beenden();
    Serverprozess zweiter(daten);
    ASSERT_TRUE(zweiter.laeuft());
    EXPECT_TRUE(zweiter.warteAufMeldung(QStringLiteral("können nicht gespeichert werden"))
                    .contains(QStringLiteral("können nicht gespeichert werden")));
    const auto z = Hilfe::ziehung("07.10.2015", {2, 5, 9, 17, 33, 40}, 0, 3, "0371524", "046771");
    const QUrl url(Datenserver::uploadUrl(zweiter.basis(), z));
    httplib::Client c("127.0.0.1", zweiter.port());
    const auto r =
        c.Get(url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::FullyEncoded)
                  .toStdString());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 503);
}

TEST(Serverlast, EinsendungenAusserhalbDerInstallation) {
    const struct {
        const char* daten;
        const char* programm;
        const char* xdg;
        const char* erwartet;
    } faelle[] = {
        {"/srv/lotto/h.csv", "/opt/kw/bin", "/x", "/srv/lotto/h-eingereicht.csv"},
        {"/usr/share/kugelwerk/Zahlen08.dat", "/usr/bin", "/x/daten",
         "/x/daten/kugelwerk/Zahlen08-eingereicht.csv"},
        {"/usr/share/kugelwerk/Zahlen08.dat", "/usr/bin", "",
         "/home/ich/.local/share/kugelwerk/Zahlen08-eingereicht.csv"},
        {"/usr/local/share/kugelwerk/h.csv", "/usr/local/bin", "relativ",
         "/home/ich/.local/share/kugelwerk/h-eingereicht.csv"},
        {"/opt/kw/share/kugelwerk/Zahlen08.dat", "/opt/kw/bin", "/x",
         "/x/kugelwerk/Zahlen08-eingereicht.csv"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Eingang::pfadFuer(QFileInfo(QString::fromUtf8(f.daten)),
                                    QString::fromUtf8(f.programm), QString::fromUtf8(f.xdg),
                                    QStringLiteral("/home/ich")),
                  QString::fromUtf8(f.erwartet))
            << f.daten;
}

TEST(Serverlast, VierzigLangsameKlientenUndSigterm) {
    if (!Serverprozess::vorhanden()) GTEST_SKIP() << "kugelwerk-server not built";
    QTemporaryDir dir;
    const QString daten = dir.filePath(QStringLiteral("Zahlen08.dat"));
    Hilfe::datenbankSchreiben(daten, {Hilfe::ziehung("03.10.2015", {7, 11, 12, 25, 28, 33})});
    Serverprozess server(daten);
    ASSERT_TRUE(server.laeuft());

    std::vector<std::unique_ptr<LangsamerKlient>> langsame;
    for (int i = 0; i < 40; ++i)
        langsame.push_back(std::make_unique<LangsamerKlient>(server.port()));
    Tropfer tropfer(langsame, 1000ms);
    std::this_thread::sleep_for(500ms);

    QElapsedTimer uhr;
    uhr.start();
    httplib::Client c("127.0.0.1", server.port());
    c.set_connection_timeout(5);
    c.set_read_timeout(5);
    const auto r = c.Get("/zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=20151003");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_LT(uhr.elapsed(), 5000);

    // SIGTERM ends it promptly although forty connections still hang.
    uhr.restart();
    server.beenden();
    EXPECT_FALSE(server.laeuft());
    EXPECT_LT(uhr.elapsed(), 3000);
}

// SIGHUP (a closed terminal, a reload by the service manager) has the data read again;
// the server goes on serving and says so.
TEST(Serverlast, SighupLiestNeuUndBeendetNicht) {
    if (!Serverprozess::vorhanden()) GTEST_SKIP() << "kugelwerk-server not built";
    QTemporaryDir dir;
    const QString daten = dir.filePath(QStringLiteral("Zahlen08.dat"));
    Hilfe::datenbankSchreiben(daten, {Hilfe::ziehung("03.10.2015", {7, 11, 12, 25, 28, 33})});
    QProcess p;
    p.start(QStringLiteral(KUGELWERK_SERVER),
            {QStringLiteral("--data"), daten, QStringLiteral("--port"), QStringLiteral("0")});
    ASSERT_TRUE(p.waitForReadyRead(30000));
    const QByteArray zeile = p.readLine();
    ASSERT_TRUE(zeile.startsWith("listening;")) << zeile.toStdString();
    const int port = zeile.trimmed().split(';').value(2).toInt();
    ASSERT_EQ(::kill(pid_t(p.processId()), SIGHUP), 0);
    p.setReadChannel(QProcess::StandardError);
    QByteArray fehler;
    while (!fehler.contains("SIGHUP") && p.state() == QProcess::Running &&
           p.waitForReadyRead(10000))
        fehler += p.readAllStandardError();
    fehler += p.readAllStandardError();
    EXPECT_TRUE(fehler.contains("SIGHUP")) << fehler.toStdString();
    ASSERT_EQ(p.state(), QProcess::Running);
    httplib::Client c("127.0.0.1", port);
    const auto r = c.Get("/zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=20151003");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
}

TEST(Serverlast, NurGewoehnlicheUndHeileDateienAlsDaten) {
    if (!Serverprozess::vorhanden()) GTEST_SKIP() << "kugelwerk-server not built";
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A database with 7,7,7,7,7,7 and Superzahl 255: the server must not serve it.
    const QString beschaedigt = dir.filePath(QStringLiteral("Zahlen08.dat"));
    auto z = Hilfe::ziehung("03.10.2015", {7, 7, 7, 7, 7, 7});
    z.Superzahl = 255;
    Hilfe::datenbankSchreiben(beschaedigt, {z});
    const struct {
        QString daten;
        const char* meldung;
    } faelle[] = {{QStringLiteral("/dev/zero"), "keine gew"},
                  {fifo, "keine gew"},
                  {dir.path(), "keine gew"},
                  {beschaedigt, "Datensatz 1"}};
    for (const auto& [daten, meldung] : faelle) {
        QProcess p;
        p.start(QStringLiteral(KUGELWERK_SERVER),
                {QStringLiteral("--data"), daten, QStringLiteral("--port"), QStringLiteral("0")});
        ASSERT_TRUE(p.waitForFinished(10000)) << daten.toStdString();
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << daten.toStdString();
        EXPECT_EQ(p.exitCode(), 1) << daten.toStdString();
        EXPECT_TRUE(p.readAllStandardError().contains(meldung)) << daten.toStdString();
    }
}

TEST(Serverlast, EinsendungenNurAlsGanzeZeilen) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Zahlen08-eingereicht.csv"));
    Eingang eingang(pfad);
    const auto a = Hilfe::ziehung("03.10.2015", {7, 11, 12, 25, 28, 33}, 0, 4);
    const auto b = Hilfe::ziehung("07.10.2015", {2, 5, 9, 17, 33, 40}, 0, 3);
    ASSERT_TRUE(eingang.aufnehmen(a));
    auto inhalt = [&] {
        QFile f(pfad);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    };
    const QByteArray vorher = inhalt();
    {
        // The disk is full in the middle of the next line.
        const Hilfe::Schreibgrenze grenze(vorher.size() + 10);
        EXPECT_FALSE(eingang.aufnehmen(b));
    }
    EXPECT_EQ(inhalt(), vorher);

    // A line torn by a crash before this program's time is cut off first.
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("2015-10-10,1,2,3");
    }
    ASSERT_TRUE(eingang.aufnehmen(b));
    EXPECT_EQ(Csv::lesen(QString::fromUtf8(inhalt())), (std::vector<TZiehung>{a, b}));
}

// The review file keeps the rule of the database: a drawing sent again (each client
// sends its whole history) is not stored again, a day takes at most two drawings.
TEST(Serverlast, EinsendungEinmalJeZiehung) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Zahlen08-eingereicht.csv"));
    const auto a = Hilfe::ziehung("03.10.2015", {7, 11, 12, 25, 28, 33}, 0, 4);
    const auto b = Hilfe::ziehung("03.10.2015", {2, 5, 9, 17, 33, 40}, 0, 3);
    const auto c = Hilfe::ziehung("03.10.2015", {1, 2, 3, 4, 5, 6}, 0, 1);
    {
        Eingang eingang(pfad);
        EXPECT_TRUE(eingang.aufnehmen(a));
        EXPECT_TRUE(eingang.aufnehmen(a));
        EXPECT_TRUE(eingang.aufnehmen(b));
        EXPECT_FALSE(eingang.aufnehmen(c));
    }
    // A server started later knows what the file holds.
    Eingang spaeter(pfad);
    EXPECT_TRUE(spaeter.aufnehmen(b));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(Csv::lesen(QString::fromUtf8(f.readAll())), (std::vector<TZiehung>{a, b}));
}

// The review file stays importable by the program: in date order whatever order the
// uploads came in, and only with drawings that can be: none before 09.10.1955 or after
// today.
TEST(Serverlast, EinsendungenInDatumsfolgeUndNurMoegliche) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Zahlen08-eingereicht.csv"));
    Eingang eingang(pfad);
    const double heute = Datum::ausQDate(QDate(2026, 8, 26));
    const auto senden = [&](const TZiehung& z) {
        const QUrl url(Datenserver::uploadUrl(QStringLiteral("http://x"), z));
        const std::string q = url.query(QUrl::FullyEncoded).toStdString();
        return Antworten::hochladen(eingang, Anfragetext::parameter(q), heute).status;
    };
    const auto a = Hilfe::ziehung("03.10.2015", {7, 11, 12, 25, 28, 33}, 0, 4);
    const auto b = Hilfe::ziehung("07.10.2015", {2, 5, 9, 17, 33, 40}, 0, 3);
    const auto b2 = Hilfe::ziehung("07.10.2015", {1, 2, 3, 4, 5, 6}, 0, 1);
    const auto c = Hilfe::ziehung("26.08.2026", {3, 8, 19, 22, 41, 49}, 0, 1);
    const struct {
        TZiehung z;
        int status;
    } faelle[] = {
        {c, 200},
        {a, 200},
        {Hilfe::ziehung("01.01.1900", {1, 2, 3, 4, 5, 6}), 400},
        {Hilfe::ziehung("31.12.9999", {1, 2, 3, 4, 5, 6}), 400},
        {Hilfe::ziehung("27.08.2026", {1, 2, 3, 4, 5, 6}), 400},
        {b, 200},
        {b2, 200},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(senden(f.z), f.status) << Datum::text(f.z.Datum).toStdString();
    const QByteArray inhalt = Hilfe::lesen(pfad);
    EXPECT_EQ(Csv::lesen(QString::fromUtf8(inhalt)), (std::vector<TZiehung>{a, b, b2, c}));
    // The program's own import takes it.
    const QString db = dir.filePath(QStringLiteral("Zahlen08.dat"));
    const auto importiert =
        Hilfe::cli({QStringLiteral("--db"), db, QStringLiteral("import"), pfad});
    EXPECT_EQ(importiert.status, 0) << importiert.fehler.toStdString();
    // A server started later goes on in order.
    Eingang spaeter(pfad);
    const auto d = Hilfe::ziehung("05.10.2015", {4, 9, 14, 20, 30, 44}, 0, 2);
    EXPECT_TRUE(spaeter.aufnehmen(d));
    EXPECT_EQ(Csv::lesen(QString::fromUtf8(Hilfe::lesen(pfad))),
              (std::vector<TZiehung>{a, d, b, b2, c}));
}
