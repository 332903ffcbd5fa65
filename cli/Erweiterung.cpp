// The entry of the module kugelwerk-cli-erweiterung beside the commands it registers:
// the application object that writing a page needs (fonts come with Qt Gui).
#include <QGuiApplication>

extern "C" Q_DECL_EXPORT QCoreApplication* kugelwerkSeitenanwendung(int* argc, char** argv) {
    return new QGuiApplication(*argc, argv);
}
