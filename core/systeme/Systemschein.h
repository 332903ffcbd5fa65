#pragma once
// Playing a system: its rows on as many tip sheets as they need, each saved as a tip file,
// and the system file that keeps the chosen numbers and the kind of system:
//
//   [Kugelwerk System]
//   Art=Vollsystem            or  Art=Rad
//   Zahlen=3,7,12,19,24,28,33
//   Garantie=3if6             (a wheel only)
#include "core/model/Tippschein.h"
#include "core/printing/Druckwerte.h"
#include "core/printing/Platzierung.h"
#include "core/systeme/Rad.h"

#include <QByteArray>
#include <QStringList>
#include <optional>

namespace Systeme {

// Rows a ticket of the state lotteries holds, and so a sheet of a system.
inline constexpr int ReihenJeSchein = 12;

std::vector<Tippschein> aufScheine(const std::vector<Reihe>& reihen, int jeSchein = ReihenJeSchein);

// Writes each sheet as the tip file "<stamm>-<k>.ktp" into the folder (atomically); the paths.
// Raises Fehler naming the file that cannot be written.
QStringList scheineSpeichern(const QString& ordner, const QString& stamm,
                             const std::vector<Tippschein>& scheine, const QString& losnr);

// The tickets of the sheets as the print run places them with the stored print values and
// the preset days (Saturday only with nurSamstag, else the next drawing day), and what they
// cost with the fees: one page each.
struct Systemscheine {
    std::vector<Scheinseite> seiten;
    double kosten = 0;
};
Systemscheine scheinseiten(const std::vector<Tippschein>& scheine, const Druckwerte& d,
                           bool nurSamstag, double heute, double gebuehrEinzel,
                           double gebuehrBeide);

struct Systemwahl {
    bool rad = false;
    std::vector<int> zahlen; // ascending
    Garantie garantie;       // a wheel only
    bool operator==(const Systemwahl&) const = default;
};
QByteArray systemdateiInhalt(const Systemwahl& w);
// Nothing when the text is no system file or its numbers or guarantee are not playable.
std::optional<Systemwahl> systemdateiLesen(const QByteArray& inhalt);

} // namespace Systeme
