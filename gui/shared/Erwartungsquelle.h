#pragma once
// The popularity model and the expected payout for the window: fitted once from the
// database and the quota data of the program folder, fitted again when either file changes.
// The tip sheet's values, the generator switch "Seltene Kombinationen bevorzugen" and the
// chart "Beliebtheit der Zahlen" share it.
#include "core/basis/Programmordner.h"
#include "core/quoten/Erwartungswert.h"

#include <QString>
#include <memory>

namespace Erwartungsquelle {

// Nothing when the drawings or the quota data cannot be read (grund says why).
std::shared_ptr<const Erwartungswert::Schaetzung>
holen(const QString& datenbankpfad, const Programmordner& ordner, QString* grund = nullptr);

// The tooltip of a row's value: euros and percent, then what each class adds.
QString erklaerung(const Erwartungswert::Wert& w);

} // namespace Erwartungsquelle
