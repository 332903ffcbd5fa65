#include "Mimepruefung.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryFile>

namespace Mimepruefung {

QString python() {
    for (const char* p : {"/usr/bin/python3", "/usr/local/bin/python3"})
        if (QFileInfo::exists(QString::fromLatin1(p))) return QString::fromLatin1(p);
    return {};
}

QJsonObject lesenDatei(const QString& pfad) {
    QProcess p;
    p.start(python(), {QStringLiteral(KUGELWERK_TESTS_DIR "/online/mimebaum.py"), pfad});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

QJsonObject lesen(const QByteArray& mail) {
    QTemporaryFile f;
    if (!f.open()) return {};
    f.write(mail);
    f.close();
    return lesenDatei(f.fileName());
}

} // namespace Mimepruefung
