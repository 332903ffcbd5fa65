#pragma once
// The drawing database Zahlen08.dat: nothing but consecutive 32-byte records in
// ascending date order. Every operation opens, uses and closes the file itself;
// a failure raises Fehler with a text that names the file and the operation, and
// leaves the file as it was.
#include "draws/TZiehung.h"

#include <QFile>
#include <QString>
#include <memory>
#include <span>
#include <vector>

using Ziehungsliste = std::shared_ptr<const std::vector<TZiehung>>;

class Ziehungsdatei {
public:
    static constexpr const char* Name = "Zahlen08.dat";
    static constexpr const char* AltName = "Zahlen.dat";
    static constexpr const char* LoeschTemp = "Zahlen.da~"; // rewrite after a deletion
    static constexpr int Blockgroesse = 1000;

    explicit Ziehungsdatei(QString pfad) : m_pfad(std::move(pfad)) {}
    const QString& pfad() const { return m_pfad; }
    bool existiert() const;

    // Every whole record of the file as it is now (a trailing partial record is
    // ignored). Kept in memory between calls while the file is unchanged.
    Ziehungsliste lesen() const;

    // Reads record by record or in blocks of up to 1000, front to back.
    class Leser {
    public:
        explicit Leser(const QString& pfad);
        bool ende() const { return m_rest == 0; }
        TZiehung naechste();
        int block(std::span<TZiehung> puffer); // how many were read

    private:
        QFile m_datei;
        qint64 m_rest; // whole records not yet read
    };
    Leser oeffnen() const { return Leser(m_pfad); }

    // Adds records after the last whole record (creating the file when missing).
    void anhaengen(std::span<const TZiehung> neue) const;
    // Creates the file empty or truncates it to zero records.
    void leerAnlegen() const;
    // Writes every record into the temporary file (default: the name with "~"),
    // flushes it and renames it over the database in one step.
    void neuSchreiben(std::span<const TZiehung> alle, const QString& tempName = {}) const;

    // At start-up: when the folder has no Zahlen08.dat but a legacy Zahlen.dat,
    // builds Zahlen08.dat from it (Spiel 77 and Super 6 zero). Zahlen.dat stays.
    // True when a file was converted.
    static bool altdateiKonvertieren(const QString& ordner);

    static QByteArray packen(std::span<const TZiehung> ziehungen);
    static std::vector<TZiehung> entpacken(const QByteArray& bytes);

private:
    QString m_pfad;
};
