#pragma once
// The command line of kugelwerk, kugelwerk-cli and kugelwerk-server: one parser
// (QCommandLineParser underneath) and one description per program, so that all three
// follow the same conventions and their help, manual page and shell completion come
// from the same table:
//   -h/--help and -V/--version print and end with status 0;
//   "--name value" and "--name=value";
//   an unknown option or a missing value: one line and a hint on stderr, status 2.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <functional>

namespace Befehlszeile {

// The exit status of a usage error; a failure while running stays 1.
inline constexpr int Bedienfehler = 2;
// The width help texts are wrapped to.
inline constexpr int Breite = 80;

struct Option {
    QString name;           // the long name without dashes: "db"
    QString wert;           // the value's name in the help ("DATEI"); empty for a switch
    QString text;           // what it does, one sentence or more (wrapped)
    QChar kurz = {};        // a short name ('h'), if any
    bool verborgen = false; // for the build only: not in the help, page or completion
};

// The standard options every program takes.
Option hilfeOption();
Option versionOption();
// "PROGRAMM 0.1.0"
QString versionszeile(const QString& programm);
QString version();

struct Gelesen {
    // Every option with a value in the order given ("--name", value) and every switch
    // given ("--name"); -h and -V set hilfe and version.
    QList<QPair<QString, QString>> werte;
    QStringList schalter;
    QStringList argumente;
    bool hilfe = false;
    bool version = false;
    // A usage error in one line (German, without program name); empty when none.
    QString fehler;

    bool hat(const QString& name) const { return schalter.contains(name); }
    // The last value given for "--name", else the default.
    QString wert(const QString& name, const QString& vorgabe = {}) const;
    QStringList alleWerte(const QString& name) const;
};

// Reads the arguments (without the program's name). bisZumBefehl: everything from the
// first positional argument on stays an argument, for a command's own second parse.
// An argument "-" (standard input) and a single-dash word that is no option ("-5")
// are arguments, as scripts give them; "-name" is taken for "--name" (Qt's own options
// are written "-style fusion").
Gelesen lesen(const QList<Option>& optionen, const QStringList& argumente,
              bool bisZumBefehl = false);

// Writes text (help, version) to ziel; when it cannot be written whole (a full disk, a
// closed pipe, /dev/full), says so on stderr in the name of programm and returns 1, else 0.
int ausgeben(const QString& text, std::FILE* ziel, const QString& programm);

// The two lines of a usage error: "PROGRAMM: fehler" and the hint where help is.
QString bedienfehlerText(const QString& programm, const QString& fehler,
                         const QString& hilfeaufruf);

// Text wrapped at Breite: the first line starts at column spalte (the text before it is
// the caller's), every further one is indented by einzug.
QString umbrechen(const QString& text, int einzug, int spalte = -1);
// "  -h, --help        text" for each visible option, aligned and wrapped.
QString optionsliste(const QList<Option>& optionen);
// "-h, --help" / "--db DATEI"
QString optionsname(const Option& o);

// What the manual page and the completion are built from.
struct Unterbefehl {
    QString name;
    QString aufruf; // the arguments after the name: "[--merge] DATEI"
    QString text;
    QList<Option> optionen;
    QStringList woerter; // fixed first arguments, offered by the completion ("list", "get")
};
struct Abschnitt {
    QString titel; // "DATEIEN"
    QString text;  // paragraphs separated by an empty line; lines "  x  y" as a table
};
struct Beschreibung {
    QString programm;       // "kugelwerk-cli"
    QString kurz;           // the NAME line: "die Ziehungen ... aus der Shell"
    QStringList aufrufe;    // synopsis lines after the program's name
    QString text;           // DESCRIPTION, paragraphs separated by an empty line
    QList<Option> optionen; // global options
    QList<Unterbefehl> befehle;
    QList<Abschnitt> abschnitte; // further sections, in order
    QStringList siehe;           // "kugelwerk(1)"
};

// The page in man(7) format, and a bash completion script for the program.
QString handbuchseite(const Beschreibung& b);
QString vervollstaendigung(const Beschreibung& b);

// The hidden build options of every program: print its page or its completion.
QList<Option> bauoptionen();
// Prints the page or completion when the parse asked for one; true when it did. The
// description is built only then: building it may load the parts of a program that an
// ordinary call never needs.
bool bauausgabe(const Gelesen& g, const std::function<Beschreibung()>& beschreibung);

} // namespace Befehlszeile
