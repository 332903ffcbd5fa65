#pragma once
// Where wheels are kept: the table delivered with the program (Raedertabelle.txt, made by the
// program's own search) and the best wheel found per (n, t, p) in the user's program folder
// (Raeder.txt). Both are text files, one wheel after the other:
//
//   RAD 12 4 6          n, t, p
//   1 2 3 4 5 6         a row: six positions 1..n among the chosen numbers
//   ...
//   ENDE
//
// A wheel read from either file is proved again before it is offered.
#include "core/basis/Programmordner.h"
#include "core/systeme/Rad.h"

#include <QByteArray>
#include <optional>

namespace Systeme {

inline constexpr const char* Lieferradtabelle = "Raedertabelle.txt";
inline constexpr const char* Radspeicher = "Raeder.txt";

// The wheels of a file; a damaged block is left out.
std::vector<Rad> raederLesen(const QByteArray& inhalt);
QByteArray raederSchreiben(const std::vector<Rad>& raeder);

// The smallest proved wheel for (n, g) in the user's file and the delivered table.
std::optional<Rad> gespeichertesRad(const Programmordner& ordner, int n, Garantie g);
// Keeps the wheel in the user's file when it is proved and smaller than the one kept there.
// Raises Fehler when the file cannot be written.
bool radMerken(const Programmordner& ordner, const Rad& rad);

// The Schönheim lower bound of a covering design: ceil(n/6 ceil((n-1)/5 ... ceil((n-t+1)/(7-t))))
// (t = p); nothing for lotto designs.
std::optional<int> schoenheim(int n, Garantie g);
// The smallest size published for (n, 6, p, t), nothing when the program does not know it.
std::optional<int> bestBekannt(int n, Garantie g);

} // namespace Systeme
