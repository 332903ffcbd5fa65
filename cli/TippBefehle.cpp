// Commands on the tip sheet: check against the drawing of --to, search the
// history, and the text sheet.
#include "cli/Kontext.h"
#include "cli/TippscheinOptionen.h"

#include "core/basis/Anzeigetext.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Meldungen.h"
#include "core/basis/Sprache.h"
#include "core/evaluation/Tippcheck.h"
#include "core/evaluation/Tippsuche.h"
#include "core/tipfiles/Tipptext.h"

namespace {

QString farbe(bool rot) {
    return rot ? QStringLiteral("red") : QStringLiteral("black");
}

// Go to date for --to: the first drawing on or after it, else the last one; an
// empty database leaves no drawing current.
AktuelleZiehung zielZiehung(const std::vector<TZiehung>& alle, double datum) {
    AktuelleZiehung akt;
    if (const auto i = Navigation::zielIndex(alle, datum)) akt.uebernehmen(alle[*i], *i);
    return akt;
}

QString liste(const Tippschein::Texte& texte) {
    QStringList l;
    for (const auto& t : texte)
        l << t;
    return l.join(QLatin1Char(','));
}

int pruefen(CliKontext& k) {
    k.keineArgumente("check");
    eingabenPruefen(k, ue("der Tipp wird nicht geprüft."), false);
    const auto t = tippscheinAusOptionen(k);
    const auto alle = k.ziehungen();
    const AktuelleZiehung akt = zielZiehung(*alle, k.bis);
    const Meldungen m;
    // The stored games take part as in the window; the switches add them.
    const Spielteilnahme spiele{
        k.stand.Spiel77Ja != 0 || k.hatSchalter(QStringLiteral("--spiel77ja")),
        k.stand.Super6Ja != 0 || k.hatSchalter(QStringLiteral("--super6ja"))};
    const Komplettpruefung p =
        Komplettcheck(t.schein, akt, t.losnr, spiele, m.text(Meldung::ScheinNr));

    k.aus << "drawing;" << (akt.vorhanden ? Navigation::ziehungszeile(akt.ziehung) : QString())
          << '\n';
    for (int r = 1; r <= Tippschein::Reihen; ++r) {
        const Reihenpruefung& e = p.reihen[r - 1];
        QStringList marken;
        if (e.ausgewertet)
            for (const int mk : e.ergebnis.Markierung)
                marken << QString::number(mk);
        k.aus << "row;" << r << ';' << liste(e.texte) << ';' << marken.join(QLatin1Char(',')) << ';'
              << e.trefferText << ';' << farbe(e.rot) << ';' << e.quersummenText << '\n';
    }
    for (int h = 0; h <= 6; ++h)
        k.aus << "stat;" << h << ';' << p.Trefferstatistik[h][0] << ';' << p.Trefferstatistik[h][1]
              << '\n';

    // The label as start-up leaves it, unless the check writes it.
    Losnummernzeile los{t.losnr.isEmpty()
                            ? m.text(Meldung::Scheinnummer)
                            : Navigation::losnummerzeile(m.text(Meldung::ScheinNr), t.losnr),
                        false};
    if (p.losnummer) los = *p.losnummer;
    k.aus << "losnummer;" << Anzeigetext::bereinigt(los.text) << ';' << farbe(los.rot) << '\n';
    k.aus << "max;" << p.maxTreffer << '\n';
    return 0;
}

int suchen(CliKontext& k) {
    k.keineArgumente("search");
    const QString text = k.wert(QStringLiteral("--threshold"), QStringLiteral("6"));
    const auto schwelle = suchschwelle(text);
    if (!schwelle) throw Fehler(ue("--threshold erwartet eine ganze Zahl, nicht \"%1\"").arg(text));
    const auto t = tippscheinAusOptionen(k);
    const auto alle = k.ziehungen();
    Tippsuche(t.schein, t.losnr, *alle, k.fenster(), *schwelle,
              [&k](const Suchanzeige& stand, int reihe) {
                  k.aus << "stop;" << Datum::text(stand.ziehung->Datum) << ';' << reihe << '\n';
                  return true;
              });
    return 0;
}

int textbogen(CliKontext& k) {
    k.keineArgumente("textsheet");
    const auto t = tippscheinAusOptionen(k);
    const auto alle = k.ziehungen();
    const AktuelleZiehung akt = zielZiehung(*alle, k.bis);
    for (const auto& zeile : Tipptext::zeilen(t.schein, akt.AktDatum, k.samstag, k.mittwoch,
                                              Meldungen().text(Meldung::Tipp)))
        k.aus << zeile << '\n';
    return 0;
}

const Befehlsregistrierung registrierungen[] = {
    Befehlsregistrierung(
        {"check",
         "[--spiel77ja] [--super6ja]",
         "Prüft den Tippschein gegen die Ziehung zu --to. Der Tippschein kommt aus den "
         "globalen Optionen --sheet, --row, --lock und --losnr; gibt drawing, row;K;..., "
         "stat, losnummer und max aus.",
         pruefen,
         {schalteroption("spiel77ja", "Spiel 77 nimmt teil"),
          schalteroption("super6ja", "Super 6 nimmt teil")}}),
    Befehlsregistrierung({"search",
                          "[--threshold N]",
                          "Sucht die Tipps des Tippscheins in der Datenbank; gibt "
                          "stop;DATUM;REIHE je Fund aus.",
                          suchen,
                          {wertoption("threshold", "N", "die Treffer eines Funds (Vorgabe 6)")}}),
    Befehlsregistrierung({"textsheet", "", "Gibt die Zeilen von Tipp.txt aus.", textbogen, {}}),
};

} // namespace
