#include "core/generator/Ziehungsstrom.h"

#include <bit>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// n steps of the sequence at once, for n = 1..Ziehungsstrom::Puffer: its step is
// s -> a s + 1 (mod 2^32), so n steps are s -> a[n] s + c[n]. The constants come from
// the sequence itself.
struct Spruenge {
    std::array<std::uint32_t, Ziehungsstrom::Puffer + 1> a{}, c{};
    Spruenge() {
        Zufall null(0), eins(1);
        a[0] = 1;
        for (int n = 1; n <= Ziehungsstrom::Puffer; ++n) {
            null.zahl(1);
            eins.zahl(1);
            c[n] = null.stand();
            a[n] = eins.stand() - c[n];
        }
    }
};

const Spruenge& spruenge() {
    static const Spruenge s;
    return s;
}

} // namespace

Ziehungsstrom::Ziehungsstrom(Zufall& zufall, std::span<const std::uint8_t> eintraege)
    : m_zufall(zufall), m_eintraege(eintraege), m_gesetzt(zufall.stand()), m_basis(zufall.stand()) {
}

void Ziehungsstrom::einzeln(Kandidat& c, Zufall& zufall, std::span<const std::uint8_t> eintraege) {
    const auto n = static_cast<std::uint32_t>(eintraege.size());
    std::uint64_t gezogen = 0;
    for (int stehen = 0; stehen < 6;) {
        const int zahl = eintraege[zufall.zahl(n)];
        const std::uint64_t bit = 1ull << (zahl & 63);
        if (gezogen & bit) continue;
        gezogen |= bit;
        c[stehen++] = zahl;
    }
}

namespace {

// The draws [von, bis) of the buffer: draw i takes the state i + 1 steps after basis.
// Every state comes from the jump straight from basis, so the states of many draws are
// computed side by side (with AVX2 eight at once).
__attribute__((target_clones("avx2", "default"))) void fuellen(std::uint8_t* zahl, int von, int bis,
                                                               std::uint32_t basis,
                                                               const std::uint8_t* eintrag,
                                                               std::uint32_t n) {
    const auto& sp = spruenge();
    std::array<std::uint32_t, Ziehungsstrom::Puffer> index;
    for (int i = von; i < bis; ++i) {
        const std::uint32_t s = sp.a[i + 1] * basis + sp.c[i + 1];
        index[i] = static_cast<std::uint32_t>((static_cast<std::uint64_t>(s) * n) >> 32);
    }
    for (int i = von; i < bis; ++i)
        zahl[i] = eintrag[index[i]];
}

} // namespace

void Ziehungsstrom::auffuellen() {
    const auto& sp = spruenge();
    // What is left moves to the front; the states go on from the last draw's.
    const int rest = m_fuellung - m_pos;
    std::memmove(m_zahl.data(), m_zahl.data() + m_pos, rest);
    m_basis = sp.a[m_pos] * m_basis + sp.c[m_pos];
    m_pos = 0;
    m_fuellung = Puffer;
    fuellen(m_zahl.data(), rest, Puffer, m_basis, m_eintraege.data(),
            static_cast<std::uint32_t>(m_eintraege.size()));
}

namespace {

// For a mask of the twelve next draws that stand (bit k: draw k is the first of its
// number), how many draws the candidate takes: the place after the sixth standing one,
// 0 when fewer than six stand.
struct Enden {
    std::array<std::uint8_t, 1u << Ziehungsstrom::Vorrat> n{};
    Enden() {
        for (unsigned m = 0; m < n.size(); ++m) {
            int gezaehlt = 0;
            for (int k = 0; k < Ziehungsstrom::Vorrat && !n[m]; ++k)
                if ((m >> k) & 1u && ++gezaehlt == 6) n[m] = static_cast<std::uint8_t>(k + 1);
        }
    }
};

const Enden& enden() {
    static const Enden e;
    return e;
}

// Bit k: draw k is the first of its number among draws 0..k.
inline unsigned stehende(const std::uint8_t* zahl) {
#if defined(__SSE2__)
    // Each draw against the one 1..11 places before it, sixteen at once.
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(zahl));
    auto gleich = [&](auto abstand) {
        return _mm_cmpeq_epi8(v, _mm_slli_si128(v, decltype(abstand)::value));
    };
    using std::integral_constant;
    const __m128i d = _mm_or_si128(
        _mm_or_si128(
            _mm_or_si128(gleich(integral_constant<int, 1>{}), gleich(integral_constant<int, 2>{})),
            _mm_or_si128(gleich(integral_constant<int, 3>{}), gleich(integral_constant<int, 4>{}))),
        _mm_or_si128(_mm_or_si128(_mm_or_si128(gleich(integral_constant<int, 5>{}),
                                               gleich(integral_constant<int, 6>{})),
                                  _mm_or_si128(gleich(integral_constant<int, 7>{}),
                                               gleich(integral_constant<int, 8>{}))),
                     _mm_or_si128(_mm_or_si128(gleich(integral_constant<int, 9>{}),
                                               gleich(integral_constant<int, 10>{})),
                                  gleich(integral_constant<int, 11>{}))));
    // The shifted-in zeros never equal a pool entry (1..49).
    return ~static_cast<unsigned>(_mm_movemask_epi8(d)) & ((1u << Ziehungsstrom::Vorrat) - 1);
#else
    std::uint64_t gezogen = 0;
    unsigned stehen = 0;
    for (int k = 0; k < Ziehungsstrom::Vorrat; ++k) {
        const unsigned z = zahl[k] & 63u; // pool entries are 1..49
        stehen |= static_cast<unsigned>(~(gezogen >> z) & 1u) << k;
        gezogen |= 1ull << z;
    }
    return stehen;
#endif
}

} // namespace

// With AVX2 the comparisons take three operands and need no copies.
__attribute__((target_clones("avx2", "default"))) void Ziehungsstrom::ziehen(Kandidat& c) {
    // Someone else moved the sequence: the draws ahead are void.
    if (m_zufall.stand() != m_gesetzt) {
        m_basis = m_zufall.stand();
        m_pos = m_fuellung = 0;
    }
    if (m_fuellung - m_pos < Lesebreite) auffuellen();
    // The next twelve draws without a branch that depends on them: whether and where a
    // draw repeats a number is as random as the draws, and a guessed branch would miss
    // every other time. The sixth draw that stands ends the candidate; where the next
    // candidate begins is all the next one waits for.
    const std::uint8_t* zahl = m_zahl.data() + m_pos;
    unsigned stehen = stehende(zahl);
    const int ende = enden().n[stehen];
    if (ende > 0) {
        m_pos += ende;
        for (int i = 0; i < 6; ++i) {
            c[i] = zahl[std::countr_zero(stehen)];
            stehen &= stehen - 1;
        }
    } else {
        // Twelve draws with fewer than six numbers: a pool of few numbers, one by one.
        std::uint64_t gezogen = 0;
        int i = 0;
        for (; stehen; stehen &= stehen - 1) {
            c[i] = zahl[std::countr_zero(stehen)];
            gezogen |= 1ull << (c[i++] & 63);
        }
        m_pos += Vorrat;
        while (i < 6) {
            if (m_pos == m_fuellung) auffuellen();
            const int z = m_zahl[m_pos++];
            const std::uint64_t bit = 1ull << (z & 63);
            if (gezogen & bit) continue;
            gezogen |= bit;
            c[i++] = z;
        }
    }
    const auto& sp = spruenge();
    m_gesetzt = sp.a[m_pos] * m_basis + sp.c[m_pos];
    m_zufall.setzen(m_gesetzt);
}
