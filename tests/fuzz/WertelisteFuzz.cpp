// Weight list files (.kwl) of the number chooser.
#include "core/basis/Dateien.h"
#include "core/generator/Werteliste.h"
#include "tests/fuzz/Eingabe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    QString text = Dateien::textDekodieren(Fuzz::bytes(daten, groesse));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Werteliste liste = WertelisteDatei::lesen(text.split(QLatin1Char('\n')));
    (void)WertelisteDatei::schreiben(liste);
    return 0;
}
