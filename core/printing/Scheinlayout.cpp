#include "core/printing/Scheinlayout.h"

#include "core/basis/Fehler.h"
#include "core/basis/Programmordner.h"
#include "core/basis/Text.h"

#include <QFileInfo>

namespace {

constexpr Scheinlayout L(int w, int h, int lk, int k2, Punkt sa, Punkt mi,
                         std::optional<Punkt> sami, Punkt s77j, Punkt s77n, Punkt s6j, Punkt s6n,
                         Punkt gj, Punkt gn, bool glueck) {
    return {w, h, lk, k2, sa, mi, sami, s77j, s77n, s6j, s6n, gj, gn, glueck};
}

// Offsets of the Glücksspirale marks of tickets without that game are kept as the
// layouts carry them: they are never printed but go back into the positioning fields.
const std::array<Landeslotterie, Scheinlayouts::Eingebaut> lotterien = {{
    {"Sachsen ... ", 50, 52,
     L(14, 14, 2, 0, {453, 229}, {535, 229}, std::nullopt, {165, 258}, {207, 258}, {289, 258},
       {331, 258}, {412, 258}, {454, 258}, true)},
    {"Brandenburg ", 47, 21,
     L(15, 18, 5, -7, {414, 283}, {385, 283}, Punkt{342, 283}, {257, 283}, {285, 283}, {187, 283},
       {214, 283}, {297, 283}, {297, 283}, false)},
    {"Baden-Württemberg", 38, 71,
     L(14, 16, -1, 7, {167, 298}, {167, 282}, Punkt{167, 267}, {397, 267}, {397, 298}, {465, 267},
       {465, 298}, {533, 267}, {533, 298}, true)},
    {"Mecklenburg-Vorpommern", 46, 81,
     L(15, 17, 4, -7, {415, 280}, {415, 262}, Punkt{415, 295}, {215, 280}, {215, 295}, {287, 280},
       {287, 295}, {297, 250}, {297, 250}, false)},
    {"Nordrhein-Westfalen", 69, 25,
     L(16, 17, 6, -5, {380, 305}, {380, 289}, Punkt{380, 272}, {198, 305}, {228, 305}, {92, 305},
       {122, 305}, {304, 305}, {334, 305}, true)},
    {"Berlin", 60, 21,
     L(15, 15, 4, -3, {231, 273}, {187, 273}, Punkt{187, 257}, {477, 258}, {504, 258}, {403, 258},
       {433, 258}, {548, 258}, {577, 258}, true)},
    {"Saarland", 49, 80,
     L(14, 15, -1, 12, {166, 292}, {166, 276}, Punkt{166, 260}, {397, 260}, {397, 290}, {465, 260},
       {465, 290}, {533, 260}, {533, 290}, true)},
    {"Niedersachsen", 55, 113,
     L(14, 16, 2, 0, {466, 293}, {466, 276}, Punkt{466, 260}, {247, 276}, {274, 276}, {178, 276},
       {204, 276}, {315, 276}, {343, 276}, true)},
    {"Hessen", 37, 77,
     L(14, 16, -4, 8, {168, 297}, {168, 281}, Punkt{168, 266}, {405, 266}, {405, 297}, {475, 266},
       {475, 297}, {546, 266}, {546, 297}, true)},
    {"Sachsen-Anhalt", 32, 118,
     L(14, 17, 1, -5, {400, 300}, {400, 283}, Punkt{400, 265}, {234, 282}, {262, 282}, {178, 282},
       {209, 282}, {297, 250}, {297, 250}, false)},
    {"Bayern", 76, 21,
     L(14, 15, 0, -1, {41, 254}, {72, 254}, Punkt{14, 254}, {475, 254}, {503, 254}, {533, 254},
       {557, 254}, {405, 254}, {432, 254}, true)},
    {"Rheinland-Pfalz", 41, 76,
     L(14, 16, -3, 8, {167, 298}, {167, 283}, Punkt{167, 267}, {402, 267}, {402, 298}, {472, 267},
       {472, 298}, {541, 267}, {541, 298}, true)},
    {"Hamburg", 44, 105,
     L(14, 16, 1, 2, {387, 327}, {387, 311}, Punkt{387, 295}, {248, 328}, {275, 328}, {180, 328},
       {207, 328}, {318, 328}, {345, 328}, true)},
    {"Schleswig Holstein", 47, 114,
     L(14, 16, 2, -1, {452, 290}, {452, 273}, Punkt{452, 256}, {247, 273}, {273, 273}, {177, 273},
       {204, 273}, {315, 273}, {341, 273}, true)},
    {"Luxenburg", 51, 29,
     L(16, 15, 6, -4, {484, 271}, {484, 287}, Punkt{484, 257}, {319, 271}, {350, 271}, {242, 271},
       {273, 271}, {297, 250}, {297, 250}, false)},
}};

struct Felddef {
    const char* name;
    const char* vorgabe;
};
// Edit1..Edit23 of the positioning dialog: caption and default text.
const std::array<Felddef, Positionierung::Felder + 1> felder = {{
    {"", ""},
    {"Feldhöhe:", "14"},
    {"Feldweite:", "14"},
    {"Links-Korrektur:", "3"},
    {"Korrektur 2.Reihe:", "0"},
    {"Spiel 77  Ja: Oben:", "258"},
    {"Spiel 77  Ja: Links:", "162"},
    {"Spiel 77  Nein: Oben:", "258"},
    {"Spiel 77  Nein: Links:", "204"},
    {"Super 6 Ja: Oben:", "258"},
    {"Super 6 Ja: Links:", "285"},
    {"Super 6  Nein: Links:", "325"},
    {"Super 6  Nein: Oben:", "258"},
    {"Mittwoch: Oben:", "216"},
    {"Bilddatei des Scheines (jpg)", "schein.jpg"},
    {"Mittwoch: Links:", "545"},
    {"Glücksspirale Ja: Oben:", "258"},
    {"Samstag: Oben:", "216"},
    {"Glücksspirale Ja: Links:", "285"},
    {"Samstag: Links:", "449"},
    {"Glücksspirale Nein: Links:", "325"},
    {"Sa/Mi: Oben:", ""},
    {"Glücksspirale Nein: Oben:", "258"},
    {"Sa/Mi: Links:", ""},
}};

int ganzzahl(const Positionierung& p, int n) {
    bool ok = false;
    const int v = p[n].trimmed().toInt(&ok);
    if (!ok)
        throw Fehler(u("Das Feld \"%1\" (Edit%2) der Positionierung enthält keine ganze Zahl: "
                       "\"%3\"")
                         .arg(Positionierung::feldname(n))
                         .arg(n)
                         .arg(p[n]));
    return v;
}

// (Links field, Oben field) of a mark.
Punkt punkt(const Positionierung& p, int links, int oben) {
    return {ganzzahl(p, links), ganzzahl(p, oben)};
}

void schreiben(Positionierung& p, int links, int oben, Punkt wert) {
    p[links] = QString::number(wert.links);
    p[oben] = QString::number(wert.oben);
}

} // namespace

const std::array<Landeslotterie, Scheinlayouts::Eingebaut>& Scheinlayouts::tabelle() {
    return lotterien;
}

QString Scheinlayouts::name(int index) {
    if (index == Selbstdefiniert) return u("Selbst definierte Positionierung");
    if (index < 0 || index >= Eingebaut) return {};
    return u(lotterien[index].name);
}

QString Scheinlayouts::bilddatei(int index) {
    return index <= 0 ? QStringLiteral("schein.jpg") : QStringLiteral("schein%1.jpg").arg(index);
}

QString Scheinlayouts::bildpfad(const Programmordner& ordner, int index,
                                const QString& eigeneDatei) {
    if (index == Selbstdefiniert) {
        if (!eigeneDatei.trimmed().isEmpty()) {
            const QString eigen =
                QFileInfo(eigeneDatei).isAbsolute() ? eigeneDatei : ordner.lieferdatei(eigeneDatei);
            if (QFileInfo(eigen).isFile()) return eigen;
        }
        index = 0;
    }
    return ordner.lieferdatei(bilddatei(index));
}

Positionierung::Positionierung() {
    for (int n = 1; n <= Felder; ++n)
        edit[n] = u(felder[n].vorgabe);
}

QString Positionierung::feldname(int n) {
    return n >= 1 && n <= Felder ? u(felder[n].name) : QString();
}

QString Positionierung::vorgabe(int n) {
    return n >= 1 && n <= Felder ? u(felder[n].vorgabe) : QString();
}

Scheinlayout effektivesLayout(int index, Spieltage tage, const Positionierung& p) {
    Scheinlayout l;
    if (index >= 0 && index < Scheinlayouts::Eingebaut) {
        l = lotterien[index].layout;
        if (tage.beide() && l.SaMiPos) l.SamstagPos = l.MittwochPos = *l.SaMiPos;
        return l;
    }
    l.Feldweite = ganzzahl(p, 2);
    l.Feldhoehe = ganzzahl(p, 1);
    l.Korrektur2Reihe = ganzzahl(p, 4);
    l.LinksKorrektur = ganzzahl(p, 3);
    // An empty Sa/Mi "Links:" means the ticket has no common day box.
    if (!p[23].trimmed().isEmpty()) l.SaMiPos = punkt(p, 23, 21);
    if (tage.beide() && l.SaMiPos) {
        l.SamstagPos = l.MittwochPos = *l.SaMiPos;
    } else {
        l.SamstagPos = punkt(p, 19, 17);
        l.MittwochPos = punkt(p, 15, 13);
    }
    l.Spiel77JaPos = punkt(p, 6, 5);
    l.Spiel77NeinPos = punkt(p, 8, 7);
    l.Super6JaPos = punkt(p, 10, 9);
    l.Super6NeinPos = punkt(p, 11, 12);
    l.GlueckJaPos = punkt(p, 18, 16);
    l.GlueckNeinPos = punkt(p, 20, 22);
    l.MitGluecksspirale = true;
    return l;
}

void zurueckschreiben(const Scheinlayout& l, Spieltage tage, Positionierung& p) {
    p[2] = QString::number(l.Feldweite);
    p[1] = QString::number(l.Feldhoehe);
    p[3] = QString::number(l.LinksKorrektur);
    p[4] = QString::number(l.Korrektur2Reihe);
    if (tage.beide()) {
        schreiben(p, 23, 21, l.SamstagPos);
    } else {
        schreiben(p, 15, 13, l.MittwochPos);
        schreiben(p, 19, 17, l.SamstagPos);
    }
    schreiben(p, 6, 5, l.Spiel77JaPos);
    schreiben(p, 8, 7, l.Spiel77NeinPos);
    schreiben(p, 10, 9, l.Super6JaPos);
    schreiben(p, 11, 12, l.Super6NeinPos);
    schreiben(p, 18, 16, l.GlueckJaPos);
    schreiben(p, 20, 22, l.GlueckNeinPos);
}

Lotteriewahl lotterieWaehlen(int index) {
    Lotteriewahl w;
    if (index >= 0 && index < Scheinlayouts::Eingebaut)
        w.grundversatz = Punkt{lotterien[index].links, lotterien[index].oben};
    w.anpassen = index == Scheinlayouts::Selbstdefiniert;
    w.strukturZuruecksetzen = index != 1 && index != 14;
    return w;
}
