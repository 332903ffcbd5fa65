#pragma once
// The static export: every answer the table holds written as a file, with the maps a
// web server needs to serve them under the server's own URLs and caching headers
// (docs/nginx-kugelwerk.conf is the configuration for nginx). The tree is built beside
// the old one and replaces it as a whole, or not at all:
//   ziehungen/YYYYMMDD   the answer of a drawing day
//   seiten/N, seiten/leer  results page N, the page past the last
//   kugeln/N.gif         the ball pictures the results pages show
//   favicon.ico          the picture browsers show beside the page's title
//   nginx/ziele.map      request URI -> file
//   nginx/etag.map       file -> ETag
//   nginx/cache.map      file -> Cache-Control, where it is not "immutable"
#include "server/Dienst.h"

#include <QString>

namespace Ausfuhr {

// Empty on success, else what could not be written.
QString schreiben(const Dienst::Tafel& t, const QString& ordner);

} // namespace Ausfuhr
