#include "server/Datenbestand.h"

#include "core/basis/Anzeigetext.h"
#include "core/basis/Fehler.h"
#include "core/draws/Import.h"

#include <QFileInfo>
#include <cstdio>

Datenbestand::Datenbestand(QString pfad) : m_pfad(std::move(pfad)) {
    m_stand = standLesen();
    m_bestand = laden(m_pfad);
}

Datenbestand::Stand Datenbestand::standLesen() const {
    const QFileInfo info(m_pfad);
    if (!info.exists()) return {};
    return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

std::shared_ptr<const Bestand> Datenbestand::laden(const QString& pfad) {
    auto b = std::make_shared<Bestand>();
    b->ziehungen = Import::dateiLesen(pfad).ziehungen;
    const auto& alle = b->ziehungen;
    for (std::size_t i = 0; i < alle.size();) {
        std::size_t j = i;
        while (j < alle.size() && alle[j].Datum == alle[i].Datum)
            ++j;
        b->nachDatum[alle[i].Datum] = std::span<const TZiehung>(alle.data() + i, j - i);
        for (std::size_t k = i; k < j; k += 2)
            b->ausspielungen.push_back(
                std::span<const TZiehung>(alle.data() + k, std::min<std::size_t>(2, j - k)));
        i = j;
    }
    return b;
}

std::shared_ptr<const Bestand> Datenbestand::aktuell() {
    std::lock_guard lock(m_sperre);
    const Stand jetzt = standLesen();
    if (jetzt == m_stand || jetzt == m_verworfen) return m_bestand;
    try {
        m_bestand = laden(m_pfad);
        m_stand = jetzt;
        std::fprintf(stderr, "kugelwerk-server: %s neu gelesen, %zu Ziehungen\n",
                     qPrintable(m_pfad), m_bestand->ziehungen.size());
    } catch (const Fehler& f) {
        m_verworfen = jetzt;
        std::fprintf(stderr, "kugelwerk-server: %s bleibt beim alten Stand: %s\n",
                     qPrintable(m_pfad), qPrintable(Anzeigetext::bereinigt(f.text())));
    }
    return m_bestand;
}
