// A state lottery results page, read by its text markers.
#include "core/basis/Dateien.h"
#include "core/basis/Fehler.h"
#include "core/draws/Ergebnisseite.h"
#include "tests/fuzz/Eingabe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    try {
        (void)Ergebnisseite::lesen(Dateien::textDekodieren(Fuzz::bytes(daten, groesse)));
    } catch (const Fehler&) {
    }
    return 0;
}
