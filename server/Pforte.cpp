#include "server/Pforte.h"

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The socket cpp-httplib accepted last on this thread. Its accept loop calls
// accept() and then, on the same thread, enqueue() of the task queue with a
// closure that hides the socket; this is how the gate learns which connection a
// task serves, so it can cut it off when its time is up.
thread_local int zuletztAngenommen = -1;

// Whether the connection this thread serves is being turned away.
thread_local bool abgewiesen = false;

unsigned long inodeVon(int fd) {
    struct stat st {};
    return fd >= 0 && ::fstat(fd, &st) == 0 ? static_cast<unsigned long>(st.st_ino) : 0;
}

} // namespace

// Replaces accept() for this program (cpp-httplib is a shared library and finds this
// definition first); it only notes the new socket and then does what accept does.
extern "C" int accept(int fd, sockaddr* adresse, socklen_t* laenge) {
    using Echt = int (*)(int, sockaddr*, socklen_t*);
    static const Echt echt = reinterpret_cast<Echt>(::dlsym(RTLD_NEXT, "accept"));
    const int s = echt(fd, adresse, laenge);
    zuletztAngenommen = s;
    return s;
}

class Pforte::Schlange : public httplib::TaskQueue {
public:
    explicit Schlange(Pforte& p) : m_pforte(p) {}
    void enqueue(std::function<void()> fn) override { m_pforte.annehmen(std::move(fn)); }
    void shutdown() override { m_pforte.anhalten(); }

private:
    Pforte& m_pforte;
};

Pforte::Pforte(Grenzen grenzen) : m_grenzen(grenzen) {
    auto starten = [this](Gruppe& g, int anzahl, std::chrono::milliseconds frist, bool abweisen) {
        g.frist = frist;
        g.abweisen = abweisen;
        g.frei = anzahl;
        g.aktiv.resize(std::size_t(anzahl));
        for (int i = 0; i < anzahl; ++i)
            g.threads.emplace_back([this, &g, i] { arbeiten(g, std::size_t(i)); });
    };
    starten(m_arbeiter, m_grenzen.arbeiter, m_grenzen.frist, false);
    starten(m_abweiser, m_grenzen.abweiser, m_grenzen.abweisfrist, true);
    m_waechter = std::thread([this] { wachen(); });
}

Pforte::~Pforte() {
    anhalten();
}

std::function<httplib::TaskQueue*()> Pforte::warteschlange() {
    return [this] { return new Schlange(*this); };
}

void Pforte::abbrechen(Aktiv& a) {
    // Only while the socket is still the one of this connection: after httplib
    // closed it, the number may already belong to the next connection.
    if (a.fd >= 0 && !a.beendet && inodeVon(a.fd) == a.inode) ::shutdown(a.fd, SHUT_RDWR);
    a.beendet = true;
}

void Pforte::annehmen(std::function<void()> fn) {
    Auftrag auftrag{std::move(fn), zuletztAngenommen, inodeVon(zuletztAngenommen)};
    zuletztAngenommen = -1;
    std::unique_lock lock(m_sperre);
    if (!m_ende) {
        for (Gruppe* g : {&m_arbeiter, &m_abweiser}) {
            const bool platz =
                g == &m_arbeiter ? g->frei > 0 : g->schlange.size() < m_grenzen.abweisschlange;
            if (!platz) continue;
            if (g == &m_arbeiter) --g->frei;
            g->schlange.push_back(std::move(auftrag));
            m_arbeit.notify_all();
            return;
        }
    }
    lock.unlock();
    // Nothing free at all (or shutting down): a short answer without reading the
    // request, then the connection ends; the task only closes the socket.
    if (auftrag.fd >= 0) {
        static const char antwort[] =
            "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain; charset=utf-8\r\n"
            "Content-Length: 22\r\nRetry-After: 5\r\nConnection: close\r\n\r\n"
            "Server ist ausgelastet";
        (void)::send(auftrag.fd, antwort, sizeof(antwort) - 1, MSG_DONTWAIT | MSG_NOSIGNAL);
        ::shutdown(auftrag.fd, SHUT_RDWR);
    }
    auftrag.fn();
}

void Pforte::arbeiten(Gruppe& g, std::size_t platz) {
    std::unique_lock lock(m_sperre);
    for (;;) {
        m_arbeit.wait(lock, [&] { return m_angehalten || !g.schlange.empty(); });
        if (g.schlange.empty()) return; // stopped and nothing left to close
        Auftrag auftrag = std::move(g.schlange.front());
        g.schlange.pop_front();
        Aktiv& a = g.aktiv[platz];
        a = {auftrag.fd, auftrag.inode, std::chrono::steady_clock::now() + g.frist, false};
        if (m_ende) abbrechen(a);
        m_wache.notify_all();
        lock.unlock();
        abgewiesen = g.abweisen;
        auftrag.fn();
        abgewiesen = false;
        lock.lock();
        a = {};
        if (&g == &m_arbeiter) ++g.frei;
    }
}

void Pforte::wachen() {
    std::unique_lock lock(m_sperre);
    while (!m_angehalten) {
        m_wache.wait_for(lock, std::chrono::milliseconds(100));
        const auto jetzt = std::chrono::steady_clock::now();
        for (Gruppe* g : {&m_arbeiter, &m_abweiser})
            for (Aktiv& a : g->aktiv)
                if (a.fd >= 0 && !a.beendet && (m_ende || a.ende <= jetzt)) abbrechen(a);
    }
}

void Pforte::schliessen() {
    std::lock_guard lock(m_sperre);
    m_ende = true;
    for (Gruppe* g : {&m_arbeiter, &m_abweiser})
        for (Aktiv& a : g->aktiv)
            abbrechen(a);
    m_wache.notify_all();
}

void Pforte::anhalten() {
    {
        std::lock_guard lock(m_sperre);
        if (m_angehalten) return;
        m_ende = true;
        m_angehalten = true;
        for (Gruppe* g : {&m_arbeiter, &m_abweiser})
            for (Aktiv& a : g->aktiv)
                abbrechen(a);
    }
    m_arbeit.notify_all();
    m_wache.notify_all();
    for (Gruppe* g : {&m_arbeiter, &m_abweiser})
        for (auto& t : g->threads)
            if (t.joinable()) t.join();
    if (m_waechter.joinable()) m_waechter.join();
}

bool Pforte::vorDerWeiterleitung(const httplib::Request& req) {
    // The request object is the server's own, handed on as const; its ranges were
    // parsed from the header before routing and are applied after the handler.
    auto& anfrage = const_cast<httplib::Request&>(req);
    anfrage.ranges.clear();
    return abgewiesen;
}
