#pragma once
// The HTTP engine of kugelwerk-server: one event loop per core, each connection a
// small object with one timer for its header deadline, its body deadline and its idle
// time between requests. Kept-alive connections serve any number of requests, and
// pipelined requests are answered one after the other in the order they came. A
// connection limit for the whole server and one per client address keep one client
// from taking the server; only past them does a connection get 503. The refused ones
// are counted too: a 503 goes out to at most so many at once (per address and in all),
// each is closed a moment later whatever its client still sends, and past that count
// a connection is closed at once without an answer.
#include "server/Zwischenspeicher.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class Netzserver {
public:
    struct Grenzen {
        std::size_t verbindungen = 10000;           // open connections of the whole server
        std::size_t jeAdresse = 256;                // open connections of one client address
        std::chrono::milliseconds leerlauf{5000};   // a kept-alive connection waits this long
        std::chrono::milliseconds kopffrist{10000}; // from a request's first byte to its blank line
        std::chrono::milliseconds rumpffrist{10000};   // for the body, when there is one
        std::chrono::milliseconds schreibfrist{10000}; // for sending an answer
        // After the last answer (a 503 included): what the client still sends is read
        // and dropped for this long in all, then the connection is closed.
        std::chrono::milliseconds nachlauf{1000};
        std::size_t abgewiesen = 1024; // refused connections held at once (their 503 going out)
        std::size_t rumpfHoechst = 64 * 1024;
        int threads = 0; // 0: one per processor the process may use
    };

    // What the routes see of a request.
    struct Anfrage {
        std::string_view methode;
        std::string_view ziel; // path and query as sent
        const std::string_view* ifNoneMatch = nullptr;
        const std::string_view* ifModifiedSince = nullptr;
    };
    // The answer a route picks: a prepared one (fertig, kept alive by halter while it is
    // sent) or one of its own in eigen. Work that waits for the disk (an upload's fsync)
    // goes into spaeter instead: it runs beside the event loops and fills eigen there.
    struct Antwortwahl {
        const Fertig* fertig = nullptr;
        std::shared_ptr<const void> halter;
        Fertig eigen;
        std::function<void(Fertig&)> spaeter;
    };
    using Bearbeiter = std::function<void(const Anfrage&, Antwortwahl&)>;

    Netzserver(Bearbeiter bearbeiter, Grenzen grenzen);
    ~Netzserver();
    Netzserver(const Netzserver&) = delete;
    Netzserver& operator=(const Netzserver&) = delete;

    // Binds and listens; an empty text on success, else why not. Port 0 picks a free
    // one. Without teilen no second server can listen on the same port.
    std::string binden(const std::string& adresse, int port, bool teilen = false);
    int port() const { return m_port; }

    // Serves until anhalten(); blocks. In its own thread or in main's.
    void laufen();
    // From any thread, a signal thread included: every loop stops at once.
    void anhalten();

    // Open connections now, refused ones included (for tests).
    std::size_t offen() const { return m_offen.load(); }

    class Verbindung;

private:
    struct Kern;
    void annehmen();
    enum class Einlass { Zugelassen, Abgewiesen, Geschlossen };
    Einlass zulassen(const std::string& adresse);
    void freigeben(const std::string& adresse, Einlass einlass);

    Bearbeiter m_bearbeiter;
    Grenzen m_grenzen;
    std::mutex m_sperre;
    struct Zaehler {
        std::size_t zugelassen = 0, abgewiesen = 0;
    };
    std::map<std::string, Zaehler> m_jeAdresse;
    Zaehler m_alle;
    std::atomic<std::size_t> m_offen{0};
    std::atomic<bool> m_ende{false};
    int m_port = 0;
    std::size_t m_naechster = 0;
    std::unique_ptr<Kern> m_kern;
};
