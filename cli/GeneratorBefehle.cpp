// Commands of the tip generator and the historical analyses:
//   generate --seed N [--pool]   the rows of one run (or only its pool)
//   replay --seed N              the generator replay's report
//   similarity [--threshold N]   the similarity analysis' report
#include "cli/Kontext.h"
#include "cli/TippscheinOptionen.h"

#include "core/basis/Fehler.h"
#include "core/basis/Meldungen.h"
#include "core/basis/Sprache.h"
#include "core/evaluation/Analyse.h"
#include "core/evaluation/Tippcheck.h"
#include "core/generator/Generator.h"
#include "core/quoten/Erwartungswert.h"
#include "core/quoten/Gewinnquoten.h"

namespace {

std::uint32_t seed(const CliKontext& k) {
    const QString text = k.wert(QStringLiteral("--seed"));
    if (text.isEmpty()) throw Aufruffehler(ue("--seed N fehlt (die Glückszahl)"));
    const auto s = Generator::glueckszahl(text);
    if (!s)
        throw Fehler(Meldungen().text(Meldung::FehlerZufallszahl) + QStringLiteral(": \"") + text +
                     QLatin1Char('"'));
    return *s;
}

int zahlOption(const CliKontext& k, const QString& name, int vorgabe) {
    const QString text = k.wert(name);
    if (text.isEmpty()) return vorgabe;
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok) throw Fehler(name + QStringLiteral(": ") + Texte::keinIntegerwert(text));
    return n;
}

// "Seltene Kombinationen bevorzugen": the expected payout of the rows under the model
// fitted on the quota data. Without quota data the switch has nothing to go by: a note,
// and the run as without it.
std::shared_ptr<const Erwartungswert::Schaetzung>
seltenVorbereiten(const CliKontext& k, Generatoreingabe& e, const QString& losnr) {
    if (!e.optionen.an(OptionSchalter::SelteneKombinationen)) return nullptr;
    try {
        const auto q = Gewinnquoten::laden(Gewinnquoten::pfadZur(k.datenbank), k.ordner);
        auto s = std::make_shared<const Erwartungswert::Schaetzung>(*e.ziehungen, q.ziehungen);
        const auto superzahl = Erwartungswert::superzahlDerLosnummer(losnr);
        e.reihenwert = [s, superzahl](const Kandidat& c) {
            return s->bewerter().seltenwert(c, superzahl);
        };
        return s;
    } catch (const Fehler& f) {
        k.fehler << "kugelwerk-cli: " << f.text() << '\n';
        return nullptr;
    }
}

int generieren(CliKontext& k) {
    k.keineArgumente("generate");
    const std::uint32_t s = seed(k);
    const auto t = tippscheinAusOptionen(k);
    Generatoreingabe e;
    e.ziehungen = k.ziehungen();
    e.fenster = k.fenster();
    e.optionen = k.optionen;
    e.schein = t.schein;
    const auto schaetzung = seltenVorbereiten(k, e, t.losnr);

    if (k.hatSchalter(QStringLiteral("--pool"))) {
        const Zahlenpool pool = Generator::nurPool(e);
        for (const auto v : pool.eintraege())
            k.aus << "entry;" << v << '\n';
        return 0;
    }

    Zufall zufall(s);
    Generatorbegleiter still;
    const Generatorergebnis r = Generator::Lauf(e, zufall, still);
    // The run ends with go to date, whose check sorts every complete row.
    Tippschein schein = r.schein;
    if (r.ausgefuehrt) {
        AktuelleZiehung akt;
        akt.uebernehmen((*e.ziehungen)[r.aktIndex], r.aktIndex);
        schein = sortiert(
            schein, Komplettcheck(schein, akt, t.losnr, {}, e.meldungen.text(Meldung::ScheinNr)));
    }
    for (int reihe = 1; reihe <= Tippschein::Reihen; ++reihe) {
        k.aus << "row;" << reihe;
        for (int sp = 1; sp <= Tippschein::Felder; ++sp)
            k.aus << ';' << schein.text(reihe, sp);
        k.aus << '\n';
    }
    k.aus << "status;" << r.status << '\n' << "attempts;" << r.versuche << '\n';
    return 0;
}

int wiederholen(CliKontext& k) {
    k.keineArgumente("replay");
    Wiederholungseingabe e;
    e.glueckszahl = seed(k);
    const auto t = tippscheinAusOptionen(k);
    e.ziehungen = k.ziehungen();
    e.fenster = k.fenster();
    e.optionen = k.optionen;
    e.schein = t.schein;
    e.losnr = t.losnr;
    e.heute = k.heute;
    e.threads = zahlOption(k, QStringLiteral("--threads"), 0);
    Analysebegleiter still;
    const auto r = Analyse::generatorWiederholung(e, still);
    for (const auto& z : Analyse::wiederholungsbericht(r, e.meldungen))
        k.aus << z << '\n';
    return 0;
}

int aehnlich(CliKontext& k) {
    k.keineArgumente("similarity");
    Aehnlichkeitseingabe e;
    const auto t = tippscheinAusOptionen(k);
    e.ziehungen = k.ziehungen();
    e.fenster = k.fenster();
    e.schein = t.schein;
    e.losnr = t.losnr;
    e.schwelle = zahlOption(k, QStringLiteral("--threshold"), 6);
    // Every question "Weiter?" is answered yes.
    Analysebegleiter still;
    const auto r = Analyse::aehnlichkeit(e, still);
    for (const auto& z : Analyse::aehnlichkeitsbericht(r, e.meldungen))
        k.aus << z << '\n';
    return 0;
}

const Befehlsregistrierung registrierungen[] = {
    Befehlsregistrierung(
        {"generate",
         "--seed N [--pool]",
         "Berechnet Tipps wie der Generator; gibt row;K;... je Reihe, status und attempts aus.",
         generieren,
         {wertoption("seed", "N", "die Glückszahl des Laufs"),
          schalteroption("pool", "nur den Zahlenpool ausgeben, entry;N je Eintrag")}}),
    Befehlsregistrierung(
        {"replay",
         "--seed N [--threads N]",
         "Die historische Analyse der Parameter (der Bericht von Test.txt).",
         wiederholen,
         {wertoption("seed", "N", "die Glückszahl"),
          wertoption("threads", "N", "so viele Threads (Vorgabe: einer je Prozessorkern)")}}),
    Befehlsregistrierung({"similarity",
                          "[--threshold N]",
                          "Die Ähnlichkeit der Ziehungen (der Bericht von Test.rtf).",
                          aehnlich,
                          {wertoption("threshold", "N", "die Schwelle (Vorgabe 6)")}}),
};

} // namespace
