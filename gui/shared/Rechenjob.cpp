#include "gui/shared/Rechenjob.h"

#include "core/basis/Fehler.h"

#include <QtConcurrent/QtConcurrentRun>

Rechenjob::Rechenjob(Arbeit arbeit, QObject* parent) : Job(parent), m_arbeit(std::move(arbeit)) {
    connect(&m_beobachter, &QFutureWatcher<void>::finished, this,
            [this] { abschliessen(m_fehler.isEmpty() && !m_stopp, m_fehler); });
}

Rechenjob::~Rechenjob() {
    m_stopp = true;
    m_aufgegeben = true;
    m_beobachter.waitForFinished();
}

void Rechenjob::starten() {
    m_beobachter.setFuture(QtConcurrent::run([this] {
        try {
            m_arbeit(*this);
        } catch (const Fehler& f) {
            m_fehler = f.text();
        } catch (const std::exception& e) {
            m_fehler = QString::fromLocal8Bit(e.what());
        }
    }));
}

void Rechenjob::melden(std::function<void()> f) {
    QMetaObject::invokeMethod(this, std::move(f), Qt::QueuedConnection);
}
