// The manual is built beside the program and holds every chapter the player needs.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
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
