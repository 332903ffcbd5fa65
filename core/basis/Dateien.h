#pragma once
// File helpers every writer of the program shares.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Dateien {

// Writes the bytes completely into a new temporary file beside zielPfad (a name of
// its own, "<name>~" and six random characters, created exclusively and never
// through a link another program planted), flushes them to disk and renames the
// temporary file over zielPfad in one step: a crash leaves either the old or the
// new file, never half of one. The new file keeps the permissions of the old one.
// A symbolic link is followed and its target replaced (the link stays a link); a
// target that is no regular file (a device, a FIFO, a folder) or that nobody may
// write (0444) is refused. Throws Fehler naming the file on any failure; the target
// stays untouched then.
void atomarSchreiben(const QString& zielPfad, const QByteArray& inhalt);

// Writes all the bytes to an open descriptor, going on after an interrupted or partial
// write. False with errno set when the descriptor takes no more (a full disk: ENOSPC, or
// EIO when the system says nothing).
bool allesSchreiben(int fd, const QByteArray& inhalt);

// Removes temporary files of earlier writes of zielPfad that a crash left behind
// ("<name>~" with or without the random part, and the older fixed name given as
// alterName in the same folder). Only a writer that holds the lock of the file may
// call it: another writer's temporary file would go too.
void resteEntfernen(const QString& zielPfad, const QString& alterName = {});

// Reads a whole file that must be a regular file (no device, FIFO or folder) of at
// most hoechstgroesse bytes. Opening never blocks. Throws Fehler naming the file.
QByteArray regulaerLesen(const QString& pfad, qint64 hoechstgroesse);

// Reads an open stream (standard input, a pipe) to its very end, waiting for each
// further part however slowly the writer sends it, also when the descriptor was
// left non-blocking. More than hoechstgroesse bytes raise Fehler as soon as they
// arrive, as do read errors; name says what was read ("die Standardeingabe").
QByteArray stromLesen(int fd, qint64 hoechstgroesse, const QString& name);

// Reads a text file line by line, honouring a byte-order mark (UTF-8/UTF-16);
// without one, UTF-8 when the bytes are valid UTF-8, else Windows-1252.
// Only regular files of up to 16 MiB; throws Fehler when the file cannot be read.
QStringList zeilenLesen(const QString& pfad);
QString textDekodieren(const QByteArray& bytes);

} // namespace Dateien
