#include "core/online/Klickskript.h"

#include "core/basis/Fehler.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Klickskript, ReplacesIgnoringCaseAndNeverTwice) {
    struct Fall {
        const char* puffer;
        const char* platzhalter;
        const char* wert;
        const char* ergebnis;
        int anzahl;
    };
    const Fall faelle[] = {
        {"a[Z1_1]b[z1_1]c", "[Z1_1]", "7", "a7b7c", 2},
        {"[MI][mi]", "[MI]", "[MI]", "[MI][MI]", 2}, // the value holds the placeholder
        {"[mi][MI]", "[MI]", "x[mi]y", "x[mi]yx[mi]y", 2},
        {"[MISA]", "[MI]", "JA", "[MISA]", 0},
        {"", "[SA]", "JA", "", 0},
        {"[SA]", "[SA]", "", "", 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.puffer);
        QString p = QString::fromUtf8(f.puffer);
        EXPECT_EQ(Klickskript::RearchAndReplace(p, QString::fromUtf8(f.platzhalter),
                                                QString::fromUtf8(f.wert)),
                  f.anzahl);
        EXPECT_EQ(p, QString::fromUtf8(f.ergebnis));
    }
}

TEST(Klickskript, FillsEveryPlaceholder) {
    Tippschein s;
    s.setzeReihe(1, {"3", "11", "19", "27", "35", "43"});
    s.setzeReihe(14, {"1", "2", "3", "4", "5", "49"});
    const Abgabeauswahl samstag{true, false, true, false, true, QStringLiteral("7654321")};
    int tippdateiAufrufe = 0;
    const auto tippdatei = [&] {
        ++tippdateiAufrufe;
        return QStringLiteral("/p/Tipps/20261224.ktp");
    };
    struct Fall {
        const char* vorlage;
        const char* ergebnis;
        int tippdatei;
    };
    const Fall faelle[] = {
        {"[z1_1];[Z6_1];[Z6_14];[Z1_2]", "3;43;49;", 0},
        {"[MI] [SA] [MISA] [GLUECK] [SPIEL77] [SUPER6]", "NEIN JA NEIN JA JA NEIN", 0},
        {"[LOS1][LOS2][LOS7]", "761", 0},
        {"[MELDUNGFERTIG]", Klickskript::Meldungfertig, 0},
        {"[TIPPDATEI]x[tippdatei]", "/p/Tipps/20261224.ktpx/p/Tipps/20261224.ktp", 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.vorlage);
        tippdateiAufrufe = 0;
        EXPECT_EQ(Klickskript::fuellen(QString::fromUtf8(f.vorlage), s, samstag, tippdatei),
                  QString::fromUtf8(f.ergebnis));
        EXPECT_EQ(tippdateiAufrufe, f.tippdatei);
    }
    const Abgabeauswahl beide{true, true, false, false, false, QStringLiteral("1234567")};
    EXPECT_EQ(Klickskript::fuellen(QStringLiteral("[MISA]"), s, beide, tippdatei),
              QStringLiteral("JA"));
}

TEST(Klickskript, RobotArgumentsStaySeparate) {
    const auto a = Klickskript::roboterArgumente(
        QStringLiteral("/p/Tipps/x.kks"), QStringLiteral("\"; rm -rf ~ #"), QStringLiteral("a b"),
        QStringLiteral("$(id)"), QStringLiteral("`x` | y"));
    EXPECT_EQ(
        a, QStringList({"START", "/p/Tipps/x.kks", "\"; rm -rf ~ #", "a b", "$(id)", "`x` | y"}));
}

TEST(Klickskript, TemplatesAndTheirNames) {
    QTemporaryDir dir;
    const auto schreiben = [&](const char* name, const QByteArray& b) {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
        return f.fileName();
    };
    EXPECT_EQ(Klickskript::vorlageLesen(schreiben("gut.kks", "Klick [Z1_1]\r\nfertig\r\n")),
              QStringLiteral("Klick [Z1_1]\r\nfertig\r\n"));
    EXPECT_THROW(Klickskript::vorlageLesen(schreiben("bin.kks", QByteArray("MZ\0\0\x90", 5))),
                 Fehler);
    EXPECT_THROW(Klickskript::vorlageLesen(
                     schreiben("gross.kks", QByteArray(Klickskript::Hoechstgroesse + 1, 'a'))),
                 Fehler);
    EXPECT_THROW(Klickskript::vorlageLesen(dir.filePath(QStringLiteral("fehlt.kks"))), Fehler);

    EXPECT_EQ(Klickskript::servername(QStringLiteral("/x/Script/Lotto_de_lotto.kks")),
              QStringLiteral("Lotto_de_lotto.kks.txt"));
    // Only the file name goes to the server.
    EXPECT_EQ(Klickskript::servername(QStringLiteral("../../x.kks")), QStringLiteral("x.kks.txt"));
    for (const char* schlecht : {"..kks", "a b.kks", "x.exe", "%2e%2e.kks", ""})
        EXPECT_FALSE(Klickskript::servername(QString::fromUtf8(schlecht))) << schlecht;

    EXPECT_EQ(Klickskript::ordnerVermutung(QStringLiteral("/opt/Velmar/Kugelwerk/")),
              QStringLiteral("/opt/Velmar/TastomatExe/tastomatexe.exe"));
    EXPECT_FALSE(Klickskript::ordnerVermutung(QStringLiteral("/opt/kugelwerk/")));
}

} // namespace
