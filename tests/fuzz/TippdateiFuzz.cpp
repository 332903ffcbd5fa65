// Tip files (.ktp) as a user might get them from anywhere: read into the sheet,
// then checked against a drawing like the window does after loading.
#include "core/basis/Dateien.h"
#include "core/evaluation/Tippcheck.h"
#include "core/tipfiles/Tippdatei.h"
#include "tests/fuzz/Eingabe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    QString text = Dateien::textDekodieren(Fuzz::bytes(daten, groesse));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Tippschein schein;
    QString losnr;
    Tippdatei::zeilenAnwenden(text.split(QLatin1Char('\n')), schein, losnr);
    TZiehung z;
    z.Datum = 41400;
    z.Zahlen = {7, 11, 12, 25, 28, 33};
    z.Superzahl = 7;
    AktuelleZiehung akt;
    akt.uebernehmen(z, 0);
    const auto p = Komplettcheck(schein, akt, losnr, {true, true}, QStringLiteral("Schein Nr "));
    (void)sortiert(schein, p);
    (void)Tippdatei::inhalt(schein, losnr);
    return 0;
}
