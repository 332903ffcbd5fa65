#pragma once
// The fitted popularity model kept beside the quota data (Gewinnquoten.modell), so that
// a value or a start of the window after the first takes the fit from the file instead
// of fitting again. The file names what the fit was made from: the quota file's bytes,
// every drawing the fit read and the program's version. Any change of them, and any
// file that is not whole, means a new fit; a file that cannot be written changes
// nothing but the time the next call takes.
#include "core/quoten/Beliebtheit.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace Modellspeicher {

inline constexpr const char* Name = "Gewinnquoten.modell";

// The file beside the quota file.
QString pfadZur(const QString& quotenPfad);

// What a fit on faelle from the quota file with these bytes is known by.
QByteArray schluessel(const std::vector<Beliebtheit::Fall>& faelle, const QByteArray& quoten);

// The model fitted on faelle, read from the quota file at quotenPfad (or from the
// delivered export when it is missing): the stored one when the file beside it holds the
// fit of exactly these, else fitted now (vorDemAnpassen is called first, to say so) and
// stored. Raises Fehler as Modell::anpassen does.
Beliebtheit::Modell anpassen(const std::vector<Beliebtheit::Fall>& faelle,
                             const QString& quotenPfad,
                             const std::function<void()>& vorDemAnpassen = {});

} // namespace Modellspeicher
