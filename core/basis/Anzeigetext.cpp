#include "core/basis/Anzeigetext.h"

namespace Anzeigetext {

namespace {

bool steuerzeichen(char16_t c) {
    if (c == u'\n' || c == u'\t') return false;
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) ||
           (c >= 0x202A && c <= 0x202E) || // embeddings and overrides of the writing direction
           (c >= 0x2066 && c <= 0x2069) || // direction isolates
           c == 0x200E || c == 0x200F || c == 0x061C;
}

} // namespace

QString bereinigt(const QString& text) {
    QString s = text;
    for (auto& c : s)
        if (steuerzeichen(c.unicode())) c = QLatin1Char('?');
    return s;
}

} // namespace Anzeigetext
