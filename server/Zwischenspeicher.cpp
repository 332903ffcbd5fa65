#include "server/Zwischenspeicher.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QTimeZone>

namespace Zwischenspeicher {

namespace {

bool etagPasst(std::string_view kopf, const std::string& tag) {
    const QByteArray wert(kopf.data(), qsizetype(kopf.size()));
    for (QByteArray teil : wert.split(',')) {
        teil = teil.trimmed();
        if (teil.startsWith("W/")) teil = teil.mid(2); // weak comparison, as for GET
        if (teil == "*" || teil.toStdString() == tag) return true;
    }
    return false;
}

std::optional<QDateTime> httpDatumLesen(std::string_view text) {
    const QDateTime t =
        QLocale::c().toDateTime(QString::fromLatin1(text.data(), qsizetype(text.size())).trimmed(),
                                QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"));
    if (!t.isValid()) return std::nullopt;
    return QDateTime(t.date(), t.time(), QTimeZone::utc());
}

const char* grund(int status) {
    switch (status) {
    case 100:
        return "Continue";
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 304:
        return "Not Modified";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 413:
        return "Payload Too Large";
    case 414:
        return "URI Too Long";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Unknown";
    }
}

} // namespace

std::string statuszeile(int status) {
    return "HTTP/1.1 " + std::to_string(status) + ' ' + grund(status) + "\r\n";
}

QByteArray etag(const QByteArray& inhalt) {
    return '"' + QCryptographicHash::hash(inhalt, QCryptographicHash::Sha256).toHex().left(32) +
           '"';
}

QByteArray httpDatum(const QDateTime& zeit) {
    return QLocale::c()
        .toString(zeit.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"))
        .toLatin1();
}

Vorrat vorbereiten(const Antwort& a) {
    Vorrat v;
    v.speicherbar = a.status == 200 && a.cache != Cache::Nie;
    if (a.etag && a.status == 200) v.etag = etag(a.inhalt).toStdString();
    if (a.geaendert.isValid()) v.geaendert = a.geaendert.toSecsSinceEpoch();
    const std::string cache = "Cache-Control: " + a.cache.toStdString() + "\r\n";
    const std::string tag = v.etag.empty() ? std::string() : "ETag: " + v.etag + "\r\n";
    std::string hinten;
    if (a.geaendert.isValid())
        hinten += "Last-Modified: " + httpDatum(a.geaendert).toStdString() + "\r\n";
    if (!a.ort.isEmpty()) hinten += "Location: " + a.ort.toStdString() + "\r\n";

    v.ganz.vorne = statuszeile(a.status) + cache;
    v.ganz.mitte = "Content-Length: " + std::to_string(a.inhalt.size()) +
                   "\r\nContent-Type: " + a.art + "\r\n" + tag;
    v.ganz.hinten = hinten;
    v.ganz.inhalt = a.inhalt.toStdString();
    v.unveraendert.vorne = statuszeile(304) + cache;
    v.unveraendert.mitte = "Content-Length: 0\r\n" + tag;
    v.unveraendert.hinten = hinten;
    return v;
}

const Fertig& waehlen(const Vorrat& v, const Bedingung& b) {
    if (!v.speicherbar) return v.ganz;
    // If-None-Match wins over If-Modified-Since when both are sent.
    bool frisch = false;
    if (!v.etag.empty() && b.ifNoneMatch)
        frisch = etagPasst(*b.ifNoneMatch, v.etag);
    else if (v.geaendert >= 0 && b.ifModifiedSince)
        if (const auto seit = httpDatumLesen(*b.ifModifiedSince))
            frisch = v.geaendert <= seit->toSecsSinceEpoch();
    return frisch ? v.unveraendert : v.ganz;
}

} // namespace Zwischenspeicher
