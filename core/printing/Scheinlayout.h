#pragma once
// The geometry of the state lotteries' tickets. Every position is an integer in
// page units of 1/96 inch from the top-left corner of the page (the page has no
// margins); Links is horizontal, Oben vertical. The mark positions are offsets
// that the print adds to the base offset (TippLeft, TippTop).
#include <QString>
#include <array>
#include <optional>

struct Punkt {
    int links = 0;
    int oben = 0;
    bool operator==(const Punkt&) const = default;
};

struct Scheinlayout {
    int Feldweite = 14;      // pitch from one number box to the next
    int Feldhoehe = 14;      // pitch from one box row to the next
    int LinksKorrektur = 3;  // correction between the tip blocks
    int Korrektur2Reihe = 0; // extra shift of every cross of the lower block row
    Punkt SamstagPos;        // day boxes when one day is played
    Punkt MittwochPos;
    std::optional<Punkt> SaMiPos; // the common day box; none: each day keeps its own
    Punkt Spiel77JaPos, Spiel77NeinPos;
    Punkt Super6JaPos, Super6NeinPos;
    Punkt GlueckJaPos{297, 250}, GlueckNeinPos{297, 250};
    bool MitGluecksspirale = true; // without it neither Glücksspirale mark prints

    bool operator==(const Scheinlayout&) const = default;
};

// The lottery choice of the print dialog: entries 0..14 are built in, 15 is the
// user's own positioning.
struct Landeslotterie {
    const char* name; // caption of the entry (UTF-8, trailing blanks as designed)
    int oben, links;  // base offset the entry puts into "Oben:" and "Links"
    Scheinlayout layout;
};

class Programmordner;

namespace Scheinlayouts {

inline constexpr int Anzahl = 16;
inline constexpr int Eingebaut = 15;
inline constexpr int Selbstdefiniert = 15;
inline constexpr int SchleswigHolstein = 13; // keeps the positioning fields after a print

const std::array<Landeslotterie, Eingebaut>& tabelle();
// Caption of entry 0..15.
QString name(int index);
// The ticket image of a layout in the program folder: "schein.jpg" for 0,
// "scheinK.jpg" for 1..14; for 15 the caller uses the positioning dialog's file.
QString bilddatei(int index);
// Where the ticket image of a layout is: looked up like every delivered file (the
// program folder first, then the program's own and the installation's data folder).
// For 15 the positioning dialog's file (eigeneDatei, relative to those folders or
// absolute), or image 0 when that file is nowhere. A path that does not exist when
// no folder has the image.
QString bildpfad(const Programmordner& ordner, int index, const QString& eigeneDatei);

} // namespace Scheinlayouts

// The user's layout as the positioning dialog holds it: the texts of Edit1..Edit23
// and the basic structure (0 = tips in blocks of 7 x 7, 1 = each tip one line of 49).
// The settings store keeps the texts as Edit1F8..Edit23F8 and the structure as RadioF8.
struct Positionierung {
    static constexpr int Felder = 23;
    std::array<QString, Felder + 1> edit; // edit[n] = text of EditN; [0] unused
    int Grundstruktur = 0;

    Positionierung(); // the dialog's defaults

    QString& operator[](int n) { return edit[n]; }
    const QString& operator[](int n) const { return edit[n]; }
    // "Feldhöhe:", "Spiel 77  Ja: Oben:" ... for messages about a field.
    static QString feldname(int n);
    static QString vorgabe(int n);

    bool operator==(const Positionierung&) const = default;
};

struct Spieltage {
    bool samstag = false;
    bool mittwoch = false;
    bool beide() const { return samstag && mittwoch; }
};

// The layout of a print run with the day boxes resolved: when both days are
// played and the layout has a common box, both day marks take it. Index 15 reads
// the positioning fields; a field that holds no integer raises Fehler naming it.
Scheinlayout effektivesLayout(int index, Spieltage tage, const Positionierung& p);

// After a print the layout goes back into the positioning fields (as offsets), so
// that the user's own positioning starts from the layout printed last. Both days:
// Sa/Mi gets the Saturday mark; one day: Mittwoch and Samstag get theirs.
void zurueckschreiben(const Scheinlayout& l, Spieltage tage, Positionierung& p);

// What selecting a lottery entry does to the dialog: the base offset for the
// built-in entries (none for 15), "anpassen" enabled only for 15, and the basic
// structure reset to blocks of 7 x 7 except for Brandenburg and Luxenburg.
struct Lotteriewahl {
    std::optional<Punkt> grundversatz;
    bool anpassen = false;
    bool strukturZuruecksetzen = true;
};
Lotteriewahl lotterieWaehlen(int index);
