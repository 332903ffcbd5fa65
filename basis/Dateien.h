#pragma once
// File helpers every writer of the program shares.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Dateien {

// Writes the bytes completely into tempPfad, flushes them to disk and renames the
// temporary file over zielPfad in one step: a crash leaves either the old or the
// new file, never half of one. Throws Fehler naming the file on any failure; the
// target stays untouched then.
void atomarSchreiben(const QString& zielPfad, const QByteArray& inhalt,
                     const QString& tempPfad = {});

// Reads a text file line by line, honouring a byte-order mark (UTF-8/UTF-16);
// without one, UTF-8 when the bytes are valid UTF-8, else Windows-1252.
// Throws Fehler when the file cannot be read.
QStringList zeilenLesen(const QString& pfad);
QString textDekodieren(const QByteArray& bytes);

} // namespace Dateien
