#include "core/generator/Zufallsfuellung.h"

#include <algorithm>

void Zufallsfuellung::setzeAnzahl(int anzahl) {
    m_anzahl = std::clamp(anzahl, 1, MaxZahlen);
}

Zufallsfuellung::Wirkung Zufallsfuellung::druecken() {
    if (!m_laeuft) {
        m_laeuft = true;
        m_gezogen.clear();
        m_position = 1;
        return Wirkung::Gestartet;
    }
    if (m_position >= m_anzahl) {
        m_laeuft = false;
        m_position = 1;
        return Wirkung::Gestoppt;
    }
    ++m_position;
    return Wirkung::Eingefroren;
}

const std::vector<int>& Zufallsfuellung::tick(Zufall& zufall) {
    m_gezogen.resize(m_position - 1); // the frozen numbers stay
    std::array<bool, 50> gesetzt{};
    for (const int n : m_gezogen)
        gesetzt[n] = true;
    for (int i = m_position; i <= m_anzahl; ++i) {
        int b;
        do {
            b = 1 + static_cast<int>(zufall.zahl(49));
        } while (gesetzt[b]);
        gesetzt[b] = true;
        m_gezogen.push_back(b);
    }
    return m_gezogen;
}

void Zufallsfuellung::beenden() {
    m_laeuft = false;
    m_position = 1;
}

QString Zufallsfuellung::beschriftung() const {
    return QString::number(m_position) + QStringLiteral(" Stopp");
}

namespace Zahlenwahl {

std::vector<int> reihenMarkierung(const Tippschein::Texte& reihe) {
    std::vector<int> zahlen;
    for (const auto& t : reihe) {
        bool ok = false;
        const int n = t.toInt(&ok);
        if (!ok || n < 1 || n > 49) break;
        zahlen.push_back(n);
    }
    return zahlen;
}

Tippschein::Texte auswahlUebernehmen(const std::array<bool, 49>& an, Tippschein::Texte reihe) {
    int s = 0;
    for (int n = 1; n <= 49 && s < Tippschein::Felder; ++n)
        if (an[n - 1]) reihe[s++] = QString::number(n);
    return reihe;
}

} // namespace Zahlenwahl
