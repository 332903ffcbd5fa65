#include "core/draws/Endpunkte.h"

#include "core/basis/Fehler.h"

#include <QUrl>

namespace Endpunkte {

QString basis(const QString& adresse, const QString& wofuer) {
    QString text = adresse.trimmed();
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    const QUrl url(text, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (text.isEmpty() || !url.isValid() ||
        (schema != QLatin1String("http") && schema != QLatin1String("https")) ||
        url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        throw Fehler(
            QString::fromUtf8(
                "%1: \"%2\" ist keine Internetadresse der Form http://rechner[:port][/pfad].")
                .arg(wofuer, adresse));
    return text;
}

} // namespace Endpunkte
