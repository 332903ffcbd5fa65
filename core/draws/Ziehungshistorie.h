#pragma once
// The drawing list decoded once for the readers that walk it again and again (the
// statistics, the generator's pool, the replay): each drawing's date, weekday and
// bytes in plain arrays, whether the dates ascend, and running counts at every 16th
// drawing, so that a window's counts come from two of them and at most 30 drawings
// walked one by one.
#include "core/draws/Ziehungsdatei.h"
#include "core/draws/Ziehungsfenster.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class Ziehungshistorie {
public:
    // With stuetzstellen the running counts are kept too (the decoded list of a
    // database file); without, only the arrays (a list decoded for one reading).
    explicit Ziehungshistorie(std::span<const TZiehung> alle, bool stuetzstellen = false);

    // The history of a list with running counts, built once and kept while the list
    // is the newest one asked for (the database file hands out a new list when the
    // file changed).
    static std::shared_ptr<const Ziehungshistorie> fuer(const Ziehungsliste& liste);

    std::span<const TZiehung> ziehungen() const { return m_alle; }
    int anzahl() const { return static_cast<int>(m_alle.size()); }
    const TZiehung& operator[](int i) const { return m_alle[i]; }
    double datum(int i) const { return m_daten[i]; }
    int wochentag(int i) const { return m_tage[i]; }        // Datum::wochentag, 0 for no date
    int quersumme(int i) const { return m_quersumme[i]; }   // of the six number bytes
    int primzahlen(int i) const { return m_primzahlen[i]; } // prime bytes among the six
    int ungerade(int i) const { return m_ungerade[i]; }     // odd bytes among the six

    // Every date is a number and none is earlier than the one before: only then do
    // the windows come from a binary search.
    bool sortiert() const { return m_sortiert; }

    // The drawings [von, bis) that may lie in the window: exactly those whose date does
    // when the dates ascend, else the whole list (the reader checks each date).
    struct Bereich {
        int von = 0, bis = 0;
    };
    Bereich bereich(double start, double ende, Startgrenze grenze) const;

    // Whether every drawing of bereich() counts for the window: the dates ascend and
    // both weekday boxes are checked.
    bool jedeZaehlt(const Ziehungsfenster& f) const {
        return m_sortiert && f.Samstag && f.Mittwoch;
    }
    // Whether the Super 6 or Spiel 77 digits of drawing i are all 0 (no result).
    bool ohneSuper6(int i) const { return m_ohne[i] & 1u; }
    bool ohneSpiel77(int i) const { return m_ohne[i] & 2u; }

    // Whether drawing i counts for the window (date and weekday).
    bool zaehlt(int i, const Ziehungsfenster& f, Startgrenze grenze) const {
        return f.imZeitraum(m_daten[i], grenze) && f.wochentagZaehlt(m_tage[i]);
    }

    // Navigation::zielIndex: the first drawing on or after the date rounded to a whole
    // day, else the last one; nothing for an empty list.
    std::optional<int> zielIndex(double datum) const;

    // Counts over the drawings of a window, as the number statistics take them.
    struct Zaehlung {
        int ziehungen = 0;          // drawings that count
        long long summe = 0;        // all six number bytes added up
        std::array<int, 50> zahl{}; // 1..49 among the six numbers and the Zusatzzahl
        // Runs of 2, 3 and 4 consecutive numbers among the six numbers in 1..49, by
        // their first number 1..48.
        std::array<std::array<int, 49>, 3> folgen{};
    };
    Zaehlung zaehlen(const Ziehungsfenster& f, Startgrenze grenze) const;

private:
    // The weekday groups a filter chooses from: Saturday and Sunday, Wednesday, the rest.
    enum Gruppe : std::uint8_t { Samstags = 0, Mittwochs = 1, Sonstige = 2 };
    static constexpr int Schritt = 16;

    void hinzu(Zaehlung& z, int i) const;
    Zaehlung neuZaehlen(const Ziehungsfenster& f, Startgrenze grenze) const;
    static void addieren(Zaehlung& z, const Zaehlung& plus, int vorzeichen);

    std::span<const TZiehung> m_alle;
    Ziehungsliste m_liste; // keeps the list of fuer() alive
    std::vector<double> m_daten;
    std::vector<std::uint8_t> m_tage;
    std::vector<std::uint8_t> m_gruppe;
    std::vector<std::uint64_t> m_menge; // the six numbers in 1..49 as bits
    std::vector<std::uint16_t> m_quersumme;
    std::vector<std::uint8_t> m_primzahlen;
    std::vector<std::uint8_t> m_ungerade;
    std::vector<std::uint8_t> m_ohne; // 1: no Super 6 result, 2: no Spiel 77 result
    bool m_sortiert = true;
    // [k][v]: the counts over the drawings before k * Schritt that a filter of kind v
    // takes: 0 both weekday boxes, 1 Saturday only, 2 Wednesday only.
    std::vector<std::array<Zaehlung, 3>> m_stuetzen;
    // Tells this history from any other one, also from one at the same address later.
    std::uint64_t m_kennung = 0;
};
