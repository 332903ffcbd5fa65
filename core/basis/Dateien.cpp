#include "core/basis/Dateien.h"

#include "core/basis/Fehler.h"
#include "core/basis/Text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <QDir>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Dateien {

namespace {

void verzeichnisSichern(const QString& pfad) {
    // Makes the rename itself durable.
    const QByteArray dir = QFile::encodeName(QFileInfo(pfad).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

QByteArray zufallsteil() {
    static const char zeichen[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray teil(6, '\0');
    for (auto& c : teil)
        c = zeichen[QRandomGenerator::system()->bounded(int(sizeof(zeichen) - 1))];
    return teil;
}

// The file a name stands for: a symbolic link is followed (also one whose target does
// not exist yet), so that a rename replaces the target, not the link.
QByteArray linkAufloesen(QByteArray pfad) {
    for (int tiefe = 0; tiefe < 40; ++tiefe) {
        struct stat st {};
        if (::lstat(pfad.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return pfad;
        QByteArray ziel(4096, '\0');
        const ssize_t n = ::readlink(pfad.constData(), ziel.data(), std::size_t(ziel.size()));
        if (n <= 0 || n >= ziel.size()) return pfad;
        ziel.truncate(n);
        if (!ziel.startsWith('/')) {
            const qsizetype schnitt = pfad.lastIndexOf('/');
            ziel.prepend(schnitt < 0 ? QByteArray() : pfad.left(schnitt + 1));
        }
        pfad = ziel;
    }
    return pfad;
}

} // namespace

bool allesSchreiben(int fd, const QByteArray& inhalt) {
    qsizetype geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t n =
            ::write(fd, inhalt.constData() + geschrieben, std::size_t(inhalt.size() - geschrieben));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        geschrieben += n;
    }
    return true;
}

void atomarSchreiben(const QString& zielPfad, const QByteArray& inhalt) {
    const QByteArray ziel = linkAufloesen(QFile::encodeName(zielPfad));
    // The new file gets the permissions of the one it replaces; a new one the
    // usual ones (0666 less the umask). Only a regular file is replaced: a device,
    // a FIFO or a folder of that name stays what it is, and so does a file nobody
    // may write.
    struct stat alt {};
    const bool vorhanden = ::stat(ziel.constData(), &alt) == 0;
    if (vorhanden && !S_ISREG(alt.st_mode))
        throw Fehler(u("Die Datei %1 kann nicht geschrieben werden: Sie ist keine gewöhnliche "
                       "Datei.")
                         .arg(zielPfad));
    if (vorhanden && ((alt.st_mode & 0222) == 0 || ::access(ziel.constData(), W_OK) != 0))
        throw Fehler(u("Die Datei %1 kann nicht geschrieben werden: Sie ist schreibgeschützt.")
                         .arg(zielPfad));
    const bool ersetzt = vorhanden;

    QByteArray temp;
    int fd = -1;
    for (int versuch = 0; versuch < 100 && fd < 0; ++versuch) {
        temp = ziel + '~' + zufallsteil();
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0)
        throw Fehler(u("Die Datei %1 kann nicht geschrieben werden: %2")
                         .arg(zielPfad, QString::fromLocal8Bit(std::strerror(errno))));
    auto scheitern = [&](const char* was) {
        const QString grund = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        ::unlink(temp.constData());
        throw Fehler(u(was).arg(zielPfad, grund));
    };
    if (ersetzt && ::fchmod(fd, alt.st_mode & 07777) != 0)
        scheitern("Die Datei %1 kann nicht geschrieben werden: %2");
    if (!allesSchreiben(fd, inhalt)) scheitern("Die Datei %1 kann nicht geschrieben werden: %2");
    if (::fsync(fd) != 0) scheitern("Die Datei %1 kann nicht geschrieben werden: %2");
    if (::close(fd) != 0) {
        const QString grund = QString::fromLocal8Bit(std::strerror(errno));
        ::unlink(temp.constData());
        throw Fehler(u("Die Datei %1 kann nicht geschrieben werden: %2").arg(zielPfad, grund));
    }
    if (std::rename(temp.constData(), ziel.constData()) != 0) {
        const QString grund = QString::fromLocal8Bit(std::strerror(errno));
        ::unlink(temp.constData());
        throw Fehler(u("Die Datei %1 kann nicht ersetzt werden: %2").arg(zielPfad, grund));
    }
    verzeichnisSichern(QFile::decodeName(ziel));
}

void resteEntfernen(const QString& zielPfad, const QString& alterName) {
    const QFileInfo info(zielPfad);
    QDir ordner = info.absoluteDir();
    const QString name = info.fileName();
    QStringList muster = {name + QLatin1Char('~'), name + QStringLiteral("~??????")};
    if (!alterName.isEmpty()) muster << alterName;
    for (const QFileInfo& rest :
         ordner.entryInfoList(muster, QDir::Files | QDir::System | QDir::Hidden)) {
        // Only what our writes leave: the exact old names, or "~" and six characters.
        const QString n = rest.fileName();
        if (n == name + QLatin1Char('~') || n == alterName ||
            (n.size() == name.size() + 7 && n.startsWith(name + QLatin1Char('~'))))
            ::unlink(QFile::encodeName(rest.absoluteFilePath()).constData());
    }
}

QByteArray regulaerLesen(const QString& pfad, qint64 hoechstgroesse) {
    const QByteArray name = QFile::encodeName(pfad);
    auto fehler = [&](const QString& grund) {
        return Fehler(u("Die Datei %1 kann nicht gelesen werden: %2").arg(pfad, grund));
    };
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused below.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw fehler(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw fehler(u("Sie ist keine gewöhnliche Datei."));
    }
    if (st.st_size > hoechstgroesse) {
        ::close(fd);
        throw fehler(u("Sie ist größer als %1 Bytes.").arg(hoechstgroesse));
    }
    QByteArray inhalt;
    inhalt.resize(qsizetype(st.st_size));
    qsizetype gelesen = 0;
    // A file that grows while it is read is cut at the size it had; one that
    // shrinks ends where it ends.
    while (gelesen < inhalt.size()) {
        const ssize_t n = ::read(fd, inhalt.data() + gelesen, std::size_t(inhalt.size() - gelesen));
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n < 0) {
            const QString grund = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            throw fehler(grund);
        }
        if (n == 0) break;
        gelesen += n;
    }
    ::close(fd);
    inhalt.truncate(gelesen);
    return inhalt;
}

QByteArray stromLesen(int fd, qint64 hoechstgroesse, const QString& name) {
    QByteArray inhalt;
    char puffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A descriptor left non-blocking: wait until the writer sends more or ends.
            pollfd warten{fd, POLLIN, 0};
            if (::poll(&warten, 1, -1) >= 0 || errno == EINTR) continue;
        }
        if (n < 0)
            throw Fehler(u("%1 kann nicht gelesen werden: %2")
                             .arg(name, QString::fromLocal8Bit(std::strerror(errno))));
        if (n == 0) return inhalt;
        if (inhalt.size() + n > hoechstgroesse)
            throw Fehler(u("%1 ist größer als %2 Bytes.").arg(name).arg(hoechstgroesse));
        inhalt.append(puffer, n);
    }
}

QString textDekodieren(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        auto dekoder = QStringDecoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                                   : QStringConverter::Utf16BE);
        return dekoder(bytes.mid(2));
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError()) return text;

    // Windows-1252: Latin-1 except for the printable characters in 0x80..0x9F.
    static const char16_t obere[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString ergebnis;
    ergebnis.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        ergebnis.append(b >= 0x80 && b < 0xA0 ? QChar(obere[b - 0x80]) : QChar(b));
    }
    return ergebnis;
}

QStringList zeilenLesen(const QString& pfad) {
    QString text = textDekodieren(regulaerLesen(pfad, 16 * 1024 * 1024));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList zeilen = text.split(QLatin1Char('\n'));
    if (!zeilen.isEmpty() && zeilen.last().isEmpty()) zeilen.removeLast();
    return zeilen;
}

} // namespace Dateien
