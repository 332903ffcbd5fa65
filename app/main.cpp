// Velmars Kugelwerk: the desktop program.
#include "app/Einzelfenster.h"
#include "app/Laufzeitfenster.h"
#include "app/TForm1.h"
#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Programmordner.h"
#include "core/basis/Uhr.h"
#include "core/settings/Einstellungsschema.h"
#include "desktop/Kommandozeilendruck.h"
#include "gui/shared/Anwendung.h"
#include "gui/shared/Sprachumschaltung.h"
#include "platform/Einstellungsdatei.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// "D file.ktp" prints without any window: a window-less platform, and Qt's notes
// about the session stay off stderr, which carries only the one line of a failure.
bool druckmodus(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a(argv[i]);
        if (a == "--folder" || a == "--pdf") {
            ++i;
            continue;
        }
        return a == "D";
    }
    return false;
}

int kommandozeilendruck(const QStringList& argumente, const QString& pdf) {
    Kommandozeilendruck::Auftrag a;
    a.tippdatei = argumente.value(1);
    a.pdf = pdf;
    a.heute = Uhr::heuteTag();
    try {
        if (a.tippdatei.isEmpty()) throw Fehler(QStringLiteral("D erwartet eine Tippdatei."));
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
    const bool drucken = druckmodus(argc, argv);
    if (drucken) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    }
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
    QString pdf;
    if (const auto i = argumente.indexOf(QStringLiteral("--pdf"));
        i >= 0 && i + 1 < argumente.size()) {
        pdf = argumente.at(i + 1);
        argumente.remove(i, 2);
    }
    if (drucken) return kommandozeilendruck(argumente, pdf);
    QString schluessel;
    if (const auto i = argumente.indexOf(QStringLiteral("--write-language-keys"));
        i >= 0 && i + 1 < argumente.size()) {
        schluessel = argumente.at(i + 1);
        argumente.remove(i, 2);
    }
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
        std::fprintf(stderr, "kugelwerk: Für %s ist schon ein Fenster offen; es kommt nach vorn.\n",
                     qPrintable(QDir::toNativeSeparators(programmordner.pfad())));
        return 0;
    case Einzelfenster::Ergebnis::NichtErreicht:
        std::fprintf(stderr,
                     "kugelwerk: Für %s ist schon ein Fenster offen (%s), es antwortet aber "
                     "nicht.\n",
                     qPrintable(QDir::toNativeSeparators(programmordner.pfad())),
                     qPrintable(Einzelfenster::sperrpfad(programmordner.pfad())));
        return 1;
    }
    TForm1 fenster(programmordner);
    einzel.fensterSetzen(&fenster);
    signaleAnFenster(fenster);
    fenster.show();
    return app.exec();
}
