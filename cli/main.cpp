// kugelwerk-cli: the program's core from a shell, for scripting and tests.
#include "cli/Kontext.h"

#include "core/basis/Anzeigetext.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Meldungen.h"
#include "core/basis/Uhr.h"
#include "platform/Einstellungsdatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>

namespace {

QList<Befehl>& register_() {
    static QList<Befehl> befehle;
    return befehle;
}

// The commands that fetch, upload, mail or paint a page come from the module
// kugelwerk-cli-erweiterung beside the tool (build tree) or in lib/kugelwerk of its
// prefix, loaded the first time one of them is asked for. Null when it is not there.
QLibrary* erweiterung() {
    static QLibrary* geladen = [] {
        std::error_code fehler;
        const auto programm = std::filesystem::read_symlink("/proc/self/exe", fehler);
        const auto ordner = programm.parent_path();
        for (const auto& pfad :
             {ordner / "kugelwerk-cli-erweiterung.so",
              ordner / ".." / "lib" / "kugelwerk" / "kugelwerk-cli-erweiterung.so"}) {
            if (fehler || !std::filesystem::exists(pfad)) continue;
            auto* bibliothek = new QLibrary(QString::fromStdString(pfad.string()));
            if (bibliothek->load()) return bibliothek;
            std::fprintf(stderr, "kugelwerk-cli: %s\n", qPrintable(bibliothek->errorString()));
            delete bibliothek;
        }
        return static_cast<QLibrary*>(nullptr);
    }();
    return geladen;
}

const Befehl* befehlNamens(const QString& name) {
    for (int runde = 0; runde < 2; ++runde) {
        for (const auto& b : alleBefehle())
            if (name == QLatin1String(b.name)) return &b;
        if (!erweiterung()) break;
    }
    return nullptr;
}

// The order of the commands in the help, whichever part of the tool registers them.
const char* const hilfereihenfolge[] = {
    "import",     "export",    "show",   "next",          "prev",     "stats",    "check",
    "search",     "textsheet", "update", "rebuild-pages", "upload",   "generate", "replay",
    "similarity", "link",      "script", "mail",          "settings", "ticket",   "losnr"};

const QStringList globaleWertOptionen = {
    QStringLiteral("--folder"), QStringLiteral("--db"),    QStringLiteral("--from"),
    QStringLiteral("--to"),     QStringLiteral("--days"),  QStringLiteral("--set"),
    QStringLiteral("--today"),  QStringLiteral("--sheet"), QStringLiteral("--row"),
    QStringLiteral("--lock"),   QStringLiteral("--losnr"), QStringLiteral("--settings")};

void hilfe(QTextStream& aus) {
    aus << "Aufruf: kugelwerk-cli [globale Optionen] BEFEHL [Argumente]\n\n"
           "Globale Optionen:\n"
           "  --folder DIR          Programmordner\n"
           "  --db FILE             Ziehungsdatei (Vorgabe: Zahlen08.dat im Programmordner)\n"
           "  --from DD.MM.YYYY     Startdatum (Vorgabe 09.10.1955)\n"
           "  --to DD.MM.YYYY       Enddatum (Vorgabe: heute)\n"
           "  --days sa,mi|sa|mi    Wochentage (Vorgabe: beide)\n"
           "  --set Name=Wert       Optionsschalter, z. B. CheckBox8=1 oder UpDown3=2\n"
           "  --today DD.MM.YYYY    das Datum, das als heute gilt\n"
           "  --settings FILE       Einstellungsdatei (Vorgabe: "
           "$XDG_CONFIG_HOME/kugelwerk/kugelwerk.reg)\n\n"
           "Befehle:\n";
    erweiterung();
    QList<const Befehl*> reihe;
    for (const char* name : hilfereihenfolge)
        for (const auto& b : alleBefehle())
            if (std::string_view(b.name) == name) reihe << &b;
    for (const auto& b : alleBefehle())
        if (!reihe.contains(&b)) reihe << &b;
    for (const Befehl* b : reihe)
        aus << "  " << b->aufruf << '\n';
}

void setzeOption(CliKontext& k, const QString& zuweisung) {
    const auto teile = zuweisung.split(QLatin1Char('='));
    QString name = teile.value(0).trimmed();
    if (name.startsWith(QLatin1String("Chekcbox"))) name = QStringLiteral("CheckBox") + name.mid(8);
    bool ok = false;
    const int wert = teile.value(1).trimmed().toInt(&ok);
    if (teile.size() != 2 || !ok)
        throw Fehler(QStringLiteral("--set erwartet Name=Zahl, nicht \"%1\"").arg(zuweisung));
    if (!k.optionen.setzen(name, wert))
        throw Fehler(QStringLiteral("--set: unbekannte Option \"%1\"").arg(name));
}

int ausfuehren(QStringList args, QTextStream& aus, QTextStream& fehler) {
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
    const Befehl* befehl = nullptr;
    QString ordnerOption, dbOption, vonText, bisText, tageText, heuteText, einstellungsOption;
    QStringList setzungen;
    bool nurArgumente = false; // after "--" (a text value may begin with "--")
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (befehl && !nurArgumente && a == QLatin1String("--") &&
            befehl->name == QLatin1String("settings")) {
            nurArgumente = true;
            continue;
        }
        if (!nurArgumente && (a == QLatin1String("--help") || a == QLatin1String("-h"))) {
            hilfe(aus);
            return 0;
        }
        if (nurArgumente || !a.startsWith(QLatin1String("--")) || a == QLatin1String("--")) {
            if (!befehl) {
                befehl = befehlNamens(a);
                if (!befehl)
                    throw Fehler(
                        QStringLiteral("unbekannter Befehl \"%1\" (--help zeigt alle)").arg(a));
            } else {
                k.argumente << a;
            }
            continue;
        }
        const bool wertOption =
            globaleWertOptionen.contains(a) || (befehl && befehl->wertOptionen.contains(a));
        if (wertOption) {
            if (i + 1 >= args.size()) throw Fehler(QStringLiteral("%1 erwartet einen Wert").arg(a));
            const QString w = args[++i];
            // After the command, its own options win over global ones of the same
            // name ("mail --to ADDR" is an address, not the end date).
            if (befehl && befehl->wertOptionen.contains(a))
                k.werte.append({a, w});
            else if (a == QLatin1String("--folder"))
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
            else
                k.werte.append({a, w});
        } else if (befehl && befehl->schalter.contains(a)) {
            k.schalter << a;
        } else {
            throw Fehler(QStringLiteral("unbekannte Option \"%1\"").arg(a));
        }
    }
    if (!befehl) {
        hilfe(fehler);
        return 1;
    }

    k.ordner = Programmordner::bestimmen(QCoreApplication::applicationDirPath(), ordnerOption);
    k.datenbank = dbOption.isEmpty() ? k.ordner.datei(QString::fromLatin1(Ziehungsdatei::Name))
                                     : QFileInfo(dbOption).absoluteFilePath();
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
            throw Fehler(QStringLiteral("--days erwartet sa,mi oder sa oder mi, nicht \"%1\"")
                             .arg(tageText));
    }
    k.optionen.setzen(QStringLiteral("CheckBox16"), k.samstag);
    k.optionen.setzen(QStringLiteral("CheckBox17"), k.mittwoch);
    for (const auto& s : setzungen)
        setzeOption(k, s);
    k.samstag = k.optionen.an(OptionBox::Samstag);
    k.mittwoch = k.optionen.an(OptionBox::Mittwoch);
    return befehl->ausfuehren(k);
}

} // namespace

Befehlsregistrierung::Befehlsregistrierung(Befehl befehl) {
    register_().append(std::move(befehl));
}
const QList<Befehl>& alleBefehle() {
    return register_();
}

Ziehungsliste CliKontext::ziehungen() const {
    const auto d = datei();
    if (!d.existiert())
        throw Fehler((QString::fromUtf8(Texte::ErstZiehungenLesen) + QStringLiteral(" (%1 fehlt)"))
                         .arg(d.pfad()));
    return d.lesen();
}

void CliKontext::keineArgumente(const char* befehl) const {
    if (!argumente.isEmpty())
        throw Fehler(QStringLiteral("%1 erwartet keine Argumente, nicht \"%2\"")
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

double datumArgument(const QString& text, const QString& wofuer) {
    const auto d = Datum::lesen(text);
    if (!d)
        throw Fehler(
            QStringLiteral("%1: \"%2\" ist kein Datum der Form TT.MM.JJJJ").arg(wofuer, text));
    return *d;
}

int main(int argc, char** argv) {
    // Writing a page (--pdf) needs fonts and so a GUI application, on the window-less
    // platform; everything else stays a plain core application.
    bool seite = false;
    for (int i = 1; i < argc; ++i)
        seite = seite || std::string_view(argv[i]) == "--pdf";
    if (seite) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The tool's own lines are its output: Qt's notes about the session
        // (no runtime folder, no display) stay out of it.
        qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext&, const QString& text) {
            if (typ == QtCriticalMsg || typ == QtFatalMsg)
                std::fprintf(stderr, "%s\n", qPrintable(text));
        });
    }
    using Seitenanwendung = QCoreApplication* (*)(int*, char**);
    const auto seitenanwendung =
        seite && erweiterung()
            ? reinterpret_cast<Seitenanwendung>(erweiterung()->resolve("kugelwerkSeitenanwendung"))
            : nullptr;
    std::unique_ptr<QCoreApplication> anwendung(seitenanwendung ? seitenanwendung(&argc, argv)
                                                                : new QCoreApplication(argc, argv));
    QCoreApplication& app = *anwendung;
    QTextStream aus(stdout);
    QTextStream fehler(stderr);
    int status = 1;
    try {
        status = ausfuehren(app.arguments().mid(1), aus, fehler);
    } catch (const Fehler& f) {
        // Error texts quote files and answers: nothing of them may steer the terminal.
        fehler << "kugelwerk-cli: " << Anzeigetext::bereinigt(f.text()) << '\n';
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
        fehler << "kugelwerk-cli: Die Ausgabe kann nicht geschrieben werden: " << grund << '\n';
        status = 1;
    }
    fehler.flush();
    return status;
}
