#pragma once
// The real history the benchmarks run on, read once; empty (or null) when the shared
// data is not there, so each benchmark can skip.
#include "core/basis/Dateien.h"
#include "core/draws/Csv.h"
#include "core/draws/Ziehungsdatei.h"

#include <QFile>
#include <memory>
#include <vector>

namespace Benchdaten {

inline const Ziehungsliste& historie() {
    static const Ziehungsliste alle = []() -> Ziehungsliste {
        QFile f(QStringLiteral(KUGELWERK_DATA "/lotto-6aus49-history.csv"));
        if (!f.open(QIODevice::ReadOnly)) return nullptr;
        return std::make_shared<const std::vector<TZiehung>>(
            Csv::lesen(Dateien::textDekodieren(f.readAll())));
    }();
    return alle;
}

} // namespace Benchdaten
