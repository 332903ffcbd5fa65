#pragma once
// What the module kugelwerk-cli-erweiterung offers the tool besides the commands it
// registers as it loads: the tool and the module both compile against this class, so a
// call that does not match the module's side fails in the build, and a module of
// another version is refused as it loads (its IID differs).
#include <QObject>

class QCoreApplication;

class CliErweiterung {
public:
    virtual ~CliErweiterung() = default;

    // The application object that writing a page needs (fonts come with Qt Gui).
    virtual QCoreApplication* seitenanwendung(int& argc, char** argv) = 0;
};

// A change of the class above changes this name, so that an older module is not loaded.
#define CliErweiterung_iid "de.velmars.kugelwerk.CliErweiterung/1"
Q_DECLARE_INTERFACE(CliErweiterung, CliErweiterung_iid)
