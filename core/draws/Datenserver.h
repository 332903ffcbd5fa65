#pragma once
// The conversation with the program's data server, both sides of it:
//   update:  GET <base>/zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=yyyymmdd
//            200 and one line per drawing of that day, 500 when there is none yet
//   upload:  GET <base>/zahlen/VevezIZ_eintragen.asp?Programm=VevezIZ&Datum=...&Zahl1=...
// An answer line:  text,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl;spiel77;super6;
#include "core/draws/TZiehung.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

namespace Datenserver {

inline constexpr const char* Programm = "VevezIZ";
inline constexpr const char* Abfragepfad = "/zahlen/lotto_neu.asp";
inline constexpr const char* Eintragepfad = "/zahlen/VevezIZ_eintragen.asp";

// The drawing days are Wednesday and Saturday: the first of them after datum.
// (A start on any other weekday moves to the next drawing day as well.)
double naechsterZiehungstag(double datum);

QString anfrageUrl(const QString& basis, double datum);
QString uploadUrl(const QString& basis, const TZiehung& z);

// One line of an answer: the drawing (its date is left 0: the requested day is
// the drawing's date) and the digit fields as they came, for the display.
struct Antwortzeile {
    TZiehung ziehung;
    QString spiel77Text;
    QString super6Text;
};
struct Antwortlesung {
    std::vector<Antwortzeile> zeilen; // the lines read before the first bad one
    std::optional<QString> fehler;    // what is wrong with the first bad line
};
// At most this many drawings per answer (sets A and B of one day).
inline constexpr int HoechstZiehungen = 2;

// Blank lines are skipped; an answer of more than HoechstZiehungen lines is bad as
// a whole (nothing of it is read). A line is bad when a number is not decimal or out of
// range (numbers 1..49 and distinct, Zusatzzahl 0..49, Superzahl 0..9) or the ";"
// after the Superzahl is missing. A digit field that is missing or whose first
// characters are not all digits stands for zeros.
Antwortlesung antwortLesen(const QByteArray& inhalt);

// The server's side: one answer line per drawing.
QByteArray antwortzeile(const TZiehung& z);

// "yyyymmdd" of a valid day, else nothing.
std::optional<double> datumLesen(const QString& text);

// The server's side of an upload: the query parameters exactly as the upload
// sends them (each once, nothing else). The drawing, or what is wrong.
using Parameter = QList<QPair<QString, QString>>;
std::variant<TZiehung, QString> uploadLesen(const Parameter& parameter);

} // namespace Datenserver
