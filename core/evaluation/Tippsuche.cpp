#include "core/evaluation/Tippsuche.h"

#include "core/basis/Datum.h"
#include "core/evaluation/Tippcheck.h"

bool vonSucheGeprueft(const TZiehung& z, const Ziehungsfenster& fenster) {
    return fenster.imZeitraum(z.Datum, Startgrenze::Einschliesslich) &&
           fenster.sucheZaehlt(Datum::wochentag(z.Datum));
}

Suchanzeige Tippsuche(const Tippschein& schein, const QString& losnr,
                      std::span<const TZiehung> alle, const Ziehungsfenster& fenster, int schwelle,
                      const Weiterfrage& weiter) {
    Suchanzeige stand;
    AktuelleZiehung akt;
    for (std::size_t i = 0; i < alle.size(); ++i) {
        const TZiehung& z = alle[i];
        if (!vonSucheGeprueft(z, fenster)) continue;
        akt.uebernehmen(z, static_cast<int>(i));
        stand.ziehung = z;
        stand.index = static_cast<int>(i);
        for (int k = 1; k <= Tippschein::Reihen; ++k) {
            const Zettelergebnis e = Zettelcheck(schein.texte(k), akt, losnr);
            // The search counts the Superzahl only in the years of the current rules.
            stand.trefferText[k - 1] = treffertext(e, z.Datum >= Datum::Regelwechsel);
            stand.rot[k - 1] = gewinnt(e, z.Datum);
            if (e.Treffer >= schwelle && !weiter(stand, k)) return stand;
        }
    }
    return stand;
}

std::optional<int> suchschwelle(const QString& text) {
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok) return std::nullopt;
    return n;
}

Diagramm suchdiagramm() {
    Diagramm d;
    for (int x = 0; x < 10; ++x)
        d.balken.push_back({x, 0, Balkenfarbe::Serie});
    d.achseAusBalken();
    return d;
}
