#include "draws/TZiehung.h"

#include "basis/Datum.h"

#include <bit>
#include <cstring>

namespace {

void doubleSchreiben(double wert, std::uint8_t* ziel) {
    const auto bits = std::bit_cast<std::uint64_t>(wert);
    for (int i = 0; i < 8; ++i)
        ziel[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

double doubleLesen(const std::uint8_t* quelle) {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits |= static_cast<std::uint64_t>(quelle[i]) << (8 * i);
    return std::bit_cast<double>(bits);
}

void kopfLesen(TZiehung& z, const std::uint8_t* q) {
    z.Datum = doubleLesen(q);
    std::memcpy(z.Zahlen.data(), q + 8, 6);
    z.Zusatzzahl = q[14];
    z.Superzahl = q[15];
}

} // namespace

void TZiehung::packen(std::span<std::uint8_t, Groesse> ziel) const {
    std::memset(ziel.data(), 0, Groesse);
    doubleSchreiben(Datum, ziel.data());
    std::memcpy(ziel.data() + 8, Zahlen.data(), 6);
    ziel[14] = Zusatzzahl;
    ziel[15] = Superzahl;
    std::memcpy(ziel.data() + 16, Spiel77.data(), 7);
    std::memcpy(ziel.data() + 23, Super6.data(), 6);
}

TZiehung TZiehung::entpacken(std::span<const std::uint8_t, Groesse> q) {
    TZiehung z;
    kopfLesen(z, q.data());
    std::memcpy(z.Spiel77.data(), q.data() + 16, 7);
    std::memcpy(z.Super6.data(), q.data() + 23, 6);
    return z;
}

bool TZiehung::alteRegeln() const {
    return Datum < Datum::Regelwechsel;
}

TZiehung TZiehungAlt::entpacken(std::span<const std::uint8_t, Groesse> q) {
    TZiehung z;
    kopfLesen(z, q.data());
    return z;
}
