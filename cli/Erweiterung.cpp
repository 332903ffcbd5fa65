// The module kugelwerk-cli-erweiterung beside the commands it registers: the
// application object that writing a page needs (fonts come with Qt Gui).
#include "cli/Erweiterungsschnittstelle.h"

#include <QGuiApplication>

class CliErweiterungsmodul : public QObject, public CliErweiterung {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CliErweiterung_iid)
    Q_INTERFACES(CliErweiterung)

public:
    QCoreApplication* seitenanwendung(int& argc, char** argv) override {
        return new QGuiApplication(argc, argv);
    }
};

#include "Erweiterung.moc"
