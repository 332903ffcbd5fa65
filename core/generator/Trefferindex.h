#pragma once
// The drawing history in the form the scanning row rules need. The rules ask, for
// tens of thousands of candidates a run, whether any drawing of a date window
// reaches h hits with the candidate; the index answers that from one bitset per
// number over all drawings, 64 drawings a word, counting the hits of all drawings
// of a word at once.
#include "core/draws/Ziehungsdatei.h"
#include "core/draws/Ziehungsfenster.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

using Kandidat = std::array<int, 6>; // six distinct numbers 1..49

class Trefferindex {
public:
    explicit Trefferindex(Ziehungsliste liste);

    // The index of a list, built once and kept while the list is alive (the
    // database file hands out a new list when the file changed).
    static std::shared_ptr<const Trefferindex> fuer(const Ziehungsliste& liste);

    const Ziehungsliste& liste() const { return m_liste; }
    int anzahl() const { return m_n; }

    // Whether a drawing with nach < date <= bis that passes the weekday filter has
    // at least h hits with the candidate: the drawn numbers that the candidate holds,
    // plus one for its Zusatzzahl when mitZusatzzahl and the drawing is older than
    // 04.05.2013.
    bool erreicht(const Kandidat& c, double nach, double bis, const Ziehungsfenster& filter, int h,
                  bool mitZusatzzahl) const;

    // The same, always by scanning the window's bitsets (erreicht() looks the answer up
    // instead once a large window has been asked often enough).
    bool erreichtImScan(const Kandidat& c, double nach, double bis, const Ziehungsfenster& filter,
                        int h, bool mitZusatzzahl) const;

    // The same by looking up the candidate's h-number subsets in the table of (h,
    // mitZusatzzahl), built now if it is not there yet; for tests and benchmarks.
    bool erreichtNachgeschlagen(const Kandidat& c, double nach, double bis,
                                const Ziehungsfenster& filter, int h, bool mitZusatzzahl) const;

    // The same with one word of 64 drawings at a time: the form erreicht() had before
    // it took four words at once, kept to compare with.
    bool erreichtWortweise(const Kandidat& c, double nach, double bis,
                           const Ziehungsfenster& filter, int h, bool mitZusatzzahl) const;

    // The same, drawing by drawing (for damaged files and for comparison).
    static bool erreichtEinzeln(std::span<const TZiehung> alle, const Kandidat& c, double nach,
                                double bis, const Ziehungsfenster& filter, int h,
                                bool mitZusatzzahl);
    static int treffer(const TZiehung& z, const Kandidat& c, bool mitZusatzzahl);

    // The scans' common part: the window as drawing positions [von, bis), the six
    // rows of the candidate and of its Zusatzzahl, the weekday mask per word.
    struct Scan {
        int von, bis;
        const std::uint64_t* zahl[6];
        const std::uint64_t* zusatz[6];
        const std::uint64_t* tage;
    };

    // For each h-number subset that some drawing holds, the positions of those drawings:
    // a drawing reaches h hits with a candidate of six different numbers exactly when
    // one of the candidate's h-subsets lies among the drawing's numbers (with its
    // Zusatzzahl where that counts). Subsets go by their rank among all h-subsets of
    // 1..49; bit r says whether any drawing holds subset r.
    struct Teilmengen {
        std::vector<std::uint64_t> bits;
        std::vector<std::uint32_t> vorher;     // per word: set bits in the words before it
        std::vector<std::uint32_t> anfang;     // per set bit, its positions in positionen
        std::vector<std::uint32_t> positionen; // ascending per subset
    };

private:
    static constexpr int Tabellen = 12; // h = 1..6, with and without the Zusatzzahl

    const Teilmengen* tabelle(int h, bool mitZusatzzahl, bool warten) const;
    Teilmengen bauen(int h, bool mitZusatzzahl) const;
    // 1 or 0 for the answer, -1 when the candidate is no six different numbers 1..49.
    int nachschlagen(const Teilmengen& t, const Kandidat& c, int von, int bis,
                     const std::uint64_t* tage, int h) const;
    // The window as drawing positions [von, bis); false when it is empty.
    bool bereich(double nach, double bis, int& von, int& bis_) const;
    // Whether a repeating drawing of the window reaches h hits.
    bool sonderErreicht(const Kandidat& c, int von, int bis, const Ziehungsfenster& filter, int h,
                        bool mitZusatzzahl) const;
    // The weekday mask of the filter (one of the boxes at least is on).
    const std::uint64_t* tage(const Ziehungsfenster& filter) const;
    Scan scan(const Kandidat& c, int von, int bis, const Ziehungsfenster& filter,
              bool mitZusatzzahl) const;
    // The scan of the window [von, bis) of positions.
    bool gescannt(const Kandidat& c, int von, int bis, const Ziehungsfenster& filter, int h,
                  bool mitZusatzzahl) const;

    const std::uint64_t* zeile(const std::vector<std::uint64_t>& v, int zahl) const {
        return v.data() + static_cast<std::size_t>(zahl) * m_worte;
    }

    Ziehungsliste m_liste;
    int m_n = 0;
    int m_worte = 0;
    bool m_sortiert = true;
    std::vector<double> m_daten;
    std::vector<std::uint64_t> m_zahlen;   // 50 rows: bit i of row n = drawing i holds n
    std::vector<std::uint64_t> m_zusatz;   // 50 rows: the Zusatzzahl of the old drawings
    std::vector<std::uint64_t> m_samstag;  // Saturday and Sunday drawings
    std::vector<std::uint64_t> m_mittwoch; // Wednesday drawings
    std::vector<std::uint64_t> m_jede;     // every drawing: the filter with both boxes
    // Drawings whose bytes repeat a number: a repeated number counts twice, which
    // the bitsets cannot say, so these are counted one by one.
    std::vector<int> m_sonder;
    // The tables, built when first wanted; a request for a large window counts towards
    // building one, so a short run never pays for it.
    mutable std::array<std::atomic<const Teilmengen*>, Tabellen> m_tabellen{};
    mutable std::array<std::unique_ptr<const Teilmengen>, Tabellen> m_tabellenbesitz;
    mutable std::array<std::atomic<int>, Tabellen> m_anfragen{};
    mutable std::mutex m_bau;
    // Tells this index from any other one, also from one at the same address later.
    std::uint64_t m_kennung = 0;

    // The three public questions in one: how the window is answered.
    enum class Weg { Waehlen, Scan, Nachschlagen };
    bool beantworten(const Kandidat& c, double nach, double bis, const Ziehungsfenster& filter,
                     int h, bool mitZusatzzahl, Weg weg) const;

    // Nothing when the window is empty or a repeating drawing decides it: then
    // entschieden holds the answer.
    std::optional<Scan> vorbereiten(const Kandidat& c, double nach, double bis,
                                    const Ziehungsfenster& filter, int h, bool mitZusatzzahl,
                                    bool& entschieden) const;
};
