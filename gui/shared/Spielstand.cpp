#include "gui/shared/Spielstand.h"

void Spielstand::setzeAktuell(const AktuelleZiehung& a) {
    m_aktuell = a;
}

void Spielstand::uebernehmen(const TZiehung& z, int index) {
    m_aktuell.uebernehmen(z, index);
}

void Spielstand::setzeLosnr(const QString& losnr) {
    if (losnr == m_losnr) return;
    m_losnr = losnr;
    emit losnrGeaendert(m_losnr);
}

void Spielstand::setzeSpiele(bool spiel77, bool super6, bool glueck) {
    m_spiel77 = spiel77;
    m_super6 = super6;
    m_glueck = glueck;
}

void Spielstand::setzeEinstellungenGeladen(bool an) {
    m_geladen = an;
}
