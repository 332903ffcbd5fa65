#pragma once
// The program's one random sequence: a 32-bit linear congruential generator.
// Every random draw of the program goes through the one instance, so a lucky
// number reproduces a generator run exactly.
#include <cstdint>

class Zufall {
public:
    explicit Zufall(std::uint32_t startwert = 0) : m_s(startwert) {}

    void setzen(std::uint32_t startwert) { m_s = startwert; }
    std::uint32_t stand() const { return m_s; }

    // A number in 0..n-1: the state advances first, then the high 32 bits of
    // state x n are the result.
    std::uint32_t zahl(std::uint32_t n) {
        m_s = m_s * 134775813u + 1u;
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(m_s) * n) >> 32);
    }

    // Seeds from a high-resolution counter, as start-up does.
    void ausUhrSetzen();

    // The instance that the whole program shares.
    static Zufall& programm();

private:
    std::uint32_t m_s;
};
