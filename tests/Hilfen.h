#pragma once
// Small helpers the tests share: temporary folders, crafted databases, the CLI.
#include "core/draws/TZiehung.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

namespace Hilfe {

// A drawing on a date "dd.mm.yyyy" with six numbers and optional extras.
TZiehung ziehung(const char* datum, std::array<int, 6> zahlen, int zusatz = 0, int superzahl = 0,
                 const char* spiel77 = "0000000", const char* super6 = "000000");

// Writes the records as a database file.
void datenbankSchreiben(const QString& pfad, const std::vector<TZiehung>& ziehungen);
// A file's bytes, empty when it cannot be read.
QByteArray lesen(const QString& pfad);

// The real history's CSV, or empty when it is not there.
QString historieCsv();

struct Ausgabe {
    int status = -1;
    QStringList zeilen; // stdout, line by line
    QString fehler;     // stderr
};
// Runs kugelwerk-cli with the arguments and $XDG_CONFIG_HOME in the given folder (an
// empty one of its own when none is given), never the user's.
Ausgabe cli(const QStringList& argumente, const QString& konfigurationsordner = {});

// While it lives, no file of this process can grow beyond bytes: a write past it
// fails as on a full disk (RLIMIT_FSIZE, with SIGXFSZ ignored).
class Schreibgrenze {
public:
    explicit Schreibgrenze(long bytes);
    ~Schreibgrenze();
    Schreibgrenze(const Schreibgrenze&) = delete;
    Schreibgrenze& operator=(const Schreibgrenze&) = delete;

private:
    unsigned long m_alt[2];
};

} // namespace Hilfe
