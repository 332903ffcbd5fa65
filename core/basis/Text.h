#pragma once
// The program's own texts are written in UTF-8 in its sources: u("Zurück") is the text
// as a QString.
#include <QString>

inline QString u(const char* text) {
    return QString::fromUtf8(text);
}
