#pragma once
// Files of drawings the program reads in: our own CSV (see Csv.h), the lottery
// companies' results export and a Zahlen08.dat, told apart by their content.
//
// The results export (Latin-1, ";"-separated, fields padded with blanks):
//   Datum; ;Gewinnzahlen;ZZ;S;Spiel77;Super6;Spieleinsatz;...      repeated per year
//   dd.mm.yyyy; ;n1;n2;n3;n4;n5;n6;--;ZZ;S;Spiel77;Super6;stake;...
// "--" marks an empty field; lines without ";" (notes, the footer) carry no drawing.
#include "core/basis/Datum.h"
#include "core/basis/Uhr.h"
#include "core/draws/TZiehung.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace Import {

enum class Format { Csv, Ergebnisexport, Datenbank };
QString formatname(Format f);

struct Gelesen {
    Format format = Format::Csv;
    std::vector<TZiehung> ziehungen; // ascending by date, each drawing once
    int doppelt = 0;                 // drawings the file named more than once
};

// Raises Fehler naming the line and what is wrong with the first bad line; a file
// in none of the three forms is an error too. Every drawing is checked as the
// database would have it (TZiehung::schaden: a date from 1955 to a year after
// heute, numbers 1..49 once each, digits 0..9), a Zahlen08.dat also for its order,
// and the whole as the database would keep it (Ziehungsregel::bereinigen: a drawing
// named twice is taken once, a date with more drawings than a day can have is
// refused). The drawings are counted while they are read: a file with more than
// the history can hold (Ziehungsdatei::hoechstanzahl) is refused at that point.
Gelesen lesen(const QByteArray& inhalt, double heute = Uhr::heuteTag());
// Only a regular file, read as a stream: lines of at most 4096 characters.
Gelesen dateiLesen(const QString& pfad, double heute = Uhr::heuteTag());

// A regular file of at most 64 MiB read once, with what it holds: what else comes from it
// (the quotas of a results export) comes from the very bytes the drawings came from, even
// when another program replaces the file meanwhile. Errors name the file.
struct Datei {
    Gelesen gelesen;
    QByteArray inhalt;
};
Datei dateiMitInhalt(const QString& pfad, double heute = Uhr::heuteTag());

std::vector<TZiehung> ergebnisexportLesen(const QString& text);

} // namespace Import
