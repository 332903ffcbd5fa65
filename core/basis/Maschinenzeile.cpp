#include "core/basis/Maschinenzeile.h"

namespace Maschinenzeile {

QString feld(const QString& text) {
    const bool quoten = text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"')) ||
                        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!quoten) return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
           QLatin1Char('"');
}

QString zahl(double wert, int nachkomma) {
    // QString::number never uses a locale: the point stays a point.
    return QString::number(wert, 'f', nachkomma);
}

QString zeile(const QStringList& felder) {
    QStringList aus;
    aus.reserve(felder.size());
    for (const auto& f : felder)
        aus << feld(f);
    return aus.join(QLatin1Char(';'));
}

} // namespace Maschinenzeile
