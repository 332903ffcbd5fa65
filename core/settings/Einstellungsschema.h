#pragma once
// The one table of the program's stored settings: which value of the key
// \SOFTWARE\Velmar\Ridar holds what, in which order start-up reads them (in groups:
// a wrongly typed value abandons the rest of its group) and in which order shut-down
// writes them. It works on plain values, so the window and kugelwerk-cli start from
// the same state: the window copies Einstellungsstand into its controls and back.
#include "core/basis/Datum.h"
#include "core/basis/Optionen.h"
#include "core/model/Tippschein.h"
#include "core/settings/Einstellungen.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <array>
#include <optional>

// The values of the print settings dialog (TForm5) and the positioning dialog (TForm8)
// that the store keeps, with the dialogs' designed defaults.
struct Druckeinstellungen {
    static constexpr int Positionsfelder = 23;

    int NeuerSchein = 0; // ticket type (lottery index 0..15)
    int TippTop = 39;    // base offset "Oben:" 0..200
    int TippLeft = 47;   // base offset "Links" 0..200
    // Texts of Edit1..Edit23 of the positioning dialog (stored as Edit1F8..Edit23F8).
    std::array<QString, Positionsfelder> EditF8 = {QStringLiteral("14"),
                                                   QStringLiteral("14"),
                                                   QStringLiteral("3"),
                                                   QStringLiteral("0"),
                                                   QStringLiteral("258"),
                                                   QStringLiteral("162"),
                                                   QStringLiteral("258"),
                                                   QStringLiteral("204"),
                                                   QStringLiteral("258"),
                                                   QStringLiteral("285"),
                                                   QStringLiteral("325"),
                                                   QStringLiteral("258"),
                                                   QStringLiteral("216"),
                                                   QStringLiteral("schein.jpg"),
                                                   QStringLiteral("545"),
                                                   QStringLiteral("258"),
                                                   QStringLiteral("216"),
                                                   QStringLiteral("285"),
                                                   QStringLiteral("449"),
                                                   QStringLiteral("325"),
                                                   QString(),
                                                   QStringLiteral("258"),
                                                   QString()};
    int RadioF8 = 0; // Grundstruktur 0 or 1
    // Nothing: the platform's default printer, the paper box's default, the printer's
    // current orientation.
    std::optional<int> Drucker;
    std::optional<QString> Drucker_Papier;
    std::optional<int> Drucker_Richtung; // 0 portrait, anything else landscape

    // Print font of the sample button SpeedButton1.
    quint8 DruckSchrift = Schriftstil::Fett;
    int DruckFontColor = 0; // 0x00BBGGRR; 0 is the window-text black
    int DruckFontSize = 8;
    QString DruckFontName = QStringLiteral("Arial");

    bool operator==(const Druckeinstellungen&) const = default;
};

// Everything the store keeps, as the window holds it after start-up.
struct Einstellungsstand {
    static constexpr int MinHoehe = 556;
    static constexpr int MinBreite = 580;

    // CheckBox1..35 (CheckBox21 is stored as Browser), UpDown1..21, RadioGroup1/2.
    Optionen optionen;
    Tippschein schein; // the 84 number fields (never locked after a start)
    QString Losnr;
    int Spiel77Ja = 0, Super6Ja = 0, GlueckJa = 0;
    // Stored window size, raised to the minimums; nothing keeps the window's own size.
    std::optional<int> hoehe, breite;
    int Sprache = 0; // 0..8; other values switch no language
    // Edit81 "Für eine Ziehung:" (ZWEIPREIS) and Edit82 "Für eine Sa und Mi. Ziehung:" (EINPREIS).
    QString Edit81 = QStringLiteral("0,20");
    QString Edit82 = QStringLiteral("0,20");
    QString ProxyHostEdit;
    QString ProxyPortEdit = QStringLiteral("80");
    // The addresses of "Internet-Optionen" (data server, results pages, link server, ...)
    // by control name; a name missing here keeps the page's default address.
    QMap<QString, QString> adressen;
    double DateTimePicker2 = Datum::ErsteZiehung;
    Druckeinstellungen druck;

    bool operator==(const Einstellungsstand&) const = default;
};

namespace Einstellungsschema {

// The address fields of "Internet-Optionen" that the store keeps, in write order.
const QStringList& adressfelder();

// The value a start-up leaves when the store has nothing.
Einstellungsstand vorgaben();

// Start-up: reads the key in the order and groups of the table. heute decides the
// start-date rule (at least 7 days before today, else 09.10.1955). Missing values
// keep the defaults, numbers are clamped into their control's range, a wrongly typed
// value ends its group. Never raises for anything the store holds.
Einstellungsstand laden(const Einstellungsschluessel& ridar, double heute);

// Whether the store holds a base offset ("Oben:" TippTop, "Links" TippLeft) of its own:
// without one nothing was ever printed or stored from the print dialog.
bool grundversatzGespeichert(const Einstellungsschluessel& ridar);

// Shut-down: writes the write list in its order as one rewrite of the store.
// normalerZustand false (minimised or maximised) leaves the stored size alone.
// Raises Fehler when the store cannot be written; what it held before stays.
void speichern(const Einstellungsstand& stand, Einstellungsschluessel& ridar,
               bool normalerZustand = true);

// What the ticket print run stores after the dialog is confirmed.
struct Scheinwahl {
    QString Losnr;
    bool Spiel77 = false, Super6 = false, Glueck = false;
    int Drucker = 0;
    bool quer = false; // landscape
    QString Drucker_Papier;
};
// "Save ticket choices": Losnummer, Spiel77Ja, Super6Ja, GlueckJa (as flags), Drucker,
// Drucker_Richtung, Drucker_Papier. Raises Fehler like speichern.
void scheinwahlSpeichern(const Scheinwahl& wahl, Einstellungsschluessel& ridar);
// "Save submission choices": Losnummer and the three games as flags.
void abgabewahlSpeichern(const QString& losnr, bool spiel77, bool super6, bool glueck,
                         Einstellungsschluessel& ridar);

// MaxBerechnungslaeufe: the attempt budget of the generator, UpDown7 thousands.
int maxBerechnungslaeufe(const Optionen& optionen);

// Every name the table knows with its stored type: the write list in its order, then
// the values only start-up or the partial writes touch.
struct Eintrag {
    QString name;
    Werttyp typ;
};
const QList<Eintrag>& bekannteWerte();
std::optional<Werttyp> typVon(const QString& name);

// The values of the key in write-list order (unknown names last, as stored), each
// with the type it reads as: the table's type where the stored kind fits it, else
// what the stored kind is. Nothing for bytes of a length no type has.
struct Gelistet {
    QString name;
    std::optional<Werttyp> typ;
    Einstellungswert wert;
};
QList<Gelistet> auflisten(const Einstellungsschluessel& ridar);

} // namespace Einstellungsschema
