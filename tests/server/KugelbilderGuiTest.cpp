// The GIF pictures of the server, read back by Qt's own GIF reader.
#include "server/Gif.h"
#include "server/Kugelbilder.h"

#include <QImage>
#include <gtest/gtest.h>

#include <set>

// A picture large and varied enough that the LZW codes grow to their widest and the
// table fills and starts again, with a palette that is no power of two.
TEST(Gif, QtLiestJedenPunktWieder) {
    struct Fall {
        int breite, hoehe, farben;
    };
    for (const Fall f :
         {Fall{1, 1, 1}, Fall{3, 2, 2}, Fall{17, 5, 5}, Fall{300, 200, 256}, Fall{640, 3, 100}}) {
        Gif::Bild b;
        b.breite = f.breite;
        b.hoehe = f.hoehe;
        for (int i = 0; i < f.farben; ++i)
            b.palette.push_back({std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * 7)});
        std::uint32_t s = 12345;
        for (int i = 0; i < f.breite * f.hoehe; ++i) {
            s = s * 134775813u + 1;
            // Runs and noise mixed, so both long and short strings meet the table.
            b.punkte.push_back(std::uint8_t((i / 7 % 3 == 0 ? i / 50 : s >> 24) % f.farben));
        }
        const QImage q = QImage::fromData(Gif::schreiben(b), "GIF");
        ASSERT_FALSE(q.isNull()) << f.breite << "x" << f.hoehe;
        ASSERT_EQ(q.size(), QSize(f.breite, f.hoehe));
        int falsch = 0;
        for (int y = 0; y < f.hoehe; ++y)
            for (int x = 0; x < f.breite; ++x) {
                const auto& c = b.palette[b.punkte[std::size_t(y * f.breite + x)]];
                falsch += q.pixel(x, y) != qRgb(c.rot, c.gruen, c.blau);
            }
        EXPECT_EQ(falsch, 0) << f.breite << "x" << f.hoehe;
    }
    Gif::Bild leer;
    EXPECT_THROW(Gif::schreiben(leer), std::invalid_argument);
    Gif::Bild ohneFarbe{2, 1, {{0, 0, 0}}, {0, 1}};
    EXPECT_THROW(Gif::schreiben(ohneFarbe), std::invalid_argument);
}

// Every ball is a round picture on the page's white, each number its own, with dark
// strokes of the number inside the ball.
TEST(Kugelbilder, JedeZahlEinBild) {
    std::set<QByteArray> gesehen;
    for (int z = 1; z <= 49; ++z) {
        const QByteArray& gif = Kugelbilder::gif(z);
        EXPECT_TRUE(gesehen.insert(gif).second) << z;
        const QImage q = QImage::fromData(gif, "GIF").convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(q.size(), QSize(Kugelbilder::Groesse, Kugelbilder::Groesse)) << z;
        const int r = Kugelbilder::Groesse - 1;
        for (const QPoint ecke : {QPoint(0, 0), QPoint(r, 0), QPoint(0, r), QPoint(r, r)})
            EXPECT_EQ(q.pixel(ecke), qRgb(255, 255, 255)) << z;
        int dunkel = 0;
        for (int y = 0; y <= r; ++y)
            for (int x = 0; x <= r; ++x)
                dunkel += qGray(q.pixel(x, y)) < 60;
        EXPECT_GT(dunkel, 20) << z;
        EXPECT_LT(dunkel, r * r / 4) << z;
    }
    EXPECT_THROW(Kugelbilder::gif(0), std::out_of_range);
    EXPECT_THROW(Kugelbilder::gif(50), std::out_of_range);
}
