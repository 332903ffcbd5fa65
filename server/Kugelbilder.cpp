#include "server/Kugelbilder.h"

#include "server/Gif.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Kugelbilder {

namespace {

struct Punkt {
    double x, y;
};
using Linie = std::vector<Punkt>;
using Zeichen = std::vector<Linie>;

// An arc of the ellipse around (cx, cy) from angle a to b in degrees (0 right, 90 down).
Linie bogen(double cx, double cy, double rx, double ry, double a, double b) {
    Linie l;
    const int schritte = std::max(4, int(std::abs(b - a) / 12));
    for (int i = 0; i <= schritte; ++i) {
        const double w = (a + (b - a) * i / schritte) * std::numbers::pi / 180;
        l.push_back({cx + rx * std::cos(w), cy + ry * std::sin(w)});
    }
    return l;
}

Linie mit(Linie l, const Linie& weiter) {
    l.insert(l.end(), weiter.begin(), weiter.end());
    return l;
}

// The digits as strokes in a box 4 wide and 6 high.
const std::array<Zeichen, 10>& ziffern() {
    static const std::array<Zeichen, 10> z = [] {
        std::array<Zeichen, 10> d;
        d[0] = {bogen(2, 3, 2, 3, 0, 360)};
        d[1] = {{{0.8, 1.3}, {2.4, 0}, {2.4, 6}}};
        d[2] = {mit(bogen(2, 1.8, 1.9, 1.8, 190, 390), {{0.1, 6}, {4, 6}})};
        d[3] = {mit(bogen(2, 1.5, 1.8, 1.5, 200, 450), bogen(2, 4.5, 2, 1.5, 270, 520))};
        d[4] = {{{3, 6}, {3, 0}, {0, 4.2}, {4, 4.2}}};
        d[5] = {mit({{3.8, 0}, {0.8, 0}, {0.5, 2.9}}, bogen(2, 4.1, 1.9, 1.9, 225, 515))};
        d[6] = {mit(bogen(2.1, 3.2, 1.9, 3.2, 290, 180), bogen(2, 4.3, 2, 1.7, 180, 540))};
        d[7] = {{{0, 0}, {4, 0}, {1.4, 6}}};
        d[8] = {bogen(2, 1.5, 1.7, 1.5, 0, 360), bogen(2, 4.4, 2, 1.6, 0, 360)};
        // A 9 is a 6 turned upside down.
        for (const auto& l : d[6]) {
            Linie g;
            for (const auto& p : l)
                g.push_back({4 - p.x, 6 - p.y});
            d[9].push_back(g);
        }
        return d;
    }();
    return z;
}

double abstand(Punkt p, Punkt a, Punkt b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double l = dx * dx + dy * dy;
    const double t = l == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l, 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// What a point of the picture shows.
enum Teil : std::uint8_t { Grund, Rand, Kugel, Ziffer, Teile };

constexpr std::array<Gif::Farbe, Teile> Farben{{
    {255, 255, 255}, // the page
    {176, 120, 0},   // the ball's rim
    {255, 214, 64},  // the ball
    {20, 20, 20},    // the number
}};

// Each pixel is sampled 4 x 4 times; it takes the mix of its two most frequent parts.
constexpr int Proben = 4;
constexpr int Stufen = Proben * Proben;

Gif::Bild zeichnen(int zahl) {
    constexpr double R = Groesse / 2.0 - 0.5;
    constexpr double Randbreite = 1.6;
    constexpr double Skala = 2.2; // pixels per unit of the digit box
    constexpr double Strich = 1.15;
    constexpr double Abstand = 1.0; // between two digits, in units
    const QByteArray text = QByteArray::number(zahl);
    const double breite = text.size() * 4 + (text.size() - 1) * Abstand;
    const Punkt ecke{Groesse / 2.0 - breite * Skala / 2, Groesse / 2.0 - 3 * Skala};

    // The palette: every part, and every pair of parts mixed in steps of one sample.
    Gif::Bild b;
    b.breite = b.hoehe = Groesse;
    std::array<std::array<std::uint8_t, Stufen>, Teile * Teile> index{};
    for (int a = 0; a < Teile; ++a)
        for (int c = a + 1; c < Teile; ++c)
            for (int s = 1; s < Stufen; ++s) {
                const auto mix = [&](std::uint8_t x, std::uint8_t y) {
                    return std::uint8_t(std::lround((x * s + y * (Stufen - s)) / double(Stufen)));
                };
                const auto &fa = Farben[std::size_t(a)], &fc = Farben[std::size_t(c)];
                index[std::size_t(a * Teile + c)][std::size_t(s)] = std::uint8_t(b.palette.size());
                b.palette.push_back(
                    {mix(fa.rot, fc.rot), mix(fa.gruen, fc.gruen), mix(fa.blau, fc.blau)});
            }
    const auto rein = std::uint8_t(b.palette.size());
    b.palette.insert(b.palette.end(), Farben.begin(), Farben.end());

    const auto teil = [&](Punkt p) {
        const double r = std::hypot(p.x - Groesse / 2.0, p.y - Groesse / 2.0);
        if (r > R) return Grund;
        if (r > R - Randbreite) return Rand;
        const Punkt q{(p.x - ecke.x) / Skala, (p.y - ecke.y) / Skala};
        for (qsizetype i = 0; i < text.size(); ++i) {
            const Punkt z{q.x - i * (4 + Abstand), q.y};
            for (const auto& l : ziffern()[std::size_t(text[i] - '0')])
                for (std::size_t k = 1; k < l.size(); ++k)
                    if (abstand(z, l[k - 1], l[k]) * Skala <= Strich) return Ziffer;
        }
        return Kugel;
    };
    b.punkte.reserve(std::size_t(Groesse * Groesse));
    for (int y = 0; y < Groesse; ++y)
        for (int x = 0; x < Groesse; ++x) {
            std::array<int, Teile> n{};
            for (int i = 0; i < Proben; ++i)
                for (int j = 0; j < Proben; ++j)
                    ++n[teil({x + (i + 0.5) / Proben, y + (j + 0.5) / Proben})];
            int erst = 0, zweit = -1;
            for (int t = 1; t < Teile; ++t)
                if (n[std::size_t(t)] > n[std::size_t(erst)]) erst = t;
            for (int t = 0; t < Teile; ++t)
                if (t != erst && n[std::size_t(t)] > 0 &&
                    (zweit < 0 || n[std::size_t(t)] > n[std::size_t(zweit)]))
                    zweit = t;
            if (zweit < 0) {
                b.punkte.push_back(std::uint8_t(rein + erst));
                continue;
            }
            // The two parts share the samples of the pixel in their own proportion.
            const int a = std::min(erst, zweit), c = std::max(erst, zweit);
            const int na = n[std::size_t(a)], nc = n[std::size_t(c)];
            const int s =
                std::clamp(int(std::lround(double(na) * Stufen / (na + nc))), 1, Stufen - 1);
            b.punkte.push_back(index[std::size_t(a * Teile + c)][std::size_t(s)]);
        }
    return b;
}

} // namespace

const QByteArray& gif(int zahl) {
    static const std::array<QByteArray, 49> alle = [] {
        std::array<QByteArray, 49> a;
        for (int z = 1; z <= 49; ++z)
            a[std::size_t(z - 1)] = Gif::schreiben(zeichnen(z));
        return a;
    }();
    if (zahl < 1 || zahl > 49) throw std::out_of_range("Kugelbilder::gif: keine Kugel");
    return alle[std::size_t(zahl - 1)];
}

} // namespace Kugelbilder
