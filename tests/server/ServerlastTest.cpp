// The server under hostile load: slow clients, too many clients, a flood of ranges,
// SIGTERM while connections hang, uploads on a full disk, data that is no file.
#include "tests/server/Serverprozess.h"

#include "core/draws/Csv.h"
#include "server/Antworten.h"
#include "server/Pforte.h"
#include "tests/Hilfen.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <atomic>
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
    explicit LangsamerKlient(int port) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        timeval tv{5, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
        if (::connect(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0) {
            ::close(m_fd);
            m_fd = -1;
        } else {
            senden("GET /zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=20151003 HTTP/1.1\r\n");
        }
    }
    ~LangsamerKlient() {
        if (m_fd >= 0) ::close(m_fd);
    }
    bool verbunden() const { return m_fd >= 0; }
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
        return s;
    }

private:
    int m_fd = -1;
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

// An in-process server behind a gate with small limits.
struct Kleinserver {
    Pforte pforte;
    httplib::Server server;
    std::thread thread;
    int port = 0;

    explicit Kleinserver(Pforte::Grenzen g) : pforte(g) {
        server.new_task_queue = pforte.warteschlange();
        server.set_read_timeout(5, 0);
        server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
            Pforte::anfrageZaehmen(req);
            return httplib::Server::HandlerResponse::Unhandled;
        });
        server.Get("/", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(100, 'x'), "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::sleep_for(5ms);
    }
    ~Kleinserver() {
        pforte.schliessen();
        server.stop();
        if (thread.joinable()) thread.join();
    }
    int holen(const char* bereich = nullptr, std::size_t* laenge = nullptr) const {
        httplib::Client c("127.0.0.1", port);
        c.set_connection_timeout(3);
        c.set_read_timeout(3);
        httplib::Headers h;
        if (bereich) h.emplace("Range", bereich);
        const auto r = c.Get("/", h);
        if (laenge && r) *laenge = r->body.size();
        return r ? r->status : 0;
    }
};

} // namespace

TEST(Serverlast, SchrankeFristUndBereicheInDerPforte) {
    Pforte::Grenzen g;
    g.arbeiter = 4;
    // Long enough that a loaded machine still sees the slow clients held; the wait
    // below for their end is longer still.
    g.frist = 4000ms;
    Kleinserver s(g);
    ASSERT_GT(s.port, 0);
    EXPECT_EQ(s.holen(), 200);

    // Waits (at most a generous while, so a slow machine only takes longer) until the
    // workers hold so many connections.
    auto warteBis = [&](int anzahl) {
        for (int i = 0; i < 400 && s.pforte.belegt() != anzahl; ++i)
            std::this_thread::sleep_for(25ms);
        return s.pforte.belegt();
    };
    // Every worker held by a slow client: the next client hears 503 at once. On a
    // heavily loaded machine the four may not all be held at one moment; the scene is
    // then set up again (a gate that never holds them fails every time).
    bool gesehen = false;
    std::vector<std::unique_ptr<LangsamerKlient>> langsame;
    for (int versuch = 0; versuch < 3 && !gesehen; ++versuch) {
        langsame.clear();
        ASSERT_EQ(warteBis(0), 0);
        for (int i = 0; i < 4; ++i) {
            langsame.push_back(std::make_unique<LangsamerKlient>(s.port));
            ASSERT_TRUE(langsame.back()->verbunden());
        }
        Tropfer tropfer(langsame, 200ms);
        if (warteBis(4) != 4) continue;
        gesehen = true;
        EXPECT_EQ(s.holen(), 503);
        // However often they send, their time runs out and the server is free again.
        EXPECT_EQ(warteBis(0), 0);
        EXPECT_EQ(s.holen(), 200);
    }
    ASSERT_TRUE(gesehen) << "the workers never held the four slow clients at once";
    for (auto& k : langsame)
        EXPECT_EQ(k->bisZumEnde(), std::string()); // cut off without an answer

    // A thousand ranges get the plain answer, not a thousand parts of it.
    std::string bereiche = "bytes=0-0";
    for (int i = 1; i < 1800; ++i)
        bereiche += ",0-0";
    std::size_t laenge = 0;
    EXPECT_EQ(s.holen(bereiche.c_str(), &laenge), 200);
    EXPECT_EQ(laenge, 100u);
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
