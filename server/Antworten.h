#pragma once
// What the server answers, without the HTTP around it: a status and a body for
// the query parameters of each route. Every parameter is checked; anything
// malformed is a 400, never a guess.
#include "core/draws/Datenserver.h"
#include "core/draws/Ziehungsregel.h"
#include "server/Datenbestand.h"

#include <QByteArray>
#include <QDateTime>
#include <QFileInfo>
#include <QString>
#include <mutex>
#include <optional>

struct Antwort {
    int status = 200;
    QByteArray inhalt;
    const char* art = "text/plain; charset=utf-8";
    // For an HTTP cache in front of the server: the Cache-Control value (nothing is
    // kept unless an answer says so); with etag the body's hash goes out as ETag.
    QByteArray cache = "no-store";
    bool etag = false;
    QDateTime geaendert{}; // Last-Modified, when valid
    QByteArray ort{};      // Location of a redirect
};

namespace Cache {
// A past drawing or results page never changes.
inline constexpr const char* Unveraenderlich = "public, max-age=31536000, immutable";
// The newest drawing day may still be corrected.
inline constexpr const char* Neuester = "public, max-age=300";
// "Not there yet" turns into a drawing within minutes of the draw.
inline constexpr const char* NochNicht = "public, max-age=60";
inline constexpr const char* Nie = "no-store";
} // namespace Cache

// Uploaded drawings go into a review file beside the data (our CSV format), never
// into the served history. The file stops growing at a fixed size.
class Eingang {
public:
    explicit Eingang(QString pfad, qint64 hoechstgroesse = 16 * 1024 * 1024);
    const QString& pfad() const { return m_pfad; }

    // Where the review file of a data file goes: NAME-eingereicht.csv beside it, but for
    // data of an installed program (below /usr or the share folder beside the program's
    // bin folder), which a package removal would leave behind or which is read-only, in
    // $XDG_DATA_HOME/kugelwerk (~/.local/share/kugelwerk when unset).
    static QString pfadFuer(const QFileInfo& daten, const QString& programmordner,
                            const QString& xdgDataHome, const QString& heim);
    // Whether the review file can be written (its folder is made when missing).
    bool beschreibbar() const;
    // False when the review file is full or cannot be written. A drawing the file
    // holds already is not written again (true), one for a date that holds two
    // different drawings already is not taken (false).
    bool aufnehmen(const TZiehung& z);

private:
    static std::optional<double> zeilendatum(QByteArrayView zeile);
    double letztesDatum(int fd, qint64 groesse);
    bool einfuegen(int fd, qint64 groesse, const TZiehung& z, const QByteArray& zeile);

    QString m_pfad;
    qint64 m_hoechstgroesse;
    std::mutex m_sperre;
    Ziehungsregel::Sammlung m_sammlung;
    qint64 m_gelesen = -1;    // the file size m_sammlung stands for
    double m_letztes = 0;     // the latest date in the file
    qint64 m_letztesBei = -1; // the file size m_letztes stands for
};

namespace Antworten {

// /zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=yyyymmdd
Antwort ziehungen(const Bestand& b, const Datenserver::Parameter& p);
// /zahlen/VevezIZ_eintragen.asp?Programm=VevezIZ&Datum=...&Zahl1=...&Super6=...
// (heute: today, days since 30.12.1899)
Antwort hochladen(Eingang& eingang, const Datenserver::Parameter& p, double heute);
// /layer.php?content=statistik/gwz_lotto.php&nr=N: results page N, or a page
// without a drawing past the last one.
Antwort ergebnisseite(const Bestand& b, const Datenserver::Parameter& p);
// /kugeln/N.gif: the picture of ball N (1..49) the results pages show.
inline constexpr const char* Kugelpfad = "/kugeln/";
Antwort kugelbild(int zahl);
// /favicon.ico, which every browser asks for: a ball too.
inline constexpr const char* Sinnbildpfad = "/favicon.ico";
Antwort sinnbild();

} // namespace Antworten
