#include "core/draws/Datenbankbefund.h"

#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Text.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <mutex>

namespace Datenbankbefund {

namespace {

QString datumVon(const TZiehung& z) {
    return Datum::darstellbar(z.Datum) && z.Datum == double(qint64(z.Datum))
               ? u("vom %1").arg(Datum::text(z.Datum))
               : u("ohne lesbares Datum");
}

} // namespace

Befund pruefen(const QString& pfad, double heute) {
    Befund b;
    if (!QFileInfo(pfad).isFile()) return b;
    Ziehungsliste alle;
    try {
        alle = Ziehungsdatei(pfad).lesen();
    } catch (const Fehler& f) {
        b.meldung = f.text();
        return b;
    }
    b.schaeden = Ziehungsdatei::schaeden(*alle, heute);
    b.restBytes = QFileInfo(pfad).size() - qint64(alle->size()) * TZiehung::Groesse;
    if (b.restBytes < 0) b.restBytes = 0; // grew meanwhile: read again next time
    QStringList teile;
    if (!b.schaeden.empty()) {
        QString t =
            b.schaeden.size() == 1
                ? u("Die Ziehungsdatei %1 enthält einen beschädigten Datensatz; er wird weder "
                    "angezeigt noch gezählt:")
                      .arg(pfad)
                : u("Die Ziehungsdatei %1 enthält %2 beschädigte Datensätze; sie werden weder "
                    "angezeigt noch gezählt:")
                      .arg(pfad)
                      .arg(b.schaeden.size());
        constexpr std::size_t Gezeigt = 10;
        for (std::size_t i = 0; i < std::min(Gezeigt, b.schaeden.size()); ++i) {
            const auto& s = b.schaeden[i];
            t += u("\n  Datensatz %1 (ab Byte %2), %3: %4")
                     .arg(s.index + 1)
                     .arg(qint64(s.index) * TZiehung::Groesse)
                     .arg(datumVon((*alle)[s.index]), s.was);
        }
        if (b.schaeden.size() > Gezeigt)
            t += u("\n  und %1 weitere").arg(b.schaeden.size() - Gezeigt);
        t += u("\nAbhilfe: die Ziehung dieses Datums löschen oder die Ziehungen neu einlesen "
               "(Import ohne Zusammenführen oder Neuaufbau der Datenbank).");
        teile << t;
    }
    if (b.restBytes > 0) {
        // The next append writes over the torn record: its bytes are kept first, once a day.
        b.kopie = pfad + u("-defekt-") + QDate::currentDate().toString(u("yyyyMMdd"));
        QString t = u("Die Ziehungsdatei %1 endet mit %2 Bytes eines unvollständigen Datensatzes")
                        .arg(pfad)
                        .arg(b.restBytes);
        if (!alle->empty()) t += u(" nach der Ziehung %1").arg(datumVon(alle->back()));
        t += u("; diese Ziehung fehlt.");
        try {
            if (!QFileInfo::exists(b.kopie))
                Dateien::atomarSchreiben(b.kopie,
                                         Dateien::regulaerLesen(pfad, QFileInfo(pfad).size() + 1));
            t += u(" Die Datei ist unverändert als %1 aufbewahrt.").arg(b.kopie);
        } catch (const Fehler& f) {
            b.kopie.clear();
            t += QLatin1Char(' ') + f.text();
        }
        teile << t;
    }
    b.meldung = teile.join(u("\n\n"));
    return b;
}

Ziehungsliste heil(const Ziehungsliste& alle, double heute) {
    // The last list asked for and its answer: every reader of the window asks for the
    // list the file hands out, which stays the same while the file is unchanged.
    static std::mutex sperre;
    static std::weak_ptr<const std::vector<TZiehung>> zuletzt;
    static double zuletztHeute = 0;
    static Ziehungsliste antwort;
    {
        std::lock_guard lock(sperre);
        if (zuletzt.lock() == alle && zuletztHeute == heute && antwort) return antwort;
    }
    const auto schaeden = Ziehungsdatei::schaeden(*alle, heute);
    Ziehungsliste ergebnis = alle;
    if (!schaeden.empty()) {
        auto rest = std::make_shared<std::vector<TZiehung>>();
        rest->reserve(alle->size() - schaeden.size());
        std::size_t k = 0;
        for (std::size_t i = 0; i < alle->size(); ++i) {
            if (k < schaeden.size() && schaeden[k].index == i) {
                ++k;
                continue;
            }
            rest->push_back((*alle)[i]);
        }
        ergebnis = std::move(rest);
    }
    std::lock_guard lock(sperre);
    zuletzt = alle;
    zuletztHeute = heute;
    antwort = ergebnis;
    return ergebnis;
}

} // namespace Datenbankbefund
