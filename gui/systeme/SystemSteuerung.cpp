#include "gui/systeme/SystemSteuerung.h"

#include "gui/seiten/Seiten.h"
#include "gui/shared/Fensterkontext.h"
#include "gui/systeme/TSystemspiel.h"

#include <QAbstractButton>

SystemSteuerung::SystemSteuerung(Fensterkontext& kontext)
    : QObject(kontext.hauptfenster()), fk(kontext) {
    setObjectName(QStringLiteral("SystemSteuerung"));
    connect(fk.seiten().lottotipp.Systemspiel, &QAbstractButton::clicked, this,
            &SystemSteuerung::SystemspielClick);
    fk.spaeterBauen([this] { dialog(); });
}

TSystemspiel* SystemSteuerung::dialog() {
    if (!m_dialog) {
        m_dialog = new TSystemspiel(fk);
        fk.sprache().fensterAnwenden(m_dialog);
    }
    return m_dialog;
}

void SystemSteuerung::SystemspielClick() {
    TSystemspiel* d = dialog();
    d->show();
    d->raise();
    d->activateWindow();
}
