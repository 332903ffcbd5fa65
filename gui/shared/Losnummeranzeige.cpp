#include "gui/shared/Losnummeranzeige.h"

#include "core/basis/Meldungen.h"
#include "core/draws/Navigation.h"
#include "gui/shared/Fensterkontext.h"
#include "gui/shared/Spielstand.h"

#include <QApplication>
#include <QLabel>

Losnummeranzeige::Losnummeranzeige(Fensterkontext& kontext, QLabel* label)
    : QObject(kontext.hauptfenster()), fk(kontext), m_label(label) {
    setObjectName(QStringLiteral("Losnummeranzeige"));
    connect(&fk.stand(), &Spielstand::losnrGeaendert, this, [this] {
        m_pruefung.reset();
        zeigen();
    });
    // The label's words come from the messages: they follow the language.
    // The label keeps its designed caption until the start applies the settings and the
    // language.
    connect(&fk, &Fensterkontext::spracheGewechselt, this, &Losnummeranzeige::zeigen);
}

void Losnummeranzeige::geprueft(const std::optional<Losnummernzeile>& zeile) {
    m_pruefung = zeile;
    zeigen();
}

void Losnummeranzeige::zeigen() {
    const QString& losnr = fk.stand().losnr();
    const bool rot = m_pruefung && m_pruefung->rot;
    if (rot)
        m_label->setText(m_pruefung->text);
    else if (losnr.isEmpty())
        m_label->setText(fk.meldung(Meldung::Scheinnummer));
    else
        m_label->setText(Navigation::losnummerzeile(fk.meldung(Meldung::ScheinNr), losnr));
    QPalette p = m_label->palette();
    p.setColor(QPalette::WindowText,
               rot ? QColor(255, 0, 0) : QApplication::palette().color(QPalette::WindowText));
    m_label->setPalette(p);
}
