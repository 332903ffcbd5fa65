#include "gui/generator/Tippscheinnamen.h"

#include "core/basis/Meldungen.h"
#include "core/model/Tippschein.h"
#include "gui/seiten/Seiten.h"
#include "gui/shared/Fensterkontext.h"

#include <QAbstractButton>
#include <QLineEdit>

Tippscheinnamen::Tippscheinnamen(Fensterkontext& kontext)
    : QObject(kontext.hauptfenster()), fk(kontext) {
    setObjectName(QStringLiteral("Tippscheinnamen"));
    connect(&fk, &Fensterkontext::spracheGewechselt, this, &Tippscheinnamen::benennen);
    benennen();
}

void Tippscheinnamen::benennen() {
    const Tippfelder& t = fk.seiten().lottotipp.tipps;
    const QString feld = fk.meldung(Meldung::FeldName);
    const QString knopf = fk.meldung(Meldung::ReihenknopfName);
    for (int k = 1; k <= Tippschein::Reihen; ++k) {
        for (int s = 1; s <= Tippschein::Felder; ++s)
            t.felder[std::size_t(k - 1)][std::size_t(s - 1)]->setAccessibleName(
                feld.arg(QString::number(k), QString::number(s)));
        t.bearbeiten[std::size_t(k - 1)]->setAccessibleName(knopf.arg(k));
    }
}
