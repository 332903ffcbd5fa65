#include "core/basis/Optionen.h"

#include <algorithm>
#include <array>

namespace {

const std::array<CheckBoxDef, 35> checkBoxen = {{
    {1, "Zahlen mit einer häufigen Paarebildung bevorzugen", false},
    {2, "Zahlen die besonders oft gezogen wurden bevorzugen", false},
    {3, "maximale Übereinstimmungen mit anderen Tipps", true},
    {4, "maximal zugelassene Anzahl von Zahlen der letzten Ziehung ", true},
    {5, "maximal zugelassene Anzahl von Zahlen der vorletzten Ziehung ", true},
    {6, "Zahlen mit einer häufigen Dreiergruppenbildung bevorzugen", false},
    {7, "Zahlen mit einer häufigen Viergruppenbildung bevorzugen", false},
    {8, "eine Paarbildung pro Tipp erzwingen", false},
    {9, "Tipp enspricht noch keiner Ziehung der Datenbank nit ", true},
    {10, "Zahlen die am längsten überfällig sind", true},
    {11, "seltensten", false},
    {12, "seltensten", false},
    {13, "seltensten", false},
    {14, "Zahlen die besonders selten gezogen wurden bevorzugen", true},
    {15, "für den Tipp nur bevorzugte Zahlen verwenden!", false},
    {16, "Samstag Ziehungen", true},
    {17, "Mittwoch Ziehungen", true},
    {18, "keine Dreier , Vierer... Paare", true},
    {19, "benachbarte Zahlen der letzten Ziehung bevorzugen", false},
    {20, "Liste für Zahlenreihengenerierung anzeigen / bearbeiten", false},
    {21, "Linkseite aktivieren", false},
    {22, "mindest Anzahl von Primzahlen in jedem Tipp", false},
    {23, "maximal zugelassene Anzahl von Zahlen der vorvorletzten Ziehung ", true},
    {24, "minimale Übereinstimmungen mit anderen Tipps", true},
    {25, "mindest Anzahl von geraden Zahlen in jedem Tipp", false},
    {26, "mindest Anzahl ungeraden Zahlen in jedem Tipp", false},
    {27, "Min/Max bezogen auf Verhältnis jedes Tipps auf jeden Tipp anwenden", true},
    {28, "Tipp ergibt keine", true},
    {29, "vermeiden der Zahlen 1-12 (Monat oft getippt durch Datums-Tipper) ", false},
    {30, "Wertigkeit der Zahlen von 1-31 verringern (Datum)  -  seltener im Tipp enthalten", false},
    {31, "Neuberechnung  nur wenn ein 3er erzielt wurde", false},
    {32, "Ich spiele nur Samstags (Samstag bei Abgabe  vordefiniert)", false},
    {33, "Superzahlen der letzten Ziehungen nicht verwenden", false},
    {34, "Tipp ergibt keine ", true},
    {35, "Zusatzzahl in die Berechnung der Richtigen mit einbeziehen ", false},
}};

const std::array<UpDownDef, 21> upDowns = {{
    {1, 37, 21, 279, 50},  {2, 38, 21, 279, 250}, {3, 39, 0, 5, 2},      {4, 40, 0, 5, 0},
    {5, 41, 0, 5, 1},      {6, 42, 4, 6, 5},      {7, 55, 1, 30000, 50}, {8, 80, 1, 14, 12},
    {9, 88, 0, 5, 0},      {10, 83, 0, 6, 2},     {11, 84, 0, 5, 2},     {12, 85, 5, 75, 30},
    {13, 86, 5, 75, 30},   {14, 87, 5, 75, 20},   {15, 89, 0, 6, 2},     {16, 90, 0, 6, 2},
    {17, 91, 2, 6, 3},     {18, 92, 4, 500, 10},  {19, 93, 1, 8, 1},     {20, 94, 2, 6, 4},
    {21, 95, 4, 500, 100},
}};

const std::array<SchalterDef, 1> schalter = {{
    {OptionSchalter::SelteneKombinationen, "Seltene Kombinationen bevorzugen", false},
}};

struct RadioDef {
    const char* name;
    int vorgabe, max;
};
// "Superzahl Option" and "Super6 und Spiel77 Option".
const std::array<RadioDef, 2> radios = {{{"RadioGroup1", 0, 2}, {"RadioGroup2", 3, 4}}};

} // namespace

std::span<const CheckBoxDef> checkBoxTabelle() {
    return checkBoxen;
}
std::span<const SchalterDef> schalterTabelle() {
    return schalter;
}
std::span<const UpDownDef> upDownTabelle() {
    return upDowns;
}

const CheckBoxDef* checkBoxDef(int nr) {
    return nr >= 1 && nr <= int(checkBoxen.size()) ? &checkBoxen[nr - 1] : nullptr;
}
const UpDownDef* upDownDef(int nr) {
    return nr >= 1 && nr <= int(upDowns.size()) ? &upDowns[nr - 1] : nullptr;
}

Optionen::Optionen() {
    for (const auto& c : checkBoxen)
        m_werte.insert(QStringLiteral("CheckBox%1").arg(c.nr), c.vorgabe);
    for (const auto& u : upDowns)
        m_werte.insert(QStringLiteral("UpDown%1").arg(u.nr), u.vorgabe);
    for (const auto& r : radios)
        m_werte.insert(QString::fromLatin1(r.name), r.vorgabe);
    for (const auto& c : schalter)
        m_werte.insert(QString::fromLatin1(c.name), c.vorgabe);
}

bool Optionen::bekannt(const QString& name) {
    return Optionen().m_werte.contains(name);
}

bool Optionen::setzen(const QString& name, int wert) {
    auto it = m_werte.find(name);
    if (it == m_werte.end()) return false;
    if (name.startsWith(QLatin1String("UpDown"))) {
        const auto* d = upDownDef(name.mid(6).toInt());
        wert = std::clamp(wert, d->min, d->max);
    } else if (name.startsWith(QLatin1String("CheckBox"))) {
        wert = wert != 0;
    } else if (std::any_of(schalter.begin(), schalter.end(),
                           [&](const SchalterDef& c) { return name == QLatin1String(c.name); })) {
        wert = wert != 0;
    } else {
        for (const auto& r : radios)
            if (name == QLatin1String(r.name)) wert = std::clamp(wert, 0, r.max);
    }
    *it = wert;
    return true;
}
