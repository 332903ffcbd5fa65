#pragma once
// A module of the program: a shared library of ours that a program loads only when a
// command or a window first needs what it holds (and the libraries behind it). It lies
// beside the running program (a build tree) or in lib/kugelwerk of its prefix
// (installed).
#include <QString>
#include <QStringList>

class QLibrary;

struct Modul {
    QLibrary* bibliothek = nullptr; // loaded for the program's life; null when none loads
    QStringList fehler;             // why each file found did not load; empty when none is found
};

// Looks for the file in both places and loads the first that loads. Works before any
// QCoreApplication exists.
Modul modulLaden(const QString& datei);
