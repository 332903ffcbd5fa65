#include "core/evaluation/Tippcheck.h"

#include "core/basis/Datum.h"

#include <algorithm>

namespace {

bool ziffer(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The drawn digits with "-" wherever the ticket number differs at the same place
// (versatz: how far the ticket's digits lie ahead of the drawn ones).
QString maskiert(const QString& gezogen, const QString& losnr, int versatz) {
    QString kopie = gezogen;
    for (int i = 0; i < kopie.size(); ++i) {
        const int j = i + versatz;
        if (j >= losnr.size() || kopie[i] != losnr[j]) kopie[i] = QLatin1Char('-');
    }
    return kopie;
}

bool letzteStelleGleich(const QString& maske, int stellen) {
    return maske.size() == stellen && maske.back() != QLatin1Char('-');
}

// The check of a row whose first gueltig fields hold the numbers zahlen (the field
// after them is no number when gueltig < 6).
Zettelergebnis zettelcheck(const std::array<int, 6>& zahlen, int gueltig,
                           const AktuelleZiehung& ziehung, const QString& losnr) {
    Zettelergebnis e;
    // The fields are compared in turn with each drawn number, so a bad field ends the
    // count part-way through, with the first drawn number only; the hits shown by
    // the history search rely on it.
    for (int i = 1; i <= 6; ++i) {
        for (int j = 0; j < Tippschein::Felder; ++j) {
            if (j >= gueltig) return e;
            const int zahl = zahlen[j];
            if (zahl == ziehung.AktZahlen[i]) {
                // A number that stands twice in the row is one hit, not two.
                bool schon = false;
                for (int v = 0; v < j && !schon; ++v)
                    schon = zahlen[v] == zahl;
                e.Markierung[j] = 1;
                if (!schon) ++e.Treffer;
            }
        }
    }
    if (ziehung.AktDatum < Datum::Regelwechsel) {
        for (int j = 0; j < Tippschein::Felder; ++j) {
            if (zahlen[j] == ziehung.AktZahlen[7]) {
                e.Markierung[j] = 2;
                e.ZusatzTreffer = true;
            }
        }
    }
    if (losnr.size() >= 7 && ziffer(losnr[6]) && losnr[6].digitValue() == ziehung.AktZahlen[8])
        e.SuperTreffer = true;
    return e;
}

} // namespace

Zettelergebnis Zettelcheck(const Tippschein::Texte& reihe, const AktuelleZiehung& ziehung,
                           const QString& losnr) {
    std::array<int, 6> zahlen{};
    int gueltig = 0;
    for (; gueltig < Tippschein::Felder; ++gueltig) {
        bool ok = false;
        zahlen[gueltig] = reihe[gueltig].toInt(&ok);
        if (!ok) break;
    }
    return zettelcheck(zahlen, gueltig, ziehung, losnr);
}

bool gewinnt(const Zettelergebnis& e, double datum) {
    return e.Treffer >= 3 || (datum >= Datum::Regelwechsel && e.Treffer == 2 && e.SuperTreffer);
}

QString treffertext(const Zettelergebnis& e, bool superzahlZaehlt) {
    QString text = QString::number(e.Treffer);
    if (e.ZusatzTreffer) text += QStringLiteral(" + Z");
    if (e.SuperTreffer && superzahlZaehlt) text += QStringLiteral(" + S");
    return text;
}

Komplettpruefung Komplettcheck(const Tippschein& schein, const AktuelleZiehung& ziehung,
                               const QString& losnr, Spielteilnahme spiele,
                               const QString& meldung12) {
    Komplettpruefung p;
    for (int k = 1; k <= Tippschein::Reihen; ++k) {
        Reihenpruefung& r = p.reihen[k - 1];
        r.texte = schein.texte(k);
        const auto zahlen = schein.zahlen(k);
        if (!zahlen) continue; // shown unevaluated, counted nowhere

        auto sortiert = *zahlen;
        std::sort(sortiert.begin(), sortiert.end());
        for (int s = 0; s < Tippschein::Felder; ++s) {
            r.quersumme += sortiert[s];
            r.texte[s] = QString::number(sortiert[s]);
        }
        r.ausgewertet = true;
        r.quersummenText = QString::number(r.quersumme);
        r.ergebnis = zettelcheck(sortiert, Tippschein::Felder, ziehung, losnr);
        const auto& e = r.ergebnis;
        if (schein.doppelteZahl(k)) {
            // Not playable: marked as such, counted nowhere, never a win.
            r.spielbar = false;
            r.trefferText = QStringLiteral("doppelt");
            continue;
        }

        // A damaged record with a number twice could push the count past six.
        ++p.Trefferstatistik[std::min(e.Treffer, 6)][e.ZusatzTreffer ? 1 : 0];
        r.rot = gewinnt(e, ziehung.AktDatum);
        p.gewonnen = p.gewonnen || r.rot;
        r.trefferText = treffertext(e);
        p.maxTreffer = std::max(p.maxTreffer, e.Treffer);
    }

    if (!losnr.isEmpty() && !ziehung.AktSpiel77.isEmpty()) {
        Losnummernzeile z{Navigation::losnummerzeile(meldung12, losnr), false};
        if (spiele.Spiel77Ja) {
            const QString maske = maskiert(ziehung.AktSpiel77, losnr, 0);
            if (letzteStelleGleich(maske, 7)) z = {QStringLiteral("Spiel77: ") + maske, true};
        }
        if (spiele.Super6Ja) {
            const QString maske = maskiert(ziehung.AktSuper6, losnr, 1);
            if (letzteStelleGleich(maske, 6)) z = {QStringLiteral("Super6: ") + maske, true};
        }
        p.losnummer = z;
    }
    return p;
}

Tippschein sortiert(const Tippschein& schein, const Komplettpruefung& pruefung) {
    Tippschein neu = schein;
    for (int k = 1; k <= Tippschein::Reihen; ++k)
        if (pruefung.reihen[k - 1].ausgewertet) neu.setzeReihe(k, pruefung.reihen[k - 1].texte);
    return neu;
}
