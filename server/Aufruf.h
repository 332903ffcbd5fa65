#pragma once
// The command line of kugelwerk-server: its options, help, manual page and completion.
#include "server/Abgabeseiten.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace Serveraufruf {

inline constexpr int Vorgabeport = 8049;

struct Werte {
    QString daten;                                 // --data
    QString adresse = QStringLiteral("127.0.0.1"); // --bind
    int port = Vorgabeport;                        // --port
    Abgabeseiten::Einstellungen seiten;            // --adresse, --scripts, --mitteilung
};

// Reads the arguments (without the program's name) into w, whose script folder holds
// the default. Help, version, a usage error (on stderr, status 2) and the build's
// outputs are answered here: then the status to end with, else nothing.
std::optional<int> lesen(const QStringList& argumente, Werte& w);

} // namespace Serveraufruf
