#pragma once
// How kugelwerk-server keeps its ground against slow or many clients: the
// connections cpp-httplib accepts are served by a fixed number of workers, each
// connection with a deadline for its whole life (a client that sends a header line
// every few seconds is cut off when it runs out); when every worker is busy, a new
// connection gets a clear 503 at once instead of waiting. On SIGTERM every open
// connection ends at once.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class Pforte {
public:
    struct Grenzen {
        int arbeiter = 64;                      // connections served at once
        std::chrono::milliseconds frist{30000}; // the whole life of one connection
    };

    explicit Pforte(Grenzen grenzen);
    Pforte() : Pforte(Grenzen{}) {}
    ~Pforte();
    Pforte(const Pforte&) = delete;
    Pforte& operator=(const Pforte&) = delete;

    // For httplib::Server::new_task_queue: a queue that hands the connections to this
    // gate (httplib owns and deletes the queue object; the gate lives on).
    std::function<httplib::TaskQueue*()> warteschlange();

    // Ends every open connection now and takes no new one (SIGTERM).
    void schliessen();

    // How many connections the workers hold now.
    int belegt();

    // In the pre-routing handler: drops every Range of the request, so that a request
    // of a thousand ranges cannot multiply an answer (the whole answer is sent).
    static void anfrageZaehmen(const httplib::Request& req);

private:
    struct Auftrag {
        std::function<void()> fn;
        int fd = -1;
        unsigned long inode = 0;
    };
    struct Aktiv {
        int fd = -1;
        unsigned long inode = 0;
        std::chrono::steady_clock::time_point ende;
        bool beendet = false;
    };
    class Schlange;

    void annehmen(std::function<void()> fn);
    void arbeiten(std::size_t platz);
    void wachen();
    void anhalten();
    static void abbrechen(Aktiv& a);
    static void abweisen(int fd);

    Grenzen m_grenzen;
    std::mutex m_sperre;
    std::condition_variable m_arbeit;
    std::condition_variable m_wache;
    std::deque<Auftrag> m_schlange;
    std::vector<Aktiv> m_aktiv; // one per worker
    std::vector<std::thread> m_threads;
    int m_frei = 0;
    std::thread m_waechter;
    bool m_ende = false;
    bool m_angehalten = false;
};
