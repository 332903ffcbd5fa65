#pragma once
// HTTP GET for the update, the rebuilds and the upload: proxy as set on the page
// "Internet-Optionen" (empty host: none), Accept "text/html, */*", no cookies, no
// cache, a time-out when no byte moves for 5000 ms (connecting or reading), a
// deadline for the whole request (a server that sends a byte now and then must not
// hold the job forever), at most 15 redirects and a cap on the size of a body. Asynchronous: the
// answer arrives through the reply's signals on the event loop.
#include "core/draws/Abruf.h"

#include <QObject>
#include <QPointer>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

struct HttpEinstellungen {
    QString proxyHost;
    quint16 proxyPort = 80;
    int zeitlimitMs = 5000;
    int gesamtlimitMs = 60000;
    int hoechstWeiterleitungen = 15;
    qint64 hoechstgroesse = 4 * 1024 * 1024;
};

class Http : public QObject, public Abrufer {
    Q_OBJECT
public:
    explicit Http(HttpEinstellungen einstellungen = {}, QObject* parent = nullptr);
    ~Http() override;

    const HttpEinstellungen& einstellungen() const { return m_einstellungen; }

    // One request at a time: a new one cancels the one still running.
    void abrufen(const QString& url, Rueckruf fertig) override;
    void abbrechen() override;

private:
    struct Laufend;
    void abschliessen(QNetworkReply* antwort, const std::shared_ptr<Laufend>& lauf);

    HttpEinstellungen m_einstellungen;
    QNetworkAccessManager* m_netz;
    QPointer<QNetworkReply> m_antwort;
    std::shared_ptr<Laufend> m_lauf;
};
