#include "gui/generator/Erwartungsanzeige.h"

#include "core/model/Tippschein.h"
#include "gui/shared/Erwartungsquelle.h"
#include "gui/shared/Spielstand.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>

Erwartungsanzeige::Erwartungsanzeige(QObject* eltern, const Tippfelder& felder,
                                     std::function<QString()> datenbankpfad,
                                     const Programmordner& ordner, const Spielstand& stand)
    : QObject(eltern), t(felder), m_datenbankpfad(std::move(datenbankpfad)), m_ordner(ordner),
      m_stand(stand), m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("Erwartungsanzeige"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(200);
    connect(m_timer, &QTimer::timeout, this, &Erwartungsanzeige::aktualisieren);
    for (const auto& reihe : t.felder)
        for (QLineEdit* e : reihe)
            connect(e, &QLineEdit::textChanged, m_timer, qOverload<>(&QTimer::start));
    connect(&m_stand, &Spielstand::losnrGeaendert, m_timer, qOverload<>(&QTimer::start));
}

void Erwartungsanzeige::aktualisieren() {
    m_timer->stop();
    QString grund;
    const auto schaetzung = Erwartungsquelle::holen(m_datenbankpfad(), m_ordner, &grund);
    const auto superzahl = Erwartungswert::superzahlDerLosnummer(m_stand.losnr());
    for (int k = 1; k <= Tippschein::Reihen; ++k) {
        QLabel* l = t.wertLabel[std::size_t(k - 1)];
        std::array<int, 6> zahlen{};
        bool voll = true;
        for (int s = 0; s < Tippschein::Felder; ++s) {
            bool ok = false;
            zahlen[std::size_t(s)] =
                t.felder[std::size_t(k - 1)][std::size_t(s)]->text().toInt(&ok);
            voll = voll && ok && zahlen[std::size_t(s)] >= 1 && zahlen[std::size_t(s)] <= 49;
        }
        std::sort(zahlen.begin(), zahlen.end());
        voll = voll && std::adjacent_find(zahlen.begin(), zahlen.end()) == zahlen.end();
        if (!voll || !schaetzung) {
            l->clear();
            l->setToolTip(voll ? grund : QString());
            continue;
        }
        const auto w = schaetzung->bewerter().wert(zahlen, superzahl);
        l->setText(Erwartungswert::prozentText(w.prozent));
        l->setToolTip(Erwartungsquelle::erklaerung(w));
    }
}
