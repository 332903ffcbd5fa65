#pragma once
// Tip files (.ktp): the sheet's fourteen rows and the ticket number, one item per
// line with CR LF, each row as its six field texts joined by ",". Also the
// hand-over tip file that goes to a lottery portal: one line per filled row with
// the Superzahl digit appended, in the folder "Tipps".
#include "core/basis/Programmordner.h"
#include "core/model/Tippschein.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace Tippdatei {

inline constexpr const char* Endung = "ktp";
inline constexpr const char* Filter = "Tippdatei|*.ktp";
inline constexpr const char* Ordner = "Tipps";

// Lines 1..14 the rows exactly as their fields stand, line 15 the ticket number.
QByteArray inhalt(const Tippschein& schein, const QString& losnr);
// Writes the file through a temporary file; raises Fehler naming the file.
void speichern(const QString& pfad, const Tippschein& schein, const QString& losnr);

// The proposed name when saving: the drawing day after the selected draw date
// (Sunday and Wednesday + 3 days, Saturday + 4), else today; "yyyymmdd.ktp".
QString vorschlag(double gewaehltesDatum, double heute);

// Splits one line into the six field texts: fields 1..5 each up to the next ","
// (empty, and nothing consumed, when no "," is left); field 6 up to the first ":",
// else up to the first ",", else the rest.
Tippschein::Texte zeileTeilen(const QString& zeile);

// Applies the lines of a tip file to the sheet, which the caller has cleared of its
// unlocked rows: rows 1..12 from the first lines; the next line is row 13 when it
// holds a "," and the ticket number otherwise, the same for row 14 (files of the
// older layout hold 12 rows and the ticket number); a line after that is the
// ticket number. The field handling of the sheet applies to every text.
void zeilenAnwenden(const QStringList& zeilen, Tippschein& schein, QString& losnr);

// Clears the unlocked rows, reads the file and applies it. A file that cannot be
// read raises Fehler naming it; the sheet is then cleared and nothing else changed.
void Textladen(const QString& pfad, Tippschein& schein, QString& losnr);

// The hand-over tip file: one line per row whose first field is filled, the six
// fields and the Superzahl digit joined by ","; no header, no ticket number.
QByteArray uebergabeInhalt(const Tippschein& schein, const QString& superzahl);
// The folder "Tipps" in the program folder, created when missing; the tip files of
// the load dialog and the hand-over files live there. Returns its path, or nothing
// when it cannot be created.
std::optional<QString> ordnerAnlegen(const Programmordner& ordner);

// "Tipps/yyyymmdd.ktp" in the program folder, dated today; the click-script writer
// derives the path it puts into its scripts from the same rule.
QString uebergabePfad(const Programmordner& ordner, double heute);
// Writes the hand-over file, creating "Tipps" when missing (a folder that cannot be
// created, or a row with a number twice, raises Fehler). An error while writing the file itself
// does not stop the hand-over: it returns false and the caller decides whether to say so.
bool OnlineSpielClick(const Programmordner& ordner, double heute, const Tippschein& schein,
                      const QString& superzahl);

} // namespace Tippdatei
