// kugelwerk-server's handling of a request: the query string split and decoded as
// the HTTP layer hands it on, then each of the three routes answers it.
#include "server/Antworten.h"
#include "server/Dienst.h"
#include "tests/fuzz/Eingabe.h"

#include <QDir>
#include <cstdlib>

namespace {

Bestand kleinerBestand() {
    Bestand b;
    TZiehung a;
    a.Datum = 42280; // 03.10.2015
    a.Zahlen = {7, 11, 12, 25, 28, 33};
    TZiehung c = a;
    c.Datum = 42284;
    TZiehung d = c;
    d.Zahlen = {1, 2, 3, 4, 5, 6};
    b.ziehungen = {a, c, d};
    const auto& z = b.ziehungen;
    b.nachDatum[a.Datum] = std::span<const TZiehung>(z.data(), 1);
    b.nachDatum[c.Datum] = std::span<const TZiehung>(z.data() + 1, 2);
    b.ausspielungen = {std::span<const TZiehung>(z.data(), 1),
                       std::span<const TZiehung>(z.data() + 1, 2)};
    return b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static const Bestand bestand = kleinerBestand();
    // Uploads go to a small review file that stops growing.
    static Eingang eingang(QDir::temp().filePath(QStringLiteral("kugelwerk-fuzz-eingereicht.csv")),
                           64 * 1024);
    const QByteArray eingabe = Fuzz::bytes(daten, groesse);
    const Datenserver::Parameter p =
        Anfragetext::parameter(std::string_view(eingabe.constData(), std::size_t(eingabe.size())));
    for (const Antwort& a :
         {Antworten::ziehungen(bestand, p), Antworten::hochladen(eingang, p, 46000),
          Antworten::ergebnisseite(bestand, p)})
        if (a.status != 200 && a.status != 400 && a.status != 500 && a.status != 503) std::abort();
    return 0;
}
