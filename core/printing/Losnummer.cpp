#include "core/printing/Losnummer.h"

#include "core/basis/Datum.h"

#include <mutex>

namespace {

// Digits a[von..bis) as one decimal number.
template <class T> int zahl(const T& a, int von, int bis) {
    int n = 0;
    for (int i = von; i < bis; ++i)
        n = n * 10 + int(a[i]);
    return n;
}

int zehnHoch(int n) {
    int p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

int stufeBegrenzt(int stufe) {
    return stufe > 4 ? 4 : stufe;
}

} // namespace

std::optional<Losziffern> Losnummer::lesen(const QString& text) {
    const QString t = text.trimmed();
    if (t.size() != 7) return std::nullopt;
    Losziffern z{};
    for (int i = 0; i < 7; ++i) {
        if (!t[i].isDigit() || t[i].unicode() > '9') return std::nullopt;
        z[i] = t[i].unicode() - '0';
    }
    return z;
}

QString Losnummer::text(const Losziffern& z) {
    QString t;
    for (int d : z)
        t += QChar(char16_t('0' + d));
    return t;
}

bool Losnummer::gespielt(std::span<const std::uint8_t> ziffern) {
    for (auto d : ziffern)
        if (d != 0) return true;
    return false;
}

bool Losnummer::treffer(const Losziffern& d, const TZiehung& z, int stufe) {
    stufe = stufeBegrenzt(stufe);
    const bool s77 = gespielt(z.Spiel77);
    const bool s6 = gespielt(z.Super6);
    auto gleich = [&](const auto& quelle, int dVon, int qVon) {
        for (int i = dVon; i < 7; ++i)
            if (d[i] != int(quelle[qVon + i - dVon])) return false;
        return true;
    };
    switch (stufe) {
    case 1:
        return (s77 && gleich(z.Spiel77, 0, 0)) || (s6 && gleich(z.Super6, 1, 0));
    case 2:
        return (s77 && gleich(z.Spiel77, 1, 1)) || (s6 && gleich(z.Super6, 1, 0));
    case 3:
        return (s77 && gleich(z.Spiel77, 2, 2)) || (s6 && gleich(z.Super6, 2, 1));
    case 4:
        return (s77 && gleich(z.Spiel77, 3, 3)) || (s6 && gleich(z.Super6, 3, 2));
    default:
        return false;
    }
}

Endungsindex::Endungsindex(const std::vector<TZiehung>& ziehungen) : m_stufe1(zehnHoch(7), false) {
    for (int s = 2; s <= 4; ++s)
        m_ende[s].assign(zehnHoch(8 - s), false);
    m_ende[1].assign(zehnHoch(6), false); // the Super 6 side of level 1
    for (const auto& z : ziehungen) {
        if (Losnummer::gespielt(z.Spiel77)) {
            m_stufe1[zahl(z.Spiel77, 0, 7)] = true;
            for (int s = 2; s <= 4; ++s)
                m_ende[s][zahl(z.Spiel77, s - 1, 7)] = true;
        }
        if (Losnummer::gespielt(z.Super6)) {
            m_ende[1][zahl(z.Super6, 0, 6)] = true;
            m_ende[2][zahl(z.Super6, 0, 6)] = true;
            m_ende[3][zahl(z.Super6, 1, 6)] = true;
            m_ende[4][zahl(z.Super6, 2, 6)] = true;
        }
    }
}

bool Endungsindex::treffer(const Losziffern& d, int stufe) const {
    stufe = stufeBegrenzt(stufe);
    if (stufe < 1) return false;
    if (stufe == 1) return m_stufe1[zahl(d, 0, 7)] || m_ende[1][zahl(d, 1, 7)];
    return m_ende[stufe][zahl(d, stufe - 1, 7)];
}

std::shared_ptr<const Endungsindex> Endungsindex::fuer(const Ziehungsliste& ziehungen) {
    // The drawing reader hands out the same list while the file is unchanged, so
    // the index follows the list it was built from.
    static std::mutex sperre;
    static std::weak_ptr<const std::vector<TZiehung>> quelle;
    static std::shared_ptr<const Endungsindex> index;
    std::lock_guard lock(sperre);
    if (!index || quelle.lock() != ziehungen) {
        index = std::make_shared<const Endungsindex>(*ziehungen);
        quelle = ziehungen;
    }
    return index;
}

NeueLosnummer neueLosnummer(Zufall& zufall, int Suchstufe, int endziffer,
                            const Endungsindex* index) {
    NeueLosnummer r;
    r.Suchstufe = Suchstufe;
    auto ziehen = [&] {
        for (int i = 0; i < 6; ++i)
            r.ziffern[i] = int(zufall.zahl(10));
        r.ziffern[6] = endziffer;
        ++r.versuche;
    };
    ziehen();
    if (r.Suchstufe <= 0 || !index) return r;
    int versuche = 1;
    while (index->treffer(r.ziffern, r.Suchstufe)) {
        ziehen();
        if (++versuche > 1000) {
            --r.Suchstufe;
            versuche = 1;
            if (r.Suchstufe == 0) break;
        }
    }
    return r;
}

QString losnummerSuchen(const Losziffern& d, const std::vector<TZiehung>& ziehungen) {
    for (const auto& z : ziehungen) {
        if (!Losnummer::treffer(d, z, 1)) continue;
        bool super6 = Losnummer::gespielt(z.Super6);
        for (int i = 0; i < 6 && super6; ++i)
            super6 = int(z.Super6[i]) == d[i + 1];
        return QString::fromUtf8(super6 ? "LosNr. wurde am %1 bei der Super 6 gezogen"
                                        : "LosNr. wurde am %1 im Spiel 77 gezogen")
            .arg(Datum::text(z.Datum));
    }
    return QString::fromUtf8("Losnummer noch nie als Super6 oder Spiel 77 Gewinnzahl gezogen");
}
