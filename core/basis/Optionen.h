#pragma once
// The option controls of the main window (check boxes, up-downs, the two radio
// groups) as plain values, keyed by the names the settings store uses. The GUI
// reads them from its controls, the command-line tool from --set, tests build
// them directly. The tables below are the one place that holds the designed
// captions, ranges and defaults.
#include <QHash>
#include <QString>
#include <span>

struct CheckBoxDef {
    int nr;              // CheckBoxN
    const char* caption; // designed German caption (UTF-8)
    bool vorgabe;
};

struct UpDownDef {
    int nr;     // UpDownN
    int editNr; // the associated EditN that shows the position
    int min, max, vorgabe;
};

// Switches that came after the numbered controls: keyed by their own name (the settings
// store, --set and the window's control all use it).
struct SchalterDef {
    const char* name;
    const char* caption; // German caption (UTF-8)
    bool vorgabe;
};

std::span<const CheckBoxDef> checkBoxTabelle(); // CheckBox1..35
std::span<const SchalterDef> schalterTabelle();
std::span<const UpDownDef> upDownTabelle(); // UpDown1..21
const CheckBoxDef* checkBoxDef(int nr);
const UpDownDef* upDownDef(int nr);

class Optionen {
public:
    Optionen(); // every control at its designed default

    // Value by settings name: "CheckBox8", "UpDown3", "RadioGroup1".
    int wert(const QString& name) const { return m_werte.value(name, 0); }
    bool an(int checkBoxNr) const {
        return wert(QStringLiteral("CheckBox%1").arg(checkBoxNr)) != 0;
    }
    int upDown(int nr) const { return wert(QStringLiteral("UpDown%1").arg(nr)); }
    bool an(const char* schalter) const { return wert(QLatin1String(schalter)) != 0; }

    // Sets a value; an up-down position is clamped into its range, a check box
    // becomes 0 or 1. False when no option has that name.
    bool setzen(const QString& name, int wert);
    static bool bekannt(const QString& name);

    const QHash<QString, int>& alle() const { return m_werte; }
    bool operator==(const Optionen&) const = default;

private:
    QHash<QString, int> m_werte;
};

// The option numbers the code addresses outside the row rules (whose numbers live in
// Regelwerte::aus), by name: CheckBoxN ...
namespace OptionBox {
inline constexpr int OftGezogen = 2;            // prefer the numbers drawn most often
inline constexpr int PaarErzwingen = 8;         // one pair per row
inline constexpr int Ueberfaellig = 10;         // prefer the longest overdue numbers
inline constexpr int SeltenGezogen = 14;        // prefer the numbers drawn least often
inline constexpr int NurBevorzugte = 15;        // rows only from preferred numbers
inline constexpr int Samstag = 16;              // Saturday drawings
inline constexpr int Mittwoch = 17;             // Wednesday drawings
inline constexpr int Nachbarn = 19;             // prefer neighbours of the last drawing
inline constexpr int OhneMonatszahlen = 29;     // avoid 1..12
inline constexpr int DatumszahlenSeltener = 30; // weigh 1..31 down
inline constexpr int NurNachDreier = 31;        // replay: recompute only after a 3
inline constexpr int Zusatzzahl = 35;           // count the Zusatzzahl
} // namespace OptionBox

// ... the named switches ...
namespace OptionSchalter {
// Among the rows that pass every rule, prefer those with the highest expected payout.
inline constexpr const char* SelteneKombinationen = "SelteneKombinationen";
} // namespace OptionSchalter

// ... and UpDownN.
namespace OptionUpDown {
inline constexpr int LetzteZiehung = 4;        // numbers of the last drawing at most
inline constexpr int VorletzteZiehung = 5;     // numbers of the drawing before at most
inline constexpr int FensterTreffer = 6;       // hits against the database window
inline constexpr int Berechnungslaeufe = 7;    // attempt budget in thousands
inline constexpr int AnzahlTipps = 8;          // rows to compute
inline constexpr int OftProzent = 12;          // first x% of the most drawn
inline constexpr int UeberfaelligProzent = 13; // first x% of the most overdue
inline constexpr int SeltenProzent = 14;       // first x% of the least drawn
} // namespace OptionUpDown
