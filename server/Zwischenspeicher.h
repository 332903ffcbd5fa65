#pragma once
// Answers prepared for the wire with the headers an HTTP cache or CDN in front of the
// server needs, and the choice between an answer and its 304 for a conditional request
// whose copy is still good.
#include "server/Antworten.h"

#include <string>
#include <string_view>

// The bytes of one answer as they go out, in the pieces between which the connection's
// own headers are put ("Connection: close" after vorne, "Keep-Alive" after mitte); the
// headers stand in alphabetical order.
struct Fertig {
    std::string vorne;  // status line, Cache-Control
    std::string mitte;  // Content-Length, Content-Type, ETag
    std::string hinten; // Last-Modified, Location
    std::string inhalt;
};

// An answer and its 304, built once; requests only pick one of them.
struct Vorrat {
    Fertig ganz;
    Fertig unveraendert;
    std::string etag;         // quoted, empty without one
    qint64 geaendert = -1;    // Last-Modified in seconds since 1970, -1 without one
    bool speicherbar = false; // a conditional request may be answered with 304
};

namespace Zwischenspeicher {

// The strong ETag of a body: a quoted hash, the same for the same bytes.
QByteArray etag(const QByteArray& inhalt);
// "Sun, 06 Nov 1994 08:49:37 GMT"
QByteArray httpDatum(const QDateTime& zeit);

Vorrat vorbereiten(const Antwort& a);

// The request's If-None-Match and If-Modified-Since (nullptr: not sent).
struct Bedingung {
    const std::string_view* ifNoneMatch = nullptr;
    const std::string_view* ifModifiedSince = nullptr;
};
const Fertig& waehlen(const Vorrat& v, const Bedingung& b);

// "HTTP/1.1 404 Not Found\r\n"
std::string statuszeile(int status);

} // namespace Zwischenspeicher
