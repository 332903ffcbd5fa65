#include "core/basis/Zufall.h"

#include <chrono>

void Zufall::ausUhrSetzen() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    m_s = static_cast<std::uint32_t>(ticks);
}

Zufall& Zufall::programm() {
    static Zufall z;
    return z;
}
