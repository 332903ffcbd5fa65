#pragma once
// The two web addresses the drawings come from. Both are settings on the page
// "Internet-Optionen"; the defaults point at a kugelwerk-server on this computer,
// which serves the data server's requests and the results pages alike.
#include <QString>

namespace Endpunkte {

inline constexpr const char* Datenserver = "http://127.0.0.1:8049";
inline constexpr const char* Ergebnisseiten = "http://127.0.0.1:8049";

// A base address as the requests use it: http or https with a host, optionally a
// path, no query or fragment; returned without trailing "/". Raises Fehler with a
// text naming wofuer when the address cannot be used.
QString basis(const QString& adresse, const QString& wofuer);

} // namespace Endpunkte
