#include "core/model/Tippschein.h"

#include "core/basis/Fehler.h"

std::optional<Tippschein::Position> Tippschein::position(int editNr) {
    for (int k = 1; k <= Reihen; ++k) {
        const int erstes = reihen[k - 1].erstesFeld;
        if (editNr >= erstes && editNr < erstes + Felder) return Position{k, editNr - erstes + 1};
    }
    return std::nullopt;
}

QString Tippschein::feldtext(const QString& text) {
    // The integer parser takes surrounding blanks and a sign; anything it refuses,
    // and every value outside 1..49, leaves the field empty.
    bool ok = false;
    const int wert = text.toInt(&ok, 10);
    if (!ok || wert < 1 || wert > 49) return {};
    return QString::number(wert);
}

void Tippschein::setzeReihe(int k, const Texte& texte) {
    for (int s = 1; s <= Felder; ++s)
        setzeText(k, s, texte[s - 1]);
}

std::optional<Tippschein::Zahlen> Tippschein::zahlen(int k) const {
    Zahlen z{};
    for (int s = 0; s < Felder; ++s) {
        bool ok = false;
        z[s] = m_texte[k - 1][s].toInt(&ok);
        if (!ok) return std::nullopt;
    }
    return z;
}

std::optional<int> Tippschein::doppelteZahl(int k) const {
    for (int s = 1; s < Felder; ++s) {
        if (m_texte[k - 1][s].isEmpty()) continue;
        for (int t = 0; t < s; ++t)
            if (m_texte[k - 1][t] == m_texte[k - 1][s]) return m_texte[k - 1][s].toInt();
    }
    return std::nullopt;
}

std::optional<QString> Tippschein::reihenfehler(const Texte& reihe, int k, bool wiederholtPruefen) {
    std::array<bool, 50> gesehen{};
    for (const QString& t : reihe) {
        if (t.trimmed().isEmpty()) continue;
        bool ok = false;
        const int n = t.trimmed().toInt(&ok);
        if (!ok || n < 1 || n > 49)
            return QString::fromUtf8("Tippreihe %1: \"%2\" ist keine Zahl von 1 bis 49")
                .arg(k)
                .arg(t);
        // A row loaded from a file may hold 7,7,7,7,7,7: no ticket takes it.
        if (gesehen[std::size_t(n)] && wiederholtPruefen)
            return QString::fromUtf8("Tippreihe %1: die Zahl %2 steht zweimal darin").arg(k).arg(n);
        gesehen[std::size_t(n)] = true;
    }
    return std::nullopt;
}

void Tippschein::spielbarPruefen() const {
    for (int k = 1; k <= Reihen; ++k)
        if (const auto n = doppelteZahl(k))
            throw Fehler(QString::fromUtf8("Der %1. Tipp enthält die Zahl %2 zweimal und kann so "
                                           "nicht gespielt werden.")
                             .arg(k)
                             .arg(*n));
}

void Tippschein::ungesperrteLeeren() {
    for (int k = 1; k <= Reihen; ++k)
        if (!gesperrt(k)) m_texte[k - 1] = {};
}
