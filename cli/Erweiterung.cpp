// The module kugelwerk-cli-erweiterung: the commands it carries out and the application
// object that writing a page needs (fonts come with Qt Gui).
#include "cli/Erweiterungsschnittstelle.h"

#include <QGuiApplication>
#include <QHash>

namespace {
QHash<QString, Befehlsfunktion>& befehle() {
    static QHash<QString, Befehlsfunktion> b;
    return b;
}
} // namespace

Modulbefehlsregistrierung::Modulbefehlsregistrierung(const char* name, Befehlsfunktion funktion) {
    befehle().insert(QString::fromLatin1(name), funktion);
}

class CliErweiterungsmodul : public QObject, public CliErweiterung {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CliErweiterung_iid)
    Q_INTERFACES(CliErweiterung)

public:
    QCoreApplication* seitenanwendung(int& argc, char** argv) override {
        return new QGuiApplication(argc, argv);
    }
    Befehlsfunktion befehl(const QString& name) const override { return befehle().value(name); }
};

#include "Erweiterung.moc"
