// kugelwerk-cli without its module, or beside a module of another interface: the
// commands of the core work as ever, those of the module say what is missing.
#include "tests/Hilfen.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void ohneModul(const QString& modul) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString programm = ordner.filePath(QStringLiteral("kugelwerk-cli"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KUGELWERK_CLI), programm));
    if (!modul.isEmpty()) {
        ASSERT_TRUE(
            QFile::copy(modul, ordner.filePath(QStringLiteral("kugelwerk-cli-erweiterung.so"))));
    }
    const QString db = ordner.filePath(QStringLiteral("Zahlen08.dat"));
    Hilfe::datenbankSchreiben(db, {Hilfe::ziehung("01.01.2020", {7, 13, 17, 37, 42, 44}, 0, 8)});

    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), ordner.path());
    umgebung.insert(QStringLiteral("XDG_CONFIG_DIRS"), ordner.path());
    auto starten = [&](const QStringList& argumente) {
        QProcess p;
        p.setProcessEnvironment(umgebung);
        p.start(programm, QStringList{QStringLiteral("--db"), db} + argumente);
        p.waitForFinished(60000);
        return std::make_tuple(p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                               QString::fromUtf8(p.readAllStandardError()));
    };

    const auto [status, aus, fehler] =
        starten({QStringLiteral("show"), QStringLiteral("01.01.2020")});
    EXPECT_EQ(status, 0) << fehler.toStdString();
    EXPECT_TRUE(aus.startsWith(QStringLiteral("drawing;Mi 01.01.20"))) << aus.toStdString();

    for (const char* befehl : {"upload", "ticket", "mail"}) {
        const auto [s, a, f] = starten({QString::fromLatin1(befehl)});
        EXPECT_EQ(s, 1) << befehl;
        EXPECT_TRUE(a.isEmpty()) << befehl;
        EXPECT_TRUE(f.contains(QStringLiteral("braucht kugelwerk-cli-erweiterung.so")))
            << f.toStdString();
        // The module found is named with the interface it offers and the one wanted.
        if (!modul.isEmpty()) {
            EXPECT_TRUE(f.contains(QStringLiteral("de.velmars.kugelwerk.Erweiterung/1 != "
                                                  "de.velmars.kugelwerk.CliErweiterung/2")))
                << f.toStdString();
        }
    }
    if (!modul.isEmpty()) {
        // Not even mapped: the dynamic loader never opens it.
        umgebung.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
        const auto [s, a, f] = starten({QStringLiteral("upload")});
        EXPECT_TRUE(f.contains(QStringLiteral("file=")) &&
                    !f.contains(QStringLiteral("file=") + ordner.path()))
            << f.toStdString();
        umgebung.remove(QStringLiteral("LD_DEBUG"));
    }
    const auto [s, a, f] = starten({QStringLiteral("frob")});
    EXPECT_TRUE(f.contains(QStringLiteral("unbekannter Befehl \"frob\""))) << f.toStdString();
}

} // namespace

TEST(ErweiterungCli, OhneModulLaufenDieKernbefehle) {
    ohneModul({});
}

// The window's module beside the tool is refused by its plugin data, never run.
TEST(ErweiterungCli, EinModulAndererSchnittstelleWirdNichtGeladen) {
    ohneModul(QStringLiteral(KUGELWERK_BUILD_DIR "/kugelwerk-erweiterung.so"));
}

// The help, a command's help and the manual page list the module's commands without
// loading it (Qt Network, curl and Qt Gui are not mapped); a command of it loads it.
TEST(ErweiterungCli, HilfeOhneModulLaden) {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    auto geladen = [&](const QStringList& argumente, QString* aus = nullptr) {
        QProcess p;
        p.setProcessEnvironment(umgebung);
        p.start(QStringLiteral(KUGELWERK_CLI), argumente);
        p.waitForFinished(60000);
        if (aus) *aus = QString::fromUtf8(p.readAllStandardOutput());
        return QString::fromUtf8(p.readAllStandardError())
            .contains(QStringLiteral("kugelwerk-cli-erweiterung.so"));
    };
    QString hilfe;
    EXPECT_FALSE(geladen({QStringLiteral("--help")}, &hilfe));
    for (const char* befehl : {"update", "link", "mail", "ticket", "losnr"})
        EXPECT_TRUE(hilfe.contains(QStringLiteral("\n  ") + QLatin1String(befehl))) << befehl;
    EXPECT_FALSE(geladen({QStringLiteral("help"), QStringLiteral("mail")}));
    EXPECT_FALSE(geladen({QStringLiteral("--manpage")}));
    EXPECT_TRUE(geladen({QStringLiteral("losnr"), QStringLiteral("search"), QStringLiteral("1")}));
}
