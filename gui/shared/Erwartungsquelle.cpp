#include "gui/shared/Erwartungsquelle.h"

#include "core/basis/Fehler.h"
#include "core/draws/Ziehungsdatei.h"
#include "core/quoten/Gewinnquoten.h"

#include <QDateTime>
#include <QFileInfo>

namespace Erwartungsquelle {

namespace {

QString stand(const QString& pfad) {
    const QFileInfo i(pfad);
    return i.exists() ? pfad + QLatin1Char('|') + QString::number(i.size()) + QLatin1Char('|') +
                            QString::number(i.lastModified().toMSecsSinceEpoch())
                      : pfad + QStringLiteral("|-");
}

} // namespace

std::shared_ptr<const Erwartungswert::Schaetzung>
holen(const QString& datenbankpfad, const Programmordner& ordner, QString* grund) {
    static QString zuletzt;
    static std::shared_ptr<const Erwartungswert::Schaetzung> schaetzung;
    static QString letzterGrund;
    const QString quoten = Gewinnquoten::pfadZur(datenbankpfad);
    const QString schluessel = stand(datenbankpfad) + QLatin1Char('#') + stand(quoten);
    if (schluessel != zuletzt) {
        zuletzt = schluessel;
        schaetzung.reset();
        letzterGrund.clear();
        try {
            const auto alle = Ziehungsdatei(datenbankpfad).lesen();
            const auto q = Gewinnquoten::laden(quoten, ordner);
            schaetzung = std::make_shared<const Erwartungswert::Schaetzung>(*alle, q.ziehungen);
        } catch (const Fehler& f) {
            letzterGrund = f.text();
        }
    }
    if (grund) *grund = letzterGrund;
    return schaetzung;
}

QString erklaerung(const Erwartungswert::Wert& w) {
    QString t = QString::fromUtf8("Erwartete Auszahlung: %1 € je Reihe, %2 % des Einsatzes")
                    .arg(Erwartungswert::euroText(w.euro), Erwartungswert::prozentText(w.prozent));
    for (int k = 1; k <= 9; ++k)
        t += QString::fromUtf8("\nKlasse %1: %2 €")
                 .arg(k)
                 .arg(QLocale(QLocale::German).toString(w.klassen[std::size_t(k - 1)], 'f', 3));
    return t;
}

} // namespace Erwartungsquelle
