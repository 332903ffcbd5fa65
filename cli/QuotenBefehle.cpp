// Commands of the popularity model and the expected payout:
//   popularity holdout --until DD.MM.YYYY   the fit checked on the drawings after the date
//   popularity calibration --until ...      the same by fifths of the predictions, with slopes
//   value [--uniform]                       the expected payout of each filled row
//     --coming [--jackpot EUR]              ... also in the coming drawing with its jackpot
//     --relative                            ... also as a multiple of a quick-pick row
#include "cli/Kontext.h"
#include "cli/TippscheinOptionen.h"

#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Sprache.h"
#include "core/quoten/Beliebtheit.h"
#include "core/quoten/Erwartungswert.h"
#include "core/quoten/Gewinnquoten.h"
#include "core/quoten/Kalibrierkurve.h"
#include "core/quoten/Muster.h"

#include <cmath>

namespace {

Quotenlesung quoten(const CliKontext& k) {
    auto q = Gewinnquoten::laden(Gewinnquoten::pfadZur(k.datenbank), k.ordner);
    for (const auto& h : q.hinweise)
        k.fehler << "kugelwerk-cli: " << h << '\n';
    return q;
}

int beliebtheit(CliKontext& k) {
    const bool kalibrierung = k.argumente == QStringList{QStringLiteral("calibration")};
    if (k.argumente != QStringList{QStringLiteral("holdout")} && !kalibrierung)
        throw Aufruffehler(ue("popularity erwartet \"holdout --until TT.MM.JJJJ\" oder "
                              "\"calibration --until TT.MM.JJJJ\""));
    const QString bisText = k.wert(QStringLiteral("--until"));
    if (bisText.isEmpty()) throw Aufruffehler(ue("--until TT.MM.JJJJ fehlt"));
    const double bis = datumArgument(bisText, QStringLiteral("--until"));
    const auto alle = k.ziehungen();
    const auto q = quoten(k);
    const auto faelle = Beliebtheit::faelle(*alle, q.ziehungen);
    std::vector<Beliebtheit::Fall> anpassung, pruefung;
    for (const auto& f : faelle)
        (f.ziehung.Datum <= bis ? anpassung : pruefung).push_back(f);
    // --uniform: the yardstick, every row equally popular.
    const auto modell = k.hatSchalter(QStringLiteral("--uniform"))
                            ? Beliebtheit::Modell()
                            : Beliebtheit::Modell::anpassen(anpassung);
    if (kalibrierung) {
        for (const auto& c : Kalibrierkurve::berechnen(modell, pruefung)) {
            for (int q = 0; q < 5; ++q)
                k.aus << "calibration;" << c.klasse << ';' << q + 1 << ';'
                      << QString::number(c.fuenftel[std::size_t(q)].erwartet, 'f', 4) << ';'
                      << QString::number(c.fuenftel[std::size_t(q)].ist, 'f', 4) << '\n';
            k.aus << "slope;" << c.klasse << ';' << QString::number(c.steigung, 'f', 3) << '\n';
        }
        return 0;
    }
    QStringList zeilen;
    for (const auto& f : pruefung)
        for (int klasse = Beliebtheit::ErsteKlasse; klasse <= 9; ++klasse) {
            const double erwartet = modell.erwartet(klasse, f.ziehung, f.umfeld, f.reihen);
            if (!std::isfinite(erwartet))
                throw Fehler(
                    ue("Die Vorhersage für den %1, Klasse %2, ist keine endliche Zahl; die "
                       "Gewinnquoten taugen nicht dafür.")
                        .arg(Datum::text(f.ziehung.Datum))
                        .arg(klasse));
            zeilen << QStringLiteral("winners;%1;%2;%3;%4\n")
                          .arg(Datum::text(f.ziehung.Datum))
                          .arg(klasse)
                          .arg(f.gewinner[std::size_t(klasse - 1)])
                          .arg(QString::number(erwartet, 'f', 4));
        }
    // Printed once every figure is known to be one.
    for (const auto& z : zeilen)
        k.aus << z;
    return 0;
}

int wert(CliKontext& k) {
    k.keineArgumente("value");
    eingabenPruefen(k, ue("der Tipp wird nicht bewertet."), true);
    const auto t = tippscheinAusOptionen(k);
    // The stored sheet too: a row with a number twice cannot be played.
    for (int r = 1; r <= Tippschein::Reihen; ++r)
        if (const auto fehler = Tippschein::reihenfehler(t.schein.texte(r), r))
            throw Fehler(*fehler + QStringLiteral("; ") + ue("der Tipp wird nicht bewertet."));
    const bool kommend = k.hatSchalter(QStringLiteral("--coming"));
    const bool relativ = k.hatSchalter(QStringLiteral("--relative"));
    std::optional<double> jackpot;
    const QString jackpotText = k.wert(QStringLiteral("--jackpot"));
    if (!jackpotText.isEmpty()) {
        if (!kommend) throw Aufruffehler(ue("--jackpot gilt nur mit --coming"));
        jackpot = Erwartungswert::betragAusText(jackpotText);
        if (!jackpot) throw Fehler(ue("--jackpot: kein Betrag in Euro: \"%1\"").arg(jackpotText));
    }
    const auto alle = k.ziehungen();
    const auto q = quoten(k);
    const Erwartungswert::Schaetzung schaetzung(
        *alle, q.ziehungen, k.hatSchalter(QStringLiteral("--uniform")), jackpot);
    const auto& bewerter = schaetzung.bewerter();
    const auto& naechste = schaetzung.kommend();
    const auto superzahl = Erwartungswert::superzahlDerLosnummer(t.losnr);
    QStringList zeilen;
    if (kommend) {
        const auto& r = naechste.runde();
        if (!r.jackpotBekannt && !jackpot)
            k.fehler << "kugelwerk-cli: "
                     << QString::fromUtf8("Die Gewinnquoten reichen nicht bis zur neuesten "
                                          "Ziehung: der übertragene Jackpot ist nicht bekannt "
                                          "und bleibt außen vor (--jackpot EURO gibt ihn an).")
                     << '\n';
        zeilen << QStringLiteral("drawing;%1;%2;%3\n")
                      .arg(Datum::text(r.datum),
                           Erwartungswert::euroText(Erwartungswert::jackpotDer(r)))
                      .arg(r.zwang ? 1 : 0);
    }
    const double mittel = relativ ? bewerter.quicktipp(superzahl).euro : 0;
    const double mittelKommend = relativ && kommend ? naechste.quicktipp(superzahl).euro : 0;
    for (int reihe = 1; reihe <= Tippschein::Reihen; ++reihe) {
        const auto zahlen = t.schein.zahlen(reihe);
        if (!zahlen) continue;
        std::array<int, 6> z = *zahlen;
        std::sort(z.begin(), z.end());
        if (std::adjacent_find(z.begin(), z.end()) != z.end()) continue; // cannot be played
        const auto w = bewerter.wert(z, superzahl);
        const auto endlich = [reihe](double x) {
            // Quota data that slipped past every check must not print "nan" as a figure.
            if (!std::isfinite(x))
                throw Fehler(ue("Der Erwartungswert der Reihe %1 ist keine endliche Zahl; die "
                                "Gewinnquoten taugen nicht dafür.")
                                 .arg(reihe));
            return x;
        };
        const auto zeile = [&](const char* art, const Erwartungswert::Wert& x) {
            zeilen << QStringLiteral("%1;%2;%3;%4\n")
                          .arg(QLatin1String(art))
                          .arg(reihe)
                          .arg(Erwartungswert::euroText(endlich(x.euro)),
                               Erwartungswert::prozentText(endlich(x.prozent)));
        };
        const auto faktor = [&](const char* art, double x) {
            zeilen << QStringLiteral("%1;%2;%3\n")
                          .arg(QLatin1String(art))
                          .arg(reihe)
                          .arg(Erwartungswert::faktorText(endlich(x)));
        };
        zeile("value", w);
        if (kommend) {
            const auto c = naechste.wert(z, superzahl);
            zeile("coming", c);
            if (relativ) faktor("coming-relative", c.euro / mittelKommend);
        }
        if (relativ) faktor("relative", w.euro / mittel);
        if (kommend || relativ)
            if (const int m = bewerter.muster(z); m >= 0)
                zeilen << QStringLiteral("pattern;%1;%2\n")
                              .arg(reihe)
                              .arg(QString::fromUtf8(Muster::familien()[std::size_t(m)].name));
    }
    for (const auto& z : zeilen)
        k.aus << z;
    return 0;
}

const Befehlsregistrierung registrierungen[] = {
    Befehlsregistrierung(
        {"popularity",
         "holdout|calibration --until DATUM [--uniform]",
         "Passt das Beliebtheitsmodell bis zum Datum an und prüft es an den späteren "
         "Ziehungen; gibt winners;DATUM;KLASSE;GEWINNER;ERWARTET je Ziehung und Klasse aus.",
         beliebtheit,
         {wertoption("until", "DATUM", "das Ende der Anpassung"),
          schalteroption("uniform", "zum Vergleich: jede Reihe gleich beliebt")},
         {QStringLiteral("holdout"), QStringLiteral("calibration")}}),
    Befehlsregistrierung(
        {"value",
         "[--uniform] [--coming [--jackpot EURO]] [--relative]",
         "Gibt den Erwartungswert jeder ausgefüllten Reihe aus: value;REIHE;EURO;PROZENT "
         "des Einsatzes.",
         wert,
         {schalteroption("uniform", "zum Vergleich: jede Reihe gleich beliebt"),
          schalteroption(
              "coming", "auch den Wert in der kommenden Ziehung mit ihrem Jackpot: erst "
                        "drawing;DATUM;JACKPOT;ZWANGSAUSSCHÜTTUNG, dann coming;REIHE;EURO;PROZENT"),
          wertoption("jackpot", "EURO",
                     "der angekündigte Jackpot der kommenden Ziehung (statt des aus den "
                     "Gewinnquoten fortgeschriebenen)"),
          schalteroption("relative",
                         "auch das Vielfache einer Quicktipp-Reihe: relative;REIHE;FAKTOR "
                         "(mit --coming auch coming-relative), pattern;REIHE;MUSTER für "
                         "eine Reihe, die viele spielen")}}),
};

} // namespace
