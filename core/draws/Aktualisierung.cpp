#include "core/draws/Aktualisierung.h"

#include "core/basis/Anzeigetext.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Text.h"
#include "core/draws/Datenserver.h"
#include "core/draws/Ziehungsregel.h"

#include <QPointer>
#include <algorithm>
#include <cmath>

namespace {
const QString Unveraendert = QString::fromUtf8(" Die bisherige Datenbank bleibt unverändert.");
} // namespace

bool neuaufbauSchreiben(const Ziehungsdatei& datei, const std::vector<TZiehung>& neu,
                        double heute) {
    if (neu.empty() && datei.existiert() && !datei.lesen()->empty()) return false;
    Ziehungsregel::speicherbarPruefen(neu, heute, u("Der Neuaufbau"));
    Ziehungsregel::pruefen(neu);
    datei.neuSchreiben(neu);
    return true;
}

Aktualisierungslauf::Aktualisierungslauf(Abrufer& abrufer, Ziehungsdatei datei, Auftrag auftrag,
                                         QObject* parent)
    : Job(parent), m_abrufer(abrufer), m_datei(std::move(datei)), m_auftrag(std::move(auftrag)) {}

void Aktualisierungslauf::starten() {
    if (m_laeuft) return;
    m_laeuft = true;
    m_datum = m_auftrag.startdatum;
    try {
        m_sperre = m_datei.sperren();
        if (m_auftrag.modus == Modus::Ergaenzen) {
            if (!m_datei.existiert()) m_datei.leerAnlegen();
            const auto alle = m_datei.lesen();
            // A damaged newest date would end the update at once, looking like success.
            m_datei.unbeschaedigt(*alle, m_auftrag.heute, u("Die Aktualisierung"));
            // It goes on after the newest stored drawing: one dated after today would
            // make it fetch nothing, now and at every later update, and look done.
            if (!alle->empty() && alle->back().Datum > m_auftrag.heute)
                throw Fehler(u("Die Ziehungsdatei %1 hält eine Ziehung vom %2, nach heute (%3); "
                               "die Aktualisierung setzt nach der neuesten Ziehung an und fände "
                               "nichts. Löschen Sie die Ziehung dieses Datums (sie kann noch "
                               "nicht stattgefunden haben) oder stellen Sie die Uhr des Rechners "
                               "richtig.")
                                 .arg(m_datei.pfad(), Datum::text(alle->back().Datum),
                                      Datum::text(m_auftrag.heute)));
            if (!alle->empty() && alle->back().Datum > 0) m_datum = alle->back().Datum;
        }
    } catch (const Fehler& f) {
        beenden(Ladeende::Dateifehler, f.text());
        return;
    }
    if (!std::isfinite(m_datum)) return beenden(Ladeende::Fertig);
    m_datum = Datenserver::naechsterZiehungstag(m_datum);
    // The same days antwort() steps through, asked for ahead of it.
    m_reihe.beginnen([basis = m_auftrag.basis, heute = m_auftrag.heute,
                      tag = m_datum]() mutable -> std::optional<QString> {
        if (tag > heute) return std::nullopt;
        const QString url = Datenserver::anfrageUrl(basis, tag);
        tag = Datenserver::naechsterZiehungstag(tag);
        return url;
    });
    weiter();
}

void Aktualisierungslauf::stoppen() {
    if (!m_laeuft) return;
    m_stopp = true;
    m_reihe.abbrechen();
}

void Aktualisierungslauf::weiter() {
    if (m_stopp) return beenden(Ladeende::Gestoppt);
    if (m_datum > m_auftrag.heute) return beenden(Ladeende::Fertig);
    emit abrufstand(QStringLiteral("Loading"));
    QPointer<Aktualisierungslauf> selbst(this);
    m_reihe.naechste([selbst](const Abrufergebnis& r) {
        if (selbst) selbst->antwort(r);
    });
}

void Aktualisierungslauf::antwort(const Abrufergebnis& r) {
    if (!m_laeuft) return;
    if (r.art == Abrufergebnis::Art::Abgebrochen) return beenden(Ladeende::Gestoppt);
    if (!r.antwort()) {
        emit hinweis(QString::number(r.status) + QLatin1Char('-') + r.statustext);
        return beenden(Ladeende::Fehlgeschlagen, u("Keine Antwort des Datenservers für den %1: %2")
                                                     .arg(Datum::text(m_datum), r.statustext));
    }
    emit abrufstand(QStringLiteral("Received %1 bytes").arg(r.inhalt.size()));
    emit hinweis(u("Keine Gewähr für die Richtigkeit der Zahlen!"));
    if (r.status == 500) {
        emit abrufstand(Datum::text(m_datum) + u(" noch nicht da!"));
        emit tagAusgelassen(m_datum, r.status, r.statustext);
    } else if (r.status != 200) {
        emit abrufstand(QStringLiteral("Failed : %1 %2").arg(r.status).arg(r.statustext));
        emit tagAusgelassen(m_datum, r.status, r.statustext);
        m_letzterStatus = QStringLiteral("%1 %2").arg(r.status).arg(r.statustext);
        ++m_uebersprungen;
        // A request the server does not know (404, 400, ...) will not get better
        // on the next day: most likely the address is wrong.
        if (r.status >= 400 && r.status < 500)
            return beenden(Ladeende::Fehlgeschlagen,
                           u("Der Datenserver beantwortet die Anfrage für den %1 mit %2; "
                             "stimmt seine Adresse?")
                               .arg(Datum::text(m_datum), m_letzterStatus));
    } else {
        auto lesung = Datenserver::antwortLesen(r.inhalt);
        // A 200 says "here is the drawing": an answer without one (an empty or cut
        // body) is no answer for the day, and the day must be asked again.
        if (lesung.zeilen.empty() && !lesung.fehler)
            lesung.fehler =
                u("Die Antwort (Status 200, %1 Bytes) enthält keine Ziehung.").arg(r.inhalt.size());
        std::vector<TZiehung> neue;
        std::erase_if(lesung.zeilen, [&](Datenserver::Antwortzeile& zeile) {
            zeile.ziehung.Datum = m_datum;
            // A line repeated in one answer is the same drawing once.
            if (std::any_of(neue.begin(), neue.end(), [&](const TZiehung& z) {
                    return Ziehungsregel::gleich(z, zeile.ziehung);
                }))
                return true;
            neue.push_back(zeile.ziehung);
            return false;
        });
        if (!lesung.fehler)
            for (const auto& z : neue)
                if (const auto was = Ziehungsregel::nichtSpeicherbar(z, m_auftrag.heute)) {
                    lesung.fehler = *was;
                    neue.clear();
                    lesung.zeilen.clear();
                    break;
                }
        try {
            if (m_auftrag.modus == Modus::Ergaenzen)
                m_datei.anhaengen(neue);
            else
                m_neu.insert(m_neu.end(), neue.begin(), neue.end());
        } catch (const Fehler& f) {
            return beenden(Ladeende::Dateifehler, f.text());
        }
        for (const auto& zeile : lesung.zeilen) {
            ++m_eingelesen;
            emit ziehungEingelesen(zeile.ziehung, zeile.spiel77Text, zeile.super6Text);
        }
        if (lesung.fehler) {
            // Keep the message readable however much the server sent.
            emit antwortFehlerhaft(
                Anzeigetext::bereinigt(*lesung.fehler),
                Anzeigetext::bereinigt(QString::fromLatin1(r.inhalt.left(4000))));
            return beenden(Ladeende::Fehlerhaft,
                           u("Fehlerhafte Antwort für den %1: %2")
                               .arg(Datum::text(m_datum), Anzeigetext::bereinigt(*lesung.fehler)));
        }
    }
    m_datum = Datenserver::naechsterZiehungstag(m_datum);
    weiter();
}

void Aktualisierungslauf::beenden(Ladeende ende, QString meldung) {
    if (!m_laeuft) return;
    m_laeuft = false;
    m_reihe.abbrechen(); // the days asked for ahead
    if (ende == Ladeende::Fertig && m_uebersprungen > 0) {
        ende = Ladeende::Fehlgeschlagen;
        meldung = u("%1 Ziehungstage hat der Datenserver nicht geliefert (zuletzt %2).")
                      .arg(m_uebersprungen)
                      .arg(m_letzterStatus);
    }
    if (m_auftrag.modus == Modus::Neuaufbau) {
        if (ende == Ladeende::Fertig) {
            try {
                m_ersetzt = neuaufbauSchreiben(m_datei, m_neu, m_auftrag.heute);
                if (!m_ersetzt)
                    meldung = u("Der Datenserver lieferte keine Ziehung.") + Unveraendert;
            } catch (const Fehler& f) {
                ende = Ladeende::Dateifehler;
                meldung = f.text() + Unveraendert;
            }
        } else {
            if (ende == Ladeende::Gestoppt) meldung = u("Neuaufbau gestoppt.");
            meldung += Unveraendert;
        }
    } else if (ende == Ladeende::Gestoppt) {
        meldung = u("Aktualisierung gestoppt.");
    }
    m_sperre.reset();
    emit beendet(ende, meldung.trimmed());
    abschliessen(ende == Ladeende::Fertig, meldung.trimmed());
}
