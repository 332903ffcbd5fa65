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
                                                  "de.velmars.kugelwerk.CliErweiterung/1")))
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

namespace {

// The paragraphs of a help text, each line break inside one undone.
QStringList absaetze(const QString& text) {
    QStringList aus{QString()};
    for (const QString& z : text.split(QLatin1Char('\n'))) {
        if (z.trimmed().isEmpty()) {
            if (!aus.last().isEmpty()) aus << QString();
        } else {
            aus.last() += (aus.last().isEmpty() ? QString() : QStringLiteral(" ")) + z.trimmed();
        }
    }
    return aus;
}

} // namespace

// The help lists the module's commands from a table of the tool's own, so that it never
// loads the module; the table says what the module registers, word for word.
TEST(ErweiterungCli, HilfeOhneModulNenntSeineBefehleWieEsSieEintraegt) {
    for (const char* aufruf : {"--help", "--version", "help"}) {
        QProcess p;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
        p.setProcessEnvironment(umgebung);
        p.start(QStringLiteral(KUGELWERK_CLI), {QString::fromLatin1(aufruf)});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << aufruf;
        const QString fehler = QString::fromUtf8(p.readAllStandardError());
        EXPECT_TRUE(fehler.contains(QStringLiteral("file=")));
        EXPECT_FALSE(fehler.contains(QStringLiteral("kugelwerk-cli-erweiterung"))) << aufruf;
    }

    // The command list of the help: a name at column 2, its text beside it and below.
    const auto hilfe = Hilfe::cli({QStringLiteral("--help")});
    ASSERT_EQ(hilfe.status, 0);
    QList<QPair<QString, QString>> liste;
    bool inListe = false;
    for (const QString& z : hilfe.zeilen) {
        if (!inListe) {
            inListe = z == QLatin1String("Befehle:");
            continue;
        }
        if (!z.startsWith(QLatin1Char(' '))) break;
        if (z.size() > 2 && z.at(2) != QLatin1Char(' ')) {
            const QString name = z.mid(2).section(QLatin1Char(' '), 0, 0);
            liste.append({name, z.mid(2 + name.size()).trimmed()});
        } else if (!liste.isEmpty()) {
            liste.last().second += QLatin1Char(' ') + z.trimmed();
        }
    }
    ASSERT_GT(liste.size(), 20);

    // Every command the tool knows with its module loaded, and no other, in the list.
    const auto vervollstaendigung = Hilfe::cli({QStringLiteral("--bash-completion")});
    QStringList registriert;
    for (const QString& z : vervollstaendigung.zeilen)
        if (const auto i = z.indexOf(QLatin1String("woerter='help ")); i >= 0) {
            registriert = z.mid(i).section(QLatin1Char('\''), 1, 1).split(QLatin1Char(' '));
            break;
        }
    registriert.removeAll(QStringLiteral("help"));
    QStringList gelistet;
    for (const auto& [name, text] : liste)
        gelistet << name;
    EXPECT_EQ(gelistet.join(QLatin1Char(' ')).toStdString(),
              registriert.join(QLatin1Char(' ')).toStdString());

    // Each line is the first sentence of the command's own help, which the module writes
    // for its commands.
    QTemporaryDir leer;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), leer.path());
    umgebung.insert(QStringLiteral("XDG_CONFIG_DIRS"), leer.path());
    for (const auto& [name, kurz] : liste) {
        QProcess p;
        p.setProcessEnvironment(umgebung);
        p.start(QStringLiteral(KUGELWERK_CLI), {QStringLiteral("help"), name});
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << name.toStdString();
        const QString voll = absaetze(QString::fromUtf8(p.readAllStandardOutput())).value(1);
        const QString rest = voll.mid(kurz.size());
        EXPECT_TRUE(voll.startsWith(kurz) && (rest.isEmpty() || rest == QLatin1String(".") ||
                                              rest.startsWith(QLatin1String(". "))))
            << name.toStdString() << ": \"" << kurz.toStdString() << "\" / \"" << voll.toStdString()
            << "\"";
    }
}
