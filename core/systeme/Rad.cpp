#include "core/systeme/Rad.h"

#include "core/systeme/Kombinatorik.h"

#include <QRegularExpression>
#include <bit>

namespace Systeme {

bool zulaessig(int n, Garantie g) {
    return n >= 7 && n <= 49 && g.t >= 2 && g.t <= g.p && g.p <= 6;
}

bool garantieLesen(const QString& text, Garantie& g) {
    static const QRegularExpression muster(
        QStringLiteral("^\\s*([1-6])\\s*(?:if|wenn|aus|/)\\s*([1-6])\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = muster.match(text);
    if (!m.hasMatch()) return false;
    g = {m.captured(1).toInt(), m.captured(2).toInt()};
    return true;
}

namespace {

struct Pruefer {
    int n, t, p;
    // For every (t-1)-subset S of the positions (by its rank): the positions x such that
    // S + x lies in some row.
    std::vector<std::uint64_t> fortsetzung;
    Beweis b;
    std::uint64_t gewaehlt = 0;
    std::array<int, 6> folge{};

    // Every (t-2)-subset of the chosen positions, joined with x: the masks to look up.
    std::uint64_t verbotenDurch(int x, int tiefe) const {
        const int k = t - 2;
        std::uint64_t f = 0;
        if (k == 0) return fortsetzung[std::size_t(Kombinatorik::rang(std::uint64_t(1) << x))];
        if (k > tiefe) return 0;
        std::array<int, 6> i{};
        for (int a = 0; a < k; ++a)
            i[std::size_t(a)] = a;
        for (;;) {
            std::uint64_t s = std::uint64_t(1) << x;
            for (int a = 0; a < k; ++a)
                s |= std::uint64_t(1) << folge[std::size_t(i[std::size_t(a)])];
            f |= fortsetzung[std::size_t(Kombinatorik::rang(s))];
            int a = k - 1;
            while (a >= 0 && i[std::size_t(a)] == tiefe - k + a)
                --a;
            if (a < 0) break;
            ++i[std::size_t(a)];
            for (int c = a + 1; c < k; ++c)
                i[std::size_t(c)] = i[std::size_t(c - 1)] + 1;
        }
        return f;
    }

    void schritt(int tiefe, int ab, std::uint64_t verboten) {
        const std::uint64_t alle = n == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << n) - 1;
        std::uint64_t kandidaten = alle & ~((std::uint64_t(1) << ab) - 1);
        // Positions that complete a kept t-subset: every p-subset through them is kept.
        const std::uint64_t weg = kandidaten & verboten;
        for (std::uint64_t w = weg; w; w &= w - 1) {
            const int x = std::countr_zero(w);
            b.geprueft += Kombinatorik::binom(n - 1 - x, p - tiefe - 1);
        }
        kandidaten &= ~verboten;
        for (; kandidaten; kandidaten &= kandidaten - 1) {
            const int x = std::countr_zero(kandidaten);
            if (n - 1 - x < p - tiefe - 1) break; // too few positions left above x
            folge[std::size_t(tiefe)] = x;
            if (tiefe + 1 == p) {
                ++b.geprueft;
                if (b.unbedeckt++ == 0) {
                    std::uint64_t m = 0;
                    for (int a = 0; a < p; ++a)
                        m |= std::uint64_t(1) << folge[std::size_t(a)];
                    b.beispiel = m;
                }
                continue;
            }
            const std::uint64_t neu = tiefe + 1 >= t - 1 ? verbotenDurch(x, tiefe) : 0;
            schritt(tiefe + 1, x + 1, verboten | neu);
        }
    }
};

} // namespace

Beweis beweisen(const Rad& rad) {
    const int n = rad.n, t = rad.garantie.t, p = rad.garantie.p;
    if (n < 1 || n > 63 || t < 1 || t > p || p > 6 || p > n) return {};
    Pruefer pr{n, t, p, {}, {}, 0, {}};
    const std::uint64_t alle = (std::uint64_t(1) << n) - 1;
    if (t == 1) {
        // Kept when any of the p positions lies in a row.
        std::uint64_t belegt = 0;
        for (const auto r : rad.reihen)
            if (std::popcount(r) == 6 && (r & ~alle) == 0) belegt |= r;
        const int frei = n - std::popcount(belegt);
        Beweis b;
        b.geprueft = Kombinatorik::binom(n, p);
        b.unbedeckt = Kombinatorik::binom(frei, p);
        std::uint64_t offen = alle & ~belegt;
        for (int i = 0; b.unbedeckt && i < p; ++i, offen &= offen - 1)
            b.beispiel |= offen & (~offen + 1);
        return b;
    }
    pr.fortsetzung.assign(std::size_t(Kombinatorik::binom(n, t - 1)), 0);
    for (const auto r : rad.reihen) {
        if (std::popcount(r) != 6 || (r & ~alle) != 0) continue;
        // Every t-subset of the row, and every way to take one position out of it.
        for (std::uint64_t s = (std::uint64_t(1) << t) - 1; s < (std::uint64_t(1) << 6);
             s = Kombinatorik::naechste(s)) {
            std::uint64_t teil = 0;
            int i = 0;
            for (std::uint64_t rr = r; rr; rr &= rr - 1, ++i)
                if (s & (std::uint64_t(1) << i)) teil |= rr & (~rr + 1);
            for (std::uint64_t x = teil; x; x &= x - 1) {
                const std::uint64_t bit = x & (~x + 1);
                pr.fortsetzung[std::size_t(Kombinatorik::rang(teil & ~bit))] |= bit;
            }
        }
    }
    pr.schritt(0, 0, 0);
    return pr.b;
}

std::vector<Reihe> reihenAuf(const Rad& rad, const std::vector<int>& zahlen) {
    std::vector<Reihe> aus;
    aus.reserve(rad.reihen.size());
    for (const auto r : rad.reihen) {
        Reihe z{};
        int i = 0;
        for (std::uint64_t m = r; m && i < 6; m &= m - 1)
            z[std::size_t(i++)] = zahlen[std::size_t(std::countr_zero(m))];
        aus.push_back(z);
    }
    return aus;
}

} // namespace Systeme
