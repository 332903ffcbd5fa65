#include "tests/Testfenster.h"

#include "core/basis/Programmordner.h"
#include "desktop/Dialoge.h"
#include "tests/Hilfen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>

namespace Hilfe {

Testfenster::Testfenster() : Testfenster(Start{}) {}

Testfenster::Testfenster(Start start) {
    if (start.ordner.isEmpty()) {
        m_dir = std::make_unique<QTemporaryDir>();
        m_ordner = m_dir->path();
    } else {
        m_ordner = start.ordner;
    }
    if (start.ziehungen) datenbankSchreiben(pfad("Zahlen08.dat"), *start.ziehungen);
    if (start.vorher) start.vorher(m_ordner);
    Dialoge::naechsteAntworten({});
    Dialoge::gezeigteMeldungen();
    m_fenster = std::make_unique<TForm1>(
        Programmordner::bestimmen(start.programm.isEmpty() ? m_ordner : start.programm, m_ordner));
    if (start.zeigen) zeigen();
}

// The window goes before its folder.
Testfenster::~Testfenster() {
    m_fenster.reset();
}

void Testfenster::zeigen() {
    m_fenster->show();
    QApplication::processEvents();
}

QString Testfenster::pfad(const QString& name) const {
    return QDir(m_ordner).filePath(name);
}

QString Testfenster::text(const char* label) const {
    return m_fenster->ctl<QLabel>(QString::fromLatin1(label))->text();
}

QAbstractButton* Testfenster::knopf(const char* name) const {
    return m_fenster->ctl<QAbstractButton>(QString::fromLatin1(name));
}

QString Testfenster::panel(int n) const {
    return m_fenster->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(n))->text();
}

} // namespace Hilfe
