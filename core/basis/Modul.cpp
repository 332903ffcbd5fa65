#include "core/basis/Modul.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>

Modul modulLaden(const QString& datei, const char* schnittstelle) {
    Modul m;
    const QString programm = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (programm.isEmpty()) return m;
    const QString ordner = QFileInfo(programm).absolutePath();
    const QString erwartet = QString::fromLatin1(schnittstelle);
    for (const QString& pfad :
         {ordner + QLatin1Char('/') + datei,
          QDir::cleanPath(ordner + QStringLiteral("/../lib/kugelwerk/") + datei)}) {
        if (!QFileInfo::exists(pfad)) continue;
        QPluginLoader lader(pfad);
        lader.setLoadHints(QLibrary::PreventUnloadHint);
        // The plugin's data is read from the file without loading it: a module of
        // another interface never runs a line of its code here.
        const QString iid = lader.metaData().value(QLatin1String("IID")).toString();
        if (!lader.metaData().isEmpty() && iid != erwartet) {
            m.fehler << QStringLiteral("%1: %2 != %3").arg(pfad, iid, erwartet);
            continue;
        }
        if (QObject* wurzel = lader.instance(); wurzel && wurzel->qt_metacast(schnittstelle)) {
            m.wurzel = wurzel;
            return m;
        }
        m.fehler << lader.errorString();
    }
    return m;
}
