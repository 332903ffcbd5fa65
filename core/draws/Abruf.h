#pragma once
// What the update, the rebuilds and the upload need of the network: GETs answered
// later on the event loop, one at a time or several side by side. The real client
// lives in platform/Http; core only sees this interface, so it never opens a socket
// itself.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

struct Abrufergebnis {
    enum class Art {
        Antwort,        // the server answered with a status line and a whole body
        Fehlgeschlagen, // no (whole) answer: no connection, time-out, cut off, too big
        Abgebrochen,    // abbrechen() ended it
    };
    Art art = Art::Fehlgeschlagen;
    int status = 0;        // HTTP status code, 0 when no status line arrived
    QString statustext;    // reason phrase, or what went wrong when there is no answer
    QByteArray inhalt;     // the body of an answer
    QDateTime geaendert{}; // the answer's Last-Modified, when it sent one

    bool antwort() const { return art == Art::Antwort; }
};

class Abrufer {
public:
    using Rueckruf = std::function<void(const Abrufergebnis&)>;
    virtual ~Abrufer() = default;

    // Starts a GET of url and cancels the requests still running. fertig runs
    // exactly once, later, on the event loop (also when the request is cancelled).
    virtual void abrufen(const QString& url, Rueckruf fertig) = 0;
    // Starts a GET of url beside the requests still running; answers arrive in the
    // order the server gives them. A client that runs one request at a time
    // (gleichzeitig() == 1) may treat it as abrufen().
    virtual void nebenbeiAbrufen(const QString& url, Rueckruf fertig) {
        abrufen(url, std::move(fertig));
    }
    // How many requests the client can usefully keep running at once.
    virtual int gleichzeitig() const { return 1; }
    // Cancels every running request; their fertig report Abgebrochen.
    virtual void abbrechen() = 0;
};

// A job's requests in a row (one per drawing day, per page, per upload), several of
// them under way at once and handed to the job in the order they were asked for,
// so that what the job stores keeps that order. It asks for the first one alone and
// widens its window with every answer up to what the client can carry: a wrong
// address or a server that lies on its first answer gets a single request, as
// before, and a long rebuild soon has a full window.
class Abrufreihe {
public:
    // The address of the next request of the row, nullopt when there is none.
    using Quelle = std::function<std::optional<QString>()>;

    explicit Abrufreihe(Abrufer& abrufer);
    ~Abrufreihe();
    Abrufreihe(const Abrufreihe&) = delete;
    Abrufreihe& operator=(const Abrufreihe&) = delete;

    // Starts the row; the requests already running or answered are dropped.
    void beginnen(Quelle quelle);
    // Hands the answer of the oldest request not yet handed over to fertig: once,
    // later, on the event loop. When the row has no request left, or was stopped,
    // the answer reports Abgebrochen.
    void naechste(Abrufer::Rueckruf fertig);
    // Cancels the requests under way; a waiting naechste() reports Abgebrochen.
    void abbrechen();

private:
    struct Zustand;
    std::shared_ptr<Zustand> m;
};

// How a job of requests (update, rebuild, upload) ended.
enum class Ladeende {
    Fertig,         // reached today / the last page / the last drawing
    Gestoppt,       // the stop button
    Fehlgeschlagen, // a request got no answer, or an answer the job cannot use
    Fehlerhaft,     // an answer or page whose values cannot be read
    Dateifehler,    // the database could not be read or written
};
