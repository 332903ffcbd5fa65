// The drawing file reader on any bytes: records, their damage report, the merge and
// the displays of whatever dates they hold.
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/draws/Aktualisierung.h"
#include "core/draws/Datenpflege.h"
#include "core/draws/Navigation.h"
#include "core/draws/Ziehungsdatei.h"
#include "tests/fuzz/Eingabe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const auto liste = Ziehungsdatei::entpacken(Fuzz::bytes(daten, groesse));
    const auto schaeden = Ziehungsdatei::schaeden(liste, Fuzz::Heute);
    try {
        Ziehungsdatei(QStringLiteral("Zahlen08.dat"))
            .unbeschaedigt(liste, Fuzz::Heute, QStringLiteral("Fuzz"));
    } catch (const Fehler&) {
    }
    for (const auto& z : liste) {
        (void)Datum::textMitWochentag(z.Datum);
        (void)Datum::wochentag(z.Datum);
        (void)Navigation::ziehungszeile(z, Navigation::Zeilenform::Laden);
    }
    if (schaeden.empty() && !liste.empty()) {
        const auto e = Datenpflege::zusammenfuehren(liste, std::span(liste).first(1));
        (void)Navigation::zielIndex(e.liste, liste.front().Datum);
    }
    return 0;
}
