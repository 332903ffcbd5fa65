#include "draws/Ziehungsdatei.h"

#include "basis/Dateien.h"
#include "basis/Fehler.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <mutex>
#include <sys/stat.h>

namespace {

QString u(const char* text) {
    return QString::fromUtf8(text);
}

Fehler lesefehler(const QString& pfad, const QString& grund) {
    return Fehler(u("Die Ziehungsdatei %1 kann nicht gelesen werden: %2").arg(pfad, grund));
}

// What identifies one state of the file: a rewrite renames a new inode into place,
// an append changes size and time.
struct Dateistand {
    dev_t geraet = 0;
    ino_t inode = 0;
    off_t groesse = -1;
    timespec zeit{};
    bool operator==(const Dateistand& o) const {
        return geraet == o.geraet && inode == o.inode && groesse == o.groesse &&
               zeit.tv_sec == o.zeit.tv_sec && zeit.tv_nsec == o.zeit.tv_nsec;
    }
};

bool standLesen(const QString& pfad, Dateistand& stand) {
    struct stat st {};
    if (::stat(QFile::encodeName(pfad).constData(), &st) != 0) return false;
    stand = {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
    return true;
}

struct Zwischenspeicher {
    std::mutex sperre;
    QHash<QString, std::pair<Dateistand, Ziehungsliste>> eintraege;
};

Zwischenspeicher& zwischenspeicher() {
    static Zwischenspeicher z;
    return z;
}

} // namespace

QByteArray Ziehungsdatei::packen(std::span<const TZiehung> ziehungen) {
    QByteArray bytes(qsizetype(ziehungen.size()) * TZiehung::Groesse, '\0');
    auto* p = reinterpret_cast<std::uint8_t*>(bytes.data());
    for (const auto& z : ziehungen) {
        z.packen(std::span<std::uint8_t, TZiehung::Groesse>(p, TZiehung::Groesse));
        p += TZiehung::Groesse;
    }
    return bytes;
}

std::vector<TZiehung> Ziehungsdatei::entpacken(const QByteArray& bytes) {
    std::vector<TZiehung> liste;
    const auto n = bytes.size() / TZiehung::Groesse;
    liste.reserve(n);
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    for (qsizetype i = 0; i < n; ++i, p += TZiehung::Groesse)
        liste.push_back(TZiehung::entpacken(
            std::span<const std::uint8_t, TZiehung::Groesse>(p, TZiehung::Groesse)));
    return liste;
}

bool Ziehungsdatei::existiert() const {
    return QFileInfo(m_pfad).isFile();
}

Ziehungsliste Ziehungsdatei::lesen() const {
    auto& cache = zwischenspeicher();
    Dateistand vorher;
    if (!standLesen(m_pfad, vorher)) throw lesefehler(m_pfad, u("Die Datei fehlt."));
    {
        std::lock_guard lock(cache.sperre);
        auto it = cache.eintraege.constFind(m_pfad);
        if (it != cache.eintraege.constEnd() && it->first == vorher) return it->second;
    }
    QFile datei(m_pfad);
    if (!datei.open(QIODevice::ReadOnly)) throw lesefehler(m_pfad, datei.errorString());
    const QByteArray bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError) throw lesefehler(m_pfad, datei.errorString());
    auto liste = std::make_shared<const std::vector<TZiehung>>(entpacken(bytes));
    Dateistand nachher;
    // Only a read that saw one unchanged state of the file is kept.
    if (standLesen(m_pfad, nachher) && nachher == vorher && nachher.groesse == bytes.size()) {
        std::lock_guard lock(cache.sperre);
        cache.eintraege.insert(m_pfad, {vorher, liste});
    }
    return liste;
}

Ziehungsdatei::Leser::Leser(const QString& pfad) : m_datei(pfad) {
    if (!m_datei.open(QIODevice::ReadOnly)) throw lesefehler(pfad, m_datei.errorString());
    m_rest = m_datei.size() / TZiehung::Groesse;
}

TZiehung Ziehungsdatei::Leser::naechste() {
    TZiehung z;
    block(std::span<TZiehung>(&z, 1));
    return z;
}

int Ziehungsdatei::Leser::block(std::span<TZiehung> puffer) {
    const auto n = std::min<qint64>({qint64(puffer.size()), m_rest, Blockgroesse});
    if (n <= 0) return 0;
    const QByteArray bytes = m_datei.read(n * TZiehung::Groesse);
    if (bytes.size() != n * TZiehung::Groesse)
        throw lesefehler(m_datei.fileName(), m_datei.errorString());
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    for (qint64 i = 0; i < n; ++i, p += TZiehung::Groesse)
        puffer[i] = TZiehung::entpacken(
            std::span<const std::uint8_t, TZiehung::Groesse>(p, TZiehung::Groesse));
    m_rest -= n;
    return static_cast<int>(n);
}

void Ziehungsdatei::anhaengen(std::span<const TZiehung> neue) const {
    QFile datei(m_pfad);
    if (!datei.open(QIODevice::ReadWrite))
        throw Fehler(u("Die Ziehungsdatei %1 kann nicht ergänzt werden: %2")
                         .arg(m_pfad, datei.errorString()));
    // New records go right after the last whole record; a partial one is dropped.
    const qint64 ende = datei.size() / TZiehung::Groesse * TZiehung::Groesse;
    const QByteArray bytes = packen(neue);
    if (!datei.resize(ende) || !datei.seek(ende) || datei.write(bytes) != bytes.size() ||
        !datei.flush())
        throw Fehler(u("Die Ziehungsdatei %1 kann nicht ergänzt werden: %2")
                         .arg(m_pfad, datei.errorString()));
}

void Ziehungsdatei::leerAnlegen() const {
    QFile datei(m_pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Fehler(u("Die Ziehungsdatei %1 kann nicht angelegt werden: %2")
                         .arg(m_pfad, datei.errorString()));
}

void Ziehungsdatei::neuSchreiben(std::span<const TZiehung> alle, const QString& tempName) const {
    const QString temp = tempName.isEmpty() ? m_pfad + QLatin1Char('~')
                                            : QFileInfo(m_pfad).absoluteDir().filePath(tempName);
    Dateien::atomarSchreiben(m_pfad, packen(alle), temp);
}

bool Ziehungsdatei::altdateiKonvertieren(const QString& ordner) {
    const QDir dir(ordner);
    const QString neu = dir.filePath(QString::fromLatin1(Name));
    const QString alt = dir.filePath(QString::fromLatin1(AltName));
    if (QFileInfo::exists(neu) || !QFileInfo(alt).isFile()) return false;
    QFile datei(alt);
    if (!datei.open(QIODevice::ReadOnly))
        throw Fehler(u("Die alte Ziehungsdatei %1 kann nicht gelesen werden: %2")
                         .arg(alt, datei.errorString()));
    const QByteArray bytes = datei.readAll();
    std::vector<TZiehung> liste;
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size() / TZiehungAlt::Groesse; ++i, p += TZiehungAlt::Groesse)
        liste.push_back(TZiehungAlt::entpacken(
            std::span<const std::uint8_t, TZiehungAlt::Groesse>(p, TZiehungAlt::Groesse)));
    Ziehungsdatei(neu).neuSchreiben(liste);
    return true;
}
