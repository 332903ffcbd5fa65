#include "server/Zwischenspeicher.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QTimeZone>

namespace Zwischenspeicher {

namespace {

bool etagPasst(const std::string& kopf, const QByteArray& tag) {
    const QByteArray wert = QByteArray::fromStdString(kopf);
    for (QByteArray teil : wert.split(',')) {
        teil = teil.trimmed();
        if (teil.startsWith("W/")) teil = teil.mid(2); // weak comparison, as for GET
        if (teil == "*" || teil == tag) return true;
    }
    return false;
}

std::optional<QDateTime> httpDatumLesen(const std::string& text) {
    const QDateTime t = QLocale::c().toDateTime(QString::fromStdString(text).trimmed(),
                                                QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"));
    if (!t.isValid()) return std::nullopt;
    return QDateTime(t.date(), t.time(), QTimeZone::utc());
}

} // namespace

QByteArray etag(const QByteArray& inhalt) {
    return '"' + QCryptographicHash::hash(inhalt, QCryptographicHash::Sha256).toHex().left(32) +
           '"';
}

QByteArray httpDatum(const QDateTime& zeit) {
    return QLocale::c()
        .toString(zeit.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"))
        .toLatin1();
}

void senden(const httplib::Request& req, httplib::Response& res, const Antwort& a) {
    res.set_header("Cache-Control", a.cache.toStdString());
    if (!a.ort.isEmpty()) res.set_header("Location", a.ort.toStdString());
    const bool speicherbar = a.status == 200 && a.cache != Cache::Nie;
    QByteArray tag;
    if (a.etag && a.status == 200) {
        tag = etag(a.inhalt);
        res.set_header("ETag", tag.toStdString());
    }
    if (a.geaendert.isValid())
        res.set_header("Last-Modified", httpDatum(a.geaendert).toStdString());
    if (speicherbar) {
        // If-None-Match wins over If-Modified-Since when both are sent.
        bool frisch = false;
        if (!tag.isEmpty() && req.has_header("If-None-Match"))
            frisch = etagPasst(req.get_header_value("If-None-Match"), tag);
        else if (a.geaendert.isValid() && req.has_header("If-Modified-Since"))
            if (const auto seit = httpDatumLesen(req.get_header_value("If-Modified-Since")))
                frisch = a.geaendert.toSecsSinceEpoch() <= seit->toSecsSinceEpoch();
        if (frisch) {
            res.status = 304;
            return;
        }
    }
    res.status = a.status;
    res.set_content(a.inhalt.constData(), std::size_t(a.inhalt.size()), a.art);
}

} // namespace Zwischenspeicher
