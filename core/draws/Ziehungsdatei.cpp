#include "core/draws/Ziehungsdatei.h"

#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Text.h"
#include "core/basis/Uhr.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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
    const qint64 hoechst = hoechstanzahl(Uhr::heuteTag());
    if (vorher.groesse / TZiehung::Groesse > hoechst) uhrPruefen(Uhr::heuteTag());
    if (vorher.groesse / TZiehung::Groesse > hoechst)
        throw lesefehler(m_pfad, u("Sie hält mehr Datensätze, als es seit 1955 Ziehungen geben "
                                   "kann; sie ist keine Ziehungsdatei."));
    const QByteArray bytes =
        Dateien::regulaerLesen(m_pfad, hoechst * TZiehung::Groesse + TZiehung::Groesse - 1);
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
    if (!QFileInfo(pfad).isFile()) throw lesefehler(pfad, u("Sie ist keine gewöhnliche Datei."));
    if (!m_datei.open(QIODevice::ReadOnly)) throw lesefehler(pfad, m_datei.errorString());
    m_rest = std::min(m_datei.size() / TZiehung::Groesse, hoechstanzahl(Uhr::heuteTag()));
}

void Ziehungsdatei::uhrPruefen(double heute) {
    if (heute >= Datum::ErsteZiehung) return;
    throw Fehler(u("Die Uhr dieses Rechners steht auf dem %1, vor der ersten Ziehung am %2. "
                   "Stellen Sie Datum und Uhrzeit richtig ein; bis dahin kann keine Ziehung "
                   "gelesen oder gespeichert werden.")
                     .arg(Datum::darstellbar(heute) ? Datum::text(heute) : QString::number(heute),
                          Datum::text(Datum::ErsteZiehung)));
}

qint64 Ziehungsdatei::hoechstanzahl(double heute) {
    const double tage = std::max(0.0, heute + 366 - Datum::ErsteZiehung);
    return (qint64(tage) / 7 + 2) * 2 * 2;
}

Ziehungsdatei::Sperre::Sperre(std::unique_ptr<QLockFile> datei) : m_datei(std::move(datei)) {}
Ziehungsdatei::Sperre::Sperre(Sperre&&) noexcept = default;
Ziehungsdatei::Sperre& Ziehungsdatei::Sperre::operator=(Sperre&&) noexcept = default;
Ziehungsdatei::Sperre::~Sperre() = default;

Ziehungsdatei::Sperre Ziehungsdatei::sperren(int wartezeitMs) const {
    auto sperre = std::make_unique<QLockFile>(m_pfad + QStringLiteral(".lock"));
    // Only a program that is gone frees the lock, however long a writer takes:
    // an update over a slow line may hold it for minutes.
    sperre->setStaleLockTime(0);
    if (!sperre->tryLock(wartezeitMs)) {
        if (sperre->error() == QLockFile::LockFailedError) {
            qint64 pid = 0;
            QString rechner, programm;
            sperre->getLockInfo(&pid, &rechner, &programm);
            throw Fehler(u("Ein anderes Programm (%1, Prozess %2) ändert gerade die "
                           "Ziehungsdatei %3. Warten Sie, bis es fertig ist, und versuchen Sie "
                           "es dann noch einmal.")
                             .arg(programm.isEmpty() ? u("unbekannt") : programm)
                             .arg(pid)
                             .arg(m_pfad));
        }
        throw Fehler(u("Die Ziehungsdatei %1 kann nicht gesperrt werden (%2.lock ist nicht "
                       "anzulegen).")
                         .arg(m_pfad, QFileInfo(m_pfad).fileName()));
    }
    Dateien::resteEntfernen(m_pfad, QString::fromLatin1(LoeschTemp));
    return Sperre(std::move(sperre));
}

std::vector<Ziehungsdatei::Schaden> Ziehungsdatei::schaeden(std::span<const TZiehung> alle,
                                                            double heute) {
    std::vector<Schaden> liste;
    for (std::size_t i = 0; i < alle.size(); ++i)
        if (auto was = alle[i].schaden(heute)) liste.push_back({i, *was});
    return liste;
}

void Ziehungsdatei::unbeschaedigt(std::span<const TZiehung> alle, double heute,
                                  const QString& vorgang) const {
    const auto liste = schaeden(alle, heute);
    if (liste.empty()) return;
    uhrPruefen(heute);
    QString text =
        u("Die Ziehungsdatei %1 enthält %2 beschädigte Datensätze:").arg(m_pfad).arg(liste.size());
    constexpr std::size_t Gezeigt = 5;
    for (std::size_t i = 0; i < std::min(Gezeigt, liste.size()); ++i)
        text += u("\n  Datensatz %1 (ab Byte %2): %3")
                    .arg(liste[i].index + 1)
                    .arg(qint64(liste[i].index) * TZiehung::Groesse)
                    .arg(liste[i].was);
    if (liste.size() > Gezeigt) text += u("\n  und %1 weitere").arg(liste.size() - Gezeigt);
    text += u("\n%1 ist deshalb nicht möglich; die Datei bleibt unverändert. Abhilfe: die "
              "Ziehung dieses Datums löschen oder die Ziehungen neu einlesen (Import ohne "
              "Zusammenführen oder Neuaufbau der Datenbank).")
                .arg(vorgang);
    throw Fehler(text);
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
    if (QFileInfo::exists(m_pfad) && !QFileInfo(m_pfad).isFile())
        throw Fehler(u("Die Ziehungsdatei %1 kann nicht ergänzt werden: Sie ist keine "
                       "gewöhnliche Datei.")
                         .arg(m_pfad));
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
    const int fd =
        ::open(QFile::encodeName(m_pfad).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        throw Fehler(u("Die Ziehungsdatei %1 kann nicht angelegt werden: %2")
                         .arg(m_pfad, QString::fromLocal8Bit(std::strerror(errno))));
    ::close(fd);
}

void Ziehungsdatei::neuSchreiben(std::span<const TZiehung> alle) const {
    Dateien::atomarSchreiben(m_pfad, packen(alle));
}

bool Ziehungsdatei::altdateiKonvertieren(const QString& ordner) {
    const QDir dir(ordner);
    const QString neu = dir.filePath(QString::fromLatin1(Name));
    const QString alt = dir.filePath(QString::fromLatin1(AltName));
    if (QFileInfo::exists(neu) || !QFileInfo(alt).isFile()) return false;
    const QByteArray bytes =
        Dateien::regulaerLesen(alt, hoechstanzahl(Uhr::heuteTag()) * TZiehungAlt::Groesse);
    std::vector<TZiehung> liste;
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size() / TZiehungAlt::Groesse; ++i, p += TZiehungAlt::Groesse)
        liste.push_back(TZiehungAlt::entpacken(
            std::span<const std::uint8_t, TZiehungAlt::Groesse>(p, TZiehungAlt::Groesse)));
    Ziehungsdatei(neu).neuSchreiben(liste);
    return true;
}
