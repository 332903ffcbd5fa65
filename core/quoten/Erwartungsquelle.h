#pragma once
// The popularity model and the expected payout of a program folder: fitted once from the
// database and the quota data, fitted again when either file changes. The window's
// context owns one, so the tip sheet's values, the generator switch "Seltene Kombinationen
// bevorzugen" and the chart "Beliebtheit der Zahlen" share one fit.
#include "core/basis/Programmordner.h"
#include "core/quoten/Erwartungswert.h"

#include <QString>
#include <memory>

class Erwartungsquelle {
public:
    // What the last holen() lacked: nothing, readable drawings, or quota data to fit on.
    enum class Mangel { Keiner, Ziehungen, Quoten };

    // Nothing when the drawings or the quota data cannot be read (grund says why).
    std::shared_ptr<const Erwartungswert::Schaetzung>
    holen(const QString& datenbankpfad, const Programmordner& ordner, QString* grund = nullptr);
    Mangel mangel() const { return m_mangel; }

    // Whether holen() would answer from the fit it holds, without fitting again (the
    // files have not changed since).
    bool aktuell(const QString& datenbankpfad) const;

private:
    static QString schluessel(const QString& datenbankpfad);

    QString m_zuletzt;
    std::shared_ptr<const Erwartungswert::Schaetzung> m_schaetzung;
    QString m_grund;
    Mangel m_mangel = Mangel::Keiner;
};
