// Grabs every page of the main window as a new player first sees it (the delivered history,
// the tip sheet computed with a fixed lucky number) into PNG files for the README:
//   kugelwerk-bildschirmfotos docs
// Runs on the offscreen platform unless told otherwise, and touches no program folder: it
// starts in a fresh temporary one, which gets the delivered database like any first start.
#include "app/TForm1.h"
#include "core/basis/Zufall.h"
#include "desktop/Dialoge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "Aufruf: kugelwerk-bildschirmfotos ZIELORDNER\n");
        return 1;
    }
    const QDir ziel(args.at(1));
    QTemporaryDir ordner;
    if (!ziel.exists() || !ordner.isValid()) {
        std::fprintf(stderr, "kugelwerk-bildschirmfotos: %s ist kein Ordner\n",
                     qPrintable(args[1]));
        return 1;
    }
    // A new player has no stored settings: the pictures never show the rows or options of
    // whoever makes them.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner.path()));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(ordner.path()));
    // No box may wait for a person; a message would show in the picture's stead.
    Dialoge::naechsteAntworten({});

    TForm1 fenster(Programmordner::bestimmen(QApplication::applicationDirPath(), ordner.path()));
    fenster.show();
    QApplication::processEvents();
    Zufall::programm().setzen(4711);
    if (auto* b = fenster.ctl<QAbstractButton>(QStringLiteral("BitBtn4"))) b->click();
    QApplication::processEvents();

    // The file name of each page; the first page is the main window as the README shows it.
    const char* namen[] = {"hauptfenster", "berechnung", "diagramm",         "datenbank",
                           "super6",       "spiel77",    "internet-optionen"};
    auto* seiten = fenster.ctl<QTabWidget>(QStringLiteral("PageControl1"));
    int status = 0;
    for (int i = 0; seiten && i < seiten->count() && i < int(std::size(namen)); ++i) {
        seiten->setCurrentIndex(i);
        QApplication::processEvents();
        const QString datei = ziel.filePath(QString::fromLatin1(namen[i]) + QStringLiteral(".png"));
        if (!fenster.grab().save(datei)) {
            std::fprintf(stderr, "kugelwerk-bildschirmfotos: %s kann nicht geschrieben werden\n",
                         qPrintable(datei));
            status = 1;
        } else {
            std::printf("%s\n", qPrintable(datei));
        }
    }
    for (const auto& m : Dialoge::gezeigteMeldungen())
        std::fprintf(stderr, "Meldung: %s\n", qPrintable(m));
    return status;
}
