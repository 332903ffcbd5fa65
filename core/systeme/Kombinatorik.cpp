#include "core/systeme/Kombinatorik.h"

#include <bit>

namespace Kombinatorik {

namespace {

struct Tafel {
    std::array<std::array<std::uint64_t, Hoechstens + 1>, Hoechstens + 1> b{};
    Tafel() {
        for (int n = 0; n <= Hoechstens; ++n) {
            b[std::size_t(n)][0] = 1;
            for (int k = 1; k <= n; ++k)
                b[std::size_t(n)][std::size_t(k)] = b[std::size_t(n - 1)][std::size_t(k - 1)] +
                                                    b[std::size_t(n - 1)][std::size_t(k)];
        }
    }
};

const Tafel& tafel() {
    static const Tafel t;
    return t;
}

} // namespace

std::uint64_t binom(int n, int k) {
    if (k < 0 || n < 0 || k > n || n > Hoechstens) return 0;
    return tafel().b[std::size_t(n)][std::size_t(k)];
}

std::uint64_t rang(std::uint64_t maske) {
    std::uint64_t r = 0;
    int i = 1;
    while (maske) {
        const int e = std::countr_zero(maske);
        r += binom(e, i++);
        maske &= maske - 1;
    }
    return r;
}

std::uint64_t menge(std::uint64_t rang, int k) {
    std::uint64_t m = 0;
    for (int i = k; i >= 1; --i) {
        int e = i - 1;
        while (binom(e + 1, i) <= rang)
            ++e;
        rang -= binom(e, i);
        m |= std::uint64_t(1) << e;
    }
    return m;
}

} // namespace Kombinatorik
