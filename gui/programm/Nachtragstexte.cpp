#include "gui/programm/Nachtragstexte.h"

#include "gui/shared/Fensterkontext.h"

#include <QAbstractButton>
#include <QLabel>

Nachtragstexte::Nachtragstexte(Fensterkontext& kontext) : QObject(&kontext), fk(kontext) {
    setObjectName(QStringLiteral("Nachtragstexte"));
    connect(&fk, &Fensterkontext::spracheGewechselt, this, [this] {
        for (const Bindung& b : m_bindungen)
            anwenden(b);
    });
}

void Nachtragstexte::binden(QWidget* steuerelement, int caption, int hint) {
    if (!steuerelement) return;
    m_bindungen.push_back({steuerelement, caption, hint});
    anwenden(m_bindungen.back());
}

void Nachtragstexte::anwenden(const Bindung& b) const {
    QWidget* w = b.steuerelement.data();
    if (!w) return;
    if (b.caption >= 0) {
        if (auto* knopf = qobject_cast<QAbstractButton*>(w))
            knopf->setText(fk.meldung(b.caption));
        else if (auto* label = qobject_cast<QLabel*>(w))
            label->setText(fk.meldung(b.caption));
    }
    if (b.hint >= 0) w->setToolTip(fk.meldung(b.hint));
}
