// Velmars Kugelwerk: the desktop program.
#include "app/Anwendung.h"
#include "app/TForm1.h"
#include "basis/Programmordner.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Anwendung::einrichten(app);

    // "--folder DIR" chooses the program folder; everything else is handed on
    // ("D file.ktp" prints a tip file and ends).
    QStringList argumente = app.arguments().mid(1);
    QString ordner;
    if (const auto i = argumente.indexOf(QStringLiteral("--folder"));
        i >= 0 && i + 1 < argumente.size()) {
        ordner = argumente.at(i + 1);
        argumente.remove(i, 2);
    }
    TForm1 fenster(Programmordner::bestimmen(QApplication::applicationDirPath(), ordner),
                   argumente);
    fenster.show();
    return app.exec();
}
