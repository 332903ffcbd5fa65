#include "server/Baumwechsel.h"

#include "core/basis/Dateien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray roh(const QString& pfad) {
    return QFile::encodeName(pfad);
}

QString grund() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The creation mask, read without changing it for longer than this call.
mode_t maske() {
    const mode_t m = ::umask(022);
    ::umask(m);
    return m;
}

bool ordnerSync(const QString& pfad) {
    const int fd = ::open(roh(pfad).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool gut = ::fsync(fd) == 0;
    ::close(fd);
    return gut;
}

// Removes a folder and everything in it, name by name relative to the open folder and in
// the order the folder lists them (a lookup from the full path, in list order, costs
// far more for a tree of ten thousand files). A link is removed, never followed.
void entfernenIn(int oben, const char* name) {
    const int fd = ::openat(oben, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        ::unlinkat(oben, name, 0);
        return;
    }
    if (DIR* d = ::fdopendir(fd)) {
        while (const dirent* e = ::readdir(d)) {
            const std::string_view n(e->d_name);
            if (n == "." || n == "..") continue;
            bool ordner = e->d_type == DT_DIR;
            if (e->d_type == DT_UNKNOWN) {
                struct stat st {};
                ordner =
                    ::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
            }
            if (ordner)
                entfernenIn(fd, e->d_name);
            else
                ::unlinkat(fd, e->d_name, 0);
        }
        ::closedir(d); // closes fd
    } else {
        ::close(fd);
    }
    ::unlinkat(oben, name, AT_REMOVEDIR);
}

void entfernen(const QString& pfad) {
    entfernenIn(AT_FDCWD, roh(pfad).constData());
}

} // namespace

Baumwechsel::Baumwechsel(const QString& ziel, QStringList erlaubt) {
    QFileInfo info(ziel);
    if (info.isSymLink()) info = QFileInfo(info.symLinkTarget());
    m_ziel = QDir::cleanPath(info.absoluteFilePath()); // "export/" is the folder export
    m_modus = 0777 & ~maske() & 0755;
    if (info.exists()) {
        if (!info.isDir()) {
            m_fehler = QStringLiteral("%1 ist kein Ordner").arg(m_ziel);
            return;
        }
        const QStringList da = QDir(m_ziel).entryList(QDir::AllEntries | QDir::Hidden |
                                                      QDir::System | QDir::NoDotAndDotDot);
        for (const QString& name : da)
            if (!erlaubt.contains(name)) {
                m_fehler = QStringLiteral("%1 enthält \"%2\", ist also keine Ausfuhr; nichts "
                                          "wurde geschrieben")
                               .arg(m_ziel, name);
                return;
            }
        struct stat st {};
        if (::stat(roh(m_ziel).constData(), &st) == 0) m_modus = st.st_mode & 07777;
    }
    const QString oben = QFileInfo(m_ziel).absolutePath();
    if (!QDir().mkpath(oben)) {
        m_fehler = QStringLiteral("%1 kann nicht angelegt werden").arg(oben);
        return;
    }
    QByteArray muster = roh(QDir(oben).filePath(QLatin1Char('.') + QFileInfo(m_ziel).fileName() +
                                                QStringLiteral("-neu-XXXXXX")));
    if (!::mkdtemp(muster.data())) {
        m_fehler = QStringLiteral("%1 kann nicht angelegt werden: %2")
                       .arg(QFile::decodeName(muster), grund());
        return;
    }
    m_neu = QFile::decodeName(muster);
}

Baumwechsel::~Baumwechsel() {
    if (!m_gewechselt && !m_neu.isEmpty()) entfernen(m_neu);
}

bool Baumwechsel::scheitern(const QString& text) {
    if (m_fehler.isEmpty()) m_fehler = text;
    return false;
}

QString Baumwechsel::abbrechen(const QString& text) {
    scheitern(text);
    return m_fehler;
}

bool Baumwechsel::schreiben(const QString& relativ, const QByteArray& inhalt) {
    if (!m_fehler.isEmpty()) return false;
    const QString pfad = QDir(m_neu).filePath(relativ);
    const QString anzeige = QDir(m_ziel).filePath(relativ);
    // Each folder of the new tree is made once, not for every file in it.
    const QString ordner = QFileInfo(pfad).absolutePath();
    if (!m_ordner.contains(ordner) && QDir().mkpath(ordner)) m_ordner.insert(ordner);
    if (!m_ordner.contains(ordner))
        return scheitern(
            QStringLiteral("%1 kann nicht angelegt werden").arg(QFileInfo(anzeige).absolutePath()));
    const int fd = ::open(roh(pfad).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return scheitern(
            QStringLiteral("%1 kann nicht geschrieben werden: %2").arg(anzeige, grund()));
    if (!Dateien::allesSchreiben(fd, inhalt)) {
        const QString warum = grund();
        ::close(fd);
        return scheitern(
            QStringLiteral("%1 kann nicht geschrieben werden: %2").arg(anzeige, warum));
    }
    if (::close(fd) != 0)
        return scheitern(
            QStringLiteral("%1 kann nicht geschrieben werden: %2").arg(anzeige, grund()));
    return true;
}

QString Baumwechsel::wechseln() {
    if (!m_fehler.isEmpty()) return m_fehler;
    const QByteArray neu = roh(m_neu), ziel = roh(m_ziel);
    // Everything on the disk before the tree is switched in: a write the disk took
    // back (a full disk found late) fails here, not in the served tree.
    const int fd = ::open(neu.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool gesichert = fd >= 0 && ::syncfs(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!gesichert)
        return abbrechen(QStringLiteral("%1 kann nicht gesichert werden: %2").arg(m_ziel, grund()));
    if (::chmod(neu.constData(), m_modus) != 0)
        return abbrechen(
            QStringLiteral("%1 kann nicht freigegeben werden: %2").arg(m_ziel, grund()));
    if (::renameat2(AT_FDCWD, neu.constData(), AT_FDCWD, ziel.constData(), RENAME_EXCHANGE) == 0) {
        // The old tree now has the new one's name, and is removed with it.
        m_gewechselt = true;
        entfernen(m_neu);
    } else if (errno == ENOENT) {
        if (::rename(neu.constData(), ziel.constData()) != 0)
            return abbrechen(
                QStringLiteral("%1 kann nicht angelegt werden: %2").arg(m_ziel, grund()));
        m_gewechselt = true;
    } else {
        // A file system without an exchange: the old tree steps aside for a moment.
        const QByteArray alt = ziel + "-alt";
        if (::rename(ziel.constData(), alt.constData()) != 0)
            return abbrechen(
                QStringLiteral("%1 kann nicht ersetzt werden: %2").arg(m_ziel, grund()));
        if (::rename(neu.constData(), ziel.constData()) != 0) {
            const QString warum = grund();
            [[maybe_unused]] const int zurueck = ::rename(alt.constData(), ziel.constData());
            return abbrechen(QStringLiteral("%1 kann nicht ersetzt werden: %2").arg(m_ziel, warum));
        }
        m_gewechselt = true;
        entfernen(QFile::decodeName(alt));
    }
    ordnerSync(QFileInfo(m_ziel).absolutePath());
    return {};
}
