#include "gui/generator/Erwartungsanzeige.h"

#include "core/basis/Datum.h"
#include "core/basis/Meldungen.h"
#include "core/model/Tippschein.h"
#include "core/quoten/Erwartungsquelle.h"
#include "core/quoten/Muster.h"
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

Erwartungsanzeige::Erwartungsanzeige(Fensterkontext& kontext)
    : QObject(kontext.hauptfenster()), fk(kontext), m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("Erwartungsanzeige"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(200);
    connect(m_timer, &QTimer::timeout, this, &Erwartungsanzeige::aktualisieren);
    connect(&fk.tippschein(), &Tippscheinmodell::textGeaendert, m_timer,
            qOverload<>(&QTimer::start));
    connect(&fk.stand(), &Spielstand::losnrGeaendert, m_timer, qOverload<>(&QTimer::start));
    connect(&fk, &Fensterkontext::spracheGewechselt, this, &Erwartungsanzeige::aktualisieren);
    connect(fk.seiten().lottotipp.JackpotEdit, &QLineEdit::textChanged, m_timer,
            qOverload<>(&QTimer::start));
}

QString Erwartungsanzeige::erklaerung(const Erwartungswert::Wert& w,
                                      std::optional<int> superzahl) const {
    const QLocale format = fk.zahlenformat();
    // The value is in percent of the row price, so the price is what it is a percent of.
    const double einsatz = w.prozent > 0 ? w.euro * 100 / w.prozent : 0;
    QString t = fk.meldung(Meldung::WertAuszahlung)
                    .arg(format.toString(w.euro, 'f', 2), format.toString(w.prozent, 'f', 1),
                         format.toString(einsatz, 'f', 2));
    t += QLatin1Char('\n') + (superzahl ? fk.meldung(Meldung::WertSuperzahl).arg(*superzahl)
                                        : fk.meldung(Meldung::WertOhneLosnummer));
    t += QLatin1Char('\n') + fk.meldung(Meldung::WertGleicheChance);
    for (int k = 1; k <= 9; ++k)
        t += QLatin1Char('\n') + fk.meldung(Meldung::WertKlasse)
                                     .arg(k)
                                     .arg(format.toString(w.klassen[std::size_t(k - 1)], 'f', 3));
    return t;
}

QString Erwartungsanzeige::zusatz(const Erwartungswert::Schaetzung& s,
                                  const Erwartungswert::Bewerter& kommend,
                                  const std::array<int, 6>& zahlen, std::optional<int> superzahl,
                                  const Erwartungswert::Wert& w, double quicktipp) const {
    const QLocale format = fk.zahlenformat();
    const auto prozent = [&format](double p) { return format.toString(p, 'f', 1); };
    const auto& b = s.bewerter();
    QString t = QLatin1Char('\n') +
                fk.meldung(Meldung::WertQuicktipp).arg(format.toString(w.euro / quicktipp, 'f', 2));
    const auto [unten, oben] = s.stichprobenband(zahlen, superzahl);
    t += QLatin1Char('\n') + fk.meldung(Meldung::WertSpanne).arg(prozent(unten), prozent(oben));
    if (b.muster(zahlen) >= 0) {
        t += QLatin1Char('\n') + fk.meldung(Meldung::WertMuster);
    } else {
        double zeile = 0;
        for (const auto& f : Muster::familien())
            if (QLatin1String(f.name) == QLatin1String("Zeile des Scheins")) zeile = f.jeMillion;
        t += QLatin1Char('\n') +
             fk.meldung(Meldung::WertAlsMuster)
                 .arg(prozent(b.wertAlsMuster(zahlen, superzahl, zeile).prozent));
    }
    const auto& runde = kommend.runde();
    t += QLatin1Char('\n') + fk.meldung(runde.jackpotBekannt || runde.uebertrag[0] > 0
                                            ? Meldung::WertKommend
                                            : Meldung::WertKommendOhneUebertrag)
                                 .arg(Datum::text(runde.datum),
                                      format.toString(Erwartungswert::jackpotDer(runde), 'f', 0),
                                      prozent(kommend.wert(zahlen, superzahl).prozent));
    return t;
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
        l->setMinimumWidth(0);
        if (!voll) {
            l->clear();
            l->setToolTip(QString());
            continue;
        }
        if (!schaetzung) {
            // A complete row without a value says why in its cell (the cell widens for it);
            // the tooltip says what to do. The cause itself is the core's German text.
            const bool ziehungen = fk.erwartung().mangel() == Erwartungsquelle::Mangel::Ziehungen;
            l->setText(fk.meldung(ziehungen ? Meldung::OhneDaten : Meldung::OhneQuoten));
            l->setMinimumWidth(l->fontMetrics().horizontalAdvance(l->text()) + 2);
            QString tipp =
                fk.meldung(ziehungen ? Meldung::OhneDatenGrund : Meldung::OhneQuotenGrund);
            if (fk.zahlenformat().language() == QLocale::German && !grund.isEmpty())
                tipp += QLatin1Char('\n') + grund;
            l->setToolTip(tipp);
            continue;
        }
        const auto& bewerter = schaetzung->bewerter();
        const auto w = bewerter.wert(zahlen, superzahl);
        // Whole percent beside the row, with its unit (the sheet must fit the smallest window
        // in every language); the tooltip has the exact figures.
        l->setText(
            fk.meldung(Meldung::WertZelle).arg(fk.zahlenformat().toString(std::lround(w.prozent))));
        if (!quicktipp) quicktipp = bewerter.quicktipp(superzahl).euro;
        if (!kommend && jackpot) mitJackpot = schaetzung->kommendMit(*jackpot);
        if (!kommend) kommend = mitJackpot ? mitJackpot.get() : &schaetzung->kommend();
        l->setToolTip(erklaerung(w, superzahl) +
                      zusatz(*schaetzung, *kommend, zahlen, superzahl, w, *quicktipp));
    }
}
