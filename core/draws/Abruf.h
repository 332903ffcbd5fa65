#pragma once
// What the update, the rebuilds and the upload need of the network: one GET at a
// time, answered later on the event loop. The real client lives in platform/Http;
// core only sees this interface, so it never opens a socket itself.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>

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

    // Starts a GET of url. fertig runs exactly once, later, on the event loop
    // (also when the request is cancelled).
    virtual void abrufen(const QString& url, Rueckruf fertig) = 0;
    // Cancels the running request, if any; its fertig reports Abgebrochen.
    virtual void abbrechen() = 0;
};

// How a job of requests (update, rebuild, upload) ended.
enum class Ladeende {
    Fertig,         // reached today / the last page / the last drawing
    Gestoppt,       // the stop button
    Fehlgeschlagen, // a request got no answer, or an answer the job cannot use
    Fehlerhaft,     // an answer or page whose values cannot be read
    Dateifehler,    // the database could not be read or written
};
