#pragma once
// The command line of kugelwerk-server: its options, help, manual page and completion.
#include "core/basis/Befehlszeile.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace Serveraufruf {

Befehlszeile::Beschreibung beschreibung();

// Reads the arguments (without the program's name) into g. Help, version, the build's
// outputs and a usage error (one line and a hint on stderr) are answered here: then the
// status to end with, else nothing.
std::optional<int> lesen(const QStringList& argumente, Befehlszeile::Gelesen& g);

// A usage error found later (a value out of range): the two lines, status 2.
int bedienfehler(const QString& text);

} // namespace Serveraufruf
