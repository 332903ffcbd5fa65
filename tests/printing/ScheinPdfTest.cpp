// The ticket page as a PDF: every "x" lies where the page units say (1 unit = 0.75 pt).
#include "tests/Hilfen.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Wort {
    double x, y;
};

std::vector<Wort> kreuzeImPdf(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    std::vector<Wort> w;
    static const QRegularExpression re(
        QString::fromLatin1(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>x</word>)re"));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        w.push_back({m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return w;
}

// The number of images on the PDF's pages, from pdfimages -list (two header lines).
int bilderImPdf(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    p.waitForFinished(30000);
    const auto zeilen =
        QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return int(zeilen.size()) - 2;
}

QStringList ticketMitBild(const QString& pdf) {
    return {QStringLiteral("ticket"),  QStringLiteral("--layout"),      QStringLiteral("8"),
            QStringLiteral("--row"),   QStringLiteral("1=1,2,3,4,5,6"), QStringLiteral("--sa"),
            QStringLiteral("--image"), QStringLiteral("--pdf"),         pdf};
}

} // namespace

TEST(ScheinPdf, KreuzeLiegenAufDenSeiteneinheiten) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) missing";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("schein.pdf"));
    for (const char* struktur : {"0", "1"}) {
        const auto a = Hilfe::cli(
            {QStringLiteral("--today"), QStringLiteral("24.12.2026"), QStringLiteral("ticket"),
             QStringLiteral("--layout"), QStringLiteral("8"), QStringLiteral("--structure"),
             QString::fromLatin1(struktur), QStringLiteral("--row"),
             QStringLiteral("1=1,9,17,25,33,49"), QStringLiteral("--row"),
             QStringLiteral("3=7,8,,16,17,18"), QStringLiteral("--sa"), QStringLiteral("--spiel77"),
             QStringLiteral("grey"), QStringLiteral("--image"), QStringLiteral("--pdf"), pdf});
        ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
        EXPECT_TRUE(a.fehler.isEmpty()) << a.fehler.toStdString();

        // What the page should carry: every label the command reports as printing.
        std::vector<Wort> erwartet;
        for (const auto& z : a.zeilen) {
            const auto t = z.split(QLatin1Char(';'));
            const bool druckt = t.size() >= 4 && t[3] == QLatin1String("x") &&
                                (t.size() == 4 || t[4] == QLatin1String("enabled"));
            if (druckt) erwartet.push_back({t[1].toInt() * 0.75, t[2].toInt() * 0.75});
        }
        ASSERT_EQ(erwartet.size(),
                  11u + 3u); // crosses, Saturday, the no boxes of Super 6 and Glücksspirale
        auto gefunden = kreuzeImPdf(pdf);
        ASSERT_EQ(gefunden.size(), erwartet.size());
        for (const auto& e : erwartet) {
            const auto it = std::find_if(gefunden.begin(), gefunden.end(), [&](const Wort& g) {
                return std::abs(g.x - e.x) < 0.5 && std::abs(g.y - e.y) < 1.0;
            });
            EXPECT_NE(it, gefunden.end()) << struktur << ": no x at " << e.x << ", " << e.y;
            if (it != gefunden.end()) gefunden.erase(it);
        }
    }
}

TEST(ScheinPdf, KaputtesScheinbildFehltNur) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) missing";
    QTemporaryDir dir;
    QFile bild(dir.filePath(QStringLiteral("schein8.jpg")));
    ASSERT_TRUE(bild.open(QIODevice::WriteOnly));
    bild.write("\xff\xd8\xff\xe0 kein Bild");
    bild.close();
    const QString pdf = dir.filePath(QStringLiteral("schein.pdf"));
    const auto a =
        Hilfe::cli({QStringLiteral("--folder"), dir.path(), QStringLiteral("ticket"),
                    QStringLiteral("--layout"), QStringLiteral("8"), QStringLiteral("--row"),
                    QStringLiteral("1=1,2,3,4,5,6"), QStringLiteral("--sa"),
                    QStringLiteral("--image"), QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    EXPECT_EQ(kreuzeImPdf(pdf).size(), 6u + 4u); // crosses, Saturday, three no boxes
}

TEST(ScheinPdf, ScheinbildKommtVonDenGeliefertenDateien) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
        GTEST_SKIP() << "pdfimages (poppler-utils) missing";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("schein.pdf"));

    // A program folder of its own holds no images: the delivered one is printed.
    const QString ordner = dir.filePath(QStringLiteral("ordner"));
    auto a = Hilfe::cli(QStringList{QStringLiteral("--folder"), ordner} + ticketMitBild(pdf));
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    EXPECT_EQ(bilderImPdf(pdf), 1);
    a = Hilfe::cli(QStringList{QStringLiteral("--folder"), ordner} + ticketMitBild(pdf).mid(0, 6) +
                   QStringList{QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    EXPECT_EQ(bilderImPdf(pdf), 0); // without --image

    // Installed: the images lie in share/kugelwerk beside bin/.
    const QString prefix = dir.filePath(QStringLiteral("usr"));
    ASSERT_TRUE(QDir().mkpath(prefix + QStringLiteral("/bin")));
    ASSERT_TRUE(QDir().mkpath(prefix + QStringLiteral("/share/kugelwerk")));
    const QString cli = prefix + QStringLiteral("/bin/kugelwerk-cli");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KUGELWERK_CLI), cli));
    // The printing commands come from the tool's module in lib/kugelwerk of the prefix.
    ASSERT_TRUE(QDir().mkpath(prefix + QStringLiteral("/lib/kugelwerk")));
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(KUGELWERK_BUILD_DIR "/kugelwerk-cli-erweiterung.so"),
                    prefix + QStringLiteral("/lib/kugelwerk/kugelwerk-cli-erweiterung.so")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KUGELWERK_BUILD_DIR "/schein8.jpg"),
                            prefix + QStringLiteral("/share/kugelwerk/schein8.jpg")));
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME"})
        umgebung.insert(QString::fromLatin1(v), dir.filePath(QString::fromLatin1(v)));
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.start(cli, ticketMitBild(pdf));
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(bilderImPdf(pdf), 1);
}
