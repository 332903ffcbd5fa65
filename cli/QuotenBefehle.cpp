// Commands of the popularity model and the expected payout:
//   popularity holdout --until DD.MM.YYYY   the fit checked on the drawings after the date
//   value [--uniform]                       the expected payout of each filled row
#include "cli/Kontext.h"
#include "cli/TippscheinOptionen.h"

#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Sprache.h"
#include "core/quoten/Beliebtheit.h"
#include "core/quoten/Erwartungswert.h"
#include "core/quoten/Gewinnquoten.h"
#include "core/quoten/Modellspeicher.h"

#include <cmath>
#include <memory>

namespace {

Quotenlesung quoten(const CliKontext& k) {
    auto q = Gewinnquoten::laden(Gewinnquoten::pfadZur(k.datenbank), k.ordner);
    for (const auto& h : q.hinweise)
        k.fehler << "kugelwerk-cli: " << h << '\n';
    return q;
}

int beliebtheit(CliKontext& k) {
    if (k.argumente != QStringList{QStringLiteral("holdout")})
        throw Aufruffehler(ue("popularity erwartet \"holdout --until TT.MM.JJJJ\""));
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
                          .arg(QString::number(erwartet, 'f', 1));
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
    const auto alle = k.ziehungen();
    const auto q = quoten(k);
    // The fit is kept beside the quota data: fitted once, again when they change.
    const QString quotenpfad = Gewinnquoten::pfadZur(k.datenbank);
    const auto gespeichert = [&](const std::vector<Beliebtheit::Fall>& faelle) {
        return Modellspeicher::anpassen(faelle, quotenpfad, [&] {
            k.fehler << "kugelwerk-cli: "
                     << ue("Das Beliebtheitsmodell wird an die Gewinnquoten angepasst.") << '\n';
            k.fehler.flush();
        });
    };
    const auto schaetzung =
        k.hatSchalter(QStringLiteral("--uniform"))
            ? std::make_unique<Erwartungswert::Schaetzung>(*alle, q.ziehungen, true)
            : std::make_unique<Erwartungswert::Schaetzung>(*alle, q.ziehungen, gespeichert);
    const auto& bewerter = schaetzung->bewerter();
    const auto superzahl = Erwartungswert::superzahlDerLosnummer(t.losnr);
    QStringList zeilen;
    for (int reihe = 1; reihe <= Tippschein::Reihen; ++reihe) {
        const auto zahlen = t.schein.zahlen(reihe);
        if (!zahlen) continue;
        std::array<int, 6> z = *zahlen;
        std::sort(z.begin(), z.end());
        if (std::adjacent_find(z.begin(), z.end()) != z.end()) continue; // cannot be played
        const auto w = bewerter.wert(z, superzahl);
        // Quota data that slipped past every check must not print "nan" as a figure.
        if (!std::isfinite(w.euro) || !std::isfinite(w.prozent))
            throw Fehler(ue("Der Erwartungswert der Reihe %1 ist keine endliche Zahl; die "
                            "Gewinnquoten taugen nicht dafür.")
                             .arg(reihe));
        zeilen << QStringLiteral("value;%1;%2;%3\n")
                      .arg(reihe)
                      .arg(Erwartungswert::euroText(w.euro),
                           Erwartungswert::prozentText(w.prozent));
    }
    for (const auto& z : zeilen)
        k.aus << z;
    return 0;
}

const Befehlsregistrierung registrierungen[] = {
    Befehlsregistrierung(
        {"popularity",
         "holdout --until DATUM [--uniform]",
         "Passt das Beliebtheitsmodell bis zum Datum an und prüft es an den späteren "
         "Ziehungen; gibt winners;DATUM;KLASSE;GEWINNER;ERWARTET je Ziehung und Klasse aus.",
         beliebtheit,
         {wertoption("until", "DATUM", "das Ende der Anpassung"),
          schalteroption("uniform", "zum Vergleich: jede Reihe gleich beliebt")},
         {QStringLiteral("holdout")}}),
    Befehlsregistrierung(
        {"value",
         "[--uniform]",
         "Gibt den Erwartungswert jeder ausgefüllten Reihe aus: value;REIHE;EURO;PROZENT "
         "des Einsatzes.",
         wert,
         {schalteroption("uniform", "zum Vergleich: jede Reihe gleich beliebt")}}),
};

} // namespace
