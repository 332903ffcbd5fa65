#pragma once
// The language files of the folder "land": the key file that names every translatable
// control with its German texts (five lines a record), the translation file of one
// language (two lines a record, in the key file's order), the item files of the radio
// groups and the message file. Reading and the record search only; the windows apply
// what is found (app/Sprachumschaltung).
#include "core/basis/Meldungen.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace Sprachdateien {

// The languages as the settings store keeps them (index) and as the file names carry
// them (code), and the order of the menu entries.
struct Sprache {
    int index;
    const char* menuename; // object name of the menu entry
    const char* text;      // its caption (UTF-8)
    const char* code;
    const char* qtSprache; // the locale of Qt's own translations (standard dialogs)
    const char* ja;        // the buttons of a yes/no question (UTF-8)
    const char* nein;
    const char* eigenname; // the language's name in itself, as the menu shows it (UTF-8)
};
const Sprache* sprachen(); // the nine, by index
constexpr int AnzahlSprachen = 9;
const Sprache* sprache(int index); // nullptr for an unknown index
const int* menuefolge();           // the nine indexes in menu order

// A language file is short text: anything larger than this is refused rather than read.
constexpr qint64 Hoechstgroesse = 8 * 1024 * 1024;

// Reads a language file line by line (byte-order mark honoured). Throws Fehler when it
// cannot be read, is larger than Hoechstgroesse or holds NUL characters (binary junk
// is no text and must not end up in captions).
QStringList lesen(const QString& pfad);

// Key file and, when one exists, the translation file of one language, with the
// bounded record search of the loader.
class Texte {
public:
    static constexpr int Suchweite = 11; // records compared per control from the cursor

    // Nothing when the key file does not exist. Throws Fehler (see lesen).
    static std::optional<Texte> laden(const QString& schluesseldatei, const QString& code);
    Texte(QStringList schluessel, std::optional<QStringList> uebersetzung);

    bool uebersetzt() const { return m_uebersetzung.has_value(); }
    int datensaetze() const;

    // The loader's search: records cursor … cursor + 10; on a match the cursor moves
    // there and the record comes back, otherwise nothing and the cursor stays.
    std::optional<int> suchen(const QString& fenster, const QString& name);
    int cursor() const { return m_cursor; }
    void setCursor(int b) { m_cursor = b; }
    // The first record of a window (a dialog shown later starts its search there).
    std::optional<int> erster(const QString& fenster) const;

    // Caption and hint of record b: from the translation when there is one, else the
    // key file's German texts. Nothing when the line lies beyond the file's end, so
    // a short file leaves the text as it was.
    std::optional<QString> caption(int b) const;
    std::optional<QString> hint(int b) const;
    // The character-set line, only without a translation (with one the sets stay).
    // Nothing without a translation's use or beyond the end; throws Fehler when the
    // line is no integer.
    std::optional<int> zeichensatz(int b) const;

private:
    QString schluesselzeile(qsizetype n) const;

    QStringList m_schluessel;
    std::optional<QStringList> m_uebersetzung;
    int m_cursor = 0;
};

// A message table from a message file's lines: line n is message n; every index the
// file does not reach keeps its German text.
QStringList meldungenAus(const QStringList& zeilen);

// The items of a radio group after an item file: line i replaces item i. A file with
// fewer lines leaves the later items as they were, one with more adds none, so the
// group's chosen index (a stored option) always stays valid.
QStringList itemsAus(const QStringList& alt, const QStringList& zeilen);

// File names in the folder "land".
QString uebersetzungsdatei(const QString& schluesseldatei, const QString& code);
QString itemdatei(int nr, const QString& code); // "Radio1.txt." + code
QString meldungsdatei(const QString& code);     // "meldungen.txt." + code

} // namespace Sprachdateien
