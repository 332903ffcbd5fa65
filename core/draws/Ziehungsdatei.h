#pragma once
// The drawing database Zahlen08.dat: nothing but consecutive 32-byte records in
// ascending date order. Every operation opens, uses and closes the file itself;
// a failure raises Fehler with a text that names the file and the operation, and
// leaves the file as it was.
#include "core/draws/TZiehung.h"

#include <QFile>
#include <QString>
#include <memory>
#include <optional>
#include <span>
#include <vector>

using Ziehungsliste = std::shared_ptr<const std::vector<TZiehung>>;

class QLockFile;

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
    // ignored). Kept in memory between calls while the file is unchanged. Only a
    // regular file of at most hoechstanzahl() records is read.
    Ziehungsliste lesen() const;

    // The most records the history from 09.10.1955 to a year after heute can hold
    // (two drawings on each of two days a week); a bigger file is no database.
    static qint64 hoechstanzahl(double heute);
    // Raises Fehler when heute lies before the first drawing: the computer's clock is
    // wrong, and every check against today would blame the data instead.
    static void uhrPruefen(double heute);

    // Every writer holds this lock of the database ("<name>.lock" beside it) for
    // its whole read-modify-write, across processes. A second writer waits up to
    // wartezeitMs and then gets a Fehler saying that another program is changing
    // the database. A lock left by a program that ended (a crash, kill -9) counts
    // as free. Taking it also removes temporary files a crash left behind.
    class Sperre {
    public:
        Sperre(Sperre&&) noexcept;
        Sperre& operator=(Sperre&&) noexcept;
        ~Sperre();

    private:
        friend class Ziehungsdatei;
        explicit Sperre(std::unique_ptr<QLockFile> datei);
        std::unique_ptr<QLockFile> m_datei;
    };
    static constexpr int Sperrwartezeit = 3000;
    Sperre sperren(int wartezeitMs = Sperrwartezeit) const;

    // Damaged records: their 0-based position and what is wrong (TZiehung::schaden).
    struct Schaden {
        std::size_t index;
        QString was;
    };
    static std::vector<Schaden> schaeden(std::span<const TZiehung> alle, double heute);
    // Raises Fehler when the list holds damaged records: names them (the first few)
    // with their position, says that vorgang cannot go on, and how to repair it.
    void unbeschaedigt(std::span<const TZiehung> alle, double heute, const QString& vorgang) const;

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
    // Creates the file empty when it is missing; an existing file stays as it is
    // (another program may have created and filled it meanwhile).
    void leerAnlegen() const;
    // Writes every record into a temporary file of its own beside the database,
    // flushes it and renames it over the database in one step.
    void neuSchreiben(std::span<const TZiehung> alle) const;

    // At start-up: when the folder has no Zahlen08.dat but a legacy Zahlen.dat,
    // builds Zahlen08.dat from it (Spiel 77 and Super 6 zero). Zahlen.dat stays.
    // True when a file was converted.
    static bool altdateiKonvertieren(const QString& ordner);

    static QByteArray packen(std::span<const TZiehung> ziehungen);
    static std::vector<TZiehung> entpacken(const QByteArray& bytes);

private:
    QString m_pfad;
};
