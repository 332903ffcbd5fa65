#pragma once
// A data server inside the test process whose every answer the test writes: for
// faults the real kugelwerk-server never makes (cut-off bodies, bad lines, other
// statuses). It remembers which days and pages were asked for.
#include <httplib.h>

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

class Skriptserver {
public:
    // Gets the "Datum" (or the page "nr") of a request and fills the response.
    using Antwort = std::function<void(const std::string& wert, httplib::Response& res)>;

    explicit Skriptserver(Antwort ziehungen, Antwort seiten = {}) {
        m_server.set_tcp_nodelay(true);
        m_server.Get("/zahlen/lotto_neu.asp",
                     [this, ziehungen](const httplib::Request& req, httplib::Response& res) {
                         merken(req.get_param_value("Datum"));
                         ziehungen(req.get_param_value("Datum"), res);
                     });
        if (seiten)
            m_server.Get("/layer.php",
                         [this, seiten](const httplib::Request& req, httplib::Response& res) {
                             merken(req.get_param_value("nr"));
                             seiten(req.get_param_value("nr"), res);
                         });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_faden = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Skriptserver() {
        m_server.stop();
        m_faden.join();
    }

    QString basis() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    QStringList gefragt() {
        std::lock_guard lock(m_sperre);
        return m_gefragt;
    }

    // A body that promises more than it sends before the connection closes.
    static void abreissen(httplib::Response& res) {
        res.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
            sink.write("07.10.2015,", 11);
            return false;
        });
    }

private:
    void merken(const std::string& wert) {
        std::lock_guard lock(m_sperre);
        m_gefragt << QString::fromStdString(wert);
    }

    httplib::Server m_server;
    std::thread m_faden;
    std::mutex m_sperre;
    QStringList m_gefragt;
    int m_port = 0;
};
