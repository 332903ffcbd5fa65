// kugelwerk-cli: the program's core from a shell, for scripting and tests.
#include "cli/Erweiterungsschnittstelle.h"
#include "cli/Kontext.h"

#include "core/basis/Anzeigetext.h"
#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Meldungen.h"
#include "core/basis/Modul.h"
#include "core/basis/Sprache.h"
#include "core/basis/Text.h"
#include "core/basis/Uhr.h"
#include "core/draws/Lieferdatenbank.h"
#include "platform/Einstellungsdatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <unistd.h>

namespace {

QList<Befehl>& register_() {
    static QList<Befehl> befehle;
    return befehle;
}

using Befehlszeile::Option;

const char* const Programm = "kugelwerk-cli";

QList<Option> globaleOptionen() {
    QList<Option> o = {
        Befehlszeile::hilfeOption(),
        Befehlszeile::versionOption(),
        wertoption("folder", "ORDNER",
                   "der Programmordner (Vorgabe: der Ordner des Programms, installiert "
                   "$XDG_DATA_HOME/kugelwerk)"),
        wertoption("db", "DATEI", "die Ziehungsdatei (Vorgabe: Zahlen08.dat im Programmordner)"),
        wertoption("from", "DATUM",
                   "Beginn des Zeitraums (Vorgabe: der gespeicherte, zuerst 09.10.1955)"),
        wertoption("to", "DATUM",
                   "Ende des Zeitraums und das Datum von \"Gehe zu Datum\" (Vorgabe: heute)"),
        wertoption("days", "sa,mi|sa|mi", "die Wochentage, die zählen (Vorgabe: beide)"),
        wertoption("set", "NAME=WERT",
                   "ein Optionsschalter, z. B. CheckBox8=1 oder UpDown3=2; mehrfach erlaubt"),
        wertoption("today", "DATUM", "das Datum, das als heute gilt"),
        wertoption("settings", "DATEI",
                   "die Einstellungsdatei (Vorgabe: $XDG_CONFIG_HOME/kugelwerk/kugelwerk.reg)"),
        wertoption("sheet", "DATEI", "Tippschein: eine Tippdatei (.ktp) laden wie der Laden-Knopf"),
        wertoption("row", "K=a,b,c,d,e,f", "Tippschein: die sechs Felder der Reihe K setzen"),
        wertoption("lock", "2,5", "Tippschein: Reihen sperren"),
        wertoption("losnr", "TEXT", "Tippschein: die Losnummer"),
    };
    return o + Befehlszeile::bauoptionen();
}

// The summary of a command in the list: the first sentence of its text.
QString kurztext(const Befehl& b) {
    QString t = ue(b.text);
    // A sentence ends at ". ", not at the ellipsis of "drawing;... ".
    static const QRegularExpression satzende(QStringLiteral("[^.]\\. "));
    if (const auto m = satzende.match(t); m.hasMatch()) t.truncate(m.capturedStart() + 1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t;
}

// The commands that fetch, upload, mail or paint a page come from the module
// kugelwerk-cli-erweiterung beside the tool (build tree) or in lib/kugelwerk of its
// prefix, loaded the first time one of them is asked for. Null when it is not there.
CliErweiterung* erweiterung() {
    static CliErweiterung* geladen = [] {
        const auto m = modulLaden<CliErweiterung>(QStringLiteral("kugelwerk-cli-erweiterung.so"));
        for (const QString& grund : m.fehler)
            std::fprintf(stderr, "kugelwerk-cli: %s\n", qPrintable(grund));
        return m.modul;
    }();
    return geladen;
}

// Every command, the module's too, stands in the tool's table: finding one, listing them
// and their help never load the module.
const Befehl* befehlNamens(const QString& name) {
    for (const auto& b : alleBefehle())
        if (name == QLatin1String(b.name)) return &b;
    return nullptr;
}

// The order of the commands in the help, whichever part of the tool registers them.
const char* const hilfereihenfolge[] = {
    "import",     "export",    "show",   "next",          "prev",     "stats",    "check",
    "search",     "textsheet", "update", "rebuild-pages", "upload",   "generate", "replay",
    "similarity", "link",      "script", "mail",          "settings", "ticket",   "losnr"};

// Every command, the module's too, in the order of the help.
QList<const Befehl*> geordneteBefehle() {
    QList<const Befehl*> reihe;
    for (const char* name : hilfereihenfolge)
        for (const auto& b : alleBefehle())
            if (std::string_view(b.name) == name) reihe << &b;
    for (const auto& b : alleBefehle())
        if (!reihe.contains(&b)) reihe << &b;
    return reihe;
}

QString beschreibungstext() {
    return ueb(
        "Die Regeln des Programms Velmars Kugelwerk ohne Fenster: die Ziehungsdatenbank "
        "einlesen und ausgeben, Ziehungen zeigen, Statistiken rechnen, Tipps berechnen und "
        "prüfen, die historischen Analysen, die Datenbank vom Datenserver ergänzen, den "
        "Lottoschein und die Abgabe der Tipps. Die Ausgabe ist Text, ein Eintrag je Zeile, "
        "die Felder durch \";\" getrennt.\n\n"
        "Ein Befehl beginnt, wo das Fenster nach dem Start steht: mit den gespeicherten "
        "Einstellungen, dem Tippschein und der Losnummer; die Optionen ändern das. DATUM ist "
        "TT.MM.JJJJ oder JJJJ-MM-TT. Wo eine Datei gelesen wird, steht \"-\" für die "
        "Standardeingabe. Jede Option mit Wert nimmt ihn als \"--name WERT\" oder "
        "\"--name=WERT\".");
}

Befehlszeile::Beschreibung beschreibung() {
    Befehlszeile::Beschreibung b;
    b.programm = QLatin1String(Programm);
    b.kurz = ueb("die Ziehungen, Statistiken und Tipps von Velmars Kugelwerk aus der Shell");
    b.aufrufe = {ueb("[OPTIONEN] BEFEHL [ARGUMENTE]"), ueb("help [BEFEHL]"), u("--version")};
    b.text = beschreibungstext();
    b.optionen = globaleOptionen();
    QStringList namen;
    for (const Befehl* c : geordneteBefehle())
        namen << QLatin1String(c->name);
    b.befehle.append({u("help"),
                      ueb("[BEFEHL]"),
                      ueb("die Hilfe ausgeben, mit BEFEHL die des Befehls (wie BEFEHL --help)."),
                      {},
                      namen});
    for (const Befehl* c : geordneteBefehle())
        b.befehle.append(
            {QLatin1String(c->name), u(c->aufruf), u(c->text), c->optionen, c->woerter});
    b.abschnitte = {
        {ueb("EXIT-STATUS"),
         ueb("  0  erfolgreich\n  1  ein Fehler bei der Arbeit (Datei fehlt, Server antwortet "
             "nicht, ...)\n  2  falscher Aufruf: unbekannter Befehl, unbekannte Option, fehlender "
             "Wert, ein Argument zu wenig oder zu viel\n  3  mail: gesendet, aber ein Empfänger "
             "wurde abgelehnt")},
        {ueb("DATEIEN"),
         ueb("  $XDG_CONFIG_HOME/kugelwerk/kugelwerk.reg  die Einstellungen, die auch das Fenster "
             "liest\n  Zahlen08.dat  die Ziehungsdatei im Programmordner")},
    };
    b.siehe = {u("kugelwerk(1)"), u("kugelwerk-server(1)")};
    return b;
}

void hilfe(QTextStream& aus) {
    const auto b = beschreibung();
    const QString aufruf = ue("Aufruf:");
    const QString einzug(aufruf.size() + 1, QLatin1Char(' '));
    aus << aufruf << ' ' << Programm << ' ' << ue("[OPTIONEN] BEFEHL [ARGUMENTE]") << '\n'
        << einzug << Programm << ' ' << ue("help BEFEHL") << "\n\n"
        << Befehlszeile::umbrechen(ue(b.text), 0) << "\n\n"
        << ue("Optionen:") << '\n'
        << Befehlszeile::optionsliste(b.optionen) << '\n'
        << ue("Befehle:") << '\n';
    int spalte = 0;
    for (const auto& c : b.befehle)
        spalte = std::max(spalte, int(c.name.size()) + 4);
    for (const Befehl* c : geordneteBefehle())
        aus << "  " << QString::fromLatin1(c->name).leftJustified(spalte - 2)
            << Befehlszeile::umbrechen(kurztext(*c), spalte) << '\n';
    aus << "\n"
        << Befehlszeile::umbrechen(ue("\"kugelwerk-cli help BEFEHL\" oder \"kugelwerk-cli "
                                      "BEFEHL --help\" zeigt die Hilfe eines Befehls."),
                                   0)
        << '\n';
}

void befehlshilfe(QTextStream& aus, const Befehl& b) {
    aus << Befehlszeile::umbrechen(
               ue("Aufruf: %1 [OPTIONEN] %2 %3")
                   .arg(QLatin1String(Programm), QLatin1String(b.name), ue(b.aufruf))
                   .trimmed(),
               8)
        << "\n\n"
        << Befehlszeile::umbrechen(ue(b.text), 0) << '\n';
    if (!b.optionen.isEmpty())
        aus << '\n' << ue("Optionen:") << '\n' << Befehlszeile::optionsliste(b.optionen);
    aus << '\n'
        << Befehlszeile::umbrechen(ue("Dazu die globalen Optionen (kugelwerk-cli --help)."), 0)
        << '\n';
}

int bedienfehler(QTextStream& fehler, const QString& text, const QString& hilfeaufruf) {
    fehler << Befehlszeile::bedienfehlerText(QLatin1String(Programm), text, hilfeaufruf);
    return Befehlszeile::Bedienfehler;
}

void setzeOption(CliKontext& k, const QString& zuweisung) {
    const auto teile = zuweisung.split(QLatin1Char('='));
    QString name = teile.value(0).trimmed();
    if (name.startsWith(QLatin1String("Chekcbox"))) name = QStringLiteral("CheckBox") + name.mid(8);
    bool ok = false;
    const int wert = teile.value(1).trimmed().toInt(&ok);
    if (teile.size() != 2 || !ok)
        throw Fehler(ue("--set erwartet Name=Zahl, nicht \"%1\"").arg(zuweisung));
    if (!k.optionen.setzen(name, wert))
        throw Fehler(ue("--set: unbekannte Option \"%1\"").arg(name));
}

int ausfuehren(const QStringList& args, QTextStream& aus, QTextStream& fehler) {
    CliKontext k{.ordner = {},
                 .datenbank = {},
                 .optionen = {},
                 .einstellungen = {},
                 .stand = {},
                 .werte = {},
                 .schalter = {},
                 .argumente = {},
                 .aus = aus,
                 .fehler = fehler};
    const QString hilfeaufruf = QLatin1String(Programm) + QStringLiteral(" --help");
    // The global options stand before the command; from the command on, the command's
    // own options and the global ones it does not name itself ("mail --to ADDR" is an
    // address, not the end date).
    const QList<Option> global = globaleOptionen();
    const auto vorn = Befehlszeile::lesen(global, args, true);
    if (!vorn.fehler.isEmpty()) return bedienfehler(fehler, vorn.fehler, hilfeaufruf);
    if (Befehlszeile::bauausgabe(vorn, beschreibung)) return 0;
    if (vorn.hilfe) {
        hilfe(aus);
        return 0;
    }
    if (vorn.version) {
        aus << Befehlszeile::versionszeile(QLatin1String(Programm)) << '\n';
        return 0;
    }
    if (vorn.argumente.isEmpty()) return bedienfehler(fehler, ue("der Befehl fehlt"), hilfeaufruf);
    const QString name = vorn.argumente.first();
    if (name == QLatin1String("help")) {
        if (vorn.argumente.size() == 1) {
            hilfe(aus);
            return 0;
        }
        const Befehl* b = befehlNamens(vorn.argumente.at(1));
        if (!b || vorn.argumente.size() > 2)
            return bedienfehler(
                fehler, ue("help erwartet einen Befehl, nicht \"%1\"").arg(vorn.argumente.at(1)),
                hilfeaufruf);
        befehlshilfe(aus, *b);
        return 0;
    }
    const Befehl* befehl = befehlNamens(name);
    if (!befehl)
        return bedienfehler(fehler, ue("unbekannter Befehl \"%1\"").arg(name), hilfeaufruf);

    QList<Option> optionen = befehl->optionen;
    QStringList eigene;
    for (const auto& o : befehl->optionen)
        eigene << QStringLiteral("--") + o.name;
    for (const auto& o : global)
        if (!eigene.contains(QStringLiteral("--") + o.name) && !o.verborgen) optionen << o;
    const auto hinten = Befehlszeile::lesen(optionen, vorn.argumente.mid(1));
    if (!hinten.fehler.isEmpty())
        return bedienfehler(fehler, hinten.fehler,
                            QStringLiteral("%1 %2 --help").arg(QLatin1String(Programm), name));
    if (hinten.hilfe) {
        befehlshilfe(aus, *befehl);
        return 0;
    }
    if (hinten.version) {
        aus << Befehlszeile::versionszeile(QLatin1String(Programm)) << '\n';
        return 0;
    }

    // A global option with an empty value ("--to=") is a wrong call, as one without a
    // value is: run with the default instead, the command would do what nobody asked.
    static const QStringList mitPflichtwert = {
        QStringLiteral("--folder"),   QStringLiteral("--db"),   QStringLiteral("--from"),
        QStringLiteral("--to"),       QStringLiteral("--days"), QStringLiteral("--today"),
        QStringLiteral("--settings"), QStringLiteral("--sheet")};
    auto leer = [&](const QList<QPair<QString, QString>>& werte, bool hintenGelesen) {
        for (const auto& [a, w] : werte)
            if (w.isEmpty() && mitPflichtwert.contains(a) && !(hintenGelesen && eigene.contains(a)))
                return a;
        return QString();
    };
    for (const QString& a : {leer(vorn.werte, false), leer(hinten.werte, true)})
        if (!a.isEmpty())
            return bedienfehler(fehler, ue("%1 erwartet einen Wert").arg(a),
                                QStringLiteral("%1 %2 --help").arg(QLatin1String(Programm), name));

    QString ordnerOption, dbOption, vonText, bisText, tageText, heuteText, einstellungsOption;
    QStringList setzungen;
    auto globalerWert = [&](const QString& a, const QString& w) {
        if (a == QLatin1String("--folder"))
            ordnerOption = w;
        else if (a == QLatin1String("--db"))
            dbOption = w;
        else if (a == QLatin1String("--from"))
            vonText = w;
        else if (a == QLatin1String("--to"))
            bisText = w;
        else if (a == QLatin1String("--days"))
            tageText = w;
        else if (a == QLatin1String("--today"))
            heuteText = w;
        else if (a == QLatin1String("--set"))
            setzungen << w;
        else if (a == QLatin1String("--settings"))
            einstellungsOption = w;
        else if (a == QLatin1String("--sheet"))
            k.werte.append({a, CliKontext::eingabedatei(w)});
        else
            k.werte.append({a, w}); // the tip sheet's options, in order
    };
    for (const auto& [a, w] : vorn.werte)
        globalerWert(a, w);
    for (const auto& [a, w] : hinten.werte) {
        if (eigene.contains(a))
            k.werte.append({a, w});
        else
            globalerWert(a, w);
    }
    k.schalter = hinten.schalter;
    k.argumente = hinten.argumente;

    k.ordner = Programmordner::bestimmen(QCoreApplication::applicationDirPath(), ordnerOption);
    k.datenbank = dbOption.isEmpty() ? k.ordner.datei(QString::fromLatin1(Ziehungsdatei::Name))
                                     : QFileInfo(dbOption).absoluteFilePath();
    // Installed, or in a folder it cannot write, the tool keeps its files in the user's data
    // folder: the first command there starts it with the delivered history, as the window's
    // first start does.
    if (ordnerOption.isEmpty() && dbOption.isEmpty() &&
        QDir(k.ordner.pfad()) != QDir(QCoreApplication::applicationDirPath())) {
        const auto b = Lieferdatenbank::bereitstellen(k.ordner);
        if (!b.meldung.isEmpty()) fehler << "kugelwerk-cli: " << b.meldung << '\n';
    }
    if (!heuteText.isEmpty())
        Uhr::festsetzen(Datum::zuQDate(datumArgument(heuteText, QStringLiteral("--today"))));
    k.heute = Uhr::heuteTag();

    // Every command starts where the window stands after its start-up; options override.
    k.einstellungen = std::make_shared<Einstellungsdatei>(
        einstellungsOption.isEmpty() ? Einstellungsdatei::benutzerpfad()
                                     : QFileInfo(einstellungsOption).absoluteFilePath());
    if (!k.einstellungen->hinweis().isEmpty())
        fehler << "kugelwerk-cli: " << k.einstellungen->pfad() << ": " << k.einstellungen->hinweis()
               << '\n';
    k.stand = Einstellungsschema::laden(
        Einstellungsschluessel(*k.einstellungen, Einstellungen::Ridar), k.heute);
    k.optionen = k.stand.optionen;
    k.samstag = k.optionen.an(16);
    k.mittwoch = k.optionen.an(17);

    k.von = vonText.isEmpty() ? k.stand.DateTimePicker2
                              : datumArgument(vonText, QStringLiteral("--from"));
    k.bis = bisText.isEmpty() ? k.heute : datumArgument(bisText, QStringLiteral("--to"));
    if (!tageText.isEmpty()) {
        k.samstag = k.mittwoch = true;
        const QString t = tageText.toLower().remove(QLatin1Char(' '));
        if (t == QLatin1String("sa,mi") || t == QLatin1String("mi,sa"))
            k.samstag = k.mittwoch = true;
        else if (t == QLatin1String("sa"))
            k.mittwoch = false;
        else if (t == QLatin1String("mi"))
            k.samstag = false;
        else
            throw Fehler(ue("--days erwartet sa,mi oder sa oder mi, nicht \"%1\"").arg(tageText));
    }
    k.optionen.setzen(QStringLiteral("CheckBox16"), k.samstag);
    k.optionen.setzen(QStringLiteral("CheckBox17"), k.mittwoch);
    for (const auto& s : setzungen)
        setzeOption(k, s);
    k.samstag = k.optionen.an(OptionBox::Samstag);
    k.mittwoch = k.optionen.an(OptionBox::Mittwoch);
    try {
        return befehl->ausfuehren(k);
    } catch (const Aufruffehler& f) {
        return bedienfehler(fehler, f.text(),
                            QStringLiteral("%1 %2 --help").arg(QLatin1String(Programm), name));
    }
}

} // namespace

// A command of the module without the module: the installation is broken, the call is not.
int Modulbefehle::ausfuehren(const char* name, CliKontext& k) {
    const CliErweiterung* modul = erweiterung();
    const Befehlsfunktion funktion = modul ? modul->befehl(QLatin1String(name)) : nullptr;
    if (!funktion)
        throw Fehler(ue("\"%1\" braucht kugelwerk-cli-erweiterung.so neben "
                        "kugelwerk-cli oder in lib/kugelwerk, die fehlt")
                         .arg(QLatin1String(name)));
    return funktion(k);
}

Befehlsregistrierung::Befehlsregistrierung(Befehl befehl) {
    register_().append(std::move(befehl));
}
const QList<Befehl>& alleBefehle() {
    return register_();
}

Ziehungsliste CliKontext::ziehungen() const {
    const auto d = datei();
    if (!d.existiert())
        throw Fehler(ue("%1 (%2 fehlt)").arg(ue(Texte::ErstZiehungenLesen), d.pfad()));
    return d.lesen();
}

void CliKontext::keineArgumente(const char* befehl) const {
    if (!argumente.isEmpty())
        throw Aufruffehler(ue("%1 erwartet keine Argumente, nicht \"%2\"")
                               .arg(QLatin1String(befehl), argumente.first()));
}

QStringList CliKontext::alleWerte(const QString& name) const {
    QStringList w;
    for (const auto& [n, v] : werte)
        if (n == name) w << v;
    return w;
}

QString CliKontext::wert(const QString& name, const QString& vorgabe) const {
    const auto w = alleWerte(name);
    return w.isEmpty() ? vorgabe : w.last();
}

namespace {
std::unique_ptr<QTemporaryFile>& standardeingabe() {
    static std::unique_ptr<QTemporaryFile> datei;
    return datei;
}
} // namespace

QString CliKontext::eingabedatei(const QString& pfad) {
    if (pfad != QLatin1String("-")) return pfad;
    auto& datei = standardeingabe();
    if (!datei) {
        // Far more than any file the tool reads (the whole history in any form).
        constexpr qint64 Hoechstgroesse = 64 * 1024 * 1024;
        const QByteArray inhalt =
            Dateien::stromLesen(STDIN_FILENO, Hoechstgroesse, ue("die Standardeingabe"));
        auto neu = std::make_unique<QTemporaryFile>();
        if (!neu->open() || neu->write(inhalt) != inhalt.size() || !neu->flush())
            throw Fehler(ue("die Standardeingabe kann nicht zwischengespeichert werden: %1")
                             .arg(neu->errorString()));
        datei = std::move(neu);
    }
    return datei->fileName();
}

double datumArgument(const QString& text, const QString& wofuer) {
    const auto d = Datum::eingabeLesen(text);
    if (!d.tage) throw Fehler(QStringLiteral("%1: %2").arg(wofuer, d.fehler));
    return *d.tage;
}

int main(int argc, char** argv) {
    // A file size limit (ulimit -f) makes a write fail like a full disk, with a message,
    // instead of ending the tool by a signal without one.
    std::signal(SIGXFSZ, SIG_IGN);
    // Writing a page (--pdf) needs fonts and so a GUI application, on the window-less
    // platform; everything else stays a plain core application.
    bool seite = false;
    for (int i = 1; i < argc; ++i)
        seite = seite || std::string_view(argv[i]) == "--pdf" ||
                std::string_view(argv[i]).starts_with("--pdf=");
    if (seite) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The tool's own lines are its output: Qt's notes about the session
        // (no runtime folder, no display) stay out of it.
        qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext&, const QString& text) {
            if (typ == QtCriticalMsg || typ == QtFatalMsg)
                std::fprintf(stderr, "%s\n", qPrintable(text));
        });
    }
    std::unique_ptr<QCoreApplication> anwendung(seite && erweiterung()
                                                    ? erweiterung()->seitenanwendung(argc, argv)
                                                    : new QCoreApplication(argc, argv));
    QCoreApplication& app = *anwendung;
    QTextStream aus(stdout);
    QTextStream fehler(stderr);
    int status = 1;
    try {
        status = ausfuehren(app.arguments().mid(1), aus, fehler);
    } catch (const Fehler& f) {
        // Error texts quote files and answers: nothing of them may steer the terminal.
        QString text = f.text();
        if (const auto& ein = standardeingabe())
            text.replace(ein->fileName(), ue("(Standardeingabe)"));
        fehler << "kugelwerk-cli: " << Anzeigetext::bereinigt(text) << '\n';
    } catch (const std::exception& e) {
        fehler << "kugelwerk-cli: " << Anzeigetext::bereinigt(QString::fromLocal8Bit(e.what()))
               << '\n';
    }
    // What a script reads is the output: a write that failed (a full disk, a closed
    // pipe, /dev/full) must not look like success.
    aus.flush();
    errno = 0;
    const bool ausGeschrieben =
        aus.status() == QTextStream::Ok && std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (!ausGeschrieben) {
        QString grund = QString::fromLocal8Bit(std::strerror(errno ? errno : EIO));
        if (aus.device() && aus.device()->errorString() != QLatin1String("Unknown error"))
            grund = aus.device()->errorString();
        fehler << "kugelwerk-cli: "
               << ue("Die Ausgabe kann nicht geschrieben werden: %1").arg(grund) << '\n';
        // The work itself may be done (drawings stored, a mail sent): a script that
        // simply runs the command again would do it twice.
        if (status == 0)
            fehler << "kugelwerk-cli: "
                   << ue("Der Befehl selbst ist ausgeführt; nur seine Ausgabe fehlt. Ein neuer "
                         "Aufruf würde ihn wiederholen.")
                   << '\n';
        status = 1;
    }
    fehler.flush();
    return status;
}
