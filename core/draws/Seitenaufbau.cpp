#include "core/draws/Seitenaufbau.h"

#include "core/basis/Anzeigetext.h"
#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Text.h"
#include "core/basis/Uhr.h"
#include "core/draws/Aktualisierung.h"
#include "core/draws/Ergebnisseite.h"
#include "core/draws/Ziehungsregel.h"

#include <QPointer>
#include <algorithm>

Seitenaufbau::Seitenaufbau(Abrufer& abrufer, Ziehungsdatei datei, QString basis, QObject* parent)
    : Job(parent), m_abrufer(abrufer), m_datei(std::move(datei)), m_basis(std::move(basis)),
      m_heute(Uhr::heuteTag()) {}

int Seitenaufbau::hoechstSeiten(double heute) {
    // One page per drawing day: two a week since the first drawing, and a margin.
    return static_cast<int>(std::max(0.0, heute - Datum::ErsteZiehung) / 7 + 1) * 2 + 10;
}

QString Seitenaufbau::ersetzt(const Ziehungsdatei& datei) {
    QString text = u("\n\nDie Ergebnisseiten enthalten kein Spiel 77 und kein Super 6. Jede "
                     "Ziehung, deren Datum und Zahlen die Seiten bestätigen, behält ihre Spiel-77- "
                     "und Super-6-Ziffern; alle übrigen Ziehungen werden durch die der Seiten "
                     "ersetzt, ohne diese Ziffern.");
    try {
        if (!datei.existiert()) return text;
        const auto alle = datei.lesen();
        const auto mitZiffern = std::count_if(alle->begin(), alle->end(), [](const TZiehung& z) {
            return z.Spiel77 != decltype(z.Spiel77){} || z.Super6 != decltype(z.Super6){};
        });
        text += u(" Gespeichert sind %1 Ziehungen, %2 davon mit diesen Ziffern.")
                    .arg(alle->size())
                    .arg(mitZiffern);
    } catch (const Fehler&) {
        // The question stands without the figures; the rebuild names a broken file.
    }
    return text;
}

void Seitenaufbau::starten() {
    if (m_laeuft) return;
    m_laeuft = true;
    try {
        m_sperre = m_datei.sperren();
    } catch (const Fehler& f) {
        return beenden(Ladeende::Dateifehler, f.text());
    }
    // The pages seite() steps through, asked for ahead of it; past the last page
    // there can be, weiter() ends the rebuild.
    m_reihe.beginnen([basis = m_basis, letzte = hoechstSeiten(m_heute),
                      nummer = m_nummer]() mutable -> std::optional<QString> {
        if (nummer > letzte) return std::nullopt;
        return Ergebnisseite::url(basis, nummer++);
    });
    weiter();
}

void Seitenaufbau::stoppen() {
    if (!m_laeuft) return;
    m_stopp = true;
    m_reihe.abbrechen();
}

void Seitenaufbau::weiter() {
    if (m_stopp) return beenden(Ladeende::Gestoppt, u("Neuaufbau gestoppt."));
    if (m_nummer > hoechstSeiten(m_heute))
        return beenden(Ladeende::Fehlerhaft,
                       u("Die Ergebnisseiten enden nicht: mehr als %1 Ausspielungen kann es "
                         "seit 1955 nicht geben.")
                           .arg(hoechstSeiten(m_heute)));
    emit abrufstand(QStringLiteral("Loading Ausspielung %1").arg(m_nummer));
    QPointer<Seitenaufbau> selbst(this);
    m_reihe.naechste([selbst](const Abrufergebnis& r) {
        if (selbst) selbst->seite(r);
    });
}

void Seitenaufbau::seite(const Abrufergebnis& r) {
    if (!m_laeuft) return;
    if (r.art == Abrufergebnis::Art::Abgebrochen)
        return beenden(Ladeende::Gestoppt, u("Neuaufbau gestoppt."));
    if (!r.antwort())
        return beenden(
            Ladeende::Fehlgeschlagen,
            u("Die Seite der Ausspielung %1 kam nicht an: %2").arg(m_nummer).arg(r.statustext));
    // The page past the last drawing may also be missing altogether.
    if (r.status == 404) return beenden(Ladeende::Fertig);
    if (r.status != 200)
        return beenden(Ladeende::Fehlgeschlagen,
                       u("Die Seite der Ausspielung %1 kam nicht an: %2 %3")
                           .arg(m_nummer)
                           .arg(r.status)
                           .arg(r.statustext));
    std::optional<std::vector<TZiehung>> saetze;
    try {
        saetze = Ergebnisseite::lesen(Dateien::textDekodieren(r.inhalt));
    } catch (const Fehler& f) {
        return beenden(Ladeende::Fehlerhaft,
                       u("Ausspielung %1: %2").arg(m_nummer).arg(Anzeigetext::bereinigt(f.text())));
    }
    if (!saetze) return beenden(Ladeende::Fertig);
    for (const auto& z : *saetze) {
        auto was = z.schaden(m_heute);
        if (!was) was = Ziehungsregel::nichtSpeicherbar(z, m_heute);
        if (was)
            return beenden(
                Ladeende::Fehlerhaft,
                u("Ausspielung %1: %2.").arg(m_nummer).arg(Anzeigetext::bereinigt(*was)));
    }
    // The database is kept in date order; a page that breaks it is not believed.
    if (!m_neu.empty() && saetze->front().Datum < m_neu.back().Datum)
        return beenden(Ladeende::Fehlerhaft,
                       u("Ausspielung %1: der %2 liegt vor der Ausspielung davor.")
                           .arg(m_nummer)
                           .arg(Datum::text(saetze->front().Datum)));
    // One page is one drawing day: a second page of the same date contradicts the
    // first (a server that answers every number with the same page).
    if (!m_neu.empty() && saetze->front().Datum == m_neu.back().Datum)
        return beenden(Ladeende::Fehlerhaft,
                       u("Ausspielung %1 nennt denselben Tag (%2) wie die Ausspielung davor; "
                         "die Seiten widersprechen sich.")
                           .arg(m_nummer)
                           .arg(Datum::text(saetze->front().Datum)));
    // Sets A and B that are the same drawing are one drawing.
    if (saetze->size() == 2 && Ziehungsregel::gleich((*saetze)[0], (*saetze)[1]))
        saetze->pop_back();
    for (const auto& z : *saetze) {
        m_neu.push_back(z);
        emit ziehungGelesen(z);
    }
    ++m_nummer;
    weiter();
}

void Seitenaufbau::beenden(Ladeende ende, QString meldung) {
    if (!m_laeuft) return;
    m_laeuft = false;
    m_reihe.abbrechen(); // the pages asked for ahead
    const QString unveraendert = u(" Die bisherige Datenbank bleibt unverändert.");
    if (ende == Ladeende::Fertig) {
        try {
            // The pages carry no Spiel 77 and Super 6: a drawing they confirm keeps
            // the digits the database holds for it.
            if (m_datei.existiert())
                m_ziffernBehalten = Ziehungsregel::ziffernUebernehmen(m_neu, *m_datei.lesen());
            if (!neuaufbauSchreiben(m_datei, m_neu, m_heute))
                meldung = u("Die Seiten enthielten keine Ziehung.") + unveraendert;
            else if (m_ziffernBehalten > 0)
                meldung = u("Datenbank neu aufgebaut: %1 Ziehungen, %2 davon mit ihren Spiel-77- "
                            "und Super-6-Ziffern.")
                              .arg(m_neu.size())
                              .arg(m_ziffernBehalten);
        } catch (const Fehler& f) {
            ende = Ladeende::Dateifehler;
            meldung = f.text() + unveraendert;
        }
    } else {
        meldung += unveraendert;
    }
    m_sperre.reset();
    emit beendet(ende, meldung.trimmed());
    abschliessen(ende == Ladeende::Fertig, meldung.trimmed());
}
