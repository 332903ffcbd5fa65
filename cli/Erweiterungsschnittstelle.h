#pragma once
// What the module kugelwerk-cli-erweiterung offers the tool: the commands it carries out
// (their names, calls and help stand in the tool, cli/Modulbefehle.cpp) and the
// application object of a page. The tool and the module both compile against this class,
// so a call that does not match the module's side fails in the build, and a module of
// another version is refused as it loads (its IID differs).
#include "cli/Kontext.h"

#include <QObject>
#include <QString>

class QCoreApplication;

class CliErweiterung {
public:
    virtual ~CliErweiterung() = default;

    // The application object that writing a page needs (fonts come with Qt Gui).
    virtual QCoreApplication* seitenanwendung(int& argc, char** argv) = 0;
    // The module's function of the command, null for a name it does not carry out.
    virtual Befehlsfunktion befehl(const QString& name) const = 0;
};

// In the module: a command it carries out, registered by its name as the module loads.
struct Modulbefehlsregistrierung {
    Modulbefehlsregistrierung(const char* name, Befehlsfunktion funktion);
};

namespace Modulbefehle {
// In the tool: loads the module (the first time) and runs its command; raises Fehler
// when the module is not there.
int ausfuehren(const char* name, CliKontext& k);
} // namespace Modulbefehle

// A change of the class above changes this name, so that an older module is not loaded.
#define CliErweiterung_iid "de.velmars.kugelwerk.CliErweiterung/2"
Q_DECLARE_INTERFACE(CliErweiterung, CliErweiterung_iid)
