#include "core/draws/Datenpflege.h"

#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/draws/Csv.h"
#include "core/draws/Ziehungsregel.h"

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
    const auto importiert = Ziehungsregel::bereinigen(std::vector<TZiehung>(neu.begin(), neu.end()),
                                                      QString::fromUtf8("Die Datei"))
                                .liste;
    std::map<double, std::vector<TZiehung>> gespeichert;
    for (const auto& z : alt)
        gespeichert[z.Datum].push_back(z);
    Zusammenfuehrung e;
    for (std::size_t i = 0; i < importiert.size();) {
        std::size_t j = i;
        while (j < importiert.size() && importiert[j].Datum == importiert[i].Datum)
            ++j;
        const std::vector<TZiehung> tag(importiert.begin() + std::ptrdiff_t(i),
                                        importiert.begin() + std::ptrdiff_t(j));
        auto& bisher = gespeichert[importiert[i].Datum];
        // An imported drawing that is a stored one (in another order, without the
        // digits) keeps the stored record and adds only the digits it lacked.
        std::vector<TZiehung> ergebnis;
        int gleich = 0;
        for (const auto& z : tag) {
            const auto da = std::find_if(bisher.begin(), bisher.end(), [&](const TZiehung& x) {
                return Ziehungsregel::gleich(x, z);
            });
            if (da == bisher.end()) {
                ergebnis.push_back(z);
                continue;
            }
            ergebnis.push_back(Ziehungsregel::vereint(*da, z));
            if (ergebnis.back() == *da) ++gleich;
        }
        // What changed on this day: stored drawings that are gone (or gained digits)
        // were replaced, imported drawings beyond them were added.
        const int weg = static_cast<int>(bisher.size()) - gleich;
        const int neuTag = static_cast<int>(tag.size()) - gleich;
        e.unveraendert += gleich;
        e.ersetzt += weg;
        e.hinzugefuegt += std::max(0, neuTag - weg);
        bisher = ergebnis;
        i = j;
    }
    e.importiert = static_cast<int>(importiert.size());
    e.liste.reserve(alt.size() + importiert.size());
    for (const auto& [datum, ziehungen] : gespeichert)
        e.liste.insert(e.liste.end(), ziehungen.begin(), ziehungen.end());
    return e;
}

Platzierung eintragen(const Ziehungsdatei& datei, const TZiehung& neu, double heute) {
    if (const auto was = neu.schaden(heute))
        throw Fehler(QString::fromUtf8("Die Ziehung kann nicht eingetragen werden: %1.").arg(*was));
    if (const auto was = Ziehungsregel::nichtSpeicherbar(neu, heute))
        throw Fehler(QString::fromUtf8("Die Ziehung kann nicht eingetragen werden: %1.").arg(*was));
    const auto sperre = datei.sperren();
    if (!datei.existiert()) datei.leerAnlegen();
    const auto alle = datei.lesen();
    datei.unbeschaedigt(*alle, heute, QString::fromUtf8("Das Eintragen einer Ziehung"));
    Platzierung p = einordnen(*alle, neu);
    // The same drawing entered again changes nothing.
    const auto desTages = std::count_if(alle->begin(), alle->end(),
                                        [&](const TZiehung& z) { return z.Datum == neu.Datum; });
    const auto da = std::find_if(alle->begin(), alle->end(),
                                 [&](const TZiehung& z) { return Ziehungsregel::gleich(z, neu); });
    if (desTages == 1 && da != alle->end() && Ziehungsregel::vereint(*da, neu) == *da) {
        p.liste.assign(alle->begin(), alle->end());
        p.angehaengt = false;
        p.ersetzt = 0;
        p.entfernteMittwoche = 0;
        p.unveraendert = true;
        return p;
    }
    Ziehungsregel::pruefen(p.liste);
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
    Ziehungsregel::speicherbarPruefen(neu, heute, QString::fromUtf8("Die Datei"));
    const auto sperre = datei.sperren();
    Zusammenfuehrung e;
    if (zusammenfuehren_ && datei.existiert()) {
        const auto alt = datei.lesen();
        datei.unbeschaedigt(*alt, heute, QString::fromUtf8("Das Zusammenführen"));
        e = zusammenfuehren(*alt, neu);
        // Nothing new: the file stays as it is, untouched.
        if (e.hinzugefuegt == 0 && e.ersetzt == 0) return e;
    } else {
        e.liste = Ziehungsregel::bereinigen(std::vector<TZiehung>(neu.begin(), neu.end()),
                                            QString::fromUtf8("Die Datei"))
                      .liste;
        e.importiert = e.hinzugefuegt = static_cast<int>(e.liste.size());
    }
    Ziehungsregel::pruefen(e.liste);
    datei.neuSchreiben(e.liste);
    e.geschrieben = true;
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
