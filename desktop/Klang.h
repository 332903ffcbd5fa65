#pragma once
// Sound playback of a wave file, asynchronous: the call returns at once. Without
// an audio output, or when the file is missing, nothing is heard.
#include <QString>

namespace Klang {

void abspielen(const QString& pfad);

// For tests: how often playback was asked for, and the last file.
int angefordert();
QString letzteDatei();

} // namespace Klang
