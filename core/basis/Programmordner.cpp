#include "core/basis/Programmordner.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString mitTrenner(QString pfad) {
    pfad = QDir::cleanPath(QDir(pfad).absolutePath());
    return pfad.endsWith(QLatin1Char('/')) ? pfad : pfad + QLatin1Char('/');
}
// The delivered files of an installation: <prefix>/share/kugelwerk beside <prefix>/bin.
QString installationsdaten(const QString& exeOrdner) {
    return mitTrenner(exeOrdner + QStringLiteral("/../share/kugelwerk"));
}

// An installed program keeps nothing beside its executable, even where it could write there
// (run as root, /usr/bin is writable): what it wrote would outlive its package. A database
// that an earlier version did keep there stays in use.
bool installiert(const QString& exeOrdner) {
    return QDir(exeOrdner).dirName() == QLatin1String("bin") &&
           QFileInfo(installationsdaten(exeOrdner)).isDir() &&
           !QFileInfo::exists(exeOrdner + QStringLiteral("/Zahlen08.dat"));
}

} // namespace

Programmordner Programmordner::bestimmen(const QString& exeOrdner, const QString& ueberschreiben) {
    Programmordner o;
    if (!ueberschreiben.isEmpty()) {
        QDir().mkpath(ueberschreiben);
        o.m_pfad = mitTrenner(ueberschreiben);
        o.m_suchordner = {o.m_pfad, mitTrenner(exeOrdner)};
        if (installiert(exeOrdner)) o.m_suchordner << installationsdaten(exeOrdner);
    } else if (!installiert(exeOrdner) && QFileInfo(exeOrdner).isWritable()) {
        o.m_pfad = mitTrenner(exeOrdner);
        o.m_suchordner = {o.m_pfad};
    } else {
        const QString daten = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QDir().mkpath(daten + QStringLiteral("/kugelwerk"));
        o.m_pfad = mitTrenner(daten + QStringLiteral("/kugelwerk"));
        o.m_suchordner = {o.m_pfad, installationsdaten(exeOrdner)};
    }
    return o;
}

QString Programmordner::lieferdatei(const QString& name) const {
    for (const auto& ordner : m_suchordner)
        if (QFileInfo::exists(ordner + name)) return ordner + name;
    return m_pfad + name;
}
