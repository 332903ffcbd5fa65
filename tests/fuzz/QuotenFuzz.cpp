// The quota data: Gewinnquoten.csv and the quota columns of the results export. Whatever
// the bytes, the readers name the bad lines and keep the rest; what they keep is written
// and read back unchanged.
#include "core/basis/Dateien.h"
#include "core/quoten/Gewinnquoten.h"
#include "tests/fuzz/Eingabe.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QByteArray eingabe = Fuzz::bytes(daten, groesse);
    for (const auto& q : {Gewinnquoten::lesen(eingabe),
                          Gewinnquoten::ausErgebnisexport(Dateien::textDekodieren(eingabe))}) {
        const auto wieder = Gewinnquoten::lesen(Gewinnquoten::schreiben(q.ziehungen));
        if (!wieder.hinweise.isEmpty() || wieder.ziehungen.size() != q.ziehungen.size())
            std::abort(); // written, yet not read back
    }
    return 0;
}
