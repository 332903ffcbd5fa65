#include "core/quoten/Erwartungsquelle.h"

#include "core/basis/Fehler.h"
#include "core/basis/Uhr.h"
#include "core/draws/Datenbankbefund.h"
#include "core/draws/Ziehungsdatei.h"
#include "core/quoten/Gewinnquoten.h"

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

std::shared_ptr<const Erwartungswert::Schaetzung>
Erwartungsquelle::holen(const QString& datenbankpfad, const Programmordner& ordner,
                        QString* grund) {
    const QString quoten = Gewinnquoten::pfadZur(datenbankpfad);
    const QString schluessel = stand(datenbankpfad) + QLatin1Char('#') + stand(quoten);
    if (schluessel != m_zuletzt) {
        m_zuletzt = schluessel;
        m_schaetzung.reset();
        m_grund.clear();
        m_mangel = Mangel::Keiner;
        try {
            m_mangel = Mangel::Ziehungen;
            const auto alle =
                Datenbankbefund::heil(Ziehungsdatei(datenbankpfad).lesen(), Uhr::heuteTag());
            if (!alle->empty()) m_mangel = Mangel::Quoten;
            const auto q = Gewinnquoten::laden(quoten, ordner);
            m_schaetzung = std::make_shared<const Erwartungswert::Schaetzung>(*alle, q.ziehungen);
            m_mangel = Mangel::Keiner;
        } catch (const Fehler& f) {
            m_grund = f.text();
        }
    }
    if (grund) *grund = m_grund;
    return m_schaetzung;
}
