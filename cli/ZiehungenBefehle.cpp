// Commands on the drawing database: import, export, show, next, prev.
#include "cli/Kontext.h"

#include "basis/Dateien.h"
#include "basis/Fehler.h"
#include "draws/Csv.h"
#include "draws/Datenpflege.h"
#include "draws/Import.h"
#include "draws/Navigation.h"

#include <QFile>

namespace {

void zeigen(const CliKontext& k, const std::vector<TZiehung>& alle, std::optional<int> index) {
    if (!index) {
        k.fehler << "kugelwerk-cli: keine Ziehung in " << k.datenbank << '\n';
        return;
    }
    k.aus << "drawing;" << Navigation::ziehungszeile(alle[*index]) << '\n'
          << "index;" << *index << '\n';
}

double datumOderBis(const CliKontext& k) {
    if (k.argumente.size() > 1) throw Fehler(QStringLiteral("zu viele Argumente"));
    return k.argumente.isEmpty() ? k.bis
                                 : datumArgument(k.argumente.first(), QStringLiteral("Datum"));
}

int importieren(CliKontext& k) {
    if (k.argumente.size() != 1) throw Fehler(QStringLiteral("import erwartet genau eine Datei"));
    // Our CSV, the lottery companies' results export or a Zahlen08.dat, by content.
    const auto gelesen = Import::dateiLesen(k.argumente.first());
    const auto datei = k.datei();
    if (!k.hatSchalter(QStringLiteral("--merge")) || !datei.existiert()) {
        datei.neuSchreiben(gelesen.ziehungen);
        k.aus << "imported;" << gelesen.ziehungen.size() << '\n';
        return 0;
    }
    const auto e = Datenpflege::zusammenfuehren(*datei.lesen(), gelesen.ziehungen);
    datei.neuSchreiben(e.liste);
    k.aus << "imported;" << gelesen.ziehungen.size() << '\n'
          << "added;" << e.hinzugefuegt << '\n'
          << "replaced;" << e.ersetzt << '\n'
          << "unchanged;" << e.unveraendert << '\n';
    return 0;
}

int exportieren(CliKontext& k) {
    if (!k.argumente.isEmpty()) throw Fehler(QStringLiteral("export erwartet keine Argumente"));
    const auto alle = k.ziehungen();
    k.aus << QString::fromUtf8(Csv::schreiben(*alle));
    return 0;
}

int zeigenBefehl(CliKontext& k) {
    const double datum = datumOderBis(k);
    const auto alle = k.ziehungen();
    zeigen(k, *alle, Navigation::zielIndex(*alle, datum));
    return 0;
}

int schrittBefehl(CliKontext& k, Richtung richtung) {
    if (k.argumente.size() != 1)
        throw Fehler(QStringLiteral("erwartet genau ein Datum TT.MM.JJJJ"));
    const double datum = datumArgument(k.argumente.first(), QStringLiteral("Datum"));
    const auto alle = k.ziehungen();
    auto index = Navigation::zielIndex(*alle, datum);
    if (index) {
        if (auto neu = Navigation::schritt(*alle, *index, richtung, k.fenster())) index = neu;
    }
    zeigen(k, *alle, index);
    return 0;
}

const Befehlsregistrierung registrierungen[] = {
    Befehlsregistrierung(
        {"import",
         "import [--merge] FILE Ziehungsdatei aus einer Datei neu aufbauen (CSV, Ergebnisexport\n"
         "                       der Lottogesellschaften, Zahlen08.dat); --merge fügt sie ein",
         importieren,
         {},
         {QStringLiteral("--merge")}}),
    Befehlsregistrierung(
        {"export", "export               Ziehungsdatei als CSV ausgeben", exportieren, {}, {}}),
    Befehlsregistrierung({"show",
                          "show [DD.MM.YYYY]    Ziehung zum Datum zeigen (Vorgabe --to)",
                          zeigenBefehl,
                          {},
                          {}}),
    Befehlsregistrierung({"next",
                          "next DD.MM.YYYY      Ziehung zum Datum, dann die nächste",
                          [](CliKontext& k) { return schrittBefehl(k, Richtung::Vor); },
                          {},
                          {}}),
    Befehlsregistrierung({"prev",
                          "prev DD.MM.YYYY      Ziehung zum Datum, dann die vorige",
                          [](CliKontext& k) { return schrittBefehl(k, Richtung::Zurueck); },
                          {},
                          {}}),
};

} // namespace
