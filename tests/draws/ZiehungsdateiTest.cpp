// The record layout and the primitives of the database file.
#include "core/draws/Ziehungsdatei.h"
#include "core/basis/Fehler.h"
#include "tests/Hilfen.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void schreiben(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

} // namespace

TEST(TZiehung, PacktGenau32BytesLittleEndian) {
    const auto z =
        Hilfe::ziehung("04.05.2013", {3, 15, 21, 26, 33, 45}, 17, 7, "1234567", "987654");
    std::array<std::uint8_t, 32> bytes;
    bytes.fill(0xAA);
    z.packen(bytes);
    // 41398.0 as a little-endian IEEE double: 0x40E436C000000000.
    const std::array<std::uint8_t, 32> erwartet = {
        0x00, 0x00, 0x00, 0x00, 0xC0, 0x36, 0xE4, 0x40, 3, 15, 21, 26, 33, 45, 17, 7,
        1,    2,    3,    4,    5,    6,    7,    9,    8, 7,  6,  5,  4,  0,  0,  0};
    EXPECT_EQ(bytes, erwartet);
    EXPECT_EQ(TZiehung::entpacken(bytes), z);
}

TEST(Ziehungsdatei, LiestNurGanzeDatensaetze) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Zahlen08.dat"));
    const std::vector<TZiehung> drei = {Hilfe::ziehung("01.01.2000", {1, 2, 3, 4, 5, 6}),
                                        Hilfe::ziehung("05.01.2000", {7, 8, 9, 10, 11, 12}),
                                        Hilfe::ziehung("08.01.2000", {13, 14, 15, 16, 17, 18})};
    schreiben(pfad, Ziehungsdatei::packen(drei) + QByteArray(20, '\x07'));
    const Ziehungsdatei datei(pfad);
    EXPECT_EQ(*datei.lesen(), drei);

    auto leser = datei.oeffnen();
    EXPECT_EQ(leser.naechste(), drei[0]);
    std::array<TZiehung, 1000> puffer;
    EXPECT_EQ(leser.block(puffer), 2);
    EXPECT_EQ(puffer[1], drei[2]);
    EXPECT_TRUE(leser.ende());
    EXPECT_EQ(leser.block(puffer), 0);

    // Appending drops the partial tail and goes on with whole records.
    const auto vierte = Hilfe::ziehung("12.01.2000", {19, 20, 21, 22, 23, 24});
    datei.anhaengen(std::vector{vierte});
    EXPECT_EQ(lesen(pfad).size(), 4 * 32);
    EXPECT_EQ(datei.lesen()->back(), vierte);
}

TEST(Ziehungsdatei, BytesAusserhalbDerBereicheBleibenWieGespeichert) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Zahlen08.dat"));
    QByteArray bytes(32, '\xFF');
    schreiben(pfad, bytes);
    const auto liste = Ziehungsdatei(pfad).lesen();
    ASSERT_EQ(liste->size(), 1u);
    EXPECT_EQ((*liste)[0].Zahlen[0], 255);
    EXPECT_EQ((*liste)[0].Spiel77[6], 255);
}

TEST(Ziehungsdatei, SiehtJedeAenderungDerDatei) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Zahlen08.dat"));
    const Ziehungsdatei datei(pfad);
    datei.leerAnlegen();
    EXPECT_TRUE(datei.lesen()->empty());
    const auto a = Hilfe::ziehung("01.01.2000", {1, 2, 3, 4, 5, 6});
    const auto b = Hilfe::ziehung("05.01.2000", {7, 8, 9, 10, 11, 12});
    datei.anhaengen(std::vector{a});
    EXPECT_EQ(datei.lesen()->size(), 1u);
    datei.neuSchreiben(std::vector{b}); // same size, new file
    EXPECT_EQ(datei.lesen()->front(), b);
    datei.neuSchreiben(std::vector{a});
    EXPECT_EQ(datei.lesen()->front(), a);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Zahlen.da~"))));
    EXPECT_FALSE(QFile::exists(pfad + QLatin1Char('~')));
}

TEST(Ziehungsdatei, FehlerNennenDieDateiUndAendernNichts) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Zahlen08.dat"));
    try {
        Ziehungsdatei(pfad).lesen();
        FAIL() << "no error for a missing file";
    } catch (const Fehler& f) {
        EXPECT_TRUE(f.text().contains(pfad)) << f.text().toStdString();
    }
    // A rewrite that cannot write its temporary file leaves the database as it was.
    const auto a = Hilfe::ziehung("01.01.2000", {1, 2, 3, 4, 5, 6});
    Hilfe::datenbankSchreiben(pfad, {a});
    {
        const Hilfe::Schreibgrenze grenze(40); // the disk is full after 40 bytes
        EXPECT_THROW(Ziehungsdatei(pfad).neuSchreiben(std::vector<TZiehung>{a, a}), Fehler);
    }
    EXPECT_EQ(lesen(pfad).size(), 32);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Zahlen08.dat")});
}

TEST(Ziehungsdatei, AltdateiWirdEinmalUmgewandelt) {
    QTemporaryDir dir;
    const QString alt = dir.filePath(QStringLiteral("Zahlen.dat"));
    const QString neu = dir.filePath(QStringLiteral("Zahlen08.dat"));
    QByteArray altBytes;
    for (const auto& z : {Hilfe::ziehung("02.01.1988", {1, 2, 3, 4, 5, 6}, 7, 0),
                          Hilfe::ziehung("09.01.1988", {11, 12, 13, 14, 15, 16}, 17, 3)}) {
        std::array<std::uint8_t, 32> b;
        z.packen(b);
        altBytes.append(reinterpret_cast<const char*>(b.data()), 16);
    }
    schreiben(alt, altBytes);

    EXPECT_TRUE(Ziehungsdatei::altdateiKonvertieren(dir.path()));
    const QByteArray bytes = lesen(neu);
    ASSERT_EQ(bytes.size(), 64);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(bytes.mid(r * 32, 16), altBytes.mid(r * 16, 16));
        EXPECT_EQ(bytes.mid(r * 32 + 16, 16), QByteArray(16, '\0'));
    }
    EXPECT_TRUE(QFile::exists(alt));

    // An existing Zahlen08.dat is never overwritten.
    schreiben(neu, QByteArray());
    EXPECT_FALSE(Ziehungsdatei::altdateiKonvertieren(dir.path()));
    EXPECT_EQ(lesen(neu).size(), 0);
}
