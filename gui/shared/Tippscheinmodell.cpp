#include "gui/shared/Tippscheinmodell.h"

void Tippscheinmodell::setzen(const Tippschein& schein) {
    for (int k = 1; k <= Tippschein::Reihen; ++k) {
        for (int j = 1; j <= Tippschein::Felder; ++j)
            setzeText(k, j, schein.text(k, j));
        setzeGesperrt(k, schein.gesperrt(k));
    }
}

void Tippscheinmodell::setzeText(int reihe, int spalte, const QString& text) {
    // The sheet keeps a text as the field handling leaves it ("07" is "7").
    const QString normal = Tippschein::feldtext(text);
    if (m_schein.text(reihe, spalte) == normal) return;
    m_schein.setzeText(reihe, spalte, normal);
    emit textGeaendert(reihe, spalte, normal);
}

void Tippscheinmodell::setzeReihe(int reihe, const Tippschein::Texte& texte) {
    for (int j = 1; j <= Tippschein::Felder; ++j)
        setzeText(reihe, j, texte[j - 1]);
}

void Tippscheinmodell::setzeGesperrt(int reihe, bool an) {
    if (m_schein.gesperrt(reihe) == an) return;
    m_schein.setzeGesperrt(reihe, an);
    emit sperreGeaendert(reihe, an);
}
