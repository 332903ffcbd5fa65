#include "core/quoten/Modellspeicher.h"

#include "core/basis/Befehlszeile.h"
#include "core/basis/Dateien.h"
#include "core/basis/Fehler.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <bit>

namespace Modellspeicher {

namespace {

constexpr char Kopf[] = "Kugelwerk Beliebtheitsmodell 1\n";
constexpr qsizetype Hashlaenge = 32;
// Far more than a fitted model (about 190 KB).
constexpr qint64 Hoechstgroesse = 8 * 1024 * 1024;

QByteArray hash(const QByteArray& b) {
    return QCryptographicHash::hash(b, QCryptographicHash::Sha256);
}

std::optional<Beliebtheit::Modell> gespeichert(const QString& datei, const QByteArray& schl) {
    if (!QFileInfo(datei).isFile()) return std::nullopt;
    QByteArray b;
    try {
        b = Dateien::regulaerLesen(datei, Hoechstgroesse);
    } catch (const Fehler&) {
        return std::nullopt;
    }
    const QByteArray kopf(Kopf);
    if (!b.startsWith(kopf) || b.size() < kopf.size() + 2 * Hashlaenge) return std::nullopt;
    const QByteArray inhalt = b.mid(kopf.size() + 2 * Hashlaenge);
    if (b.mid(kopf.size(), Hashlaenge) != schl ||
        b.mid(kopf.size() + Hashlaenge, Hashlaenge) != hash(inhalt))
        return std::nullopt;
    return Beliebtheit::Modell::ausBytes(inhalt);
}

} // namespace

QString pfadZur(const QString& quotenPfad) {
    return QFileInfo(quotenPfad).absoluteDir().filePath(QLatin1String(Name));
}

namespace {

template <typename T> void anhaengen(QByteArray& b, T wert) {
    const T le = qToLittleEndian(wert);
    b.append(reinterpret_cast<const char*>(&le), sizeof le);
}
void anhaengen(QByteArray& b, double wert) {
    anhaengen(b, std::bit_cast<quint64>(wert));
}

} // namespace

QByteArray schluessel(const std::vector<Beliebtheit::Fall>& faelle, const QByteArray& quoten) {
    QByteArray b;
    b.reserve(qsizetype(faelle.size() * 128 + 128));
    // A new version of the program may fit differently.
    b += Befehlszeile::version().toUtf8() + '\0';
    anhaengen(b, qint32(Beliebtheit::merkmalzahl()));
    b += hash(quoten);
    anhaengen(b, quint64(faelle.size()));
    for (const auto& f : faelle) {
        anhaengen(b, f.ziehung.Datum);
        b += char(f.ziehung.Superzahl);
        for (const auto z : f.ziehung.Zahlen)
            b += char(z);
        quint64 vorige = 0;
        for (std::size_t i = 0; i < f.umfeld.vorige.size(); ++i)
            if (f.umfeld.vorige[i]) vorige |= quint64(1) << i;
        anhaengen(b, vorige);
        anhaengen(b, f.umfeld.jackpot);
        b += char(f.umfeld.mittwoch);
        anhaengen(b, f.reihen);
        for (const auto g : f.gewinner)
            anhaengen(b, qint64(g));
    }
    return hash(b);
}

Beliebtheit::Modell anpassen(const std::vector<Beliebtheit::Fall>& faelle,
                             const QString& quotenPfad,
                             const std::function<void()>& vorDemAnpassen) {
    // The drawings the fit reads say everything it depends on; the file's bytes are
    // taken as well, so that any change of the quota data fits again.
    QByteArray quoten;
    if (QFileInfo(quotenPfad).isFile()) {
        try {
            quoten = Dateien::regulaerLesen(quotenPfad, Hoechstgroesse);
        } catch (const Fehler&) {
            quoten = "?";
        }
    }
    const QByteArray schl = schluessel(faelle, quoten);
    const QString datei = pfadZur(quotenPfad);
    if (auto m = gespeichert(datei, schl)) return std::move(*m);
    if (vorDemAnpassen) vorDemAnpassen();
    Beliebtheit::Modell m = Beliebtheit::Modell::anpassen(faelle);
    const QByteArray inhalt = m.alsBytes();
    try {
        Dateien::atomarSchreiben(datei, QByteArray(Kopf) + schl + hash(inhalt) + inhalt);
    } catch (const Fehler&) {
        // A folder nobody may write: the next call fits again, nothing else differs.
    }
    return m;
}

} // namespace Modellspeicher
