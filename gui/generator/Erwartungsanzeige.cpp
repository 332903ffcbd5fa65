#include "gui/generator/Erwartungsanzeige.h"

#include "core/basis/Datum.h"
#include "core/model/Tippschein.h"
#include "core/quoten/Erwartungsquelle.h"
#include "gui/seiten/Seiten.h"
#include "gui/shared/Fensterkontext.h"
#include "gui/shared/Spielstand.h"
#include "gui/shared/Tippscheinmodell.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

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

// What the tooltip adds below the figures: the row against a quick-pick row, how far it
// falls should many players hold it, the coming drawing, and what the value means.
QString zusatz(const Erwartungswert::Schaetzung& s, const Erwartungswert::Bewerter& k,
               const std::array<int, 6>& zahlen, std::optional<int> superzahl,
               const Erwartungswert::Wert& w, double quicktipp) {
    const auto& b = s.bewerter();
    QString t = QString::fromUtf8("\n×%1 einer Quicktipp-Reihe")
                    .arg(Erwartungswert::faktorText(w.euro / quicktipp));
    const auto [unten, oben] = s.stichprobenband(zahlen, superzahl);
    t += QString::fromUtf8("\nSpanne aus den Daten (je halb angepasst): %1 bis %2 %")
             .arg(Erwartungswert::prozentText(unten), Erwartungswert::prozentText(oben));
    if (b.muster(zahlen) >= 0) {
        t += QString::fromUtf8("\nMuster: wird von vielen gespielt");
    } else {
        double zeile = 0;
        for (const auto& f : Muster::familien())
            if (QLatin1String(f.name) == QLatin1String("Zeile des Scheins")) zeile = f.jeMillion;
        t += QString::fromUtf8("\nSpielen viele andere dieselbe Reihe (wie eine Zeile des "
                               "Scheins): %1 %")
                 .arg(Erwartungswert::prozentText(
                     b.wertAlsMuster(zahlen, superzahl, zeile).prozent));
    }
    t += QString::fromUtf8(k.runde().jackpotBekannt || k.runde().uebertrag[0] > 0
                               ? "\nIn der kommenden Ziehung (%1, Jackpot %2 €): %3 %"
                               : "\nIn der kommenden Ziehung (%1, Jackpot %2 € ohne den "
                                 "übertragenen, den die Gewinnquoten nicht nennen): %3 %")
             .arg(Datum::text(k.runde().datum),
                  QLocale(QLocale::German).toString(Erwartungswert::jackpotDer(k.runde()), 'f', 0),
                  Erwartungswert::prozentText(k.wert(zahlen, superzahl).prozent));
    t += QString::fromUtf8("\nJede Reihe hat dieselbe Gewinnchance; der Wert ist der "
                           "Durchschnitt dessen, was ein Gewinn auf sehr lange Sicht auszahlt.");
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
    connect(fk.seiten().lottotipp.JackpotEdit, &QLineEdit::textChanged, m_timer,
            qOverload<>(&QTimer::start));
}

void Erwartungsanzeige::aktualisieren() {
    m_timer->stop();
    QString grund;
    const auto schaetzung = fk.erwartung().holen(fk.datenbankpfad(), fk.programmordner(), &grund);
    const auto superzahl = Erwartungswert::superzahlDerLosnummer(fk.stand().losnr());
    const Tippscheinmodell& modell = fk.tippschein();
    const auto& labels = fk.seiten().lottotipp.tipps.wertLabel;
    std::optional<double> quicktipp;
    // The announced jackpot when one is typed in; a text that is no amount counts as none.
    const std::optional<double> jackpot =
        Erwartungswert::betragAusText(fk.seiten().lottotipp.JackpotEdit->text());
    std::unique_ptr<Erwartungswert::Bewerter> mitJackpot;
    const Erwartungswert::Bewerter* kommend = nullptr;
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
        const auto& bewerter = schaetzung->bewerter();
        const auto w = bewerter.wert(zahlen, superzahl);
        // Whole percent beside the row (the sheet must fit the smallest window in every
        // language); the tooltip has the exact figures.
        l->setText(QString::number(std::lround(w.prozent)));
        if (!quicktipp) quicktipp = bewerter.quicktipp(superzahl).euro;
        if (!kommend && jackpot) mitJackpot = schaetzung->kommendMit(*jackpot);
        if (!kommend) kommend = mitJackpot ? mitJackpot.get() : &schaetzung->kommend();
        l->setToolTip(erklaerung(w) +
                      zusatz(*schaetzung, *kommend, zahlen, superzahl, w, *quicktipp));
    }
}
