#include "core/systeme/Radsuche.h"

#include "core/systeme/Kombinatorik.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <limits>
#include <mutex>
#include <random>
#include <thread>

namespace Systeme {

namespace {

using Uhr = std::chrono::steady_clock;
constexpr std::uint32_t Keine = std::numeric_limits<std::uint32_t>::max();
// Up to this many p-subsets the annealing keeps a count for each.
constexpr std::uint64_t GroesstesGluehen = 2000000;

// One run of the search: the rows, how often each p-subset is kept, and the list of the
// p-subsets no row keeps (with each one's place in it, so that it leaves in one step).
class Lauf {
public:
    Lauf(int n, Garantie g, std::uint32_t saat) : m_g(g), m_zufall(saat) {
        m_alle = (std::uint64_t(1) << n) - 1;
        const auto gesamt = Kombinatorik::binom(n, g.p);
        m_zahl.assign(std::size_t(gesamt), 0);
        m_platz.resize(std::size_t(gesamt));
        m_offen.resize(std::size_t(gesamt));
        for (std::uint32_t i = 0; i < gesamt; ++i)
            m_offen[i] = m_platz[i] = i;
    }

    std::size_t offen() const { return m_offen.size(); }
    const std::vector<std::uint64_t>& reihen() const { return m_reihen; }

    // Every p-subset that meets the row in at least t positions, as its rank.
    template <typename F> void jede(std::uint64_t reihe, F&& f) const {
        std::array<int, 64> rest{};
        int m = 0;
        for (std::uint64_t c = m_alle & ~reihe; c; c &= c - 1)
            rest[std::size_t(m++)] = std::countr_zero(c);
        for (int j = std::max(m_g.t, m_g.p - m); j <= std::min(6, m_g.p); ++j) {
            const int q = m_g.p - j;
            std::array<int, 6> i{};
            for (int a = 0; a < q; ++a)
                i[std::size_t(a)] = a;
            for (;;) {
                std::uint64_t aussen = 0;
                for (int a = 0; a < q; ++a)
                    aussen |= std::uint64_t(1) << rest[std::size_t(i[std::size_t(a)])];
                for (std::uint64_t s = (std::uint64_t(1) << j) - 1; s < (std::uint64_t(1) << 6);
                     s = Kombinatorik::naechste(s)) {
                    std::uint64_t innen = 0;
                    int b = 0;
                    for (std::uint64_t r = reihe; r; r &= r - 1, ++b)
                        if (s & (std::uint64_t(1) << b)) innen |= r & (~r + 1);
                    f(std::uint32_t(Kombinatorik::rang(innen | aussen)), innen | aussen);
                    if (j == 0) break;
                }
                int a = q - 1;
                while (a >= 0 && i[std::size_t(a)] == m - q + a)
                    --a;
                if (a < 0) break;
                ++i[std::size_t(a)];
                for (int c = a + 1; c < q; ++c)
                    i[std::size_t(c)] = i[std::size_t(c - 1)] + 1;
            }
        }
    }

    void dazu(std::uint64_t reihe) {
        m_reihen.push_back(reihe);
        eintragen(reihe);
    }

    void austragen(std::uint64_t reihe) {
        jede(reihe, [&](std::uint32_t r, std::uint64_t) {
            if (--m_zahl[r] == 0) oeffnen(r);
        });
    }
    void eintragen(std::uint64_t reihe) {
        jede(reihe, [&](std::uint32_t r, std::uint64_t) {
            if (m_zahl[r]++ == 0) schliessen(r);
        });
    }

    // How many p-subsets the exchange of row alt for neu leaves open more (or fewer).
    long long differenz(std::uint64_t alt, std::uint64_t neu) const {
        long long d = 0;
        const int t = m_g.t;
        jede(alt, [&](std::uint32_t r, std::uint64_t m) {
            if (m_zahl[r] == 1 && std::popcount(m & neu) < t) ++d;
        });
        jede(neu, [&](std::uint32_t r, std::uint64_t m) {
            if (m_zahl[r] == 0 && std::popcount(m & alt) < t) --d;
        });
        return d;
    }

    // Greedy: for an open p-subset, the best of a few rows that keep it.
    void gierig(int kandidaten, const std::function<bool()>& vorbei) {
        while (!m_offen.empty() && !vorbei()) {
            const std::uint64_t ziel = offeneMenge();
            std::uint64_t beste = 0;
            long long besterGewinn = -1;
            for (int k = 0; k < kandidaten; ++k) {
                const std::uint64_t r = reiheUm(ziel);
                long long gewinn = 0;
                jede(r, [&](std::uint32_t i, std::uint64_t) { gewinn += m_zahl[i] == 0; });
                if (gewinn > besterGewinn) {
                    besterGewinn = gewinn;
                    beste = r;
                }
            }
            dazu(beste);
        }
    }

    // The row whose loss opens the fewest p-subsets leaves, or one at random.
    void kuerzen(bool zufaellig = false) {
        if (zufaellig) {
            const auto i = std::size_t(wuerfel(int(m_reihen.size())));
            austragen(m_reihen[i]);
            m_reihen[i] = m_reihen.back();
            m_reihen.pop_back();
            return;
        }
        std::size_t beste = 0;
        long long wenigste = std::numeric_limits<long long>::max();
        for (std::size_t i = 0; i < m_reihen.size(); ++i) {
            long long d = 0;
            jede(m_reihen[i], [&](std::uint32_t r, std::uint64_t) { d += m_zahl[r] == 1; });
            if (d < wenigste || (d == wenigste && wuerfel(2) == 0)) {
                wenigste = d;
                beste = i;
            }
        }
        austragen(m_reihen[beste]);
        m_reihen[beste] = m_reihen.back();
        m_reihen.pop_back();
    }

    // Simulated annealing until no p-subset is open, the steps are spent or the end comes.
    // The temperature starts at a fraction of the first steps' changes and falls
    // geometrically to a fiftieth of that over the steps.
    bool gluehen(long long schritte, const std::function<bool()>& vorbei) {
        double temperatur = -1, summe = 0;
        int proben = 0;
        const double abkuehlung = std::exp(std::log(0.02) / double(std::max(1LL, schritte)));
        std::vector<int> passend;
        for (long long s = 0; s < schritte && !m_offen.empty(); ++s) {
            if ((s & 63) == 0 && vorbei()) return false;
            const std::uint64_t ziel = offeneMenge();
            // The rows one exchange away from keeping it.
            passend.clear();
            int mehr = -1;
            for (std::size_t i = 0; i < m_reihen.size(); ++i) {
                const int c = std::popcount(m_reihen[i] & ziel);
                if (c > mehr) {
                    mehr = c;
                    passend.clear();
                }
                if (c == mehr) passend.push_back(int(i));
            }
            const auto i = std::size_t(passend[std::size_t(wuerfel(int(passend.size())))]);
            const std::uint64_t alt = m_reihen[i];
            const std::uint64_t raus = waehle(alt & ~ziel);
            const std::uint64_t rein = waehle(ziel & ~alt);
            const std::uint64_t neu = (alt & ~raus) | rein;
            const long long d = differenz(alt, neu);
            if (temperatur < 0) {
                summe += double(std::abs(d));
                if (++proben == 50) temperatur = std::max(0.6, 0.15 * summe / proben);
            } else {
                temperatur *= abkuehlung;
            }
            const double t = temperatur < 0 ? 0.6 : temperatur;
            if (d <= 0 ||
                std::uniform_real_distribution<double>(0, 1)(m_zufall) < std::exp(-double(d) / t)) {
                austragen(alt);
                eintragen(neu);
                m_reihen[i] = neu;
            }
        }
        return m_offen.empty();
    }

    void uebernehmen(const std::vector<std::uint64_t>& reihen) {
        for (const auto r : reihen)
            dazu(r);
    }

private:
    void oeffnen(std::uint32_t r) {
        m_platz[r] = std::uint32_t(m_offen.size());
        m_offen.push_back(r);
    }
    void schliessen(std::uint32_t r) {
        const std::uint32_t p = m_platz[r];
        const std::uint32_t letzte = m_offen.back();
        m_offen[p] = letzte;
        m_platz[letzte] = p;
        m_offen.pop_back();
        m_platz[r] = Keine;
    }
    int wuerfel(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_zufall); }
    std::uint64_t waehle(std::uint64_t maske) {
        int k = wuerfel(std::popcount(maske));
        for (; k > 0; --k)
            maske &= maske - 1;
        return maske & (~maske + 1);
    }
    std::uint64_t offeneMenge() {
        return Kombinatorik::menge(m_offen[std::size_t(wuerfel(int(m_offen.size())))], m_g.p);
    }
    // A row with t positions of the p-subset and the rest at random.
    std::uint64_t reiheUm(std::uint64_t ziel) {
        std::uint64_t r = 0;
        for (int a = 0; a < m_g.t; ++a)
            r |= waehle(ziel & ~r);
        while (std::popcount(r) < 6)
            r |= waehle(m_alle & ~r);
        return r;
    }

    Garantie m_g;
    std::uint64_t m_alle;
    std::mt19937 m_zufall;
    std::vector<std::uint64_t> m_reihen;
    std::vector<std::uint16_t> m_zahl;
    std::vector<std::uint32_t> m_platz;
    std::vector<std::uint32_t> m_offen;
};

struct Gemeinsam {
    std::mutex sperre;
    std::vector<std::uint64_t> beste; // the smallest wheel that keeps every p-subset
    std::atomic<int> groesse{std::numeric_limits<int>::max()};
    std::atomic_bool ende{false};
    const std::atomic_bool* abbrechen = nullptr;
    Uhr::time_point schluss;

    // The stop button, the time, or another run that reached the goal.
    bool vorbei() {
        if ((abbrechen && abbrechen->load()) || Uhr::now() >= schluss) ende = true;
        return ende.load();
    }
};

void laufen(const Suchauftrag& a, std::uint32_t saat, Gemeinsam& g,
            const std::function<void()>& melden) {
    const std::function<bool()> vorbei = [&g] { return g.vorbei(); };
    Lauf lauf(a.n, a.garantie, saat);
    if (a.start && !a.start->reihen.empty()) lauf.uebernehmen(a.start->reihen);
    // Few candidates where a row touches millions of p-subsets.
    const auto gesamt = Kombinatorik::binom(a.n, a.garantie.p);
    lauf.gierig(gesamt > 100000 ? 8 : 30, vorbei);
    const auto fertig = [&] {
        melden();
        return g.vorbei();
    };
    // The steps one row count gets before the run starts again from the last wheel.
    const long long schritte = gesamt > 100000 ? 20000 : 50000;
    // Annealings in a row without a shorter wheel before the run starts again from the last.
    constexpr int geduld = 20;
    std::vector<std::uint64_t> bewaehrt;
    int versuche = 0;
    while (!fertig()) {
        if (lauf.offen() == 0) {
            bewaehrt = lauf.reihen();
            {
                std::lock_guard l(g.sperre);
                if (int(bewaehrt.size()) < g.groesse) {
                    g.beste = bewaehrt;
                    g.groesse = int(bewaehrt.size());
                }
            }
            if (a.ziel > 0 && int(bewaehrt.size()) <= a.ziel) g.ende = true;
            if (bewaehrt.size() <= 1) break;
            lauf.kuerzen();
            continue;
        }
        if (lauf.gluehen(schritte, vorbei) || g.ende.load()) {
            versuche = 0;
        } else if (++versuche == geduld && !bewaehrt.empty()) {
            // Stuck: the last wheel again, with another row taken out.
            versuche = 0;
            lauf = Lauf(a.n, a.garantie, saat += 7919);
            lauf.uebernehmen(bewaehrt);
            lauf.kuerzen(true);
        }
    }
}

} // namespace

namespace {

// Where the p-subsets are too many to anneal (the whole field of 49): the numbers split into
// g groups so that p drawn numbers always leave t in one group (g < p / (t - 1)), and each
// group gets a covering "t if t" of its own.
std::optional<Rad> zerlegt(const Suchauftrag& a, const std::atomic_bool* abbrechen,
                           const std::function<void(const Suchstand&)>& fortschritt) {
    const int t = a.garantie.t, p = a.garantie.p;
    const int g = (p + t - 2) / (t - 1) - 1;
    if (g < 2 || Kombinatorik::binom(a.n, p) <= GroesstesGluehen) return std::nullopt;
    Rad rad{a.n, a.garantie, {}};
    int anfang = 0;
    for (int i = 0; i < g; ++i) {
        const int groesse = a.n / g + (i < a.n % g ? 1 : 0);
        Suchauftrag teil = a;
        teil.n = groesse;
        teil.garantie = {t, t};
        teil.sekunden = a.sekunden / g;
        teil.ziel = 0;
        teil.start.reset();
        const Rad r = suchen(teil, abbrechen, fortschritt);
        if (r.reihen.empty()) return Rad{a.n, a.garantie, {}};
        for (const auto m : r.reihen)
            rad.reihen.push_back(m << anfang);
        anfang += groesse;
    }
    return rad;
}

} // namespace

Rad suchen(const Suchauftrag& a, const std::atomic_bool* abbrechen,
           const std::function<void(const Suchstand&)>& fortschritt) {
    Rad rad{a.n, a.garantie, {}};
    if (!zulaessig(a.n, a.garantie)) return rad;
    if (auto z = zerlegt(a, abbrechen, fortschritt)) {
        if (a.start && !a.start->reihen.empty() &&
            (z->reihen.empty() || a.start->reihen.size() <= z->reihen.size()))
            z->reihen = a.start->reihen;
        if (!z->reihen.empty() && !beweisen(*z).gilt()) z->reihen.clear();
        return *z;
    }
    Gemeinsam g;
    const auto beginn = Uhr::now();
    const auto dauer = std::chrono::duration<double>(std::max(0.0, a.sekunden));
    g.schluss = beginn + std::chrono::duration_cast<Uhr::duration>(dauer);
    g.abbrechen = abbrechen;
    auto zuletzt = beginn;
    const auto melden = [&] {
        const auto jetzt = Uhr::now();
        if (!fortschritt || jetzt - zuletzt < std::chrono::milliseconds(100)) return;
        zuletzt = jetzt;
        const int groesse = g.groesse.load();
        fortschritt({groesse == std::numeric_limits<int>::max() ? 0 : groesse,
                     std::min(1.0, std::chrono::duration<double>(jetzt - beginn).count() /
                                       std::max(1e-9, a.sekunden))});
    };
    // Each run keeps ten bytes per p-subset: no more runs than fit into a quarter of a
    // gigabyte together.
    const auto jeLauf = 10 * Kombinatorik::binom(a.n, a.garantie.p);
    const int laeufe =
        std::max(1, std::min(a.threads, int(std::max<std::uint64_t>(1, (256u << 20) / jeLauf))));
    std::vector<std::thread> helfer;
    for (int i = 1; i < laeufe; ++i)
        helfer.emplace_back([&, i] { laufen(a, a.saat + std::uint32_t(i) * 104729u, g, [] {}); });
    laufen(a, a.saat, g, melden);
    g.ende = true;
    for (auto& h : helfer)
        h.join();
    rad.reihen = g.beste;
    // Offered only when the exhaustive check agrees.
    if (!rad.reihen.empty() && !beweisen(rad).gilt()) rad.reihen.clear();
    return rad;
}

} // namespace Systeme
