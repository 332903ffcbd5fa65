#pragma once
// Ticket numbers: seven digits, all of them play in Spiel 77, the last six in
// Super 6, and the last is the Superzahl. A new number is drawn so that, as far as
// the history reaches, it was never drawn at the chosen strictness; the search
// tells whether and when the number was drawn.
#include "core/basis/Zufall.h"
#include "core/draws/Ziehungsdatei.h"

#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

using Losziffern = std::array<int, 7>;

namespace Losnummer {

// "0123456" -> digits; nothing when the text is not exactly seven digits.
std::optional<Losziffern> lesen(const QString& text);
QString text(const Losziffern& z);

// Drawings before Spiel 77 and Super 6 existed, and drawings whose digits were not
// recorded, hold zeros only: such a game takes no part in the search or the
// generator.
bool gespielt(std::span<const std::uint8_t> ziffern);

// Hit test of one drawing at strictness 1..4 (higher levels test as 4).
bool treffer(const Losziffern& d, const TZiehung& z, int stufe);

} // namespace Losnummer

// The endings that were ever drawn, per strictness, built once from a history.
class Endungsindex {
public:
    explicit Endungsindex(const std::vector<TZiehung>& ziehungen);
    bool treffer(const Losziffern& d, int stufe) const;

    // The index of a database as it is now: rebuilt only when the file changed.
    static std::shared_ptr<const Endungsindex> fuer(const Ziehungsliste& ziehungen);

private:
    std::vector<bool> m_stufe1;              // all seven digits of Spiel 77
    std::array<std::vector<bool>, 5> m_ende; // [s]: endings of 8 - s digits
};

struct NeueLosnummer {
    Losziffern ziffern{};
    int Suchstufe = 0; // the strictness after the run (it drops after 1000 failures)
    int versuche = 0;  // numbers drawn in all
};

// Digits 1..6 from the random sequence, digit 7 = endziffer. From strictness 1 on
// the number is drawn anew while it hits a drawing; after 1000 attempts at one level
// the level drops by one, and at level 0 the last number stands.
NeueLosnummer neueLosnummer(Zufall& zufall, int Suchstufe, int endziffer,
                            const Endungsindex* index);

// The texts of the search: the earliest drawing in file order that the number hits
// at level 1, reported as Super 6 when its Super 6 digits match.
QString losnummerSuchen(const Losziffern& d, const std::vector<TZiehung>& ziehungen);
