// The three programs share their command-line conventions: -h/--help and -V/--version
// print and end with 0 (the desktop program without asking for a display), a wrong
// call prints one line and a hint and ends with 2.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString q(const char* text) {
    return QString::fromUtf8(text);
}

struct Lauf {
    int status = -1;
    QString aus, fehler;
};

Lauf starten(const QString& programm, const QStringList& argumente) {
    // No display and no platform chosen: a program that opened a window would fail.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* n : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        umgebung.remove(q(n));
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.start(programm, argumente);
    p.closeWriteChannel();
    Lauf l;
    if (!p.waitForFinished(60000)) return l;
    l.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    l.aus = QString::fromUtf8(p.readAllStandardOutput());
    l.fehler = QString::fromUtf8(p.readAllStandardError());
    return l;
}

const struct {
    const char* name;
    const char* pfad;
} programme[] = {
    {"kugelwerk", KUGELWERK_APP},
    {"kugelwerk-cli", KUGELWERK_CLI},
#ifdef KUGELWERK_SERVER
    {"kugelwerk-server", KUGELWERK_SERVER},
#endif
};

} // namespace

TEST(Programmaufruf, HilfeVersionUndBedienfehler) {
    for (const auto& p : programme) {
        const QString pfad = q(p.pfad);
        const std::string name = p.name;
        const auto hilfe = starten(pfad, {q("--help")});
        EXPECT_EQ(hilfe.status, 0) << name << hilfe.fehler.toStdString();
        EXPECT_TRUE(hilfe.aus.startsWith(q("Aufruf: ") + q(p.name) + QLatin1Char(' '))) << name;
        EXPECT_TRUE(hilfe.aus.contains(q("-V, --version"))) << name;
        for (const auto& zeile : hilfe.aus.split(QLatin1Char('\n')))
            EXPECT_LE(zeile.size(), 80) << name << ": " << zeile.toStdString();
        EXPECT_EQ(starten(pfad, {q("-h")}).aus, hilfe.aus) << name;

        for (const char* v : {"--version", "-V"}) {
            const auto version = starten(pfad, {q(v)});
            EXPECT_EQ(version.status, 0) << name;
            EXPECT_TRUE(QRegularExpression(q("^") + q(p.name) + q(" \\d+\\.\\d+\\.\\d+\n$"))
                            .match(version.aus)
                            .hasMatch())
                << name << ": " << version.aus.toStdString();
        }

        const struct {
            QStringList args;
            const char* meldung;
        } falsch[] = {
            {{q("--bogus")}, "unbekannte Option \"--bogus\""},
            {{q("--bogus=1")}, "unbekannte Option \"--bogus\""},
            {{q("--folder")}, "--folder erwartet einen Wert"},
            {{q("--help=ja")}, "--help nimmt keinen Wert"},
        };
        for (const auto& f : falsch) {
            // The server has no --folder: its own option without a value instead.
            QStringList args = f.args;
            QString meldung = q(f.meldung);
            if (name == "kugelwerk-server" && args[0] == QLatin1String("--folder")) {
                args = {q("--data")};
                meldung = q("--data erwartet einen Wert");
            }
            const auto l = starten(pfad, args);
            EXPECT_EQ(l.status, 2) << name << " " << args.join(' ').toStdString();
            EXPECT_TRUE(l.aus.isEmpty()) << name;
            const auto zeilen = l.fehler.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            ASSERT_EQ(zeilen.size(), 2) << name << ": " << l.fehler.toStdString();
            EXPECT_EQ(zeilen[0], q(p.name) + q(": ") + meldung) << name;
            EXPECT_EQ(zeilen[1], q("\"") + q(p.name) + q(" --help\" zeigt den Aufruf.")) << name;
        }
    }
}

namespace {

QString gebaut(const QString& name) {
    QFile f(q(KUGELWERK_BUILD_DIR) + q("/paket/") + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The options a help lists: "  --name" or "  -h, --name".
QStringList optionenDerHilfe(const QString& hilfe) {
    QStringList namen;
    static const QRegularExpression zeile(q("^  (?:-\\w, )?--([a-z0-9-]+)"),
                                          QRegularExpression::MultilineOption);
    for (auto it = zeile.globalMatch(hilfe); it.hasNext();)
        namen << it.next().captured(1);
    return namen;
}

} // namespace

// The pages and completions come from the programs at build time; whatever the help of
// a program knows, its page and its completion know too.
TEST(Programmaufruf, HandbuchseitenUndVervollstaendigungKennenAlles) {
    for (const auto& p : programme) {
        const QString pfad = q(p.pfad);
        const std::string name = p.name;
        const QString seite = gebaut(q(p.name) + q(".1"));
        const QString vervollstaendigung = gebaut(q("completions/") + q(p.name));
        ASSERT_FALSE(seite.isEmpty()) << name;
        ASSERT_FALSE(vervollstaendigung.isEmpty()) << name;
        EXPECT_TRUE(seite.startsWith(q(".TH ") + q(p.name).toUpper() + q(" 1 "))) << name;
        EXPECT_TRUE(vervollstaendigung.contains(q(" ") + q(p.name) + q("\n"))) << name;

        QStringList hilfen{starten(pfad, {q("--help")}).aus};
        const QString allgemein = hilfen.first();
        if (name == "kugelwerk-cli") {
            static const QRegularExpression befehl(q("^  ([a-z0-9-]+)  "),
                                                   QRegularExpression::MultilineOption);
            const QString liste = allgemein.section(q("\nBefehle:\n"), 1);
            QStringList befehle;
            for (auto it = befehl.globalMatch(liste); it.hasNext();)
                befehle << it.next().captured(1);
            EXPECT_GE(befehle.size(), 20);
            for (const auto& b : befehle) {
                EXPECT_TRUE(seite.contains(q("\n.B ") + QString(b).replace(q("-"), q("\\-"))))
                    << b.toStdString();
                EXPECT_TRUE(vervollstaendigung.contains(q("\n        ") + b + q(")")))
                    << b.toStdString();
                hilfen << starten(pfad, {b, q("--help")}).aus;
            }
        }
        for (const auto& h : hilfen)
            for (const auto& o : optionenDerHilfe(h)) {
                EXPECT_TRUE(seite.contains(q("\\-\\-") + QString(o).replace(q("-"), q("\\-"))))
                    << name << " --" << o.toStdString();
                EXPECT_TRUE(vervollstaendigung.contains(q("--") + o))
                    << name << " --" << o.toStdString();
            }
    }
}

// The crosses of a printed PDF: pdftotext -bbox words "x".
int kreuze(const QString& pdf) {
    QProcess p;
    p.start(q("pdftotext"), {q("-bbox"), pdf, q("-")});
    p.waitForFinished(30000);
    return int(QString::fromUtf8(p.readAllStandardOutput()).count(q(">x</word>")));
}

// "kugelwerk D -" prints the tip file from standard input, as "kugelwerk-cli import -" reads,
// all of it: the first row carries a long remark, so the file reaches the program in parts.
TEST(Programmaufruf, DruckVonDerStandardeingabe) {
    QTemporaryDir dir;
    QByteArray tipps = "3,11,19,27,35,43:" + QByteArray(100000, 'x') + "\r\n";
    for (int i = 1; i < 12; ++i)
        tipps += "3,11,19,27,35,43\r\n";
    tipps += "1234567\r\n";
    const QString datei = dir.filePath(q("tipp.ktp"));
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tipps);
    }
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(q("XDG_CONFIG_HOME"), dir.filePath(q("config")));
    auto drucken = [&](const QString& pdf, const QString& quelle) {
        QProcess p;
        p.setProcessEnvironment(umgebung);
        p.start(q(KUGELWERK_APP), {q("--folder"), dir.path(), q("--pdf"), pdf, q("D"), quelle});
        if (quelle == q("-")) p.write(tipps);
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        QFile f(pdf);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-");
    };
    const QString ausDatei = dir.filePath(q("datei.pdf")), ausEingabe = dir.filePath(q("ein.pdf"));
    drucken(ausDatei, datei);
    drucken(ausEingabe, q("-"));
    EXPECT_GE(kreuze(ausDatei), 12 * 6);
    EXPECT_EQ(kreuze(ausEingabe), kreuze(ausDatei));
}

// Help and version that cannot be written (a full disk, a closed pipe) are no success.
TEST(Programmaufruf, HilfeAufVollesGeraetIstEinFehler) {
    for (const auto& p : programme)
        for (const char* option : {"--help", "--version"}) {
            QProcess pr;
            pr.setStandardOutputFile(q("/dev/full"));
            pr.start(q(p.pfad), {q(option)});
            ASSERT_TRUE(pr.waitForFinished(60000));
            EXPECT_EQ(pr.exitCode(), 1) << p.name << " " << option;
            EXPECT_TRUE(
                QString::fromUtf8(pr.readAllStandardError()).startsWith(q(p.name) + q(": ")))
                << p.name;
        }
}
