#pragma once
// Click scripts for the web robot ("Klickmeister"): a template of browser steps
// whose placeholders are filled with the tip rows, the days, the games and the
// ticket number, saved as "Tipps/yyyymmdd.kks" and handed to the robot.
#include "core/basis/Programmordner.h"
#include "core/model/Tippschein.h"
#include "core/online/Portallink.h"
#include "core/settings/Einstellungen.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace Klickskript {

inline constexpr const char* Endung = "kks";
inline constexpr const char* Filter = "Velmars Click Script|*.kks";
inline constexpr const char* Ordner = "Script";
inline constexpr const char* Vorlage = "Script/Lotto_de_lotto.kks";
inline constexpr const char* Meldungfertig =
    "Bitte überprüfen Sie jetzt den Tipp und dann können Sie ihn abgeben!";
// A template is a small text file; anything larger is no template.
inline constexpr qint64 Hoechstgroesse = 1024 * 1024;

// Replaces every occurrence of the placeholder, ignoring letter case, and goes on
// searching right after the inserted value, so a value holding the placeholder is
// not replaced again. Returns the number of replacements.
int RearchAndReplace(QString& puffer, const QString& platzhalter, const QString& wert);

// The portal address "[PORTAL]" stands for: the field "Portal" on "Internet-Optionen"
// (portalfeld) without surrounding blanks and trailing slashes, the local server when
// it is empty. Raises Fehler for anything but a plain http or https address: it
// becomes part of a step of the script.
QString portaladresse(const QString& portalfeld);

// Fills the template in the fixed order: "[PORTAL]" (only when the template holds
// it, so a broken portal field troubles no template without it), "[Zk_r]" row by
// row, field by field, then
// "[MELDUNGFERTIG]", "[MI]", "[SA]", "[MISA]", "[GLUECK]", "[SPIEL77]", "[SUPER6]",
// "[LOS1]".."[LOS7]". When the script holds "[TIPPDATEI]", tippdatei() is called
// once (it writes the hand-over tip file) and its path replaces the placeholder.
QString fuellen(QString vorlage, const Tippschein& schein, const Abgabeauswahl& auswahl,
                const std::function<QString()>& tippdatei, const QString& portalfeld);

// The folders "Script" a template is looked for in: the program folder's first, then
// those of the delivered files (the program's own folder, an installation's).
QStringList vorlagenordner(const Programmordner& ordner);
// The templates ("*.kks", no folders) of those folders by full path, sorted by name
// within a folder; a name found in an earlier folder hides the same name later.
QStringList vorlagen(const QStringList& ordner);
// The template proposed when the player chose none: the default template where the
// delivered files are.
QString vorgabevorlage(const Programmordner& ordner);

// Reads a template: a readable text file of at most Hoechstgroesse bytes without
// NUL bytes. Raises Fehler otherwise.
QString vorlageLesen(const QString& pfad);

// "Tipps/yyyymmdd.kks" in the program folder for the given day.
QString skriptPfad(const Programmordner& ordner, double heute);

// The robot's arguments: START, the script path and the four parameters, each a
// separate argument, so no text of the player is ever read by a shell.
QStringList roboterArgumente(const QString& skript, const QString& zahl1, const QString& text1,
                             const QString& zahl2, const QString& text2);

// The folder guess when no installation record names the robot: the program
// folder up to "VELMAR" and the separator after it, then
// "TastomatExe/tastomatexe.exe"; nothing when the folder names no "VELMAR".
std::optional<QString> ordnerVermutung(const QString& programmordner);

// The web robot's executable: the folder in "Path" of the key
// "\SOFTWARE\Velmar\Tastomat\Settings" of the player's store, else of the
// system-wide one, followed by "TastomatExe.exe"; else the folder guess when that
// file exists. Nothing when no robot is known.
std::optional<QString> roboterFinden(const Einstellungsspeicher& benutzer,
                                     const Einstellungsspeicher& system,
                                     const QString& programmordner,
                                     const std::function<bool(const QString&)>& existiert);

// The robot's values under "\SOFTWARE\Velmar\Tastomat" (missing ones empty). The texts
// are read where an older version stored them; writing stores the script and the
// numbers and removes the texts, which the window keeps in the secret store.
struct Roboterwerte {
    QString skript; // LottoScript; empty: the default template
    QString zahl1, text1, zahl2, text2;
};
Roboterwerte roboterwerteLesen(const Einstellungsspeicher& speicher);
void roboterwerteSchreiben(Einstellungsspeicher& speicher, const Roboterwerte& w);

// The template's name as the script server knows it ("Lotto_de_lotto.kks.txt"),
// or nothing for a name that is no plain file name of a click script.
std::optional<QString> servername(const QString& vorlagePfad);

// Whether a download from the script server is a usable template: text, no NUL
// bytes, valid UTF-8 or single-byte text, at most Hoechstgroesse.
bool istTextvorlage(const QByteArray& bytes);

} // namespace Klickskript
