// The manual is built beside the program and holds every chapter the player needs.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

TEST(Handbuch, PdfMitAllenKapiteln) {
    const QString pdf = QStringLiteral(KUGELWERK_BUILD_DIR "/Kugelwerk.pdf");
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* kapitel : {"1. Der erste Start", "2. Die Datenbank füllen und aktualisieren",
                                "4. Die Statistiken", "5. Die Berechnungsoptionen",
                                "6. Tipps berechnen, prüfen und speichern", "8. Der Datenserver"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(kapitel))) << kapitel;
    EXPECT_GE(text.count(QLatin1Char('\f')), 10); // pages, pictures included
}

TEST(Handbuch, BefehleStehenUngebrochenAufEinerZeile) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral(KUGELWERK_BUILD_DIR "/Kugelwerk.pdf"), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QStringList zeilen =
        QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    const auto aufEinerZeile = [&](const QString& befehl) {
        return std::any_of(zeilen.begin(), zeilen.end(),
                           [&](const QString& z) { return z.contains(befehl); });
    };
    // Every command of the source: the code lines (without their comments) and the
    // code in running text, as a player would copy them.
    QFile quelle(QStringLiteral(KUGELWERK_SOURCE_DIR "/docs/handbuch/Kugelwerk.md"));
    ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
    QStringList befehle;
    for (const QString& z : QString::fromUtf8(quelle.readAll()).split(QLatin1Char('\n'))) {
        if (z.startsWith(QLatin1String("    ")) && !z.trimmed().isEmpty()) {
            befehle << z.section(QLatin1Char('#'), 0, 0).trimmed();
            continue;
        }
        static const QRegularExpression code(QStringLiteral("`([^`]+)`"));
        for (auto it = code.globalMatch(z); it.hasNext();)
            befehle << it.next().captured(1);
    }
    ASSERT_GE(befehle.size(), 10);
    for (const QString& b : std::as_const(befehle))
        EXPECT_TRUE(aufEinerZeile(b)) << b.toStdString() << " is broken across lines";
}

// Two builds of one source make the same manual: dated SOURCE_DATE_EPOCH, fonts in one order.
TEST(Handbuch, ZweiLaeufeGebenDieselbenBytes) {
    QTemporaryDir dir;
    QByteArray pdf[2];
    for (int i = 0; i < 2; ++i) {
        const QString ziel = dir.filePath(QStringLiteral("h%1.pdf").arg(i));
        QProcess p;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        umgebung.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QStringLiteral("1767225600"));
        p.setProcessEnvironment(umgebung);
        p.start(QStringLiteral(KUGELWERK_BUILD_DIR "/kugelwerk-handbuch"),
                {QStringLiteral(KUGELWERK_SOURCE_DIR "/docs/handbuch/Kugelwerk.md"), ziel});
        ASSERT_TRUE(p.waitForFinished(120000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        QFile f(ziel);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        pdf[i] = f.readAll();
    }
    EXPECT_TRUE(pdf[0].contains("/CreationDate (D:20260101000000Z)"));
    EXPECT_TRUE(pdf[0] == pdf[1]);
}
