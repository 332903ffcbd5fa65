#include "core/quoten/Erwartungsquelle.h"

#include "core/basis/Fehler.h"
#include "core/basis/Uhr.h"
#include "core/draws/Datenbankbefund.h"
#include "core/draws/Ziehungsdatei.h"
#include "core/quoten/Gewinnquoten.h"
#include "core/quoten/Modellspeicher.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

// A file as it stands now: a fit is kept while neither of its files changes.
QString stand(const QString& pfad) {
    const QFileInfo i(pfad);
    return i.exists() ? pfad + QLatin1Char('|') + QString::number(i.size()) + QLatin1Char('|') +
                            QString::number(i.lastModified().toMSecsSinceEpoch())
                      : pfad + QStringLiteral("|-");
}

} // namespace

QString Erwartungsquelle::schluessel(const QString& datenbankpfad) {
    return stand(datenbankpfad) + QLatin1Char('#') + stand(Gewinnquoten::pfadZur(datenbankpfad));
}

bool Erwartungsquelle::aktuell(const QString& datenbankpfad) const {
    return !m_zuletzt.isEmpty() && schluessel(datenbankpfad) == m_zuletzt;
}

std::shared_ptr<const Erwartungswert::Schaetzung>
Erwartungsquelle::holen(const QString& datenbankpfad, const Programmordner& ordner,
                        QString* grund) {
    // A new folder gets the delivered quotas when they are first needed, not before the
    // window's first frame. Reading goes on without the copy when it cannot be made (a
    // folder nobody may write): laden reads the delivered file then.
    const QString liefer = Gewinnquoten::bereitstellen(ordner);
    const QString quoten = Gewinnquoten::pfadZur(datenbankpfad);
    const QString jetzt = schluessel(datenbankpfad);
    if (jetzt != m_zuletzt) {
        m_zuletzt = jetzt;
        m_schaetzung.reset();
        m_grund = liefer;
        m_mangel = Mangel::Keiner;
        try {
            m_mangel = Mangel::Ziehungen;
            const auto alle =
                Datenbankbefund::heil(Ziehungsdatei(datenbankpfad).lesen(), Uhr::heuteTag());
            if (!alle->empty()) m_mangel = Mangel::Quoten;
            const auto q = Gewinnquoten::laden(quoten, ordner);
            // The fit of an earlier start, kept beside the quota data, when it still holds.
            m_schaetzung = std::make_shared<const Erwartungswert::Schaetzung>(
                *alle, q.ziehungen, [&quoten](const std::vector<Beliebtheit::Fall>& faelle) {
                    return Modellspeicher::anpassen(faelle, quoten);
                });
            m_mangel = Mangel::Keiner;
            m_grund.clear();
        } catch (const Fehler& f) {
            m_grund = m_grund.isEmpty() ? f.text() : m_grund + QLatin1Char('\n') + f.text();
        }
    }
    if (grund) *grund = m_grund;
    return m_schaetzung;
}
