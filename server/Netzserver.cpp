#include "server/Netzserver.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <optional>
#include <sys/socket.h>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using boost::system::error_code;

namespace {

// Longest request target and header line that are taken; longer ones get 414 and 400.
constexpr std::size_t HoechstZiel = 8192;
constexpr std::size_t HoechstZeile = 8192;
// All header lines of one request together.
constexpr std::size_t HoechstKopf = 64 * 1024;

// Only past the connection limits; the client may come back a moment later.
constexpr std::string_view Ausgelastet =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain; charset=utf-8\r\n"
    "Content-Length: 23\r\nRetry-After: 5\r\nConnection: close\r\n\r\n"
    "Server ist ausgelastet\n";

// Anything unexpected inside a route is this server's fault, not a missing drawing:
// 503, never the 500 the program reads as "not there yet".
const Fertig& internerFehler() {
    static const Fertig f{Zwischenspeicher::statuszeile(503),
                          "Content-Length: 16\r\nContent-Type: text/plain; charset=utf-8\r\n",
                          {},
                          "Interner Fehler\n"};
    return f;
}

Fertig leer(int status) {
    return {Zwischenspeicher::statuszeile(status), "Content-Length: 0\r\n", {}, {}};
}

// Whether the last coding of a Transfer-Encoding value is chunked.
bool chunkedZuletzt(beast::string_view wert) {
    std::string_view w(wert.data(), wert.size());
    const auto komma = w.rfind(',');
    std::string_view letzte = komma == std::string_view::npos ? w : w.substr(komma + 1);
    while (!letzte.empty() && (letzte.front() == ' ' || letzte.front() == '\t'))
        letzte.remove_prefix(1);
    while (!letzte.empty() && (letzte.back() == ' ' || letzte.back() == '\t'))
        letzte.remove_suffix(1);
    return beast::iequals(beast::string_view(letzte.data(), letzte.size()), "chunked");
}

// A target in absolute form ("http://host/path?query", as sent to a proxy) is the
// same request as its path and query.
std::string_view ursprungsform(std::string_view ziel) {
    for (const std::string_view schema : {"http://", "https://"}) {
        if (ziel.size() < schema.size() ||
            !beast::iequals(beast::string_view(ziel.data(), schema.size()),
                            beast::string_view(schema.data(), schema.size())))
            continue;
        const auto pfad = ziel.find_first_of("/?#", schema.size());
        if (pfad == std::string_view::npos) return "/";
        if (ziel[pfad] != '/') return "/";
        return ziel.substr(pfad);
    }
    return ziel;
}

// "Date: Tue, 05 Jan 2027 05:20:00 GMT\r\n" (RFC 9110, English names whatever the locale),
// made once a second on each loop.
std::string_view datumszeile() {
    static constexpr const char* tage[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* monate[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    thread_local std::time_t sekunde = -1;
    thread_local std::array<char, 48> zeile{};
    thread_local int laenge = 0;
    const std::time_t jetzt = std::time(nullptr);
    if (jetzt != sekunde) {
        std::tm t{};
        ::gmtime_r(&jetzt, &t);
        laenge = std::snprintf(zeile.data(), zeile.size(),
                               "Date: %s, %02d %s %04d %02d:%02d:%02d GMT\r\n", tage[t.tm_wday],
                               t.tm_mday, monate[t.tm_mon], t.tm_year + 1900, t.tm_hour, t.tm_min,
                               t.tm_sec);
        sekunde = jetzt;
    }
    return {zeile.data(), std::size_t(std::max(laenge, 0))};
}

asio::const_buffer puffer(std::string_view s) {
    return {s.data(), s.size()};
}

} // namespace

struct Netzserver::Kern {
    std::vector<std::unique_ptr<asio::io_context>> kontexte;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> wachen;
    // Beside the loops, for the work of Antwortwahl::spaeter (declared after the loops,
    // so it ends first).
    asio::thread_pool nebenher{1};
    std::optional<tcp::acceptor> annahme;
    std::optional<asio::steady_timer> pause;
};

class Netzserver::Verbindung : public std::enable_shared_from_this<Verbindung> {
public:
    Verbindung(Netzserver& s, tcp::socket socket, std::string adresse, Einlass einlass)
        : m_s(s), m_strom(std::move(socket)), m_adresse(std::move(adresse)), m_einlass(einlass) {
        ++m_s.m_offen;
    }
    ~Verbindung() {
        m_s.freigeben(m_adresse, m_einlass);
        --m_s.m_offen;
    }

    void start() {
        if (m_einlass == Einlass::Zugelassen) {
            lesen();
            return;
        }
        // The 503 and the moment after it together take no longer than the run-out.
        m_schluss = std::chrono::steady_clock::now() + m_s.m_grenzen.nachlauf;
        m_strom.expires_at(m_schluss);
        asio::async_write(m_strom, puffer(Ausgelastet),
                          [self = shared_from_this()](error_code ec, std::size_t) {
                              if (!ec) self->auslaufen();
                          });
    }

private:
    // Between requests: the idle time runs until the next request's first byte.
    void lesen() {
        if (m_puffer.size() > 0) {
            kopfLesen();
            return;
        }
        m_strom.expires_after(m_s.m_grenzen.leerlauf);
        m_strom.async_read_some(m_puffer.prepare(4096),
                                [self = shared_from_this()](error_code ec, std::size_t n) {
                                    if (ec) return; // idle too long, closed or stopped
                                    self->m_puffer.commit(n);
                                    self->kopfLesen();
                                });
    }

    void kopfLesen() {
        m_parser.emplace();
        m_parser->header_limit(HoechstKopf);
        m_parser->body_limit(m_s.m_grenzen.rumpfHoechst);
        m_strom.expires_after(m_s.m_grenzen.kopffrist);
        http::async_read_header(
            m_strom, m_puffer, *m_parser,
            [self = shared_from_this()](error_code ec, std::size_t) { self->kopfGelesen(ec); });
    }

    void kopfGelesen(error_code ec) {
        if (ec == http::error::body_limit) return fehler(413);
        // A client that sends too slowly is cut off without an answer.
        if (ec == beast::error::timeout || ec == asio::error::operation_aborted ||
            ec == http::error::end_of_stream || ec == asio::error::eof ||
            ec == asio::error::connection_reset)
            return;
        if (ec) return fehler(400);
        const auto& req = m_parser->get();
        if (req.target().size() > HoechstZiel) return fehler(414);
        for (const auto& feld : req)
            if (feld.name_string().size() + feld.value().size() + 2 > HoechstZeile)
                return fehler(400);
        if (req.version() >= 11 && req.find(http::field::host) == req.end())
            return abweisen("Fehlerhafte Anfrage: Host fehlt\n");
        // Two Host lines name two servers; a proxy and this server could each take
        // another one.
        if (req.count(http::field::host) > 1)
            return abweisen("Fehlerhafte Anfrage: Host doppelt\n");
        // A body whose end only a coding this server does not speak would tell: where
        // it ends is anyone's guess, so that a second request could hide in it.
        if (const auto te = req.find(http::field::transfer_encoding); te != req.end()) {
            if (req.count(http::field::transfer_encoding) > 1 || !chunkedZuletzt(te->value()))
                return abweisen("Fehlerhafte Anfrage: Transfer-Encoding ohne chunked am Ende\n");
        }
        if (m_parser->is_done()) return bearbeiten();
        if (beast::iequals(req[http::field::expect], "100-continue")) {
            m_strom.expires_after(m_s.m_grenzen.schreibfrist);
            asio::async_write(m_strom, puffer("HTTP/1.1 100 Continue\r\n\r\n"),
                              [self = shared_from_this()](error_code e, std::size_t) {
                                  if (!e) self->rumpfLesen();
                              });
            return;
        }
        rumpfLesen();
    }

    void rumpfLesen() {
        m_strom.expires_after(m_s.m_grenzen.rumpffrist);
        http::async_read(m_strom, m_puffer, *m_parser,
                         [self = shared_from_this()](error_code ec, std::size_t) {
                             if (ec == http::error::body_limit) return self->fehler(413);
                             if (ec) return;
                             self->bearbeiten();
                         });
    }

    void bearbeiten() {
        const auto& req = m_parser->get();
        const auto text = [](beast::string_view s) { return std::string_view(s.data(), s.size()); };
        Anfrage a{text(req.method_string()), ursprungsform(text(req.target()))};
        std::string_view inm, ims;
        if (const auto it = req.find(http::field::if_none_match); it != req.end()) {
            inm = text(it->value());
            a.ifNoneMatch = &inm;
        }
        if (const auto it = req.find(http::field::if_modified_since); it != req.end()) {
            ims = text(it->value());
            a.ifModifiedSince = &ims;
        }
        m_wahl.fertig = nullptr;
        m_wahl.spaeter = nullptr;
        const Fertig* f = nullptr;
        try {
            m_s.m_bearbeiter(a, m_wahl);
            f = m_wahl.fertig ? m_wahl.fertig : &m_wahl.eigen;
        } catch (...) {
            f = &internerFehler();
        }
        m_zehnEins = req.version() < 11;
        const bool ohneInhalt = req.method() == http::verb::head;
        const bool bleiben = req.keep_alive() && !m_s.m_ende;
        if (f != &internerFehler() && m_wahl.spaeter) {
            // Nothing else happens on this connection meanwhile; the answer goes out on
            // its own loop again.
            asio::post(m_s.m_kern->nebenher, [self = shared_from_this(), ohneInhalt, bleiben] {
                bool gut = true;
                try {
                    self->m_wahl.spaeter(self->m_wahl.eigen);
                } catch (...) {
                    gut = false;
                }
                asio::post(self->m_strom.get_executor(), [self, gut, ohneInhalt, bleiben] {
                    self->senden(gut ? self->m_wahl.eigen : internerFehler(), ohneInhalt, bleiben);
                });
            });
            return;
        }
        senden(*f, ohneInhalt, bleiben);
    }

    void abweisen(const char* text) {
        m_wahl.eigen = Zwischenspeicher::vorbereiten(Antwort{400, QByteArray(text)}).ganz;
        senden(m_wahl.eigen, false, false);
    }

    void fehler(int status) {
        m_wahl.eigen = leer(status);
        senden(m_wahl.eigen, false, false);
    }

    void senden(const Fertig& f, bool ohneInhalt, bool bleiben) {
        static constexpr std::string_view schliessen = "Connection: close\r\n";
        static constexpr std::string_view bleibend = "Connection: keep-alive\r\n";
        static constexpr std::string_view zeit = "Keep-Alive: timeout=5\r\n";
        // The answer's own copy: the loop's line changes while the write is under way.
        const std::string_view datum = datumszeile();
        std::copy(datum.begin(), datum.end(), m_datum.begin());
        const std::array<asio::const_buffer, 8> teile{
            puffer(f.vorne),
            puffer(std::string_view(m_datum.data(), datum.size())),
            puffer(!bleiben     ? schliessen
                   : m_zehnEins ? bleibend
                                : std::string_view()),
            puffer(f.mitte),
            puffer(bleiben ? zeit : std::string_view()),
            puffer(f.hinten),
            puffer("\r\n"),
            puffer(ohneInhalt ? std::string_view() : std::string_view(f.inhalt))};
        m_strom.expires_after(m_s.m_grenzen.schreibfrist);
        asio::async_write(m_strom, teile,
                          [self = shared_from_this(), bleiben](error_code ec, std::size_t) {
                              if (ec) return;
                              if (bleiben) {
                                  self->lesen();
                              } else {
                                  self->m_schluss = std::chrono::steady_clock::now() +
                                                    self->m_s.m_grenzen.nachlauf;
                                  self->auslaufen();
                              }
                          });
    }

    // The last answer is out: what the client still sends is read and dropped for a
    // moment, so that closing does not reset the connection before it read the answer.
    // The moment is one for all that follows: a client that trickles bytes does not
    // keep the connection.
    void auslaufen() {
        error_code ec;
        m_strom.socket().shutdown(tcp::socket::shutdown_send, ec);
        m_strom.expires_at(m_schluss);
        m_strom.async_read_some(asio::buffer(m_abfall),
                                [self = shared_from_this()](error_code e, std::size_t) {
                                    if (!e) self->auslaufen();
                                });
    }

    Netzserver& m_s;
    beast::tcp_stream m_strom;
    beast::flat_buffer m_puffer;
    std::optional<http::request_parser<http::string_body>> m_parser;
    std::string m_adresse;
    Einlass m_einlass;
    std::chrono::steady_clock::time_point m_schluss{};
    bool m_zehnEins = false;
    Antwortwahl m_wahl;
    std::array<char, 512> m_abfall{};
    std::array<char, 48> m_datum{};
};

Netzserver::Netzserver(Bearbeiter bearbeiter, Grenzen grenzen)
    : m_bearbeiter(std::move(bearbeiter)), m_grenzen(grenzen), m_kern(std::make_unique<Kern>()) {
    int n = m_grenzen.threads > 0 ? m_grenzen.threads : int(std::thread::hardware_concurrency());
    if (n < 1) n = 1;
    for (int i = 0; i < n; ++i) {
        m_kern->kontexte.push_back(std::make_unique<asio::io_context>(1));
        m_kern->wachen.push_back(asio::make_work_guard(*m_kern->kontexte.back()));
    }
    m_kern->annahme.emplace(*m_kern->kontexte[0]);
    m_kern->pause.emplace(*m_kern->kontexte[0]);
}

Netzserver::~Netzserver() {
    anhalten();
    // Connections still held by the loops end here, before the counters they report to.
    m_kern.reset();
}

std::string Netzserver::binden(const std::string& adresse, int port, bool teilen) {
    error_code ec;
    tcp::resolver aufloeser(*m_kern->kontexte[0]);
    const auto ziele = aufloeser.resolve(
        adresse, std::to_string(port), tcp::resolver::passive | tcp::resolver::numeric_service, ec);
    if (ec || ziele.empty()) return ec ? ec.message() : std::string("unbekannte Adresse");
    const tcp::endpoint ziel = ziele.begin()->endpoint();
    auto& a = *m_kern->annahme;
    if (a.open(ziel.protocol(), ec)) return ec.message();
    // A restart finds the port free although the last run's connections linger;
    // another listening server still keeps it busy.
    a.set_option(tcp::acceptor::reuse_address(true), ec);
    if (teilen) {
        const int ja = 1;
        ::setsockopt(a.native_handle(), SOL_SOCKET, SO_REUSEPORT, &ja, sizeof ja);
    }
    if (a.bind(ziel, ec) || a.listen(65535, ec)) {
        a.close();
        return ec.message();
    }
    m_port = a.local_endpoint(ec).port();
    return {};
}

Netzserver::Einlass Netzserver::zulassen(const std::string& adresse) {
    std::lock_guard lock(m_sperre);
    auto& n = m_jeAdresse[adresse];
    Einlass e = Einlass::Geschlossen;
    if (m_alle.zugelassen < m_grenzen.verbindungen && n.zugelassen < m_grenzen.jeAdresse) {
        e = Einlass::Zugelassen;
        ++n.zugelassen;
        ++m_alle.zugelassen;
    } else if (m_alle.abgewiesen < m_grenzen.abgewiesen && n.abgewiesen < m_grenzen.jeAdresse) {
        e = Einlass::Abgewiesen;
        ++n.abgewiesen;
        ++m_alle.abgewiesen;
    }
    if (n.zugelassen + n.abgewiesen == 0) m_jeAdresse.erase(adresse);
    return e;
}

void Netzserver::freigeben(const std::string& adresse, Einlass einlass) {
    if (einlass == Einlass::Geschlossen) return;
    std::lock_guard lock(m_sperre);
    const auto it = m_jeAdresse.find(adresse);
    const bool zu = einlass == Einlass::Zugelassen;
    --(zu ? m_alle.zugelassen : m_alle.abgewiesen);
    if (it == m_jeAdresse.end()) return;
    --(zu ? it->second.zugelassen : it->second.abgewiesen);
    if (it->second.zugelassen + it->second.abgewiesen == 0) m_jeAdresse.erase(it);
}

void Netzserver::annehmen() {
    auto& ziel = *m_kern->kontexte[m_naechster++ % m_kern->kontexte.size()];
    m_kern->annahme->async_accept(ziel, [this, &ziel](error_code ec, tcp::socket socket) {
        if (m_ende || ec == asio::error::operation_aborted) return;
        if (ec) {
            // Out of file descriptors or the like: try again in a moment, not in a tight loop.
            m_kern->pause->expires_after(std::chrono::milliseconds(50));
            m_kern->pause->async_wait([this](error_code e) {
                if (!e) annehmen();
            });
            return;
        }
        error_code e;
        // Small answers on kept-alive connections: no waiting for the next segment.
        socket.set_option(tcp::no_delay(true), e);
        const auto gegenueber = socket.remote_endpoint(e);
        std::string adresse = e ? std::string() : gegenueber.address().to_string();
        const Einlass einlass = zulassen(adresse);
        if (einlass == Einlass::Geschlossen) {
            // Past the limits and past the refused ones as well: no answer, no descriptor.
            socket.close(e);
        } else {
            auto v =
                std::make_shared<Verbindung>(*this, std::move(socket), std::move(adresse), einlass);
            asio::post(ziel, [v] { v->start(); });
        }
        annehmen();
    });
}

void Netzserver::laufen() {
    annehmen();
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < m_kern->kontexte.size(); ++i)
        threads.emplace_back([k = m_kern->kontexte[i].get()] { k->run(); });
    m_kern->kontexte[0]->run();
    for (auto& t : threads)
        t.join();
}

void Netzserver::anhalten() {
    m_ende = true;
    m_kern->nebenher.stop();
    for (auto& k : m_kern->kontexte)
        k->stop();
}
