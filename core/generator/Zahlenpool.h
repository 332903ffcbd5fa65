#pragma once
// The weighted pool the generator draws its numbers from: an ordered list of
// number entries, a number entered as often as the preferences weight it. The
// generator picks entries by index, so the order of the entries decides the rows:
// a lucky number gives the same rows only while every step appends in the same
// order, and the compaction moves entries in one fixed way.
#include "core/basis/Meldungen.h"
#include "core/basis/Optionen.h"
#include "core/draws/TZiehung.h"
#include "core/draws/Ziehungsfenster.h"
#include "core/draws/Ziehungshistorie.h"
#include "core/generator/Werteliste.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

// The eight bytes of a drawing the generator keeps: six numbers, Zusatzzahl, Superzahl.
using Ziehungsbytes = std::array<int, 8>;

class Zahlenpool {
public:
    static constexpr int Kapazitaet = 500;

    // Appends one entry; beyond the capacity the entry is dropped.
    void anhaengen(int zahl);
    void anhaengen(int zahl, int mal) {
        for (int i = 0; i < mal && groesse() < Kapazitaet; ++i)
            anhaengen(zahl);
    }
    // Empties every entry equal to zahl (0 marks an empty entry until the compaction).
    void leeren(int zahl);
    // Empties the first entry equal to zahl, if any.
    void ersteLeeren(int zahl);
    // Empties every entry below grenze.
    void unterLeeren(int grenze);
    // Removes the empty entries: walking from the first, an empty entry takes the
    // current last entry, the list shrinks by one and the same place is examined again.
    void kompaktieren();

    int groesse() const { return static_cast<int>(m_eintraege.size()); }
    bool leer() const { return m_eintraege.empty(); }
    int operator[](int i) const { return m_eintraege[i]; }
    const std::vector<std::uint8_t>& eintraege() const { return m_eintraege; }
    // The number of entries of each number 1..49 (index 0 unused).
    std::array<int, 50> gewichte() const;
    int verschiedene() const;

private:
    std::vector<std::uint8_t> m_eintraege;
};

// What the number list dialog of the pool's list step ends with.
enum class Listenentscheid { Behalten, Neu, Abbrechen };

// The surroundings of the pool build: status texts for panel 1 and the number list
// dialog. The defaults show nothing and keep the pool.
class Poolbegleiter {
public:
    virtual ~Poolbegleiter() = default;
    virtual void status(const QString&) {}
    // False when status() shows nothing, so the texts need not be built (the replay
    // builds a pool at every drawing).
    virtual bool zeigtStatus() const { return true; }
    // The list step: liste holds the pool's weights; with Neu the pool is rebuilt
    // from what liste holds afterwards.
    virtual Listenentscheid liste(Werteliste&) { return Listenentscheid::Behalten; }
};

struct Pooleingabe {
    std::span<const TZiehung> ziehungen;
    // The same list decoded (Ziehungshistorie::fuer); when missing, the build decodes
    // the list itself.
    const Ziehungshistorie* historie = nullptr;
    Ziehungsfenster fenster; // Enddatum: the drawing the generator starts from
    const Optionen* optionen = nullptr;
    std::array<Ziehungsbytes, 3> letzte{}; // last, second-to-last, third-to-last drawing
    const Meldungen* meldungen = nullptr;
};

namespace Pool {

// Rounds to the nearest integer, halves to the even neighbour.
int runden(double wert);

// The steps of the build up to the compaction (everything but the list step).
Zahlenpool aufbauen(const Pooleingabe& e, Poolbegleiter& begleiter);

// The weights the list dialog shows for a pool: a number is checked when it has
// at least one entry; its weight text is its number of entries.
Werteliste alsListe(const Zahlenpool& pool);

// The pool the dialog's "&Rechnen" asks for: each checked number n appended w
// times, w its weight (0 counts as 1, a negative weight appends nothing). A weight
// that is no number raises Fehler with the conversion error.
Zahlenpool ausListe(const Werteliste& liste);

// The whole build with the list step when CheckBox20 asks for it. False when the
// user cancelled the list: the run ends without rows.
bool bauen(const Pooleingabe& e, Poolbegleiter& begleiter, Zahlenpool& pool);

// The conversion error of a text that is no whole number.
QString keineGanzzahl(const QString& text);

} // namespace Pool
