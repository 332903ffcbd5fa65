#pragma once
// What each drawing paid: the stake, and per prize class the number of winners and the
// amount each got. Read from the lottery companies' results export, kept in
// Gewinnquoten.csv in the program folder (UTF-8, one line a drawing, ascending by date):
//
//   date,stake,winners1,quota1,...,winners9,quota9
//   2018-01-03,22909485.00,0,6803818.90,0,861581.50,36,11966.40,...
//
// A class nobody won has 0 winners and as quota the amount carried over (the jackpot); an
// empty field is not known. Drawings before 04.05.2013 have eight classes (the Zusatzzahl
// rules) and an empty class 9.
#include "core/basis/Programmordner.h"
#include "core/basis/Uhr.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct Quotenziehung {
    static constexpr int Klassen = 9;
    double datum = 0;
    double einsatz = -1; // euros, -1 when not known
    std::array<std::int64_t, Klassen> gewinner{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<double, Klassen> quote{-1, -1, -1, -1, -1, -1, -1, -1, -1}; // euros
    bool operator==(const Quotenziehung&) const = default;

    // Stake and winners of classes 1..9 known: what the popularity fit needs.
    bool vollstaendig() const;
};

struct Quotenlesung {
    std::vector<Quotenziehung> ziehungen; // ascending by date, one per date
    QStringList hinweise;                 // one per damaged line, naming it
};

namespace Gewinnquoten {

inline constexpr const char* Name = "Gewinnquoten.csv";
inline constexpr const char* Kopf =
    "date,stake,winners1,quota1,winners2,quota2,winners3,quota3,winners4,quota4,winners5,quota5,"
    "winners6,quota6,winners7,quota7,winners8,quota8,winners9,quota9";
// The results export delivered with the program; a program folder without quota data gets
// its drawings on the first start.
inline constexpr const char* Lieferexport = "LOTTO_ab_2018.csv";

// What makes a quota line impossible, though every field is a number: a date after
// heute, a stake or quota above any that can be (a billion euros and more), more
// winners than rows were played, or not one winner in any of the nine classes. Nothing
// when the line can be true.
std::optional<QString> unmoeglich(const Quotenziehung& q, double heute);

// The quota columns of a results export (text as decoded). Lines without a stake (the
// newest drawing before its quotas are known) are left out; a line whose amounts are
// damaged or impossible is named in hinweise and left out.
Quotenlesung ausErgebnisexport(const QString& text, double heute = Uhr::heuteTag());

QByteArray schreiben(const std::vector<Quotenziehung>& liste);
// A damaged or impossible line is named in hinweise; every other line is kept.
Quotenlesung lesen(const QByteArray& inhalt, double heute = Uhr::heuteTag());

struct Uebernahme {
    int neu = 0;
    int ersetzt = 0;
    int gesamt = 0;
    QStringList hinweise; // the damaged lines of the stored file, dropped in the merge
};
// Writes the quotas into the file at pfad: merged by date (a new line replaces the stored
// one of its date) or, without zusammenfuehren, in place of the file. Raises Fehler when
// the file cannot be written; a damaged stored line is dropped in the merge.
Uebernahme uebernehmen(const QString& pfad, const std::vector<Quotenziehung>& neu,
                       bool zusammenfuehren);

// The quotas of a file that an import has just read (its raw bytes): an export of the
// lottery companies goes into Gewinnquoten.csv beside the drawing database. The text says
// what was taken over, or that the file held no quota data.
QString nachImport(const QString& datenbankPfad, const QByteArray& inhalt, bool zusammenfuehren);

// Gewinnquoten.csv beside the drawing database (the program folder's by default).
QString pfadZur(const QString& datenbankPfad);
// The quota data at pfad, else (no such file) the export delivered with the program.
// Raises Fehler when neither can be read.
Quotenlesung laden(const QString& pfad, const Programmordner& ordner);
// Gives a program folder without Gewinnquoten.csv the delivered drawings. Never throws:
// the text says what went wrong (empty when all is well or nothing was to do).
QString bereitstellen(const Programmordner& ordner);

} // namespace Gewinnquoten
