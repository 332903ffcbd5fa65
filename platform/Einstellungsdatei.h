#pragma once
// The settings store on disk: one human-readable, hand-editable text file in the
// manner of a registry export, so the five stored types stay visible:
//
//   ; comment
//   [HKEY_CURRENT_USER\SOFTWARE\Velmar\Ridar]
//   "UpDown8"=dword:0000000c          flag or integer, 32 bits in hexadecimal
//   "Losnummer"="1234567"             text; \\ \" \n \r are escaped
//   "DateTimePicker2"=hex:00,00,00,00,00,e6,e3,40   date: little-endian double
//   "DruckSchrift"=hex:03                            style: one byte
//
// The per-user file is $XDG_CONFIG_HOME/kugelwerk/kugelwerk.reg (~/.config when the
// variable is unset); the "local machine" one is kugelwerk/kugelwerk.reg in the first
// folder of $XDG_CONFIG_DIRS (/etc/xdg) that has it, read only. A real export of the
// Windows registry (UTF-16 with a byte-order mark, the REGEDIT header) reads as well.
//
// Every write replaces the whole file atomically (temporary file, flush, rename).
// It reads the file again first and puts only this store's own changes into it, so
// a value another process wrote meanwhile (kugelwerk-cli settings set while the
// window is open, the web robot's key) is kept, as the registry would keep it.
// A file that is no store at all (binary junk, far too large, not one readable line)
// is renamed to "<name>-defekt-yyyymmdd" and the store starts empty; lines that
// cannot be read are skipped, the rest is used, and a copy of the file is kept under
// that name so a hand edit is not lost at the next write. There is one such file a
// day, holding the newest damaged state. Either way hinweis() says so once.
// The text is UTF-8 line by line (a file that begins "REGEDIT4" is an ANSI export:
// Windows-1252 throughout). A line that is no UTF-8 is not guessed at: it is not
// read, hinweis() names it by its number, and every write keeps its bytes as they
// are, in its key.
// Temporary files a killed writer left (older than an hour) are removed on reading.
#include "core/settings/Einstellungen.h"

class Einstellungsdatei : public EinstellungenImSpeicher {
public:
    // Reads the file now; a missing file is an empty store.
    explicit Einstellungsdatei(QString pfad, bool nurLesen = false);

    static QString benutzerpfad();
    // Another file of the user's settings beside the store ($XDG_CONFIG_HOME/kugelwerk/name).
    // A file an older version kept elsewhere (alterPfad) moves there once, when the new
    // one does not exist yet.
    static QString benutzerdatei(const QString& name, const QString& alterPfad = {});
    // Empty when no folder of $XDG_CONFIG_DIRS holds the file.
    static QString systempfad();
    // The system-wide store, read only (empty when there is none).
    static Einstellungsdatei systemweit();

    const QString& pfad() const { return m_pfad; }
    // What went wrong reading the file, for the status bar; empty when nothing did.
    const QString& hinweis() const { return m_hinweis; }

    // A line kept byte for byte: not UTF-8, so not understood.
    struct Rohzeile {
        int nummer = 0;    // 1-based line of the file
        QString abschnitt; // the key it stands in ("" before the first key)
        QByteArray bytes;
        bool operator==(const Rohzeile&) const = default;
    };
    // The file format without the file.
    struct Gelesen {
        QList<Abschnitt> abschnitte;
        int fehlerzeilen = 0;
        QList<Rohzeile> rohzeilen;
        bool unbrauchbar = false; // no store at all
    };
    static Gelesen lesenAus(const QByteArray& inhalt);
    static QByteArray inhaltVon(const QList<Abschnitt>& abschnitte, const QString& wurzel,
                                const QList<Rohzeile>& rohzeilen = {});

    // Larger files are no store of this program.
    static constexpr qint64 Hoechstgroesse = 8 * 1024 * 1024;

protected:
    bool ablegen(const QString& schluessel, const QString& name,
                 const std::optional<Einstellungswert>& wert) override;
    void uebertragen() override;

private:
    struct Aenderung {
        QString schluessel, name;
        std::optional<Einstellungswert> wert; // nothing: deleted
    };
    QList<Aenderung> m_aenderungen; // since the last write
    QByteArray m_gelesen;           // the file as last read or written
    QList<Rohzeile> m_rohzeilen;    // its lines that are no UTF-8
    void laden();
    QString beiseitelegen(bool kopieren);
    void resteEntfernen() const;

    QString m_pfad;
    bool m_nurLesen;
    QString m_hinweis;
};
