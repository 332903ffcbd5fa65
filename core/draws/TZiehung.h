#pragma once
// One drawing as the database file stores it: 32 bytes, little-endian.
//   0  8  Datum (double, days since 30.12.1899)
//   8  6  Zahlen (1..49, in the order the writer received them)
//  14  1  Zusatzzahl (meaningful only before 04.05.2013)
//  15  1  Superzahl (0..9)
//  16  7  Spiel77 digits, leftmost first
//  23  6  Super6 digits, leftmost first
//  29  3  reserved, written as zero
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

struct TZiehung {
    static constexpr int Groesse = 32;

    double Datum = 0;
    std::array<std::uint8_t, 6> Zahlen{};
    std::uint8_t Zusatzzahl = 0;
    std::uint8_t Superzahl = 0;
    std::array<std::uint8_t, 7> Spiel77{};
    std::array<std::uint8_t, 6> Super6{};

    void packen(std::span<std::uint8_t, Groesse> ziel) const;
    static TZiehung entpacken(std::span<const std::uint8_t, Groesse> quelle);

    // Drawings under the old rules still carry a Zusatzzahl.
    bool alteRegeln() const;

    // What makes the record no drawing at all, or nothing: a date that is not a
    // whole day from 09.10.1955 to a year after heute, numbers outside 1..49 or
    // twice, a Zusatzzahl above 49, a Superzahl or a digit above 9.
    std::optional<QString> schaden(double heute) const;

    bool operator==(const TZiehung&) const = default;
};

// The record of the legacy file Zahlen.dat: 16 bytes, the same first fields.
struct TZiehungAlt {
    static constexpr int Groesse = 16;
    static TZiehung entpacken(std::span<const std::uint8_t, Groesse> quelle);
};
