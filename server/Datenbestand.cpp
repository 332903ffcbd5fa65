#include "server/Datenbestand.h"

#include "core/basis/Anzeigetext.h"
#include "core/basis/Fehler.h"
#include "core/draws/Import.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <ctime>
#include <sys/stat.h>

Datenbestand::Datenbestand(QString pfad) : m_pfad(std::move(pfad)) {
    const Stand s = standLesen();
    QByteArray hash = inhaltHash();
    m_bestand = laden(m_pfad);
    gelesen(s, std::move(hash));
}

Datenbestand::Stand Datenbestand::standLesen() const {
    struct stat st {};
    if (::stat(QFile::encodeName(m_pfad).constData(), &st) != 0) return {};
    const auto ns = [](const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return {qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_size), ns(st.st_mtim),
            ns(st.st_ctim)};
}

QByteArray Datenbestand::inhaltHash() const {
    QFile f(m_pfad);
    if (!QFileInfo(m_pfad).isFile() || !f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    return h.addData(&f) ? h.result() : QByteArray();
}

void Datenbestand::gelesen(const Stand& s, QByteArray hash) {
    m_stand = s;
    m_hash = std::move(hash);
    timespec jetzt{};
    ::clock_gettime(CLOCK_REALTIME, &jetzt);
    const qint64 jetztNs = qint64(jetzt.tv_sec) * 1000000000 + jetzt.tv_nsec;
    // The file system's clock ticks coarser than this one: two seconds are ample.
    m_frisch = jetztNs - s.aenderung < 2000000000LL;
}

std::shared_ptr<const Bestand> Datenbestand::laden(const QString& pfad) {
    auto b = std::make_shared<Bestand>();
    b->ziehungen = Import::dateiLesen(pfad).ziehungen;
    const auto& alle = b->ziehungen;
    for (std::size_t i = 0; i < alle.size();) {
        std::size_t j = i;
        while (j < alle.size() && alle[j].Datum == alle[i].Datum)
            ++j;
        b->nachDatum[alle[i].Datum] = std::span<const TZiehung>(alle.data() + i, j - i);
        for (std::size_t k = i; k < j; k += 2)
            b->ausspielungen.push_back(
                std::span<const TZiehung>(alle.data() + k, std::min<std::size_t>(2, j - k)));
        i = j;
    }
    return b;
}

std::shared_ptr<const Bestand> Datenbestand::aktuell() {
    std::lock_guard lock(m_sperre);
    const Stand jetzt = standLesen();
    if (jetzt == m_verworfen) return m_bestand;
    QByteArray hash;
    if (jetzt == m_stand) {
        if (!m_frisch) return m_bestand;
        hash = inhaltHash();
        if (hash == m_hash) {
            gelesen(jetzt, std::move(hash));
            return m_bestand;
        }
    } else {
        hash = inhaltHash();
    }
    try {
        m_bestand = laden(m_pfad);
        gelesen(jetzt, std::move(hash));
        std::fprintf(stderr, "kugelwerk-server: %s neu gelesen, %zu Ziehungen\n",
                     qPrintable(m_pfad), m_bestand->ziehungen.size());
    } catch (const Fehler& f) {
        m_verworfen = jetzt;
        std::fprintf(stderr, "kugelwerk-server: %s bleibt beim alten Stand: %s\n",
                     qPrintable(m_pfad), qPrintable(Anzeigetext::bereinigt(f.text())));
    }
    return m_bestand;
}
