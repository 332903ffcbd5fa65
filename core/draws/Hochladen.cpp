#include "core/draws/Hochladen.h"

#include "core/draws/Datenserver.h"

#include <QPointer>

Hochladelauf::Hochladelauf(Abrufer& abrufer, QString basis, std::vector<TZiehung> ziehungen,
                           QObject* parent)
    : Job(parent), m_abrufer(abrufer), m_basis(std::move(basis)),
      m_ziehungen(std::move(ziehungen)) {}

void Hochladelauf::starten() {
    if (m_laeuft) return;
    m_laeuft = true;
    weiter();
}

void Hochladelauf::stoppen() {
    if (!m_laeuft) return;
    m_stopp = true;
    m_abrufer.abbrechen();
}

void Hochladelauf::weiter() {
    if (m_stopp || m_naechste >= m_ziehungen.size()) {
        m_laeuft = false;
        emit beendet(m_angenommen, m_abgelehnt, m_stopp);
        abschliessen(!m_stopp && m_abgelehnt == 0);
        return;
    }
    emit fortschritt(static_cast<int>(m_naechste), static_cast<int>(m_ziehungen.size()));
    QPointer<Hochladelauf> selbst(this);
    m_abrufer.abrufen(
        Datenserver::uploadUrl(m_basis, m_ziehungen[m_naechste]), [selbst](const Abrufergebnis& r) {
            if (!selbst || !selbst->m_laeuft) return;
            if (r.art == Abrufergebnis::Art::Abgebrochen) {
                selbst->m_stopp = true;
            } else {
                (r.antwort() && r.status == 200 ? selbst->m_angenommen : selbst->m_abgelehnt)++;
                ++selbst->m_naechste;
            }
            selbst->weiter();
        });
}
