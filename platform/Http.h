#pragma once
// HTTP GET for the update, the rebuilds and the upload: proxy as set on the page
// "Internet-Optionen" (empty host: none), Accept "text/html, */*", no cookies, no
// cache, a time-out when no byte moves for 5000 ms (connecting or reading), a
// deadline for the whole request (a server that sends a byte now and then must not
// hold the job forever), at most 15 redirects (to http and https only, never from
// https down to http) and a cap on the size of a body.
//
// Built on libcurl's multi interface, driven from the Qt event loop: connections
// stay open and are used again, and several requests can run side by side, so a
// rebuild of thousands of days costs a few connections instead of thousands.
// Asynchronous: every answer arrives later on the event loop.
#include "core/draws/Abruf.h"

#include <QObject>
#include <memory>

struct HttpEinstellungen {
    QString proxyHost;
    quint16 proxyPort = 80;
    int zeitlimitMs = 5000;
    int gesamtlimitMs = 60000;
    int hoechstWeiterleitungen = 15;
    qint64 hoechstgroesse = 4 * 1024 * 1024;
    // Requests a row of requests keeps under way at once (each on its own connection).
    int gleichzeitig = 4;
};

class Http : public QObject, public Abrufer {
    Q_OBJECT
public:
    explicit Http(HttpEinstellungen einstellungen = {}, QObject* parent = nullptr);
    ~Http() override;

    const HttpEinstellungen& einstellungen() const { return m_einstellungen; }

    // abrufen: one request at a time, a new one cancels those still running.
    void abrufen(const QString& url, Rueckruf fertig) override;
    void nebenbeiAbrufen(const QString& url, Rueckruf fertig) override;
    int gleichzeitig() const override;
    void abbrechen() override;

    // TCP connections opened so far (a connection used again counts once).
    qint64 verbindungen() const;

private:
    struct Innen;
    HttpEinstellungen m_einstellungen;
    std::unique_ptr<Innen> m;
};
