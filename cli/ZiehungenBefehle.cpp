// Commands on the drawing database: import, export, show, next, prev.
#include "cli/Kontext.h"

#include "core/basis/Dateien.h"
#include "core/basis/Fehler.h"
#include "core/basis/Sprache.h"
#include "core/draws/Csv.h"
#include "core/draws/Datenpflege.h"
#include "core/draws/Import.h"
#include "core/draws/Navigation.h"
#include "core/quoten/Gewinnquoten.h"

#include <QFile>

namespace {

// An empty database shows nothing and fails, so that a script notices.
int zeigen(const CliKontext& k, const std::vector<TZiehung>& alle, std::optional<int> index) {
    if (!index) {
        k.fehler << "kugelwerk-cli: " << ue("keine Ziehung in %1").arg(k.datenbank) << '\n';
        return 1;
    }
    k.aus << "drawing;" << Navigation::ziehungszeile(alle[*index]) << '\n'
          << "index;" << *index << '\n';
    return 0;
}

double datumOderBis(const CliKontext& k) {
    if (k.argumente.size() > 1) throw Aufruffehler(ue("zu viele Argumente"));
    return k.argumente.isEmpty() ? k.bis
                                 : datumArgument(k.argumente.first(), QStringLiteral("Datum"));
}

// A results export also brings what each drawing paid: kept in Gewinnquoten.csv beside the
// database, reported on the error channel so that the import's own lines stay as they are.
// The drawings are stored by then: a failure says so, and that the quotas are not.
void quotenUebernehmen(const CliKontext& k, const QByteArray& inhalt, bool zusammen) {
    try {
        k.fehler << "kugelwerk-cli: " << Gewinnquoten::nachImport(k.datenbank, inhalt, zusammen)
                 << '\n';
    } catch (const Fehler& f) {
        throw Fehler(
            ue("Die Ziehungen sind gespeichert (die Zeilen oben), die Gewinnquoten nicht: %1")
                .arg(f.text()));
    }
}

int importieren(CliKontext& k) {
    if (k.argumente.size() != 1) throw Aufruffehler(ue("import erwartet genau eine Datei"));
    // The file is read once: the drawings and the quotas come from the same bytes, even when
    // another program replaces the file meanwhile or it is standard input.
    // Our CSV, the lottery companies' results export or a Zahlen08.dat, by content.
    const auto [gelesen, inhalt] =
        Import::dateiMitInhalt(CliKontext::eingabedatei(k.argumente.first()), k.heute);
    const auto datei = k.datei();
    const bool zusammen = k.hatSchalter(QStringLiteral("--merge")) && datei.existiert();
    const auto e = Datenpflege::importieren(datei, gelesen.ziehungen, zusammen, k.heute);
    if (gelesen.doppelt > 0)
        k.fehler << "kugelwerk-cli: "
                 << ue("%1 Ziehungen standen mehrfach in der Datei und wurden einmal übernommen")
                        .arg(gelesen.doppelt)
                 << '\n';
    k.aus << "imported;" << e.importiert << '\n';
    if (zusammen)
        k.aus << "added;" << e.hinzugefuegt << '\n'
              << "replaced;" << e.ersetzt << '\n'
              << "unchanged;" << e.unveraendert << '\n';
    k.aus.flush();
    if (gelesen.format == Import::Format::Ergebnisexport)
        quotenUebernehmen(k, inhalt, k.hatSchalter(QStringLiteral("--merge")));
    return 0;
}

int exportieren(CliKontext& k) {
    if (!k.argumente.isEmpty()) throw Aufruffehler(ue("export erwartet keine Argumente"));
    k.ziehungen(); // a missing file: the usual message
    k.aus << QString::fromUtf8(Datenpflege::exportieren(k.datei(), k.heute));
    return 0;
}

int zeigenBefehl(CliKontext& k) {
    const double datum = datumOderBis(k);
    const auto alle = k.ziehungen();
    return zeigen(k, *alle, Navigation::zielIndex(*alle, datum));
}

int schrittBefehl(CliKontext& k, Richtung richtung) {
    if (k.argumente.size() != 1)
        throw Aufruffehler(ue("erwartet genau ein Datum (TT.MM.JJJJ oder JJJJ-MM-TT)"));
    const double datum = datumArgument(k.argumente.first(), QStringLiteral("Datum"));
    const auto alle = k.ziehungen();
    auto index = Navigation::zielIndex(*alle, datum);
    if (index) {
        if (auto neu = Navigation::schritt(*alle, *index, richtung, k.fenster())) index = neu;
    }
    return zeigen(k, *alle, index);
}

const Befehlsregistrierung registrierungen[] = {
    Befehlsregistrierung(
        {"import",
         "[--merge] DATEI",
         "Baut die Ziehungsdatei aus DATEI neu auf. DATEI ist eine CSV-Datei (Kopfzeile "
         "date,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl,spiel77,super6, getrennt durch \",\" "
         "oder \";\", Felder auch in Anführungszeichen), ein Ergebnisexport der "
         "Lottogesellschaften oder eine Zahlen08.dat, erkannt am Inhalt; \"-\" liest die "
         "Standardeingabe. Gibt imported;N aus. Eine Datei mit einer fehlerhaften Zeile wird "
         "mit der Zeilennummer abgelehnt; die Ziehungsdatei bleibt, wie sie war.",
         importieren,
         {schalteroption("merge", "die Ziehungen in die vorhandene Datei einfügen; danach folgen "
                                  "added;N, replaced;N und unchanged;N")}}),
    Befehlsregistrierung({"export",
                          "",
                          "Gibt die Ziehungsdatei als CSV-Datei aus, in der Form, die import "
                          "liest.",
                          exportieren,
                          {}}),
    Befehlsregistrierung({"show",
                          "[DATUM]",
                          "Zeigt die Ziehung zum Datum (Vorgabe: --to). Wie \"Gehe zu Datum\": "
                          "die erste Ziehung an oder nach dem Datum, sonst die letzte; gibt "
                          "drawing;... und index;N aus.",
                          zeigenBefehl,
                          {}}),
    Befehlsregistrierung({"next",
                          "DATUM",
                          "Zeigt die Ziehung nach der zum Datum, an den Wochentagen von --days.",
                          [](CliKontext& k) { return schrittBefehl(k, Richtung::Vor); },
                          {}}),
    Befehlsregistrierung({"prev",
                          "DATUM",
                          "Zeigt die Ziehung vor der zum Datum, an den Wochentagen von --days.",
                          [](CliKontext& k) { return schrittBefehl(k, Richtung::Zurueck); },
                          {}}),
};

} // namespace
