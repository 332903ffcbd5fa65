// The importers of drawing files: our CSV, the lottery companies' export and a
// Zahlen08.dat, told apart by content; what they accept must be a clean history.
#include "core/basis/Fehler.h"
#include "core/draws/Import.h"
#include "tests/fuzz/Eingabe.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    try {
        const auto g = Import::lesen(Fuzz::bytes(daten, groesse), Fuzz::Heute);
        for (const auto& z : g.ziehungen)
            if (z.schaden(Fuzz::Heute)) std::abort(); // accepted, yet damaged
    } catch (const Fehler&) {
    }
    return 0;
}
