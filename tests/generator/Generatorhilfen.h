#pragma once
// What the generator tests share: the real history as a list, small databases.
#include "core/basis/Datum.h"
#include "core/draws/Csv.h"
#include "core/draws/Ziehungsdatei.h"
#include "tests/Hilfen.h"

#include <QFile>
#include <memory>

namespace Generatorhilfe {

inline double tag(const char* datum) {
    return *Datum::lesen(QString::fromLatin1(datum));
}

inline Ziehungsliste liste(std::vector<TZiehung> z) {
    return std::make_shared<const std::vector<TZiehung>>(std::move(z));
}

// The real history, or nothing when it is not there.
inline Ziehungsliste historie() {
    const QString csv = Hilfe::historieCsv();
    if (csv.isEmpty()) return {};
    QFile datei(csv);
    if (!datei.open(QIODevice::ReadOnly)) return {};
    static Ziehungsliste geladen = liste(Csv::lesen(QString::fromUtf8(datei.readAll())));
    return geladen;
}

// A Saturday/Wednesday history of n drawings from 1.1.2000 on whose numbers run
// through 1..49, so every number is drawn about equally often.
inline std::vector<TZiehung> gleichmaessig(int n) {
    std::vector<TZiehung> alle;
    double datum = tag("01.01.2000"); // a Saturday
    int zahl = 0;
    for (int i = 0; i < n; ++i) {
        TZiehung z;
        z.Datum = datum;
        for (auto& b : z.Zahlen)
            b = static_cast<std::uint8_t>(zahl++ % 49 + 1);
        z.Superzahl = static_cast<std::uint8_t>(i % 10);
        alle.push_back(z);
        datum += (i % 2 == 0) ? 4 : 3; // Saturday -> Wednesday -> Saturday
    }
    return alle;
}

} // namespace Generatorhilfe
