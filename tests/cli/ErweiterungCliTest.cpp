// kugelwerk-cli without its module: the commands of the core work as ever, those of the
// module say what is missing.
#include "tests/Hilfen.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ErweiterungCli, OhneModulLaufenDieKernbefehle) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString programm = ordner.filePath(QStringLiteral("kugelwerk-cli"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KUGELWERK_CLI), programm));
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
    }
    const auto [s, a, f] = starten({QStringLiteral("frob")});
    EXPECT_TRUE(f.contains(QStringLiteral("unbekannter Befehl \"frob\""))) << f.toStdString();
}
