#include "core/printing/Druckablauf.h"

#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "core/tipfiles/Tippdatei.h"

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

int Druckablauf::superzahlVorschlag(int option, int x, bool ausschluss, Zufall& zufall,
                                    const Superzahlwerte& werte) {
    auto kleinsteUeber = [](const std::array<int, 10>& h, std::optional<int> ueber) {
        std::optional<int> d;
        for (int i = 0; i < 10; ++i)
            if ((!ueber || h[i] > *ueber) && (!d || h[i] < h[*d])) d = i;
        return d;
    };
    if (option == 2) {
        const auto a = werte.ausstehend();
        int d = 0;
        for (int i = 1; i < 10; ++i)
            if (a[i] > a[d]) d = i;
        return d;
    }
    if (option == 1) {
        auto h = werte.haeufigkeit();
        int d = *kleinsteUeber(h, std::nullopt);
        if (!ausschluss) return d;
        auto a = werte.ausstehend();
        while (x >= a[d]) {
            h = werte.haeufigkeit();
            const auto naechste = kleinsteUeber(h, h[d]);
            if (!naechste) break; // no digit is drawn more often: the proposal ends here
            d = *naechste;
            a = werte.ausstehend();
        }
        return d;
    }
    int d = int(zufall.zahl(10));
    if (!ausschluss) return d;
    const auto a = werte.ausstehend();
    bool moeglich = false;
    for (int v : a)
        moeglich = moeglich || v >= x;
    // Without any digit overdue long enough the first random digit stands.
    while (moeglich && x > a[d])
        d = int(zufall.zahl(10));
    return d;
}

int Druckablauf::zehntelZuMillimeter(int zehntel) {
    const int ganz = zehntel / 10;
    const int rest = zehntel % 10;
    if (rest > 5 || (rest == 5 && ganz % 2 == 1)) return ganz + 1;
    return ganz;
}
