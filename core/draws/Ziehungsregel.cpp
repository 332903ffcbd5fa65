#include "core/draws/Ziehungsregel.h"

#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Text.h"
#include "core/draws/Csv.h"

#include <algorithm>
#include <cmath>

namespace Ziehungsregel {

namespace {

QString datumstext(double datum) {
    return Datum::darstellbar(datum) ? Datum::text(datum) : QString::number(datum, 'g', 10);
}

template <std::size_t N> bool unbekannt(const std::array<std::uint8_t, N>& ziffern) {
    return std::all_of(ziffern.begin(), ziffern.end(), [](auto d) { return d == 0; });
}

bool ohneZiffern(const TZiehung& z) {
    return unbekannt(z.Spiel77) && unbekannt(z.Super6);
}

template <std::size_t N>
bool vereinbar(const std::array<std::uint8_t, N>& a, const std::array<std::uint8_t, N>& b) {
    return a == b || unbekannt(a) || unbekannt(b);
}

} // namespace

Bereinigt bereinigen(std::vector<TZiehung> liste, const QString& quelle) {
    for (const auto& z : liste)
        if (!std::isfinite(z.Datum))
            throw Fehler(u("%1 nennt eine Ziehung ohne gültiges Datum.").arg(quelle));
    std::stable_sort(liste.begin(), liste.end(),
                     [](const TZiehung& a, const TZiehung& b) { return a.Datum < b.Datum; });
    Bereinigt b;
    b.liste.reserve(liste.size());
    std::size_t tagesanfang = 0; // first record of the current date in b.liste
    for (const auto& z : liste) {
        if (b.liste.empty() || b.liste.back().Datum != z.Datum) tagesanfang = b.liste.size();
        const auto anfang = b.liste.begin() + std::ptrdiff_t(tagesanfang);
        const auto da =
            std::find_if(anfang, b.liste.end(), [&](const TZiehung& x) { return gleich(x, z); });
        if (da != b.liste.end()) {
            *da = vereint(*da, z);
            ++b.doppelt;
            continue;
        }
        if (b.liste.end() - anfang >= HoechstProTag)
            throw Fehler(u("%1 widerspricht sich: für den %2 nennt sie mehr als %3 verschiedene "
                           "Ziehungen, an einem Tag gibt es höchstens %3. Es wurde nichts "
                           "gespeichert.")
                             .arg(quelle, datumstext(z.Datum))
                             .arg(HoechstProTag));
        b.liste.push_back(z);
    }
    return b;
}

void pruefen(std::span<const TZiehung> liste) {
    auto fehler = [](double datum, const QString& was) {
        return Fehler(u("Die neue Ziehungsliste ist nicht stimmig (%1 %2); die Ziehungsdatei "
                        "bleibt unverändert.")
                          .arg(datumstext(datum), was));
    };
    std::size_t tagesanfang = 0;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const TZiehung& z = liste[i];
        if (!std::isfinite(z.Datum)) throw fehler(z.Datum, u("ist kein Datum"));
        if (i > 0 && z.Datum < liste[i - 1].Datum)
            throw fehler(z.Datum, u("steht nach dem %1").arg(datumstext(liste[i - 1].Datum)));
        if (i == 0 || z.Datum != liste[i - 1].Datum) tagesanfang = i;
        for (std::size_t j = tagesanfang; j < i; ++j)
            if (gleich(liste[j], z)) throw fehler(z.Datum, u("hält dieselbe Ziehung zweimal"));
        if (i - tagesanfang + 1 > std::size_t(HoechstProTag))
            throw fehler(z.Datum, u("hält mehr als %1 Ziehungen").arg(HoechstProTag));
    }
}

std::optional<QString> nichtSpeicherbar(const TZiehung& z, double heute) {
    if (z.Datum > heute)
        return u("der %1 liegt nach heute (%2); eine Ziehung, die noch nicht stattgefunden hat, "
                 "wird nicht gespeichert")
            .arg(datumstext(z.Datum), datumstext(heute));
    if (z.Zusatzzahl != 0 && !z.alteRegeln())
        return u("die Ziehung vom %1 nennt die Zusatzzahl %2; seit dem %3 gibt es keine")
            .arg(datumstext(z.Datum))
            .arg(z.Zusatzzahl)
            .arg(Datum::text(Datum::Regelwechsel));
    if (z.Zusatzzahl != 0 &&
        std::find(z.Zahlen.begin(), z.Zahlen.end(), z.Zusatzzahl) != z.Zahlen.end())
        return u("die Zusatzzahl %1 der Ziehung vom %2 ist schon eine der sechs Zahlen")
            .arg(z.Zusatzzahl)
            .arg(datumstext(z.Datum));
    return std::nullopt;
}

void speicherbarPruefen(std::span<const TZiehung> liste, double heute, const QString& quelle) {
    for (const auto& z : liste)
        if (const auto was = nichtSpeicherbar(z, heute))
            throw Fehler(u("%1: %2. Es wurde nichts gespeichert.").arg(quelle, *was));
}

bool gleich(const TZiehung& a, const TZiehung& b) {
    return a.Datum == b.Datum && a.Zusatzzahl == b.Zusatzzahl && a.Superzahl == b.Superzahl &&
           gleicheZahlen(a, b) && vereinbar(a.Spiel77, b.Spiel77) && vereinbar(a.Super6, b.Super6);
}

TZiehung vereint(TZiehung a, const TZiehung& b) {
    if (unbekannt(a.Spiel77)) a.Spiel77 = b.Spiel77;
    if (unbekannt(a.Super6)) a.Super6 = b.Super6;
    return a;
}

bool gleicheZahlen(const TZiehung& a, const TZiehung& b) {
    auto x = a.Zahlen, y = b.Zahlen;
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    return x == y;
}

int ziffernUebernehmen(std::vector<TZiehung>& neu, std::span<const TZiehung> alt) {
    std::multimap<double, const TZiehung*> nachDatum;
    for (const auto& z : alt)
        if (!ohneZiffern(z)) nachDatum.emplace(z.Datum, &z);
    int uebernommen = 0;
    for (auto& z : neu) {
        if (!ohneZiffern(z)) continue;
        const auto [von, bis] = nachDatum.equal_range(z.Datum);
        for (auto it = von; it != bis; ++it)
            if (gleicheZahlen(z, *it->second)) {
                z.Spiel77 = it->second->Spiel77;
                z.Super6 = it->second->Super6;
                ++uebernommen;
                break;
            }
    }
    return uebernommen;
}

void Sammlung::lesen(const QByteArray& csv) {
    m_tage.clear();
    const QList<QByteArray> zeilen = csv.split('\n');
    for (qsizetype i = 1; i < zeilen.size(); ++i) {
        Csv::Leser leser;
        try {
            leser.zeile(QLatin1String(Csv::Kopf), 1);
            if (const auto z = leser.zeile(QString::fromUtf8(zeilen[i]), 2)) aufnehmen(*z);
        } catch (const Fehler&) {
        }
    }
}

Sammlung::Aufnahme Sammlung::pruefen(const TZiehung& z) const {
    const auto it = m_tage.find(z.Datum);
    if (it == m_tage.end()) return Aufnahme::Neu;
    if (std::any_of(it->second.begin(), it->second.end(),
                    [&](const TZiehung& x) { return gleich(x, z); }))
        return Aufnahme::Vorhanden;
    return it->second.size() >= std::size_t(HoechstProTag) ? Aufnahme::TagVoll : Aufnahme::Neu;
}

void Sammlung::aufnehmen(const TZiehung& z) {
    if (pruefen(z) == Aufnahme::Neu) m_tage[z.Datum].push_back(z);
}

} // namespace Ziehungsregel
