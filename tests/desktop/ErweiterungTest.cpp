// The window program starts without the libraries of sound, secret store and network:
// they come with kugelwerk-erweiterung.so beside it, loaded by the first call that
// needs them.
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The shared libraries the dynamic loader maps for a program or module, as ldd lists them.
QString bibliotheken(const QString& datei) {
    QProcess p;
    p.start(QStringLiteral("ldd"), {datei});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(Erweiterung, FensterLaedtDieSeltenenBibliothekenErstBeimGebrauch) {
    const QString programm = QStringLiteral(KUGELWERK_APP);
    const QString modul =
        QFileInfo(programm).absolutePath() + QStringLiteral("/kugelwerk-erweiterung.so");
    ASSERT_TRUE(QFileInfo::exists(modul));
    const QString beimStart = bibliotheken(programm);
    const QString imModul = bibliotheken(modul);
    ASSERT_TRUE(beimStart.contains(QStringLiteral("libQt6Widgets"))) << beimStart.toStdString();
    EXPECT_FALSE(imModul.contains(QStringLiteral("not found"))) << imModul.toStdString();
    for (const char* name : {"libcurl", "libQt6Multimedia", "libqt6keychain", "libssl"}) {
        EXPECT_FALSE(beimStart.contains(QString::fromLatin1(name))) << name;
        EXPECT_TRUE(imModul.contains(QString::fromLatin1(name))) << name;
    }
}
