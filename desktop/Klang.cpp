#include "desktop/Klang.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace Klang {

namespace {
int s_angefordert = 0;
QString s_letzte;
} // namespace

void abspielen(const QString& pfad) {
    ++s_angefordert;
    s_letzte = pfad;
    if (!QFileInfo::exists(pfad) || QMediaDevices::audioOutputs().isEmpty()) return;
    // One effect for the program's life: a new win restarts the sound.
    static QSoundEffect* effekt = new QSoundEffect;
    const QUrl quelle = QUrl::fromLocalFile(pfad);
    if (effekt->source() != quelle) effekt->setSource(quelle);
    effekt->play();
}

int angefordert() {
    return s_angefordert;
}
QString letzteDatei() {
    return s_letzte;
}

} // namespace Klang
