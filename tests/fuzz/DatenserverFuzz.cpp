// The data server's answer to an update request: at most two drawings, each
// checked; whatever is read must be a drawing the database can hold.
#include "core/draws/Datenserver.h"
#include "tests/fuzz/Eingabe.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    auto l = Datenserver::antwortLesen(Fuzz::bytes(daten, groesse));
    if (l.zeilen.size() > std::size_t(Datenserver::HoechstZiehungen)) std::abort();
    for (auto& zeile : l.zeilen) {
        zeile.ziehung.Datum = Fuzz::Heute;
        if (zeile.ziehung.schaden(Fuzz::Heute)) std::abort();
    }
    return 0;
}
