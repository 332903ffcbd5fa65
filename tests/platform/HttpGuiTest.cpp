// The HTTP client against a real server on 127.0.0.1 inside the test process.
#include "platform/Http.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace {

class Testserver {
public:
    Testserver() {
        server.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            std::string text = "Accept=" + req.get_header_value("Accept") +
                               "\nCookie=" + req.get_header_value("Cookie");
            res.set_header("Set-Cookie", "sitzung=1; Path=/");
            res.set_content(text, "text/plain");
        });
        server.Get("/kodierung", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Accept-Encoding"), "text/plain");
        });
        // The number asked for, and which connection asked.
        server.Get(R"(/nr/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard l(sperre);
                verbindungen.insert(req.remote_port);
            }
            res.set_content(req.matches[1].str(), "text/plain");
        });
        // Header lines without end, each of them small.
        server.Get("/kopfflut", [](const httplib::Request&, httplib::Response& res) {
            for (int i = 0; i < 25000; ++i)
                res.set_header("X-Flut-" + std::to_string(i), std::string(40, 'x'));
            res.set_content("nie", "text/plain");
        });
        server.Get("/datei", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/passwd");
        });
        server.Get("/fehlt", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("noch nicht da", "text/plain");
        });
        server.Get(R"(/weiter/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            const int n = std::stoi(req.matches[1]);
            if (n == 0)
                res.set_content("angekommen", "text/plain");
            else
                res.set_redirect("/weiter/" + std::to_string(n - 1));
        });
        server.Get("/kreis", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/kreis");
        });
        server.Get("/langsam", [this](const httplib::Request&, httplib::Response& res) {
            for (int i = 0; i < 400 && !ende; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(25));
            res.set_content("spaet", "text/plain");
        });
        // One byte every 100 ms: never idle long enough for the idle time-out.
        server.Get("/tropfen", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                return !ende && sink.write("x", 1);
            });
        });
        server.Get("/gross", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(3 * 1024 * 1024, 'x'), "text/plain");
        });
        // Promises 1000 bytes, sends 10 and closes the connection.
        server.Get("/abgerissen", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(1000, "text/plain",
                                     [](size_t, size_t, httplib::DataSink& sink) {
                                         sink.write("0123456789", 10);
                                         return false;
                                     });
        });
        server.set_keep_alive_max_count(1000);
        port = server.bind_to_any_port("127.0.0.1");
        faden = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Testserver() {
        ende = true;
        server.stop();
        faden.join();
    }
    QString url(const char* pfad) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(QLatin1String(pfad));
    }

    httplib::Server server;
    std::mutex sperre;
    std::set<int> verbindungen; // client ports seen by /nr
    std::thread faden;
    std::atomic<bool> ende{false};
    int port = 0;
};

Abrufergebnis holen(Http& http, const QString& url) {
    Abrufergebnis ergebnis;
    bool fertig = false;
    QEventLoop schleife;
    http.abrufen(url, [&](const Abrufergebnis& r) {
        ergebnis = r;
        fertig = true;
        schleife.quit();
    });
    QTimer::singleShot(20000, &schleife, &QEventLoop::quit);
    if (!fertig) schleife.exec();
    EXPECT_TRUE(fertig) << url.toStdString();
    return ergebnis;
}

} // namespace

TEST(Http, AntwortenUndKopfzeilen) {
    Testserver s;
    Http http;
    auto r = holen(http, s.url("/echo"));
    ASSERT_TRUE(r.antwort()) << r.statustext.toStdString();
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.statustext, QStringLiteral("OK"));
    EXPECT_EQ(r.inhalt, QByteArray("Accept=text/html, */*\nCookie="));
    // The cookie the server set is not sent back.
    r = holen(http, s.url("/echo"));
    EXPECT_TRUE(r.inhalt.endsWith("Cookie=")) << r.inhalt.toStdString();

    r = holen(http, s.url("/fehlt"));
    ASSERT_TRUE(r.antwort());
    EXPECT_EQ(r.status, 500);
    EXPECT_EQ(r.inhalt, QByteArray("noch nicht da"));
    r = holen(http, s.url("/gibtsnicht"));
    ASSERT_TRUE(r.antwort());
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.statustext, QStringLiteral("Not Found"));
}

// Requests side by side share a few connections that stay open, and each answer
// reaches the request it belongs to.
TEST(Http, NebeneinanderUeberWenigeVerbindungen) {
    Testserver s;
    Http http;
    std::map<int, QByteArray> antworten;
    int offen = 0;
    for (int runde = 0; runde < 2; ++runde) {
        for (int i = 0; i < 50; ++i) {
            const int nr = runde * 50 + i;
            ++offen;
            http.nebenbeiAbrufen(s.url("/nr/") + QString::number(nr),
                                 [&, nr](const Abrufergebnis& r) {
                                     antworten[nr] = r.antwort() ? r.inhalt : "fehlt";
                                     --offen;
                                 });
        }
        QElapsedTimer uhr;
        uhr.start();
        while (offen > 0 && uhr.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    ASSERT_EQ(antworten.size(), 100u);
    for (const auto& [nr, inhalt] : antworten)
        EXPECT_EQ(inhalt, QByteArray::number(nr));
    std::lock_guard l(s.sperre);
    EXPECT_LE(s.verbindungen.size(), std::size_t(http.gleichzeitig()));
    EXPECT_EQ(http.verbindungen(), qint64(s.verbindungen.size()));

    // Bodies come unpacked: the size cap holds for what is kept.
    EXPECT_EQ(holen(http, s.url("/kodierung")).inhalt, QByteArray("identity"));
}

TEST(Http, FehlschlaegeSindKeineAntworten) {
    Testserver s;
    HttpEinstellungen e;
    e.zeitlimitMs = 300;
    e.hoechstgroesse = 1024 * 1024;
    Http http(e);
    EXPECT_EQ(holen(http, s.url("/weiter/15")).inhalt, QByteArray("angekommen"));
    struct Fall {
        const char* pfad;
    } faelle[] = {{"/weiter/16"},  {"/kreis"}, {"/langsam"}, {"/gross"},
                  {"/abgerissen"}, {"/datei"}, {"/kopfflut"}};
    for (const auto& f : faelle) {
        const auto r = holen(http, s.url(f.pfad));
        EXPECT_EQ(r.art, Abrufergebnis::Art::Fehlgeschlagen) << f.pfad;
        EXPECT_FALSE(r.statustext.isEmpty()) << f.pfad;
    }
    EXPECT_TRUE(holen(http, s.url("/langsam")).statustext.contains(QStringLiteral("300 ms")));

    // A trickle that keeps the idle time-out from firing still ends at the deadline.
    HttpEinstellungen mitFrist = e;
    mitFrist.gesamtlimitMs = 800;
    Http befristet(mitFrist);
    QElapsedTimer uhr;
    uhr.start();
    const auto getropft = holen(befristet, s.url("/tropfen"));
    EXPECT_EQ(getropft.art, Abrufergebnis::Art::Fehlgeschlagen);
    EXPECT_TRUE(getropft.statustext.contains(QStringLiteral("800 ms")))
        << getropft.statustext.toStdString();
    EXPECT_LT(uhr.elapsed(), 3000);

    // Nobody listens on the port of a server that has just gone.
    int frei = 0;
    {
        Testserver weg;
        frei = weg.port;
    }
    const auto r = holen(http, QStringLiteral("http://127.0.0.1:%1/echo").arg(frei));
    EXPECT_EQ(r.art, Abrufergebnis::Art::Fehlgeschlagen);
    EXPECT_EQ(r.status, 0);
}

TEST(Http, AbbrechenMeldetSichSpaeter) {
    Testserver s;
    Http http;
    Abrufergebnis ergebnis;
    bool fertig = false;
    http.abrufen(s.url("/langsam"), [&](const Abrufergebnis& r) {
        ergebnis = r;
        fertig = true;
    });
    QElapsedTimer uhr;
    uhr.start();
    // The timer goes with this test: it must never fire into a later one.
    QObject kontext;
    QTimer::singleShot(100, &kontext, [&] {
        http.abbrechen();
        EXPECT_FALSE(fertig); // not from inside abbrechen()
    });
    while (!fertig && uhr.elapsed() < 8000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_TRUE(fertig);
    // The answer would take ten seconds: it was not waited for.
    EXPECT_EQ(ergebnis.art, Abrufergebnis::Art::Abgebrochen);
}

TEST(Http, ProxyAusDenEinstellungen) {
    // A proxy on 127.0.0.1 that answers itself and remembers the request line.
    QTcpServer proxy;
    ASSERT_TRUE(proxy.listen(QHostAddress::LocalHost));
    QByteArray anfragezeile;
    QObject::connect(&proxy, &QTcpServer::newConnection, [&] {
        QTcpSocket* s = proxy.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::readyRead, s, [&, s] {
            const QByteArray daten = s->readAll();
            if (anfragezeile.isEmpty()) anfragezeile = daten.left(daten.indexOf("\r\n"));
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nproxy");
            s->disconnectFromHost();
        });
    });
    HttpEinstellungen e;
    e.proxyHost = QStringLiteral("127.0.0.1");
    e.proxyPort = proxy.serverPort();
    Http http(e);
    // Port 1 of this computer has no server: only the proxy can answer.
    const auto r = holen(http, QStringLiteral("http://127.0.0.1:1/zahlen/x?Datum=1"));
    ASSERT_TRUE(r.antwort()) << r.statustext.toStdString();
    EXPECT_EQ(r.inhalt, QByteArray("proxy"));
    EXPECT_EQ(anfragezeile, QByteArray("GET http://127.0.0.1:1/zahlen/x?Datum=1 HTTP/1.1"));
}
