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

std::span<const CheckBoxDef> checkBoxTabelle(); // CheckBox1..35
std::span<const UpDownDef> upDownTabelle();     // UpDown1..21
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

    // Sets a value; an up-down position is clamped into its range, a check box
    // becomes 0 or 1. False when no option has that name.
    bool setzen(const QString& name, int wert);
    static bool bekannt(const QString& name);

    const QHash<QString, int>& alle() const { return m_werte; }
    bool operator==(const Optionen&) const = default;

private:
    QHash<QString, int> m_werte;
};
