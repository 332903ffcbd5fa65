#include "server/Gif.h"

#include <stdexcept>
#include <unordered_map>

namespace Gif {

namespace {

void wort(QByteArray& a, int w) {
    a += char(w & 0xff);
    a += char((w >> 8) & 0xff);
}

// Codes of varying width, least significant bit first, in sub-blocks of at most 255 bytes.
class Bitstrom {
public:
    void schreiben(int code, int breite) {
        m_puffer |= std::uint32_t(code) << m_bits;
        m_bits += breite;
        while (m_bits >= 8) {
            m_bytes += char(m_puffer & 0xff);
            m_puffer >>= 8;
            m_bits -= 8;
        }
    }
    QByteArray bloecke() {
        if (m_bits > 0) m_bytes += char(m_puffer & 0xff);
        m_bits = 0;
        QByteArray a;
        for (qsizetype i = 0; i < m_bytes.size(); i += 255) {
            const QByteArray teil = m_bytes.mid(i, 255);
            a += char(teil.size());
            a += teil;
        }
        a += '\0';
        return a;
    }

private:
    QByteArray m_bytes;
    std::uint32_t m_puffer = 0;
    int m_bits = 0;
};

// The decoder's table lags one code behind the encoder's, so the code width grows one
// entry later here than the table does, and a full table is cleared one entry early.
QByteArray lzw(const std::vector<std::uint8_t>& punkte, int mindestbreite) {
    constexpr int Hoechstcode = 4095;
    const int loeschen = 1 << mindestbreite;
    const int ende = loeschen + 1;
    std::unordered_map<std::uint32_t, int> tabelle;
    int naechster = ende + 1;
    int breite = mindestbreite + 1;
    Bitstrom strom;
    strom.schreiben(loeschen, breite);
    int praefix = punkte.front();
    for (std::size_t i = 1; i < punkte.size(); ++i) {
        const std::uint32_t schluessel = std::uint32_t(praefix) << 8 | punkte[i];
        if (const auto it = tabelle.find(schluessel); it != tabelle.end()) {
            praefix = it->second;
            continue;
        }
        strom.schreiben(praefix, breite);
        if (naechster < Hoechstcode) {
            tabelle.emplace(schluessel, naechster++);
            if (naechster > (1 << breite) && breite < 12) ++breite;
        } else {
            strom.schreiben(loeschen, breite);
            tabelle.clear();
            naechster = ende + 1;
            breite = mindestbreite + 1;
        }
        praefix = punkte[i];
    }
    strom.schreiben(praefix, breite);
    strom.schreiben(ende, breite);
    return strom.bloecke();
}

} // namespace

QByteArray schreiben(const Bild& b) {
    if (b.breite < 1 || b.hoehe < 1 || b.breite > 0xffff || b.hoehe > 0xffff ||
        b.punkte.size() != std::size_t(b.breite) * std::size_t(b.hoehe) || b.palette.empty() ||
        b.palette.size() > 256)
        throw std::invalid_argument("Gif::schreiben: Bild passt nicht zu seinen Maßen");
    for (const auto p : b.punkte)
        if (p >= b.palette.size()) throw std::invalid_argument("Gif::schreiben: Punkt ohne Farbe");
    // The colour table holds 2^(n+1) entries, n in 0..7.
    int n = 0;
    while ((2u << n) < b.palette.size())
        ++n;
    QByteArray a = QByteArrayLiteral("GIF89a");
    wort(a, b.breite);
    wort(a, b.hoehe);
    a += char(0x80 | (n << 4) | n); // global table, colour resolution, its size
    a += '\0';                      // background colour
    a += '\0';                      // no aspect ratio
    for (int i = 0; i < (2 << n); ++i) {
        const Farbe f = std::size_t(i) < b.palette.size() ? b.palette[std::size_t(i)] : Farbe{};
        a += char(f.rot);
        a += char(f.gruen);
        a += char(f.blau);
    }
    a += ',';
    wort(a, 0);
    wort(a, 0);
    wort(a, b.breite);
    wort(a, b.hoehe);
    a += '\0'; // no local table, not interlaced
    const int mindestbreite = std::max(2, n + 1);
    a += char(mindestbreite);
    a += lzw(b.punkte, mindestbreite);
    a += ';';
    return a;
}

} // namespace Gif
