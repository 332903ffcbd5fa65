#pragma once
// The candidates of a run as the random sequence draws them from the pool: six
// different entries, one draw after the other, a draw that repeats a number of the
// candidate drawn again. Every draw takes one step of the sequence whatever becomes
// of it, so the draws of a whole run are one stream that the candidates only cut
// into pieces; the stream computes its draws many at a time, ahead of the cuts.
#include "core/basis/Zufall.h"
#include "core/generator/Trefferindex.h"

#include <array>
#include <cstdint>
#include <span>

class Ziehungsstrom {
public:
    // Draws from the sequence's state now; eintraege (1..49 each, at least one) stays
    // alive and unchanged while the stream is used.
    Ziehungsstrom(Zufall& zufall, std::span<const std::uint8_t> eintraege);

    // The next candidate in the order drawn. Afterwards the sequence stands where the
    // plain draws would have left it.
    void ziehen(Kandidat& c);

    // The plain form: draw after draw.
    static void einzeln(Kandidat& c, Zufall& zufall, std::span<const std::uint8_t> eintraege);

    // How many draws a candidate takes at once; only a pool with few numbers needs more.
    static constexpr int Vorrat = 12;
    static constexpr int Lesebreite = 16; // bytes read at once, Vorrat of them used
    static constexpr int Puffer = 256;    // draws computed ahead at most

private:
    void auffuellen();

    Zufall& m_zufall;
    std::span<const std::uint8_t> m_eintraege;
    std::uint32_t m_gesetzt; // the state the last candidate left
    std::uint32_t m_basis;   // the state before the first draw of the buffer
    int m_pos = 0, m_fuellung = 0;
    std::array<std::uint8_t, Puffer> m_zahl{}; // the draws ahead
};
