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

// Fields may stand in double quotes (RFC 4180; a quote inside one is doubled) and be
// separated by ";" instead of "," (a German spreadsheet's default), as the header line
// shows; dates may be DD.MM.YYYY too. A field's quotes close on its line: no field of
// this form holds a line break.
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
    QChar m_trenner = QLatin1Char(',');
    double m_letztes = 0;
    bool m_hatLetztes = false;
};

// Whether a line is the header above, in any of the forms lesen takes, and whether it
// begins like one (a CSV with a wrong header).
bool istKopf(const QString& zeile);
bool beginntWieCsv(const QString& zeile);

QByteArray schreiben(std::span<const TZiehung> ziehungen);

// A number field of line zeile (1-based) of a table of drawings, min..max in at most
// two characters; raises Fehler naming the line, the field and the range.
int zahlfeld(const QString& feld, int min, int max, int zeile, const QString& name);

} // namespace Csv
