#pragma once
// The drawing history as CSV text:
//   date,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl,spiel77,super6
// dates as YYYY-MM-DD, ascending; an empty Zusatzzahl, Superzahl, Spiel 77 or
// Super 6 field stands for zeros (not known or not drawn).
#include "core/draws/TZiehung.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace Csv {

inline constexpr const char* Kopf = "date,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl,spiel77,super6";

// Throws Fehler with the line number and what is wrong with the first bad line.
std::vector<TZiehung> lesen(const QString& text);

// The same reading one line at a time, for a file read as a stream.
class Leser {
public:
    // The drawing of line nr (1-based), or nothing for the header and blank lines.
    std::optional<TZiehung> zeile(QString zeile, int nr);
    // Raises Fehler when no header was seen.
    void ende() const;

private:
    bool m_kopf = false;
    double m_letztes = 0;
    bool m_hatLetztes = false;
};

QByteArray schreiben(std::span<const TZiehung> ziehungen);

} // namespace Csv
