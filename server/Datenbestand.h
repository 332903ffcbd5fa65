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
    struct Stand {
        qint64 groesse = -1;
        qint64 zeit = 0;
        bool operator==(const Stand&) const = default;
    };
    Stand standLesen() const;
    static std::shared_ptr<const Bestand> laden(const QString& pfad);

    QString m_pfad;
    std::mutex m_sperre;
    Stand m_stand;
    Stand m_verworfen; // a changed file that could not be read, reported once
    std::shared_ptr<const Bestand> m_bestand;
};
