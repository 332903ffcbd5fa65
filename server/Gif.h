#pragma once
// A GIF89a file of one palette image, as browsers show the number balls of a results page.
// Qt reads GIF but cannot write it; the encoder is small enough to keep here.
#include <QByteArray>

#include <array>
#include <cstdint>
#include <vector>

namespace Gif {

struct Farbe {
    std::uint8_t rot = 0, gruen = 0, blau = 0;
};

struct Bild {
    int breite = 0;
    int hoehe = 0;
    std::vector<Farbe> palette;       // at most 256 colours
    std::vector<std::uint8_t> punkte; // breite * hoehe indices into palette, row by row
};

// The whole file: header, the palette as global colour table, one LZW-coded image.
QByteArray schreiben(const Bild& b);

} // namespace Gif
