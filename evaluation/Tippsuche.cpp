#include "evaluation/Tippsuche.h"

#include "basis/Datum.h"
#include "evaluation/Tippcheck.h"

bool vonSucheGeprueft(const TZiehung& z, const Ziehungsfenster& fenster) {
    if (!fenster.imZeitraum(z.Datum, Startgrenze::Einschliesslich)) return false;
    const int tag = Datum::wochentag(z.Datum);
    return (fenster.Samstag && (tag == 7 || tag == 1)) || (fenster.Mittwoch && tag == 4);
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
            QString text = QString::number(e.Treffer);
            if (e.ZusatzTreffer) text += QStringLiteral(" + Z");
            if (e.SuperTreffer && z.Datum >= Datum::Regelwechsel) text += QStringLiteral(" + S");
            stand.trefferText[k - 1] = text;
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
