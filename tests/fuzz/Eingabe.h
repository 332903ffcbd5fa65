#pragma once
// What every fuzz target shares: the bytes as a QByteArray, and a fixed "today", so
// that a finding reproduces on any day.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace Fuzz {

inline QByteArray bytes(const std::uint8_t* daten, std::size_t groesse) {
    return QByteArray(reinterpret_cast<const char*>(daten), qsizetype(groesse));
}

inline constexpr double Heute = 46015.0; // 24.12.2025

} // namespace Fuzz
