#include "core/draws/Datenpflege.h"

#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/draws/Csv.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Datenpflege {

double mittwochsgrenze() {
    return Datum::ausQDate(QDate(1986, 6, 4));
}

Platzierung einordnen(std::span<const TZiehung> alle, const TZiehung& neu) {
    Platzierung p;
    const bool spaeter = std::none_of(alle.begin(), alle.end(),
                                      [&](const TZiehung& z) { return z.Datum >= neu.Datum; });
    if (spaeter) {
        p.angehaengt = true;
        p.liste.assign(alle.begin(), alle.end());
        p.liste.push_back(neu);
        return p;
    }
    const double grenze = mittwochsgrenze();
    bool geschrieben = false;
    p.liste.reserve(alle.size() + 1);
    for (const auto& z : alle) {
        if (z.Datum < grenze && Datum::wochentag(z.Datum) == Wochentag::Mittwoch) {
            ++p.entfernteMittwoche;
            continue;
        }
        if (!geschrieben && z.Datum >= neu.Datum) {
            p.liste.push_back(neu);
            geschrieben = true;
        }
        if (z.Datum == neu.Datum) {
            ++p.ersetzt;
            continue;
        }
        p.liste.push_back(z);
    }
    // When every later record was an early Wednesday, the new one ends the list.
    if (!geschrieben) p.liste.push_back(neu);
    return p;
}

std::optional<std::size_t> vorlage(std::span<const TZiehung> alle, double datum) {
    if (alle.empty()) return std::nullopt;
    for (std::size_t i = 0; i < alle.size(); ++i)
        if (alle[i].Datum == datum) return i;
    return alle.size() - 1;
}

Bereich zusatzzahlBereich(double datum) {
    if (datum >= Datum::Regelwechsel) return {0, 0};
    return {1, 49};
}

TZiehung sortiert(TZiehung z) {
    std::sort(z.Zahlen.begin(), z.Zahlen.end());
    return z;
}

std::vector<TZiehung> ohneDatum(std::span<const TZiehung> alle, double datum) {
    std::vector<TZiehung> rest;
    rest.reserve(alle.size());
    std::copy_if(alle.begin(), alle.end(), std::back_inserter(rest),
                 [&](const TZiehung& z) { return z.Datum != datum; });
    return rest;
}

Zusammenfuehrung zusammenfuehren(std::span<const TZiehung> alt, std::span<const TZiehung> neu) {
    // A NaN key breaks the order of the map: every later drawing could vanish.
    for (const auto liste : {alt, neu})
        for (const auto& z : liste)
            if (!std::isfinite(z.Datum))
                throw Fehler(QString::fromUtf8(
                    "Eine Ziehung ohne gültiges Datum kann nicht eingeordnet werden."));
    std::map<double, std::vector<TZiehung>> gespeichert, importiert;
    for (const auto& z : alt)
        gespeichert[z.Datum].push_back(z);
    for (const auto& z : neu)
        importiert[z.Datum].push_back(z);
    Zusammenfuehrung e;
    for (const auto& [datum, ziehungen] : importiert) {
        const auto n = static_cast<int>(ziehungen.size());
        const auto it = gespeichert.find(datum);
        if (it == gespeichert.end())
            e.hinzugefuegt += n;
        else if (it->second == ziehungen)
            e.unveraendert += n;
        else
            e.ersetzt += n;
        gespeichert[datum] = ziehungen;
    }
    e.liste.reserve(alt.size() + neu.size());
    for (const auto& [datum, ziehungen] : gespeichert)
        e.liste.insert(e.liste.end(), ziehungen.begin(), ziehungen.end());
    return e;
}

Platzierung eintragen(const Ziehungsdatei& datei, const TZiehung& neu, double heute) {
    if (const auto was = neu.schaden(heute))
        throw Fehler(QString::fromUtf8("Die Ziehung kann nicht eingetragen werden: %1.").arg(*was));
    const auto sperre = datei.sperren();
    if (!datei.existiert()) datei.leerAnlegen();
    const auto alle = datei.lesen();
    datei.unbeschaedigt(*alle, heute, QString::fromUtf8("Das Eintragen einer Ziehung"));
    Platzierung p = einordnen(*alle, neu);
    if (p.angehaengt)
        datei.anhaengen(std::span<const TZiehung>(&neu, 1));
    else
        datei.neuSchreiben(p.liste);
    return p;
}

int loeschen(const Ziehungsdatei& datei, double datum, double heute) {
    return loeschenMitRueckweg(datei, datum, heute).geloescht;
}

Loeschung loeschenMitRueckweg(const Ziehungsdatei& datei, double datum, double heute) {
    const auto sperre = datei.sperren();
    const auto alle = datei.lesen();
    Loeschung l;
    l.datum = datum;
    l.nachher = ohneDatum(*alle, datum);
    l.geloescht = static_cast<int>(alle->size() - l.nachher.size());
    if (l.geloescht > 0) {
        datei.unbeschaedigt(l.nachher, heute, QString::fromUtf8("Das Löschen"));
        datei.neuSchreiben(l.nachher);
        l.vorher.assign(alle->begin(), alle->end());
    }
    return l;
}

namespace {
bool haeltNoch(const Ziehungsdatei& datei, const Loeschung& l) {
    if (l.geloescht <= 0 || !datei.existiert()) return false;
    try {
        const auto jetzt = datei.lesen();
        return *jetzt == l.nachher;
    } catch (const Fehler&) {
        return false;
    }
}
} // namespace

bool rueckgaengigMoeglich(const Ziehungsdatei& datei, const Loeschung& l) {
    return haeltNoch(datei, l);
}

void rueckgaengig(const Ziehungsdatei& datei, const Loeschung& l) {
    const auto sperre = datei.sperren();
    if (!haeltNoch(datei, l))
        throw Fehler(QString::fromUtf8("Die Datenbank wurde seit dem Löschen geändert; das "
                                       "Löschen kann nicht mehr rückgängig gemacht werden."));
    datei.neuSchreiben(l.vorher);
}

Zusammenfuehrung importieren(const Ziehungsdatei& datei, std::span<const TZiehung> neu,
                             bool zusammenfuehren_, double heute) {
    if (neu.empty())
        throw Fehler(QString::fromUtf8("Die Datei enthält keine Ziehung; die Ziehungsdatei "
                                       "bleibt unverändert."));
    // The importers check every record; this keeps any other caller honest.
    datei.unbeschaedigt(neu, heute, QString::fromUtf8("Der Import"));
    const auto sperre = datei.sperren();
    Zusammenfuehrung e;
    if (zusammenfuehren_ && datei.existiert()) {
        const auto alt = datei.lesen();
        datei.unbeschaedigt(*alt, heute, QString::fromUtf8("Das Zusammenführen"));
        e = zusammenfuehren(*alt, neu);
    } else {
        e.liste.assign(neu.begin(), neu.end());
        e.hinzugefuegt = static_cast<int>(neu.size());
    }
    datei.neuSchreiben(e.liste);
    return e;
}

QByteArray exportieren(const Ziehungsdatei& datei, double heute) {
    const auto alle = datei.lesen();
    datei.unbeschaedigt(*alle, heute, QString::fromUtf8("Der Export"));
    return Csv::schreiben(*alle);
}

Ziehungsliste hochzuladen(const Ziehungsdatei& datei, double heute) {
    auto alle = datei.lesen();
    datei.unbeschaedigt(*alle, heute, QString::fromUtf8("Das Hochladen"));
    return alle;
}

} // namespace Datenpflege
