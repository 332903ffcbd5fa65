// Velmars Kugelwerk: the desktop program.
#include "app/Einzelfenster.h"
#include "app/Laufzeitfenster.h"
#include "app/TForm1.h"
#include "core/basis/Befehlszeile.h"
#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Programmordner.h"
#include "core/basis/Sprache.h"
#include "core/basis/Text.h"
#include "core/basis/Uhr.h"
#include "core/settings/Einstellungsschema.h"
#include "desktop/Kommandozeilendruck.h"
#include "gui/programm/Anwendung.h"
#include "gui/programm/Sprachumschaltung.h"
#include "platform/Einstellungsdatei.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSocketNotifier>
#include <QTemporaryFile>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using Befehlszeile::Option;

QList<Option> optionen() {
    QList<Option> o = {
        Befehlszeile::hilfeOption(),
        Befehlszeile::versionOption(),
        {u("folder"), ueb("ORDNER"),
         ueb("der Programmordner (Vorgabe: der Ordner des Programms, installiert "
             "$XDG_DATA_HOME/kugelwerk)")},
        {u("pdf"), ueb("DATEI"),
         ueb("mit D: die Seite in diese PDF-Datei schreiben statt drucken")},
        // The build writes the key file of the language files with it.
        {u("write-language-keys"), u("DATEI"), {}, {}, true},
    };
    // Qt's own options (-style fusion, -platform offscreen, -reverse ...): QApplication
    // takes them out of the command line itself.
    for (const char* n :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "style", "stylesheet",
          "session", "display", "geometry", "qwindowgeometry", "qwindowicon", "qwindowtitle"})
        o.append({u(n), u("WERT"), {}, {}, true});
    for (const char* n : {"reverse", "widgetcount", "nograb", "dograb", "sync"})
        o.append({u(n), {}, {}, {}, true});
    return o + Befehlszeile::bauoptionen();
}

Befehlszeile::Beschreibung beschreibung() {
    Befehlszeile::Beschreibung b;
    b.programm = u("kugelwerk");
    b.kurz = ueb("Statistik, Tippgenerator und Gewinnprüfung für Lotto 6 aus 49");
    b.aufrufe = {ueb("[--folder ORDNER]"), ueb("[--folder ORDNER] [--pdf DATEI] D TIPPDATEI"),
                 u("--help | --version")};
    b.text = ueb("Velmars Kugelwerk führt eine Datenbank aller Ziehungen von \"6 aus 49\" seit "
                 "1955 (die Ziehungen bis zur Auslieferung kommen mit dem Programm), zeigt "
                 "Statistiken über einen Zeitraum der Geschichte, berechnet und prüft Tipps, "
                 "druckt Lottoscheine und gibt die Tipps online ab.\n\n"
                 "Ohne Argumente öffnet es das Hauptfenster. \"D TIPPDATEI\" druckt die "
                 "Tippdatei (.ktp) auf dem gespeicherten Drucker und endet, ohne ein Fenster "
                 "zu öffnen.");
    b.optionen = optionen();
    b.abschnitte = {
        {ueb("EXIT-STATUS"),
         ueb("  0  erfolgreich\n  1  der Druck ist misslungen\n  2  falscher Aufruf")},
        {ueb("DATEIEN"),
         ueb("  $XDG_CONFIG_HOME/kugelwerk/kugelwerk.reg  die Einstellungen\n"
             "  $XDG_DATA_HOME/kugelwerk  der Programmordner eines installierten Programms")},
    };
    b.siehe = {u("kugelwerk-cli(1)"), u("kugelwerk-server(1)")};
    return b;
}

// The help; 1 when it could not be written (a full disk, a closed pipe).
int hilfe() {
    const auto b = beschreibung();
    const QString aufruf = ue("Aufruf:") + QLatin1Char(' ');
    const QString einzug(aufruf.size(), QLatin1Char(' '));
    QString text = aufruf + u("kugelwerk ") + ue(b.aufrufe.at(0)) + QLatin1Char('\n') + einzug +
                   u("kugelwerk ") + ue(b.aufrufe.at(1)) + u("\n\n") +
                   Befehlszeile::umbrechen(ue(b.text), 0) + u("\n\n") + ue("Optionen:") +
                   QLatin1Char('\n') + Befehlszeile::optionsliste(b.optionen);
    return Befehlszeile::ausgeben(text, stdout, u("kugelwerk"));
}

int bedienfehler(const QString& text) {
    std::fputs(Befehlszeile::bedienfehlerText(u("kugelwerk"), text, u("kugelwerk --help"))
                   .toUtf8()
                   .constData(),
               stderr);
    return Befehlszeile::Bedienfehler;
}

int kommandozeilendruck(const QStringList& argumente, const QString& pdf) {
    Kommandozeilendruck::Auftrag a;
    a.tippdatei = argumente.value(1);
    a.pdf = pdf;
    a.heute = Uhr::heuteTag();
    // "D -": the tip file from standard input, kept in a private temporary file for the
    // reader, which takes only regular files.
    QTemporaryFile eingabe;
    try {
        if (a.tippdatei.isEmpty()) throw Fehler(ue("D erwartet eine Tippdatei."));
        if (a.tippdatei == QLatin1String("-")) {
            const QByteArray inhalt = Dateien::stromLesen(STDIN_FILENO, 1024 * 1024,
                                                          QStringLiteral("Die Standardeingabe"));
            if (!eingabe.open() || eingabe.write(inhalt) != inhalt.size() || !eingabe.flush())
                throw Fehler(ue("Die Standardeingabe kann nicht gelesen werden."));
            a.tippdatei = eingabe.fileName();
        }
        // The stored print values and options, read as the window's start-up reads them.
        Einstellungsdatei datei(Einstellungsdatei::benutzerpfad(), true);
        const Einstellungsstand st =
            Einstellungsschema::laden(Einstellungsschluessel(datei, Einstellungen::Ridar), a.heute);
        a.werte = druckwerte(st);
        a.optionen = st.optionen;
        Kommandozeilendruck::drucken(a);
        return 0;
    } catch (const Fehler& f) {
        std::fprintf(stderr, "kugelwerk: %s\n", qPrintable(f.text().simplified()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kugelwerk: %s\n", e.what());
    }
    return 1;
}

// "--write-language-keys FILE": the key file of the language files from the windows as
// they are built, so that it never drifts from them, and beside it the German message
// and item files.
int sprachschluesselSchreiben(TForm1& fenster, const QString& datei) {
    // The dialogs built on first use, in the order the running program would build them
    // all.
    fenster.kontext().alleBauen();
    QList<QWidget*> alle = Sprachumschaltung::fensterVon(&fenster);
    std::vector<std::unique_ptr<QWidget>> laufzeit;
    for (const auto& l : Laufzeitfenster::alle()) {
        laufzeit.emplace_back(l.bauen());
        alle.append(laufzeit.back().get());
    }
    try {
        Dateien::atomarSchreiben(datei, Sprachumschaltung::schluesseldatei(alle));
        const QString ordner = QFileInfo(datei).absolutePath() + QLatin1Char('/');
        for (const auto& [name, inhalt] : Sprachumschaltung::deutscheDateien(fenster.kontext()))
            Dateien::atomarSchreiben(ordner + name, inhalt);
    } catch (const Fehler& f) {
        std::fprintf(stderr, "%s\n", qPrintable(f.text()));
        return 1;
    }
    return 0;
}

// SIGTERM and SIGHUP (a logout, a shutdown, kill) end the window as its close box
// does: the settings are saved. The handler only writes a byte into a socket pair;
// the event loop reads it and closes the window.
int signalRohr[2] = {-1, -1};

void signalAngekommen(int) {
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalRohr[1], &c, 1);
}

// Taken before anything else starts, so that a signal that comes while the window
// is being built waits in the socket pair until the window can close.
void signaleAbfangen() {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalRohr) != 0) return;
    ::fcntl(signalRohr[1], F_SETFL, O_NONBLOCK);
    struct sigaction sa {};
    sa.sa_handler = signalAngekommen;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGHUP, &sa, nullptr);
}

void signaleAnFenster(TForm1& fenster) {
    if (signalRohr[0] < 0) return;
    auto* melder = new QSocketNotifier(signalRohr[0], QSocketNotifier::Read, &fenster);
    QObject::connect(melder, &QSocketNotifier::activated, &fenster, [&fenster] {
        char puffer[16];
        [[maybe_unused]] const ssize_t n = ::read(signalRohr[0], puffer, sizeof puffer);
        // Asked again while the window could not close (a dialog, a job that stops):
        // close it, then end the program.
        static int mal = 0;
        fenster.close();
        if (++mal > 1) QApplication::quit();
    });
}

} // namespace

int main(int argc, char** argv) {
    // The command line is read before any window system is asked: --help, --version
    // and a wrong call answer on a machine without a display too.
    QStringList argumente;
    for (int i = 1; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    const auto g = Befehlszeile::lesen(optionen(), argumente);
    if (!g.fehler.isEmpty()) return bedienfehler(g.fehler);
    if (Befehlszeile::bauausgabe(g, beschreibung)) return 0;
    if (g.hilfe) return hilfe();
    if (g.version)
        return Befehlszeile::ausgeben(Befehlszeile::versionszeile(u("kugelwerk")) + u("\n"), stdout,
                                      u("kugelwerk"));
    // "D file.ktp" prints without any window.
    const bool drucken = g.argumente.value(0) == QLatin1String("D");
    if (!drucken && !g.argumente.isEmpty())
        return bedienfehler(ue("unerwartetes Argument \"%1\"").arg(g.argumente.first()));
    if (drucken && g.argumente.size() < 2) return bedienfehler(ue("D erwartet eine Tippdatei"));
    if (drucken && g.argumente.size() > 2)
        return bedienfehler(ue("D erwartet eine Tippdatei, nicht \"%1\"").arg(g.argumente.at(2)));
    if (drucken) {
        // A window-less platform, and Qt's notes about the session stay off stderr,
        // which carries only the one line of a failure.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    }
    QApplication app(argc, argv);
    Anwendung::einrichten(app);

    const QString ordner = g.wert(u("--folder"));
    if (drucken) return kommandozeilendruck(g.argumente, g.wert(u("--pdf")));
    const QString schluessel = g.wert(u("--write-language-keys"));
    const Programmordner programmordner =
        Programmordner::bestimmen(QApplication::applicationDirPath(), ordner);
    if (!schluessel.isEmpty()) {
        TForm1 fenster(programmordner);
        return sprachschluesselSchreiben(fenster, schluessel);
    }
    signaleAbfangen();
    Einzelfenster einzel(programmordner.pfad());
    switch (einzel.anmelden()) {
    case Einzelfenster::Ergebnis::Erstes:
        break;
    case Einzelfenster::Ergebnis::NachVorn:
        std::fprintf(stderr, "kugelwerk: %s\n",
                     qPrintable(ue("Für %1 ist schon ein Fenster offen; es kommt nach vorn.")
                                    .arg(QDir::toNativeSeparators(programmordner.pfad()))));
        return 0;
    case Einzelfenster::Ergebnis::NichtErreicht:
        std::fprintf(stderr, "kugelwerk: %s\n",
                     qPrintable(ue("Für %1 ist schon ein Fenster offen (%2), es antwortet aber "
                                   "nicht.")
                                    .arg(QDir::toNativeSeparators(programmordner.pfad()),
                                         Einzelfenster::sperrpfad(programmordner.pfad()))));
        return 1;
    }
    // Qt reads its font database from fontconfig when the first text is measured, which
    // the first page does only after its icons are looked up in the icon theme. A thread
    // reads it in the meantime (the font database is safe to use from any thread); the
    // window then finds it read. A second start, which only brings the open window
    // forward, reads none.
    struct Schriftvorlauf {
        std::thread faden{[] { QFontDatabase::families(); }};
        ~Schriftvorlauf() { faden.join(); }
    } schriften;
    TForm1 fenster(programmordner);
    einzel.fensterSetzen(&fenster);
    signaleAnFenster(fenster);
    Anwendung::titelOhneProgrammnamen(&fenster);
    fenster.show();
    return app.exec();
}
