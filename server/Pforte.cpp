#include "server/Pforte.h"

#include <dlfcn.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The socket cpp-httplib accepted last on this thread. Its accept loop calls
// accept() and then, on the same thread, enqueue() of the task queue with a
// closure that hides the socket; this is how the gate learns which connection a
// task serves, so it can cut it off when its time is up.
thread_local int zuletztAngenommen = -1;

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
    m_frei = m_grenzen.arbeiter;
    m_aktiv.resize(std::size_t(m_grenzen.arbeiter));
    for (int i = 0; i < m_grenzen.arbeiter; ++i)
        m_threads.emplace_back([this, i] { arbeiten(std::size_t(i)); });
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

void Pforte::abweisen(int fd) {
    if (fd < 0) return;
    // What the client has sent by now is read first: closing a socket with unread
    // data would reset the connection and lose the answer. No waiting beyond a
    // moment, so that slow clients cannot hold the accepting thread.
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 10) > 0) {
        char puffer[4096];
        for (int i = 0; i < 16 && ::recv(fd, puffer, sizeof(puffer), MSG_DONTWAIT) > 0; ++i) {
        }
    }
    static const char antwort[] =
        "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain; charset=utf-8\r\n"
        "Content-Length: 23\r\nRetry-After: 5\r\nConnection: close\r\n\r\n"
        "Server ist ausgelastet\n";
    (void)::send(fd, antwort, sizeof(antwort) - 1, MSG_DONTWAIT | MSG_NOSIGNAL);
    ::shutdown(fd, SHUT_RDWR);
}

int Pforte::belegt() {
    std::lock_guard lock(m_sperre);
    return m_grenzen.arbeiter - m_frei;
}

void Pforte::annehmen(std::function<void()> fn) {
    Auftrag auftrag{std::move(fn), zuletztAngenommen, inodeVon(zuletztAngenommen)};
    zuletztAngenommen = -1;
    {
        std::lock_guard lock(m_sperre);
        if (!m_ende && m_frei > 0) {
            --m_frei;
            m_schlange.push_back(std::move(auftrag));
            m_arbeit.notify_one();
            return;
        }
    }
    // Every worker busy (or shutting down): a clear 503 at once; the task then only
    // finds the connection ended and closes the socket.
    abweisen(auftrag.fd);
    auftrag.fn();
}

void Pforte::arbeiten(std::size_t platz) {
    std::unique_lock lock(m_sperre);
    for (;;) {
        m_arbeit.wait(lock, [&] { return m_angehalten || !m_schlange.empty(); });
        if (m_schlange.empty()) return; // stopped and nothing left to close
        Auftrag auftrag = std::move(m_schlange.front());
        m_schlange.pop_front();
        Aktiv& a = m_aktiv[platz];
        a = {auftrag.fd, auftrag.inode, std::chrono::steady_clock::now() + m_grenzen.frist, false};
        if (m_ende) abbrechen(a);
        lock.unlock();
        auftrag.fn();
        lock.lock();
        a = {};
        ++m_frei;
    }
}

void Pforte::wachen() {
    std::unique_lock lock(m_sperre);
    while (!m_angehalten) {
        m_wache.wait_for(lock, std::chrono::milliseconds(100));
        const auto jetzt = std::chrono::steady_clock::now();
        for (Aktiv& a : m_aktiv)
            if (a.fd >= 0 && !a.beendet && (m_ende || a.ende <= jetzt)) abbrechen(a);
    }
}

void Pforte::schliessen() {
    std::lock_guard lock(m_sperre);
    m_ende = true;
    for (Aktiv& a : m_aktiv)
        abbrechen(a);
    m_wache.notify_all();
}

void Pforte::anhalten() {
    {
        std::lock_guard lock(m_sperre);
        if (m_angehalten) return;
        m_ende = true;
        m_angehalten = true;
        for (Aktiv& a : m_aktiv)
            abbrechen(a);
    }
    m_arbeit.notify_all();
    m_wache.notify_all();
    for (auto& t : m_threads)
        if (t.joinable()) t.join();
    if (m_waechter.joinable()) m_waechter.join();
}

void Pforte::anfrageZaehmen(const httplib::Request& req) {
    // The request object is the server's own, handed on as const; its ranges were
    // parsed from the header before routing and are applied after the handler.
    const_cast<httplib::Request&>(req).ranges.clear();
}
