#pragma once
// A module of the program: a Qt plugin of ours that a program loads only when a command
// or a window first needs what it holds (and the libraries behind it). It lies beside
// the running program (a build tree) or in lib/kugelwerk of its prefix (installed).
// Each module implements one abstract class that the program and the module include
// alike (Q_DECLARE_INTERFACE), so a call that does not match the module's side does not
// compile, and a module built for another interface is not loaded.
#include <QObject>
#include <QString>
#include <QStringList>

struct Modul {
    QObject* wurzel = nullptr; // the module's plugin object, for the program's life; null
                               // when none loads
    QStringList fehler;        // why each file found did not load; empty when none is found
};

// Looks for the file in both places and loads the first whose plugin implements the
// interface schnittstelle (its IID) and loads. Works before any QCoreApplication exists.
Modul modulLaden(const QString& datei, const char* schnittstelle);

// The same for the interface S: the module as S, null when none loads.
template <class S> struct Geladen {
    S* modul = nullptr;
    QStringList fehler;
};
template <class S> Geladen<S> modulLaden(const QString& datei) {
    const Modul m = modulLaden(datei, qobject_interface_iid<S*>());
    return {qobject_cast<S*>(m.wurzel), m.fehler};
}
