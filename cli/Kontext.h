#pragma once
// What every command of kugelwerk-cli gets: the global options as core values.
#include "core/basis/Befehlszeile.h"
#include "core/basis/Optionen.h"
#include "core/basis/Programmordner.h"
#include "core/draws/Ziehungsdatei.h"
#include "core/draws/Ziehungsfenster.h"
#include "core/settings/Einstellungsschema.h"

#include <QHash>
#include <QStringList>
#include <QTextStream>
#include <memory>

class Einstellungsdatei;

struct CliKontext {
    Programmordner ordner;
    QString datenbank;   // --db, default Zahlen08.dat in the folder
    double von = 0;      // --from (DateTimePicker2)
    double bis = 0;      // --to (DateTimePicker1)
    double heute = 0;    // --today
    bool samstag = true; // --days
    bool mittwoch = true;
    Optionen optionen; // the stored options, then --set Name=Value
    // The settings store (--settings FILE, else the user's) and what start-up read from
    // it: the stored tip sheet, ticket number and games stand unless options replace them.
    std::shared_ptr<Einstellungsdatei> einstellungen;
    Einstellungsstand stand;
    // Options of later commands: every "--name value" in order, and the flags given.
    QList<QPair<QString, QString>> werte;
    QStringList schalter;
    QStringList argumente; // the command's positional arguments

    QTextStream& aus;
    QTextStream& fehler;

    Ziehungsdatei datei() const { return Ziehungsdatei(datenbank); }
    // Every drawing of the database; raises Fehler when the file is missing or unreadable.
    Ziehungsliste ziehungen() const;
    // Raises Fehler when the command got positional arguments.
    void keineArgumente(const char* befehl) const;
    Ziehungsfenster fenster() const { return {von, bis, samstag, mittwoch}; }
    bool hatSchalter(const QString& name) const { return schalter.contains(name); }
    QStringList alleWerte(const QString& name) const;
    QString wert(const QString& name, const QString& vorgabe = {}) const;
    // A file the command reads: "-" stands for standard input, read once into a private
    // temporary file (the readers take only regular files); any other path as given.
    static QString eingabedatei(const QString& pfad);
};

// A wrong call of a command (an argument missing or one too many): like a wrong option,
// one line and the hint where its help is, exit status 2.
class Aufruffehler : public Fehler {
public:
    using Fehler::Fehler;
};

// A command: returns the exit status; raise Fehler for a user error, Aufruffehler for a
// wrong call.
using Befehlsfunktion = int (*)(CliKontext&);

struct Befehl {
    const char* name;
    const char* aufruf; // the arguments after the name, for the help: "[--merge] DATEI"
    const char* text;   // what it does; its first sentence is the line of the command list
    Befehlsfunktion ausfuehren;
    QList<Befehlszeile::Option> optionen; // its own options
    QStringList woerter = {};             // the fixed first arguments ("list", "get")
};

inline Befehlszeile::Option wertoption(const char* name, const char* wert, const char* text) {
    return {QString::fromUtf8(name), QString::fromUtf8(wert), QString::fromUtf8(text)};
}
inline Befehlszeile::Option schalteroption(const char* name, const char* text) {
    return {QString::fromUtf8(name), {}, QString::fromUtf8(text)};
}

// Each subsystem registers its commands with a static Befehlsregistrierung in its
// own file under cli/.
struct Befehlsregistrierung {
    explicit Befehlsregistrierung(Befehl befehl);
};
const QList<Befehl>& alleBefehle();

// Reads a date "DD.MM.YYYY" or "YYYY-MM-DD", or raises Fehler naming the option and
// what is wrong with the date.
double datumArgument(const QString& text, const QString& wofuer);
