// The README's examples are what a newcomer types: every "$ " line of a shell block runs
// in a fresh program folder with the delivered history (the binaries, the database and
// the delivered files, as build/release/ holds them), and prints the lines shown below it.
// A server started in the background is started here on a free port; the example's
// 127.0.0.1:8049 stands for it. The examples run under the C locale, in English and in
// German: what a script reads is the same bytes in every language.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString q(const char* text) {
    return QString::fromUtf8(text);
}

struct Beispiel {
    int zeile = 0;
    QString befehl;
    QStringList ausgabe;
};

// The shell blocks that hold "$ " lines, each as its commands with their output.
QList<QList<Beispiel>> beispiele(const QString& readme) {
    QList<QList<Beispiel>> bloecke;
    QList<Beispiel> block;
    bool imBlock = false;
    const QStringList zeilen = readme.split(QLatin1Char('\n'));
    for (int i = 0; i < zeilen.size(); ++i) {
        const QString z = zeilen[i].trimmed();
        if (z.startsWith(q("```"))) {
            if (imBlock && !block.isEmpty()) bloecke << block;
            block.clear();
            imBlock = !imBlock && z == q("```sh");
            continue;
        }
        if (!imBlock) continue;
        if (z.startsWith(q("$ ")))
            block.append({i + 1, z.mid(2), {}});
        else if (!block.isEmpty())
            block.last().ausgabe << z;
    }
    return bloecke;
}

void kopieren(const QString& von, const QString& nach) {
    ASSERT_TRUE(QFile::copy(von, nach)) << von.toStdString();
}

struct Ordner {
    QTemporaryDir dir;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();

    Ordner() {
        kopieren(q(KUGELWERK_CLI), pfad("kugelwerk-cli"));
        // The tool's network and page commands come from its module beside it.
        kopieren(QFileInfo(q(KUGELWERK_CLI)).absolutePath() + q("/kugelwerk-cli-erweiterung.so"),
                 pfad("kugelwerk-cli-erweiterung.so"));
        kopieren(q(KUGELWERK_SERVER), pfad("kugelwerk-server"));
        kopieren(q(KUGELWERK_BUILD_DIR) + q("/lieferung/Zahlen08.dat"), pfad("Zahlen08.dat"));
        const QString daten = q(KUGELWERK_SOURCE_DIR) + q("/data/");
        kopieren(daten + q("lotto-6aus49-history.csv"), pfad("lotto-6aus49-history.csv"));
        QDir().mkpath(pfad("land"));
        for (const auto& n : QDir(daten + q("land")).entryList({q("befehlszeile.txt.*")}))
            kopieren(daten + q("land/") + n, pfad("land/") + n);
        QDir().mkpath(pfad("Script"));
        for (const auto& n : QDir(daten + q("Script")).entryList(QDir::Files))
            kopieren(daten + q("Script/") + n, pfad("Script/") + n);
        umgebung.insert(q("XDG_CONFIG_HOME"), pfad("config"));
        umgebung.insert(q("XDG_DATA_HOME"), pfad("share"));
    }
    QString pfad(const char* name) const { return dir.filePath(q(name)); }
};

} // namespace

TEST(Readme, BeispieleDruckenWasDaSteht) {
    QFile f(q(KUGELWERK_SOURCE_DIR) + q("/README.md"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto bloecke = beispiele(QString::fromUtf8(f.readAll()));
    ASSERT_GE(bloecke.size(), 3);
    // Each command's standard output as bytes in the first locale (the free port named PORT).
    QHash<int, QByteArray> ersteAusgabe;
    auto gleichInJederSprache = [&ersteAusgabe](int zeile, QByteArray bytes, const QString& port,
                                                const std::string& wo) {
        bytes.replace(port.toUtf8(), "PORT");
        if (!ersteAusgabe.contains(zeile)) ersteAusgabe[zeile] = bytes;
        EXPECT_EQ(bytes.toStdString(), ersteAusgabe[zeile].toStdString()) << wo;
    };
    for (const char* gebiet : {"C", "en_US.UTF-8", "de_DE.UTF-8"})
        for (const auto& block : bloecke) {
            SCOPED_TRACE(gebiet);
            Ordner ordner;
            ordner.umgebung.insert(q("LC_ALL"), q(gebiet));
            std::unique_ptr<QProcess> server;
            QString port = q("8049");
            auto ersetzt = [&port](QString text) {
                return text.replace(q("127.0.0.1:8049"), q("127.0.0.1:") + port)
                    .replace(q("127.0.0.1;8049"), q("127.0.0.1;") + port)
                    .replace(q("127.0.0.1%3A8049"), q("127.0.0.1%3A") + port);
            };
            for (const auto& b : block) {
                const std::string wo =
                    "README.md:" + std::to_string(b.zeile) + ": " + b.befehl.toStdString();
                if (b.befehl == q("cd build/release")) continue; // the fresh folder stands for it
                if (b.befehl.startsWith(q("./kugelwerk-server ")) && b.befehl.endsWith(q(" &"))) {
                    QStringList args = QProcess::splitCommand(b.befehl.chopped(2));
                    args.removeFirst();
                    server = std::make_unique<QProcess>();
                    server->setWorkingDirectory(ordner.dir.path());
                    server->setProcessEnvironment(ordner.umgebung);
                    server->start(ordner.pfad("kugelwerk-server"), args << q("--port") << q("0"));
                    ASSERT_TRUE(server->waitForStarted()) << wo;
                    while (!server->canReadLine() && server->waitForReadyRead(30000)) {
                    }
                    const QByteArray bytes = server->readLine();
                    const QString zeile = QString::fromUtf8(bytes).trimmed();
                    ASSERT_TRUE(zeile.startsWith(q("listening;127.0.0.1;"))) << wo;
                    port = zeile.section(QLatin1Char(';'), 2);
                    gleichInJederSprache(b.zeile, bytes, port, wo);
                    EXPECT_EQ(zeile.toStdString(), ersetzt(b.ausgabe.value(0)).toStdString()) << wo;
                    continue;
                }
                QProcess p;
                p.setWorkingDirectory(ordner.dir.path());
                p.setProcessEnvironment(ordner.umgebung);
                p.start(q("sh"), {q("-c"), ersetzt(b.befehl)});
                p.closeWriteChannel();
                ASSERT_TRUE(p.waitForFinished(120000)) << wo;
                EXPECT_EQ(p.exitCode(), 0) << wo << "\n" << p.readAllStandardError().toStdString();
                const QByteArray bytes = p.readAllStandardOutput();
                gleichInJederSprache(b.zeile, bytes, port, wo);
                // The README's lines are trimmed: so are the printed ones (a template's CR LF).
                QStringList aus;
                for (const auto& z :
                     QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                    aus << z.trimmed();
                QStringList erwartet;
                for (const auto& z : b.ausgabe)
                    erwartet << ersetzt(z);
                EXPECT_EQ(aus.join(QLatin1Char('\n')).toStdString(),
                          erwartet.join(QLatin1Char('\n')).toStdString())
                    << wo;
            }
            if (server) {
                server->terminate();
                server->waitForFinished();
            }
        }
}
