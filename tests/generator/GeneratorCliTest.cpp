// kugelwerk-cli generate, replay and similarity.
#include "core/generator/Generator.h"
#include "tests/generator/Generatorhilfen.h"

#include <QDir>
#include <gtest/gtest.h>

using Generatorhilfe::tag;

namespace {

class GeneratorCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        alle = Generatorhilfe::gleichmaessig(120);
        db = ordner.filePath(QStringLiteral("Zahlen08.dat"));
        Hilfe::datenbankSchreiben(db, alle);
    }
    Hilfe::Ausgabe cli(QStringList args) {
        return Hilfe::cli(QStringList{QStringLiteral("--db"), db, QStringLiteral("--today"),
                                      QStringLiteral("01.01.2030")} +
                          args);
    }
    QTemporaryDir ordner;
    QString db;
    std::vector<TZiehung> alle;
};

} // namespace

TEST_F(GeneratorCli, GenerateGibtDieReihenDesLaufs) {
    const QString ende = Datum::text(alle.back().Datum);
    const auto a =
        cli({QStringLiteral("--to"), ende, QStringLiteral("--row"),
             QStringLiteral("5=40,2,17,9,33,5"), QStringLiteral("--lock"), QStringLiteral("5"),
             QStringLiteral("generate"), QStringLiteral("--seed"), QStringLiteral("-1")});
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    ASSERT_EQ(a.zeilen.size(), 16);

    Generatoreingabe e;
    e.ziehungen = Generatorhilfe::liste(alle);
    e.fenster = {Datum::ErsteZiehung, alle.back().Datum, true, true};
    e.schein.setzeReihe(5, {QStringLiteral("40"), QStringLiteral("2"), QStringLiteral("17"),
                            QStringLiteral("9"), QStringLiteral("33"), QStringLiteral("5")});
    e.schein.setzeGesperrt(5, true);
    Zufall z(0xFFFFFFFFu);
    Generatorbegleiter still;
    const auto r = Generator::Lauf(e, z, still);
    for (int k = 1; k <= 14; ++k) {
        QStringList felder{QStringLiteral("row"), QString::number(k)};
        for (int s = 1; s <= 6; ++s)
            felder << r.schein.text(k, s);
        // The check at the end of the run sorts every complete row, the locked one too.
        if (k == 5)
            felder = QStringList{QStringLiteral("row"), QStringLiteral("5"), QStringLiteral("2"),
                                 QStringLiteral("5"),   QStringLiteral("9"), QStringLiteral("17"),
                                 QStringLiteral("33"),  QStringLiteral("40")};
        EXPECT_EQ(a.zeilen[k - 1], felder.join(QLatin1Char(';'))) << k;
    }
    EXPECT_EQ(a.zeilen[14], QStringLiteral("status;Tipps wurden neu berechnet"));
    EXPECT_EQ(a.zeilen[15], QStringLiteral("attempts;") + QString::number(r.versuche));

    const auto pool =
        cli({QStringLiteral("--to"), ende, QStringLiteral("generate"), QStringLiteral("--seed"),
             QStringLiteral("1"), QStringLiteral("--pool")});
    ASSERT_EQ(pool.status, 0);
    QStringList erwartet;
    const Zahlenpool p = Generator::nurPool(e);
    for (const auto v : p.eintraege())
        erwartet << QStringLiteral("entry;") + QString::number(v);
    EXPECT_EQ(pool.zeilen, erwartet);

    const auto falsch =
        cli({QStringLiteral("generate"), QStringLiteral("--seed"), QStringLiteral("4x")});
    EXPECT_EQ(falsch.status, 1);
    EXPECT_TRUE(falsch.fehler.contains(QStringLiteral("Fehler bei Eingabe der Zufallszahl")));
}

TEST_F(GeneratorCli, ReplayUndSimilarity) {
    auto r = cli({QStringLiteral("--to"), Datum::text(alle.back().Datum), QStringLiteral("replay"),
                  QStringLiteral("--seed"), QStringLiteral("4711")});
    ASSERT_EQ(r.status, 0) << r.fehler.toStdString();
    ASSERT_EQ(r.zeilen.size(), 15); // the empty line is no line of the output
    EXPECT_EQ(r.zeilen.first(), QStringLiteral("Aktuelle Einstellung brachten für Sa. bzw. Mi."));
    EXPECT_EQ(r.zeilen.last(), QStringLiteral("1 Ziehungen"));

    r = cli({QStringLiteral("--to"), QStringLiteral("01.01.2030"), QStringLiteral("replay"),
             QStringLiteral("--seed"), QStringLiteral("4711")});
    EXPECT_EQ(r.zeilen.last(), QStringLiteral("0 Ziehungen"));
    EXPECT_EQ(r.zeilen[1], QStringLiteral("0x\t=>\t0\t=>\t0"));

    const auto s =
        cli({QStringLiteral("--to"), Datum::text(alle[100].Datum), QStringLiteral("similarity"),
             QStringLiteral("--threshold"), QStringLiteral("7")});
    ASSERT_EQ(s.status, 0) << s.fehler.toStdString();
    ASSERT_EQ(s.zeilen.size(), 36);
    EXPECT_EQ(s.zeilen[0], QStringLiteral("Treffer von Ziehungen in der Datenbank"));
    EXPECT_EQ(s.zeilen[9],
              QStringLiteral("Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen"));

    EXPECT_EQ(
        cli({QStringLiteral("similarity"), QStringLiteral("--threshold"), QStringLiteral("x")})
            .status,
        1);
}
