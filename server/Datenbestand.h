#pragma once
// The drawing history the server serves: read from a Zahlen08.dat, our CSV or the
// lottery companies' results export, and read again when the file changes (a
// broken new version is not taken; the last good one stays served).
#include "core/draws/TZiehung.h"

#include <QString>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

struct Bestand {
    std::vector<TZiehung> ziehungen; // ascending by date
    std::map<double, std::span<const TZiehung>> nachDatum;
    // The drawings ("Ausspielungen") of the results pages, numbered from 1: one
    // record, or two of the same date as sets A and B.
    std::vector<std::span<const TZiehung>> ausspielungen;
};

class Datenbestand {
public:
    // Raises Fehler when the file cannot be read as a history.
    explicit Datenbestand(QString pfad);

    const QString& pfad() const { return m_pfad; }
    std::shared_ptr<const Bestand> aktuell();

private:
    // What tells a changed file: a copy that keeps the time (cp -p, rsync -a) still
    // gets a new inode or change time, which no copy can set. A change within the
    // change time's tick of the last read is caught by the content's hash.
    struct Stand {
        qint64 geraet = 0, knoten = 0, groesse = -1;
        qint64 zeit = 0, aenderung = 0; // modification and change time, in ns
        bool operator==(const Stand&) const = default;
    };
    Stand standLesen() const;
    QByteArray inhaltHash() const;
    static std::shared_ptr<const Bestand> laden(const QString& pfad);
    void gelesen(const Stand& s, QByteArray hash);

    QString m_pfad;
    std::mutex m_sperre;
    Stand m_stand;
    Stand m_verworfen; // a changed file that could not be read, reported once
    // While the change time is this recent, a new write could keep every field of the
    // Stand: the content decides.
    bool m_frisch = false;
    QByteArray m_hash;
    std::shared_ptr<const Bestand> m_bestand;
};
