// kugelwerk-cli script and link: the filled template and the hand-over tip file.
#include "tests/Hilfen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SkriptCli, TippdateiOnlyWhenTheTemplateAsksForIt) {
    QTemporaryDir dir;
    struct Fall {
        const char* vorlage;
        bool tippdatei;
    };
    for (const Fall& f : {Fall{"[TIPPDATEI];[z1_1];[SA][MI][MISA]", true},
                          Fall{"[Z1_1] [LOS7] [SPIEL77]", false}}) {
        SCOPED_TRACE(f.vorlage);
        QTemporaryDir ordner;
        const QString vorlage = dir.filePath(QStringLiteral("v.kks"));
        QFile v(vorlage);
        ASSERT_TRUE(v.open(QIODevice::WriteOnly | QIODevice::Truncate));
        v.write(f.vorlage);
        v.close();
        const auto a = Hilfe::cli({"--folder", ordner.path(), "--today", "24.12.2026", "--row",
                                   "1=3,11,19,27,35,43", "--losnr", "7654321", "script", vorlage,
                                   "--sa", "--spiel77"});
        ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
        const QString tippdatei =
            QDir(ordner.path()).filePath(QStringLiteral("Tipps/20261224.ktp"));
        EXPECT_EQ(QFile::exists(tippdatei), f.tippdatei);
        if (f.tippdatei)
            EXPECT_EQ(a.zeilen.value(0), tippdatei + QStringLiteral(";3;JANEINNEIN"));
        else
            EXPECT_EQ(a.zeilen.value(0), QStringLiteral("3 1 JA"));
    }
}

TEST(SkriptCli, BadTemplatesAreRefused) {
    QTemporaryDir dir;
    QFile b(dir.filePath(QStringLiteral("b.kks")));
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write(QByteArray("\x7f"
                       "ELF\0\0\0",
                       7));
    b.close();
    for (const QString& vorlage : {b.fileName(), dir.filePath(QStringLiteral("fehlt.kks"))}) {
        const auto a = Hilfe::cli({"script", vorlage});
        EXPECT_EQ(a.status, 1);
        EXPECT_TRUE(a.zeilen.isEmpty());
        EXPECT_TRUE(a.fehler.contains(QStringLiteral("Click-Script")) ||
                    a.fehler.contains(QStringLiteral("keine Textdatei")))
            << a.fehler.toStdString();
    }
}

} // namespace
