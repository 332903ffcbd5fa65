#include "core/basis/Modul.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

Modul modulLaden(const QString& datei) {
    Modul m;
    const QString programm = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (programm.isEmpty()) return m;
    const QString ordner = QFileInfo(programm).absolutePath();
    for (const QString& pfad :
         {ordner + QLatin1Char('/') + datei,
          QDir::cleanPath(ordner + QStringLiteral("/../lib/kugelwerk/") + datei)}) {
        if (!QFileInfo::exists(pfad)) continue;
        auto* b = new QLibrary(pfad);
        b->setLoadHints(QLibrary::PreventUnloadHint);
        if (b->load()) {
            m.bibliothek = b;
            return m;
        }
        m.fehler << b->errorString();
        delete b;
    }
    return m;
}
