#include "core/draws/TZiehung.h"

#include "core/basis/Datum.h"

#include <bit>
#include <cmath>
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

std::optional<QString> TZiehung::schaden(double heute) const {
    auto u = [](const char* t) { return QString::fromUtf8(t); };
    if (std::isnan(Datum)) return u("das Datum ist keine Zahl");
    if (!std::isfinite(Datum)) return u("das Datum ist unendlich");
    const double spaetestens = heute + 366;
    if (Datum < Datum::ErsteZiehung || Datum > spaetestens)
        return u("das Datum %1 liegt nicht zwischen dem %2 und dem %3")
            .arg(Datum::darstellbar(Datum) && Datum::zuQDate(Datum).isValid()
                     ? Datum::text(Datum)
                     : QString::number(Datum, 'g', 6))
            .arg(Datum::text(Datum::ErsteZiehung), Datum::text(spaetestens));
    if (Datum != std::floor(Datum)) return u("das Datum ist kein ganzer Tag");
    for (int k = 0; k < 6; ++k) {
        if (Zahlen[k] < 1 || Zahlen[k] > 49)
            return u("die %1. Zahl ist %2, keine Zahl von 1 bis 49").arg(k + 1).arg(Zahlen[k]);
        for (int j = 0; j < k; ++j)
            if (Zahlen[j] == Zahlen[k]) return u("die Zahl %1 steht zweimal darin").arg(Zahlen[k]);
    }
    if (Zusatzzahl > 49) return u("die Zusatzzahl ist %1, keine Zahl von 0 bis 49").arg(Zusatzzahl);
    if (Superzahl > 9) return u("die Superzahl ist %1, keine Ziffer").arg(Superzahl);
    for (const auto d : Spiel77)
        if (d > 9) return u("eine Ziffer von Spiel 77 ist %1").arg(d);
    for (const auto d : Super6)
        if (d > 9) return u("eine Ziffer von Super 6 ist %1").arg(d);
    return std::nullopt;
}

TZiehung TZiehungAlt::entpacken(std::span<const std::uint8_t, Groesse> q) {
    TZiehung z;
    kopfLesen(z, q.data());
    return z;
}
