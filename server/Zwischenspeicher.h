#pragma once
// Sends an answer with the headers an HTTP cache or CDN in front of the server
// needs, and answers a conditional request whose copy is still good with 304.
#include "server/Antworten.h"

#include <httplib.h>

namespace Zwischenspeicher {

// The strong ETag of a body: a quoted hash, the same for the same bytes.
QByteArray etag(const QByteArray& inhalt);
// "Sun, 06 Nov 1994 08:49:37 GMT"
QByteArray httpDatum(const QDateTime& zeit);

void senden(const httplib::Request& req, httplib::Response& res, const Antwort& a);

} // namespace Zwischenspeicher
