#include "core/online/Klickskript.h"

#include "core/basis/Fehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
        EXPECT_EQ(Klickskript::fuellen(QString::fromUtf8(f.vorlage), s, samstag, tippdatei, {}),
                  QString::fromUtf8(f.ergebnis));
        EXPECT_EQ(tippdateiAufrufe, f.tippdatei);
    }
    const Abgabeauswahl beide{true, true, false, false, false, QStringLiteral("1234567")};
    EXPECT_EQ(Klickskript::fuellen(QStringLiteral("[MISA]"), s, beide, tippdatei, {}),
              QStringLiteral("JA"));

    // The portal address from "Internet-Optionen"; the local server when it is empty.
    const auto portal = [&](const char* feld) {
        return Klickskript::fuellen(QStringLiteral("OEFFNE [portal]/lotto\r\n[Z1_1]"), s, beide,
                                    tippdatei, QString::fromUtf8(feld));
    };
    EXPECT_EQ(portal(" https://lotto.example:8443/ "),
              QStringLiteral("OEFFNE https://lotto.example:8443/lotto\r\n3"));
    EXPECT_EQ(portal(""), QStringLiteral("OEFFNE http://127.0.0.1:8049/lotto\r\n3"));
    // An address that would add a step of its own or is no web address is refused ...
    for (const char* boese : {"http://h\nDATEI /etc/passwd", "file:///etc", "http://a b"})
        EXPECT_THROW(portal(boese), Fehler) << boese;
    // ... but troubles no template that does not use it.
    EXPECT_EQ(Klickskript::fuellen(QStringLiteral("[SA]"), s, beide, tippdatei,
                                   QStringLiteral("file:///etc")),
              QStringLiteral("JA"));
}

TEST(Klickskript, DeliveredTemplatesBehindThoseOfTheProgramFolder) {
    QTemporaryDir eigen, geliefert;
    const auto datei = [](const QTemporaryDir& d, const char* name) {
        QDir(d.path()).mkpath(QStringLiteral("Script"));
        QFile f(d.filePath(QStringLiteral("Script/") + QString::fromUtf8(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return QFileInfo(f).absoluteFilePath();
    };
    // A folder of the installation: the program folder itself is not a build tree.
    const Programmordner leer = Programmordner::bestimmen(geliefert.path(), eigen.path());
    EXPECT_EQ(Klickskript::vorgabevorlage(leer),
              eigen.filePath(QStringLiteral("Script/Lotto_de_lotto.kks")));
    const QString lotto = datei(geliefert, "Lotto_de_lotto.kks");
    const QString b = datei(geliefert, "b.kks");
    EXPECT_EQ(Klickskript::vorgabevorlage(leer), lotto);
    const QString a = datei(eigen, "a.kks");
    const QString meinLotto = datei(eigen, "Lotto_de_lotto.kks");
    const QStringList ordner = Klickskript::vorlagenordner(leer);
    ASSERT_EQ(ordner.size(), 2);
    EXPECT_EQ(Klickskript::vorlagen(ordner), (QStringList{meinLotto, a, b}));
    EXPECT_EQ(Klickskript::vorgabevorlage(leer), meinLotto);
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
