// The smallest Qt Widgets program: one empty main window shown. The start of the real
// window is measured against it (tools/fensterstart.sh).
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.resize(580, 556);
    fenster.show();
    return app.exec();
}
