// New ticket numbers and the search for a drawn number.
#include "core/printing/Losnummer.h"
#include "tests/Hilfen.h"

#include <gtest/gtest.h>

namespace {

// The generator as the print dialog first did it, record by record from the start
// of the file after every hit: the index must give exactly the same numbers.
NeueLosnummer literal(Zufall& zufall, int stufe, int endziffer, const std::vector<TZiehung>& alle) {
    NeueLosnummer r;
    r.Suchstufe = stufe;
    auto ziehen = [&] {
        for (int i = 0; i < 6; ++i)
            r.ziffern[i] = int(zufall.zahl(10));
        r.ziffern[6] = endziffer;
        ++r.versuche;
    };
    ziehen();
    if (stufe <= 0) return r;
    int versuche = 1;
    for (std::size_t i = 0; i < alle.size(); ++i) {
        if (!Losnummer::treffer(r.ziffern, alle[i], r.Suchstufe)) continue;
        i = std::size_t(-1);
        ziehen();
        if (++versuche > 1000) {
            --r.Suchstufe;
            versuche = 1;
            if (r.Suchstufe == 0) break;
        }
    }
    return r;
}

TZiehung mitZiffern(const QString& spiel77, const QString& super6, double datum = 40000) {
    TZiehung z;
    z.Datum = datum;
    for (int i = 0; i < 7; ++i)
        z.Spiel77[i] = std::uint8_t(spiel77[i].unicode() - '0');
    for (int i = 0; i < 6; ++i)
        z.Super6[i] = std::uint8_t(super6[i].unicode() - '0');
    return z;
}

// Every four-digit ending drawn in Spiel 77 (behind "123"), nothing else.
std::vector<TZiehung> alleVierstelligenEndungen() {
    std::vector<TZiehung> v;
    for (int n = 0; n < 10000; ++n)
        v.push_back(mitZiffern(QStringLiteral("123%1").arg(n, 4, 10, QLatin1Char('0')),
                               QStringLiteral("000000")));
    return v;
}

TEST(Losnummer, IndexGibtDieZahlenDerWoertlichenSuche) {
    std::vector<TZiehung> alle;
    Zufall quelle(99);
    for (int i = 0; i < 3000; ++i) {
        QString s77, s6;
        for (int k = 0; k < 7; ++k)
            s77 += QChar(char16_t('0' + quelle.zahl(10)));
        for (int k = 0; k < 6; ++k)
            s6 += QChar(char16_t('0' + quelle.zahl(10)));
        alle.push_back(mitZiffern(s77, s6, 30000 + i));
    }
    const Endungsindex index(alle);
    for (int stufe = 0; stufe <= 5; ++stufe)
        for (std::uint32_t seed : {1u, 77u, 123456u, 4000000000u}) {
            Zufall a(seed), b(seed);
            const auto mitIndex = neueLosnummer(a, stufe, 5, &index);
            const auto woertlich = literal(b, stufe, 5, alle);
            EXPECT_EQ(mitIndex.ziffern, woertlich.ziffern) << stufe << ' ' << seed;
            EXPECT_EQ(mitIndex.Suchstufe, woertlich.Suchstufe);
            EXPECT_EQ(mitIndex.versuche, woertlich.versuche);
            EXPECT_EQ(a.stand(), b.stand());
            EXPECT_EQ(mitIndex.ziffern[6], 5);
            if (stufe >= 1) {
                for (const auto& z : alle)
                    ASSERT_FALSE(Losnummer::treffer(mitIndex.ziffern, z, std::min(stufe, 4)));
            }
        }
}

TEST(Losnummer, StufeSinktNachTausendVersuchen) {
    const auto alle = alleVierstelligenEndungen();
    const Endungsindex index(alle);
    Zufall a(2024), b(2024);
    const auto r = neueLosnummer(a, 4, 7, &index);
    EXPECT_EQ(r.Suchstufe, 3);
    EXPECT_GT(r.versuche, 1000);
    EXPECT_NE(r.ziffern[2], 3); // at level 3 the ending "3xxxx" is taken
    const auto w = literal(b, 4, 7, alle);
    EXPECT_EQ(r.ziffern, w.ziffern);
    EXPECT_EQ(r.versuche, w.versuche);

    // Every ending of digit 9 drawn in Super 6: each level fails 1000 times, the
    // level reaches 0 and the last number drawn stands.
    std::vector<TZiehung> voll;
    for (int n = 0; n < 100000; ++n)
        voll.push_back(mitZiffern(QStringLiteral("0000000"),
                                  QStringLiteral("%1").arg(n * 10 + 9, 6, 10, QLatin1Char('0'))));
    const Endungsindex vollIndex(voll);
    Zufall c(5);
    const auto ende = neueLosnummer(c, 4, 9, &vollIndex);
    EXPECT_EQ(ende.Suchstufe, 0);
    EXPECT_EQ(ende.versuche, 4001);
    EXPECT_EQ(ende.ziffern[6], 9);
}

TEST(Losnummer, StufeNullZiehtNurSechsZiffern) {
    Zufall a(42), b(42);
    const auto r = neueLosnummer(a, 0, 3, nullptr);
    EXPECT_EQ(r.versuche, 1);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(r.ziffern[i], int(b.zahl(10)));
    EXPECT_EQ(r.ziffern[6], 3);
}

TEST(Losnummer, SucheMeldungen) {
    const std::vector<TZiehung> alle = {
        mitZiffern(QStringLiteral("0000000"), QStringLiteral("000000"), 20371), // 09.10.1955
        mitZiffern(QStringLiteral("1234567"), QStringLiteral("999999"), 40000), // 06.07.2009
        mitZiffern(QStringLiteral("5555555"), QStringLiteral("234567"), 40003),
        mitZiffern(QStringLiteral("7654321"), QStringLiteral("654321"), 40007),
    };
    struct Fall {
        const char* nummer;
        const char* meldung;
    };
    const std::vector<Fall> faelle = {
        {"1234567", "LosNr. wurde am 06.07.2009 im Spiel 77 gezogen"},
        {"8234567", "LosNr. wurde am 09.07.2009 bei der Super 6 gezogen"},
        // Both games at once count as Super 6.
        {"7654321", "LosNr. wurde am 13.07.2009 bei der Super 6 gezogen"},
        // A game without recorded digits is no drawn number.
        {"0000000", "Losnummer noch nie als Super6 oder Spiel 77 Gewinnzahl gezogen"},
        {"1234568", "Losnummer noch nie als Super6 oder Spiel 77 Gewinnzahl gezogen"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(losnummerSuchen(*Losnummer::lesen(QString::fromLatin1(f.nummer)), alle),
                  QString::fromUtf8(f.meldung))
            << f.nummer;
    EXPECT_FALSE(Losnummer::lesen(QStringLiteral("123456")));
    EXPECT_FALSE(Losnummer::lesen(QStringLiteral("12345a7")));
}

TEST(Losnummer, NullziffernNehmenNichtTeil) {
    // Old drawings with zeros only do not keep endings of zeros from the generator.
    const std::vector<TZiehung> alle(
        5, mitZiffern(QStringLiteral("0000000"), QStringLiteral("000000")));
    const Endungsindex index(alle);
    const Losziffern nullen{0, 0, 0, 0, 0, 0, 0};
    for (int s = 1; s <= 4; ++s)
        EXPECT_FALSE(index.treffer(nullen, s));
}

TEST(Losnummer, IndexFolgtDerDatei) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Zahlen08.dat"));
    Hilfe::datenbankSchreiben(pfad,
                              {mitZiffern(QStringLiteral("1111111"), QStringLiteral("000000"))});
    const Ziehungsdatei datei(pfad);
    const auto erst = Endungsindex::fuer(datei.lesen());
    EXPECT_EQ(Endungsindex::fuer(datei.lesen()), erst);
    const Losziffern z{2, 2, 2, 2, 2, 2, 2};
    EXPECT_FALSE(erst->treffer(z, 1));
    Hilfe::datenbankSchreiben(pfad,
                              {mitZiffern(QStringLiteral("1111111"), QStringLiteral("000000")),
                               mitZiffern(QStringLiteral("2222222"), QStringLiteral("000000"))});
    EXPECT_TRUE(Endungsindex::fuer(datei.lesen())->treffer(z, 1));
}

} // namespace
