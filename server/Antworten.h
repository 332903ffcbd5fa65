#pragma once
// What the server answers, without the HTTP around it: a status and a body for
// the query parameters of each route. Every parameter is checked; anything
// malformed is a 400, never a guess.
#include "draws/Datenserver.h"
#include "server/Datenbestand.h"

#include <QByteArray>
#include <QString>
#include <mutex>

struct Antwort {
    int status = 200;
    QByteArray inhalt;
    const char* art = "text/plain; charset=utf-8";
};

// Uploaded drawings go into a review file beside the data (our CSV format), never
// into the served history. The file stops growing at a fixed size.
class Eingang {
public:
    explicit Eingang(QString pfad, qint64 hoechstgroesse = 16 * 1024 * 1024);
    const QString& pfad() const { return m_pfad; }
    // False when the review file is full or cannot be written.
    bool aufnehmen(const TZiehung& z);

private:
    QString m_pfad;
    qint64 m_hoechstgroesse;
    std::mutex m_sperre;
};

namespace Antworten {

// /zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=yyyymmdd
Antwort ziehungen(const Bestand& b, const Datenserver::Parameter& p);
// /zahlen/VevezIZ_eintragen.asp?Programm=VevezIZ&Datum=...&Zahl1=...&Super6=...
Antwort hochladen(Eingang& eingang, const Datenserver::Parameter& p);
// /layer.php?content=statistik/gwz_lotto.php&nr=N: results page N, or a page
// without a drawing past the last one.
Antwort ergebnisseite(const Bestand& b, const Datenserver::Parameter& p);

} // namespace Antworten
