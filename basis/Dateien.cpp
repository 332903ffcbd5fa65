#include "basis/Dateien.h"

#include "basis/Fehler.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace Dateien {

namespace {

QString tr(const char* text) {
    return QString::fromUtf8(text);
}

void verzeichnisSichern(const QString& pfad) {
    // Makes the rename itself durable.
    const QByteArray dir = QFile::encodeName(QFileInfo(pfad).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

void atomarSchreiben(const QString& zielPfad, const QByteArray& inhalt, const QString& tempPfad) {
    const QString temp = tempPfad.isEmpty() ? zielPfad + QLatin1Char('~') : tempPfad;
    QFile datei(temp);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Fehler(
            tr("Die Datei %1 kann nicht geschrieben werden: %2").arg(temp, datei.errorString()));
    if (datei.write(inhalt) != inhalt.size() || !datei.flush() || ::fsync(datei.handle()) != 0) {
        const QString grund = datei.errorString();
        datei.close();
        QFile::remove(temp);
        throw Fehler(tr("Die Datei %1 kann nicht geschrieben werden: %2").arg(temp, grund));
    }
    datei.close();
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(zielPfad).constData()) !=
        0) {
        QFile::remove(temp);
        throw Fehler(tr("Die Datei %1 kann nicht ersetzt werden.").arg(zielPfad));
    }
    verzeichnisSichern(zielPfad);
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
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        throw Fehler(
            tr("Die Datei %1 kann nicht gelesen werden: %2").arg(pfad, datei.errorString()));
    QString text = textDekodieren(datei.readAll());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList zeilen = text.split(QLatin1Char('\n'));
    if (!zeilen.isEmpty() && zeilen.last().isEmpty()) zeilen.removeLast();
    return zeilen;
}

} // namespace Dateien
