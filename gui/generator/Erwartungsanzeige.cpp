#include "gui/generator/Erwartungsanzeige.h"

#include "core/model/Tippschein.h"
#include "core/quoten/Erwartungsquelle.h"
#include "gui/seiten/Seiten.h"
#include "gui/shared/Fensterkontext.h"
#include "gui/shared/Spielstand.h"
#include "gui/shared/Tippscheinmodell.h"

#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

// The tooltip of a row's value: euros and percent, then what each class adds.
QString erklaerung(const Erwartungswert::Wert& w) {
    QString t = QString::fromUtf8("Erwartete Auszahlung: %1 € je Reihe, %2 % des Einsatzes")
                    .arg(Erwartungswert::euroText(w.euro), Erwartungswert::prozentText(w.prozent));
    for (int k = 1; k <= 9; ++k)
        t += QString::fromUtf8("\nKlasse %1: %2 €")
                 .arg(k)
                 .arg(QLocale(QLocale::German).toString(w.klassen[std::size_t(k - 1)], 'f', 3));
    return t;
}

} // namespace

Erwartungsanzeige::Erwartungsanzeige(Fensterkontext& kontext)
    : QObject(kontext.hauptfenster()), fk(kontext), m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("Erwartungsanzeige"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(200);
    connect(m_timer, &QTimer::timeout, this, &Erwartungsanzeige::aktualisieren);
    connect(&fk.tippschein(), &Tippscheinmodell::textGeaendert, m_timer,
            qOverload<>(&QTimer::start));
    connect(&fk.stand(), &Spielstand::losnrGeaendert, m_timer, qOverload<>(&QTimer::start));
}

void Erwartungsanzeige::aktualisieren() {
    m_timer->stop();
    QString grund;
    const auto schaetzung = fk.erwartung().holen(fk.datenbankpfad(), fk.programmordner(), &grund);
    const auto superzahl = Erwartungswert::superzahlDerLosnummer(fk.stand().losnr());
    const Tippscheinmodell& modell = fk.tippschein();
    const auto& labels = fk.seiten().lottotipp.tipps.wertLabel;
    for (int k = 1; k <= Tippschein::Reihen; ++k) {
        QLabel* l = labels[std::size_t(k - 1)];
        std::array<int, 6> zahlen{};
        bool voll = true;
        for (int s = 0; s < Tippschein::Felder; ++s) {
            bool ok = false;
            zahlen[std::size_t(s)] = modell.text(k, s + 1).toInt(&ok);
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
        // Whole percent beside the row (the sheet must fit the smallest window in every
        // language); the tooltip has the exact figures.
        l->setText(QString::number(std::lround(w.prozent)));
        l->setToolTip(erklaerung(w));
    }
}
