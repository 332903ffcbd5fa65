#include "desktop/Klang.h"

#include "desktop/Erweiterung.h"

#include <QFileInfo>

namespace Klang {

namespace {
int s_angefordert = 0;
QString s_letzte;
} // namespace

void abspielen(const QString& pfad) {
    ++s_angefordert;
    s_letzte = pfad;
    // A missing file loads no audio library.
    if (!QFileInfo::exists(pfad)) return;
    Erweiterung::klangAbspielen(pfad);
}

int angefordert() {
    return s_angefordert;
}
QString letzteDatei() {
    return s_letzte;
}

} // namespace Klang
