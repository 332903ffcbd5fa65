// kugelwerk-cli stats KIND: the charts of the statistics as text, one bar a line.
#include "cli/Kontext.h"

#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Sprache.h"
#include "core/stats/Statistik.h"
#include "core/stats/Zufallsvergleich.h"
#include "core/tipfiles/Tippdatei.h"

namespace {

const char* farbname(Balkenfarbe f) {
    switch (f) {
    case Balkenfarbe::Rot:
        return "red";
    case Balkenfarbe::Gruen:
        return "green";
    case Balkenfarbe::Serie:
        return "series";
    }
    return "series";
}

void ausgeben(const CliKontext& k, const Diagramm& d) {
    for (const auto& b : d.balken)
        k.aus << b.x << ';' << b.y << ';' << farbname(b.farbe) << '\n';
    k.aus << (d.automatisch ? "axis;auto;" : "axis;") << d.minimum << ';' << d.maximum << '\n';
    // An empty title: the statistic leaves the caption as it was.
    k.aus << "title;" << d.titel.value_or(QString()) << '\n';
    // 0: the statistic leaves the chart kind alone.
    k.aus << "kind;" << (d.art ? static_cast<int>(*d.art) : 0) << '\n';
    if (d.neuesStartdatum) k.aus << "start;" << Datum::text(*d.neuesStartdatum) << '\n';
}

void keineWeiterenArgumente(const CliKontext& k, int erwartet) {
    if (k.argumente.size() > erwartet)
        throw Aufruffehler(ue("stats %1: zu viele Argumente").arg(k.argumente.first()));
}

Diagramm ziffern(const CliKontext& k, Statistik::Zusatzspiel spiel) {
    const int alle = Statistik::stellen(spiel) + 1;
    const QString art = k.argumente.first();
    if (k.argumente.size() < 2)
        throw Fehler(ue("stats %1 erwartet die Stelle 1..%2 (%2 = alle)").arg(art).arg(alle));
    keineWeiterenArgumente(k, 3);
    bool ok = false;
    const QString stelleText = k.argumente.at(1);
    int stelle = stelleText.toInt(&ok);
    if (stelleText == QLatin1String("all") || stelleText == QLatin1String("alle")) {
        stelle = alle;
        ok = true;
    }
    if (!ok || stelle < 1 || stelle > alle)
        throw Fehler(ue("stats %1: Stelle \"%2\" ist nicht 1..%3").arg(art, stelleText).arg(alle));

    // The pages start in "ausstehend".
    auto modus = Statistik::Ziffernmodus::Ausstehend;
    const QString modusText = k.argumente.value(2, QStringLiteral("ausstehend")).toLower();
    if (modusText == QLatin1String("wieoft"))
        modus = Statistik::Ziffernmodus::WieOft;
    else if (modusText != QLatin1String("ausstehend"))
        throw Fehler(
            ue("stats %1: \"%2\" ist weder wieoft noch ausstehend").arg(art, k.argumente.at(2)));

    return Statistik::ziffernverteilung(*k.ziehungen(), k.fenster(), spiel, stelle, modus,
                                        Meldungen());
}

// --test: the chi-square test of uniformity in place of the bars; too few drawings give
// no verdict but a message.
void testAusgeben(const CliKontext& k, const Zufallsvergleich::Test& t,
                  const Zufallsvergleich::Umfang& u) {
    if (!u.genug())
        throw Fehler(ue("zu wenige Ziehungen für den Chi-Quadrat-Test: %1 im Zeitraum, nötig sind "
                        "mindestens %2 (je Balken %3 erwartet, mindestens %4)")
                         .arg(u.ziehungen)
                         .arg(u.noetigeZiehungen)
                         .arg(QString::number(u.erwartet, 'f', 1))
                         .arg(Zufallsvergleich::MindestErwartet));
    k.aus << "test;" << QString::number(t.chi2, 'f', 2) << ';' << t.df << ';'
          << QString::number(t.p, 'f', 4) << '\n';
}

int statistik(CliKontext& k) {
    if (k.argumente.isEmpty())
        throw Aufruffehler(ue("stats erwartet eine Statistik (--help zeigt alle)"));
    const QString art = k.argumente.first();
    const Meldungen m;

    using F = Diagramm (*)(Statistik::Ziehungen, const Ziehungsfenster&, const Meldungen&);
    struct Einfach {
        const char* name;
        F rechnen;
    };
    static const Einfach einfache[] = {
        {"frequency", Statistik::zahlenhaeufigkeit},
        {"superzahl",
         [](Statistik::Ziehungen z, const Ziehungsfenster& f, const Meldungen& m) {
             return Statistik::nachArt(Diagrammart::Superzahlhaeufigkeit, z, f, m);
         }},
        {"overdue", Statistik::ueberfaelligeZahlen},
        {"overdue-superzahl", Statistik::ueberfaelligeSuperzahl},
        {"pairs",
         [](Statistik::Ziehungen z, const Ziehungsfenster& f, const Meldungen& m) {
             return Statistik::folgen(z, f, Statistik::Folge::Paare, m);
         }},
        {"triples",
         [](Statistik::Ziehungen z, const Ziehungsfenster& f, const Meldungen& m) {
             return Statistik::folgen(z, f, Statistik::Folge::Dreier, m);
         }},
        {"quads",
         [](Statistik::Ziehungen z, const Ziehungsfenster& f, const Meldungen& m) {
             return Statistik::folgen(z, f, Statistik::Folge::Vierer, m);
         }},
        {"crosssums", Statistik::quersummen},
        {"primes",
         [](Statistik::Ziehungen z, const Ziehungsfenster& f, const Meldungen& m) {
             return Statistik::proZiehung(z, f, Statistik::Merkmal::Primzahlen, m);
         }},
        {"odd",
         [](Statistik::Ziehungen z, const Ziehungsfenster& f, const Meldungen& m) {
             return Statistik::proZiehung(z, f, Statistik::Merkmal::Ungerade, m);
         }},
        {"even",
         [](Statistik::Ziehungen z, const Ziehungsfenster& f, const Meldungen& m) {
             return Statistik::proZiehung(z, f, Statistik::Merkmal::Gerade, m);
         }},
    };
    const bool test = k.hatSchalter(QStringLiteral("--test"));
    if (test && art != QLatin1String("frequency") && art != QLatin1String("superzahl"))
        throw Fehler(ue("stats %1: --test gibt es für frequency und superzahl").arg(art));
    for (const auto& e : einfache) {
        if (art != QLatin1String(e.name)) continue;
        keineWeiterenArgumente(k, 1);
        const Diagramm d = e.rechnen(*k.ziehungen(), k.fenster(), m);
        if (!test)
            ausgeben(k, d);
        else if (art == QLatin1String("frequency")) {
            const double kugeln = Zufallsvergleich::kugelnJeZiehung(*k.ziehungen(), k.fenster());
            testAusgeben(k, Zufallsvergleich::zahlentest(d, kugeln),
                         Zufallsvergleich::zahlenumfang(d, kugeln));
        } else {
            testAusgeben(k, Zufallsvergleich::zehntest(d), Zufallsvergleich::zehnerumfang(d));
        }
        return 0;
    }
    if (art == QLatin1String("super6")) {
        ausgeben(k, ziffern(k, Statistik::Zusatzspiel::Super6));
        return 0;
    }
    if (art == QLatin1String("spiel77")) {
        ausgeben(k, ziffern(k, Statistik::Zusatzspiel::Spiel77));
        return 0;
    }
    if (art == QLatin1String("tips")) {
        keineWeiterenArgumente(k, 1);
        const QString pfad = k.wert(QStringLiteral("--sheet"));
        if (pfad.isEmpty()) throw Aufruffehler(ue("stats tips erwartet --sheet DATEI.ktp"));
        Tippschein schein;
        QString losnr;
        Tippdatei::Textladen(pfad, schein, losnr);
        std::array<Statistik::Tippfelder, Tippschein::Reihen> reihen;
        for (int r = 1; r <= Tippschein::Reihen; ++r)
            reihen[r - 1] = schein.texte(r);
        ausgeben(k, Statistik::tippverteilung(reihen, m));
        return 0;
    }
    throw Fehler(ue("stats: unbekannte Statistik \"%1\" (--help zeigt alle)").arg(art));
}

const Befehlsregistrierung registrierung(
    {"stats",
     "ART [STELLE [wieoft|ausstehend]]",
     "Gibt eine Statistik als Balken aus, einen je Zeile als x;y;Farbe, dann axis, title, "
     "kind (0 = unverändert) und start. ART: frequency, superzahl, overdue, "
     "overdue-superzahl, pairs, triples, quads, crosssums, primes, odd, even; super6 mit "
     "STELLE 1..7 und spiel77 mit STELLE 1..8 (die letzte: alle), dazu wieoft oder "
     "ausstehend (Vorgabe); tips mit --sheet DATEI.",
     statistik,
     {schalteroption("test", "bei frequency und superzahl: der Chi-Quadrat-Test auf "
                             "Gleichverteilung (test;CHI2;FG;P) statt der Balken")},
     {QStringLiteral("frequency"), QStringLiteral("superzahl"), QStringLiteral("overdue"),
      QStringLiteral("overdue-superzahl"), QStringLiteral("pairs"), QStringLiteral("triples"),
      QStringLiteral("quads"), QStringLiteral("crosssums"), QStringLiteral("primes"),
      QStringLiteral("odd"), QStringLiteral("even"), QStringLiteral("super6"),
      QStringLiteral("spiel77"), QStringLiteral("tips")}});

} // namespace
