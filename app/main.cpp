// Velmars Kugelwerk: the desktop program.
#include "app/Anwendung.h"
#include "app/Sprachumschaltung.h"
#include "app/TForm1.h"
#include "basis/Dateien.h"
#include "basis/Fehler.h"
#include "basis/Programmordner.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <memory>

namespace {

// "--write-language-keys FILE": the key file of the language files from the windows as
// they are built, so that it never drifts from them, and beside it the German message
// and item files.
int sprachschluesselSchreiben(TForm1& fenster, const QString& datei) {
    QList<QWidget*> alle = Sprachumschaltung::fensterVon(&fenster);
    std::vector<std::unique_ptr<QWidget>> laufzeit;
    for (const auto& l : Sprachumschaltung::laufzeitfenster()) {
        laufzeit.emplace_back(l.bauen());
        alle.append(laufzeit.back().get());
    }
    try {
        Dateien::atomarSchreiben(datei, Sprachumschaltung::schluesseldatei(alle));
        const QString ordner = QFileInfo(datei).absolutePath() + QLatin1Char('/');
        for (const auto& [name, inhalt] : Sprachumschaltung::deutscheDateien(&fenster))
            Dateien::atomarSchreiben(ordner + name, inhalt);
    } catch (const Fehler& f) {
        std::fprintf(stderr, "%s\n", qPrintable(f.text()));
        return 1;
    }
    return 0;
}

} // namespace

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
    QString schluessel;
    if (const auto i = argumente.indexOf(QStringLiteral("--write-language-keys"));
        i >= 0 && i + 1 < argumente.size()) {
        schluessel = argumente.at(i + 1);
        argumente.remove(i, 2);
    }
    TForm1 fenster(Programmordner::bestimmen(QApplication::applicationDirPath(), ordner),
                   argumente);
    if (!schluessel.isEmpty()) return sprachschluesselSchreiben(fenster, schluessel);
    fenster.show();
    return app.exec();
}
