// The mail window's settings live beside the settings store; an older version's file
// in the program folder moves there once.
#include "platform/Einstellungsdatei.h"
#include "tests/Hilfen.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

using Hilfe::lesen;

} // namespace

TEST(Benutzerdatei, AlteDateiZiehtEinmalUm) {
    QTemporaryDir dir;
    const QByteArray vorher = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
    const QString alt = dir.filePath(QStringLiteral("kugelwerk.ini"));
    const QString neu = dir.filePath(QStringLiteral("config/kugelwerk/kugelwerk.ini"));

    // Nothing there: the new place, nothing created.
    EXPECT_EQ(Einstellungsdatei::benutzerdatei(QStringLiteral("kugelwerk.ini"), alt), neu);
    EXPECT_FALSE(QFile::exists(neu));

    schreiben(alt, "[SMTP]\nHost=mail.example.org:587\n");
    EXPECT_EQ(Einstellungsdatei::benutzerdatei(QStringLiteral("kugelwerk.ini"), alt), neu);
    EXPECT_EQ(lesen(neu), QByteArray("[SMTP]\nHost=mail.example.org:587\n"));
    EXPECT_FALSE(QFile::exists(alt)) << "moved, not copied";
    EXPECT_EQ(QFile::permissions(neu) & (QFile::ReadOther | QFile::ReadGroup),
              QFile::Permissions());

    // Once only: a file that turns up in the old place later never replaces the new one.
    schreiben(alt, "[SMTP]\nHost=alt\n");
    EXPECT_EQ(Einstellungsdatei::benutzerdatei(QStringLiteral("kugelwerk.ini"), alt), neu);
    EXPECT_EQ(lesen(neu), QByteArray("[SMTP]\nHost=mail.example.org:587\n"));
    EXPECT_TRUE(QFile::exists(alt));

    if (vorher.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", vorher);
}
