#pragma once
// The option values the generator reads at every run (and the replay at every
// drawing), looked up by names made once: Optionen::an and upDown format the name
// anew on every call.
#include "core/basis/Optionen.h"

class Optionsleser {
public:
    explicit Optionsleser(const Optionen& o) : m_o(o) {}
    bool an(int checkBoxNr) const;
    int upDown(int nr) const;
    const Optionen& optionen() const { return m_o; }

private:
    const Optionen& m_o;
};
