// One window per program folder: a second start brings the running window to the
// front and opens none; printing from the command line and kugelwerk-cli work beside
// it; SIGTERM and SIGHUP close the window as its close box does, settings saved.
#include "app/Einzelfenster.h"
#include "tests/Hilfen.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <csignal>

namespace {

QString q(const char* text) {
    return QString::fromUtf8(text);
}

struct Programm {
    QTemporaryDir ordner, konfiguration;
    QProcessEnvironment umgebung() const {
        auto u = QProcessEnvironment::systemEnvironment();
        u.insert(q("QT_QPA_PLATFORM"), q("offscreen"));
        u.insert(q("XDG_CONFIG_HOME"), konfiguration.path());
        return u;
    }
    void starten(QProcess& p, const QStringList& weitere = {}) const {
        p.setProcessEnvironment(umgebung());
        p.start(q(KUGELWERK_BUILD_DIR "/kugelwerk"),
                QStringList{q("--folder"), ordner.path()} + weitere);
    }
    // A window is up once its socket answers.
    bool bereit(QProcess& p) const {
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < 60000 && p.state() != QProcess::NotRunning) {
            QLocalSocket s;
            s.connectToServer(Einzelfenster::socketname(ordner.path() + QLatin1Char('/')));
            if (s.waitForConnected(500)) return true;
            p.waitForFinished(50);
        }
        return false;
    }
    QString einstellungen() const {
        return QDir(konfiguration.path()).filePath(q("kugelwerk/kugelwerk.reg"));
    }
};

} // namespace

TEST(Einzelfenster, ZweiterStartHoltDasFensterNachVorn) {
    Programm prog;
    const QString ordner = prog.ordner.path() + QLatin1Char('/');
    Einzelfenster erstes(ordner);
    ASSERT_EQ(erstes.anmelden(), Einzelfenster::Ergebnis::Erstes);
    QWidget fenster;
    erstes.fensterSetzen(&fenster);
    bool gebeten = false;
    QObject::connect(&erstes, &Einzelfenster::nachVornGebeten, [&] { gebeten = true; });

    QProcess zweiter;
    prog.starten(zweiter);
    ASSERT_TRUE(zweiter.waitForStarted());
    QElapsedTimer uhr;
    uhr.start();
    while (!gebeten && uhr.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_TRUE(gebeten);
    ASSERT_TRUE(zweiter.waitForFinished(60000));
    EXPECT_EQ(zweiter.exitCode(), 0);
    EXPECT_TRUE(zweiter.readAllStandardError().contains("schon ein Fenster offen"));
    EXPECT_TRUE(fenster.isVisible());

    // Printing a tip file and the command-line tool work beside the window.
    const QString ktp = prog.ordner.filePath(q("t.ktp"));
    QFile f(ktp);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1,2,3,4,5,6\r\n");
    for (int k = 2; k <= 12; ++k)
        f.write(",,,,,\r\n");
    f.write("1234567\r\n");
    f.close();
    const QString pdf = prog.ordner.filePath(q("d.pdf"));
    QProcess druck;
    prog.starten(druck, {q("--pdf"), pdf, q("D"), ktp});
    ASSERT_TRUE(druck.waitForFinished(60000));
    EXPECT_EQ(druck.exitCode(), 0) << druck.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(pdf));
    Hilfe::datenbankSchreiben(prog.ordner.filePath(q("Zahlen08.dat")),
                              {Hilfe::ziehung("03.10.2015", {7, 11, 12, 25, 28, 33}, 0, 4)});
    QProcess cli;
    cli.setProcessEnvironment(prog.umgebung());
    cli.start(q(KUGELWERK_CLI), {q("--folder"), prog.ordner.path(), q("show")});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
}

TEST(Einzelfenster, BeendenPerSignalSpeichertDieEinstellungen) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        Programm prog;
        QProcess p;
        prog.starten(p);
        ASSERT_TRUE(prog.bereit(p)) << signal;
        ASSERT_FALSE(QFile::exists(prog.einstellungen()));
        ::kill(pid_t(p.processId()), signal);
        ASSERT_TRUE(p.waitForFinished(60000)) << signal;
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << signal;
        EXPECT_EQ(p.exitCode(), 0) << signal;
        EXPECT_TRUE(QFile::exists(prog.einstellungen())) << signal;
        // The folder is free again: the next start opens a window of its own.
        Einzelfenster danach(prog.ordner.path() + QLatin1Char('/'));
        EXPECT_EQ(danach.anmelden(), Einzelfenster::Ergebnis::Erstes) << signal;
    }
}

// A folder whose path is too long for a local socket beside the lock gets one in the
// temporary folder, named by the folder's real path: a second start through a short
// link to that folder finds it.
TEST(Einzelfenster, LangerPfadUndVerweis) {
    QTemporaryDir basis;
    const QString lang = basis.filePath(QString(60, QLatin1Char('a')) + QLatin1Char('/') +
                                        QString(60, QLatin1Char('b')));
    ASSERT_TRUE(QDir().mkpath(lang));
    const QString verweis = basis.filePath(q("kurz"));
    ASSERT_TRUE(QFile::link(lang, verweis));
    EXPECT_TRUE(Einzelfenster::socketname(lang + QLatin1Char('/')).startsWith(QDir::tempPath()));

    Einzelfenster erstes(lang + QLatin1Char('/'));
    ASSERT_EQ(erstes.anmelden(), Einzelfenster::Ergebnis::Erstes);
    bool gebeten = false;
    QObject::connect(&erstes, &Einzelfenster::nachVornGebeten, [&] { gebeten = true; });
    QProcess zweiter;
    auto umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(q("QT_QPA_PLATFORM"), q("offscreen"));
    zweiter.setProcessEnvironment(umgebung);
    zweiter.start(q(KUGELWERK_BUILD_DIR "/kugelwerk"), {q("--folder"), verweis});
    QElapsedTimer uhr;
    uhr.start();
    while (!gebeten && uhr.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_TRUE(gebeten);
    ASSERT_TRUE(zweiter.waitForFinished(60000));
    EXPECT_EQ(zweiter.exitCode(), 0) << zweiter.readAllStandardError().toStdString();
}
