#pragma once
// The pictures of the numbered balls a results page shows: kugeln/1.gif ... kugeln/49.gif.
// They are drawn here rather than shipped, so every server and every export has them.
#include <QByteArray>

namespace Kugelbilder {

inline constexpr int Groesse = 36; // pixels, square

// The GIF of ball 1..49, made once and kept.
const QByteArray& gif(int zahl);

} // namespace Kugelbilder
