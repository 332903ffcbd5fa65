#include "core/quoten/Modellspeicher.h"

#include "core/basis/Befehlszeile.h"
#include "core/basis/Dateien.h"
#include "core/basis/Fehler.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>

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

QByteArray schluessel(const std::vector<Beliebtheit::Fall>& faelle, const QByteArray& quoten) {
    QByteArray b;
    QDataStream aus(&b, QIODevice::WriteOnly);
    aus.setVersion(QDataStream::Qt_6_0);
    aus.setByteOrder(QDataStream::LittleEndian);
    aus.setFloatingPointPrecision(QDataStream::DoublePrecision);
    // A new version of the program may fit differently.
    aus << Befehlszeile::version() << qint32(Beliebtheit::merkmalzahl()) << hash(quoten)
        << quint64(faelle.size());
    for (const auto& f : faelle) {
        aus << f.ziehung.Datum << quint8(f.ziehung.Superzahl);
        for (const auto z : f.ziehung.Zahlen)
            aus << quint8(z);
        for (const bool v : f.umfeld.vorige)
            aus << v;
        aus << f.umfeld.jackpot << f.umfeld.mittwoch << f.reihen;
        for (const auto g : f.gewinner)
            aus << qint64(g);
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
