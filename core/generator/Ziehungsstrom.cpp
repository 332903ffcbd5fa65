#include "core/generator/Ziehungsstrom.h"

#include <bit>
#include <cstring>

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

constexpr int Spuren = 8; // states computed side by side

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

void Ziehungsstrom::auffuellen() {
    const auto& sp = spruenge();
    // What is left moves to the front; the states go on from the last draw's.
    const int rest = m_fuellung - m_pos;
    std::memmove(m_zahl.data(), m_zahl.data() + m_pos, rest);
    m_basis = sp.a[m_pos] * m_basis + sp.c[m_pos];
    m_pos = 0;
    m_fuellung = Puffer;
    std::uint32_t s[Spuren];
    for (int l = 0; l < Spuren; ++l)
        s[l] = sp.a[rest + l + 1] * m_basis + sp.c[rest + l + 1];
    const auto n = static_cast<std::uint64_t>(m_eintraege.size());
    const std::uint8_t* eintrag = m_eintraege.data();
    const std::uint32_t a = sp.a[Spuren], c = sp.c[Spuren];
    for (int i = rest; i < Puffer; i += Spuren)
        for (int l = 0; l < Spuren; ++l) {
            m_zahl[i + l] = eintrag[(s[l] * n) >> 32];
            s[l] = a * s[l] + c;
        }
}

void Ziehungsstrom::ziehen(Kandidat& c) {
    // Someone else moved the sequence: the draws ahead are void.
    if (m_zufall.stand() != m_gesetzt) {
        m_basis = m_zufall.stand();
        m_pos = m_fuellung = 0;
    }
    if (m_fuellung - m_pos < Vorrat) auffuellen();
    // The next twelve draws without a branch that depends on them: whether and where a
    // draw repeats a number is as random as the draws, and a guessed branch would miss
    // every other time. A draw stands when it is the first of its number (bit k of
    // stehen); the sixth that stands ends the candidate.
    const std::uint8_t* zahl = m_zahl.data() + m_pos;
    std::uint64_t gezogen = 0;
    unsigned stehen = 0;
    for (int k = 0; k < Vorrat; ++k) {
        const unsigned z = zahl[k] & 63u; // pool entries are 1..49
        stehen |= static_cast<unsigned>(~(gezogen >> z) & 1u) << k;
        gezogen |= 1ull << z;
    }
    int k = 0;
    for (int i = 0; i < 6; ++i) {
        if (stehen == 0) {
            // Twelve draws with fewer than six numbers: a pool of few numbers, one by one.
            gezogen = 0;
            for (int j = 0; j < i; ++j)
                gezogen |= 1ull << (c[j] & 63);
            m_pos += Vorrat;
            while (i < 6) {
                if (m_pos == m_fuellung) auffuellen();
                const int z = m_zahl[m_pos++];
                const std::uint64_t bit = 1ull << (z & 63);
                if (gezogen & bit) continue;
                gezogen |= bit;
                c[i++] = z;
            }
            k = -1;
            break;
        }
        k = std::countr_zero(stehen);
        c[i] = zahl[k];
        stehen &= stehen - 1;
    }
    if (k >= 0) m_pos += k + 1;
    const auto& sp = spruenge();
    m_gesetzt = sp.a[m_pos] * m_basis + sp.c[m_pos];
    m_zufall.setzen(m_gesetzt);
}
