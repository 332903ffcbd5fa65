#include "draws/Datenpflege.h"

#include "basis/Datum.h"

#include <algorithm>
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
        if (z.Datum < grenze && Datum::wochentag(z.Datum) == 4) {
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

Platzierung eintragen(const Ziehungsdatei& datei, const TZiehung& neu) {
    if (!datei.existiert()) datei.leerAnlegen();
    const auto alle = datei.lesen();
    Platzierung p = einordnen(*alle, neu);
    if (p.angehaengt)
        datei.anhaengen(std::span<const TZiehung>(&neu, 1));
    else
        datei.neuSchreiben(p.liste);
    return p;
}

int loeschen(const Ziehungsdatei& datei, double datum) {
    const auto alle = datei.lesen();
    const auto rest = ohneDatum(*alle, datum);
    const int weg = static_cast<int>(alle->size() - rest.size());
    if (weg > 0) datei.neuSchreiben(rest, QString::fromLatin1(Ziehungsdatei::LoeschTemp));
    return weg;
}

} // namespace Datenpflege
