#include "printing/Druckablauf.h"

#include "basis/Dateien.h"
#include "basis/Datum.h"
#include "tipfiles/Tippdatei.h"

Spieltage Druckablauf::tagesvorgabe(bool nurSamstag, double heute) {
    if (nurSamstag) return {true, false};
    const int w = Datum::wochentag(heute); // 1 = Sunday ... 7 = Saturday
    return w <= 4 ? Spieltage{false, true} : Spieltage{true, false};
}

int Druckablauf::Reihenzahl(const Tippschein& schein) {
    int n = 0;
    for (int k = 1; k <= 12; ++k)
        n += !schein.ersteFeldLeer(k);
    return n;
}

void Druckablauf::tippreihePruefen(int reihe, const Tippschein::Texte& texte) {
    std::array<Tippschein::Texte, Tippschein::Reihen> reihen{};
    reihen[reihe - 1] = texte;
    tippreihenPruefen(reihen);
}

void Druckablauf::tippdateiPruefen(const QString& pfad) {
    const QStringList zeilen = Dateien::zeilenLesen(pfad);
    std::array<Tippschein::Texte, Tippschein::Reihen> reihen{};
    // Rows 1..12 from the first lines; rows 13 and 14 only when their line holds a
    // "," (files of the older layout go on with the ticket number).
    for (int i = 0; i < zeilen.size() && i < Tippschein::Reihen; ++i) {
        if (i >= 12 && !zeilen[i].contains(QLatin1Char(','))) break;
        reihen[i] = Tippdatei::zeileTeilen(zeilen[i]);
    }
    tippreihenPruefen(reihen);
}
