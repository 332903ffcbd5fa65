#pragma once
// A state lottery results page, one per drawing ("Ausspielung") numbered from 1:
//   <base>/layer.php?content=statistik/gwz_lotto.php&nr=N
// The values are found between fixed text markers (case-sensitive):
//   date         the first <b>...</b> after "Ausspielung", "dd.mm.yyyy"
//   numbers      from the first "Lottozahlen" after the date: six "kugeln/N." images,
//                each searched from 10 characters after the previous one
//   Zusatzzahl   a seventh such image before the set's "Superzahl", else 0
//   Superzahl    the <b>...</b> after the next "Superzahl"; 0 when missing or empty
// A page with "Lottozahlen A" holds two sets; set B starts at "Lottozahlen B:". Their
// Superzahl cell may hold both digits as "3&nbsp;;&nbsp;7": set A takes the text
// before the first "&nbsp;", set B the text after ";&nbsp;".
#include "core/draws/TZiehung.h"

#include <QString>
#include <optional>
#include <vector>

namespace Ergebnisseite {

inline constexpr const char* Pfad = "/layer.php?content=statistik/gwz_lotto.php&nr=";

QString url(const QString& basis, int nummer);

// What the results pages answer for a number past the last drawing.
inline constexpr const char* Endemarke = "Zu dieser Nummer liegen keine Daten vor.";

// The drawings of the page (one, or sets A and B with the same date; Spiel 77 and
// Super 6 zero), or nothing for the page past the last drawing: one without
// "Ausspielung" that carries the Endemarke. Raises Fehler when the page names a
// drawing whose values cannot be read, and for any other page without a drawing
// (an empty or a maintenance page is no end: the rebuild would lose the rest).
std::optional<std::vector<TZiehung>> lesen(const QString& seite);

} // namespace Ergebnisseite
