#pragma once
// The tip sheet: fourteen rows of six number fields plus the lock flag of each row.
// The fields are the main window's edits Edit1..Edit107 with gaps (37-42, 55 and
// 80-95 are other controls); the settings store, the tip files and the number
// chooser address a field by that number, so the table below is the one place that
// knows it. The window keeps the same texts in its edits; this value type carries
// them to everything that reads or writes the sheet away from the window.
#include <QString>
#include <array>
#include <optional>

class Tippschein {
public:
    static constexpr int Reihen = 14;
    static constexpr int Felder = 6;

    struct Reihe {
        int erstesFeld;      // EditN of column 1; columns 2..6 follow without gaps
        int reihenLabel;     // LabelN "k. Tipp", red = locked
        int trefferLabel;    // LabelN with the hits
        int quersummenLabel; // LabelN with the cross sum
    };

    static constexpr std::array<Reihe, Reihen> reihen = {{
        {1, 28, 22, 36},
        {7, 30, 23, 37},
        {13, 31, 24, 38},
        {19, 32, 25, 39},
        {25, 33, 26, 40},
        {31, 34, 27, 41},
        {43, 46, 45, 49},
        {49, 48, 47, 50},
        {56, 62, 65, 67},
        {62, 61, 66, 68},
        {68, 63, 69, 71},
        {74, 64, 70, 72},
        {96, 98, 100, 101},
        {102, 99, 102, 103},
    }};

    // Edit number of row k (1..14), column s (1..6).
    static constexpr int feld(int k, int s) { return reihen[k - 1].erstesFeld + s - 1; }

    struct Position {
        int reihe;  // 1..14
        int spalte; // 1..6
    };
    // The row and column of EditN; nothing when N is no number field of the sheet.
    static std::optional<Position> position(int editNr);

    // What a number field keeps of a text: the plain decimal text of a number 1..49,
    // else nothing ("07" -> "7", "0", "50", "-3", "x" -> ""). The window applies it on
    // every change of a field, so a field never holds anything else.
    static QString feldtext(const QString& text);

    using Zahlen = std::array<int, Felder>;
    using Texte = std::array<QString, Felder>;

    // Texts are stored as the field handling leaves them.
    const QString& text(int k, int s) const { return m_texte[k - 1][s - 1]; }
    void setzeText(int k, int s, const QString& text) { m_texte[k - 1][s - 1] = feldtext(text); }
    const Texte& texte(int k) const { return m_texte[k - 1]; }
    void setzeReihe(int k, const Texte& texte);

    // The six numbers of a complete row; nothing when a field is empty.
    std::optional<Zahlen> zahlen(int k) const;
    bool ersteFeldLeer(int k) const { return m_texte[k - 1][0].isEmpty(); }
    // A number that stands twice in the row's filled fields (a row loaded from a
    // file may hold 7,7,7,7,7,7): such a row cannot be played.
    std::optional<int> doppelteZahl(int k) const;
    // What keeps the filled fields of row k (its texts) from being played: a field that
    // is no number from 1 to 49, or a number twice ("Tippreihe 3: ..."). Empty fields
    // pass; so does a repeated number without wiederholtPruefen (the check shows such a
    // row as "doppelt"). Nothing when the row can be played.
    static std::optional<QString> reihenfehler(const Texte& reihe, int k,
                                               bool wiederholtPruefen = true);
    // Raises Fehler naming the first such row; printing and the hand-over call it.
    void spielbarPruefen() const;

    bool gesperrt(int k) const { return m_gesperrt[k - 1]; }
    void setzeGesperrt(int k, bool an) { m_gesperrt[k - 1] = an; }

    // Empties the six fields of every row that is not locked.
    void ungesperrteLeeren();

    bool operator==(const Tippschein&) const = default;

private:
    std::array<Texte, Reihen> m_texte{};
    std::array<bool, Reihen> m_gesperrt{};
};
