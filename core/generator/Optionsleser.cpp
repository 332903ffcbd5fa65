#include "core/generator/Optionsleser.h"

#include <array>

namespace {

constexpr int Namen = 64; // more than any CheckBoxN or UpDownN

const std::array<QString, Namen>& namen(const char* art) {
    static const auto checkBoxen = [] {
        std::array<QString, Namen> n;
        for (int i = 0; i < Namen; ++i)
            n[i] = QStringLiteral("CheckBox%1").arg(i);
        return n;
    }();
    static const auto upDowns = [] {
        std::array<QString, Namen> n;
        for (int i = 0; i < Namen; ++i)
            n[i] = QStringLiteral("UpDown%1").arg(i);
        return n;
    }();
    return art[0] == 'C' ? checkBoxen : upDowns;
}

} // namespace

bool Optionsleser::an(int checkBoxNr) const {
    if (checkBoxNr < 0 || checkBoxNr >= Namen) return m_o.an(checkBoxNr);
    return m_o.wert(namen("CheckBox")[checkBoxNr]) != 0;
}

int Optionsleser::upDown(int nr) const {
    if (nr < 0 || nr >= Namen) return m_o.upDown(nr);
    return m_o.wert(namen("UpDown")[nr]);
}
