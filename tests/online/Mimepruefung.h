#pragma once
// Reads a built mail back with Python's MIME parser (tests/online/mimebaum.py).
#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace Mimepruefung {

// The python3 that has the test tools (aiosmtpd); empty when there is none.
QString python();
// The parsed tree of the mail bytes; an empty object when the parser failed.
QJsonObject lesen(const QByteArray& mail);
// The parsed tree of a mail file.
QJsonObject lesenDatei(const QString& pfad);

} // namespace Mimepruefung
