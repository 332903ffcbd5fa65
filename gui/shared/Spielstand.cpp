#include "gui/shared/Spielstand.h"

void Spielstand::setzeAktuell(const AktuelleZiehung& a) {
    m_aktuell = a;
    emit aktuellGeaendert();
}

void Spielstand::uebernehmen(const TZiehung& z, int index) {
    m_aktuell.uebernehmen(z, index);
    emit aktuellGeaendert();
}

void Spielstand::setzeLosnr(const QString& losnr) {
    if (losnr == m_losnr) return;
    m_losnr = losnr;
    emit losnrGeaendert(m_losnr);
}

void Spielstand::setzeSpiele(bool spiel77, bool super6, bool glueck) {
    if (spiel77 == m_spiel77 && super6 == m_super6 && glueck == m_glueck) return;
    m_spiel77 = spiel77;
    m_super6 = super6;
    m_glueck = glueck;
    emit spieleGeaendert();
}

void Spielstand::setzeEinstellungenGeladen(bool an) {
    if (an == m_geladen) return;
    m_geladen = an;
    emit einstellungenGeladenGeaendert(an);
}
