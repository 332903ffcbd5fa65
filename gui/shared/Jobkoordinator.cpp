#include "gui/shared/Jobkoordinator.h"

#include <QAbstractButton>
#include <QWidget>

Jobkoordinator::Jobkoordinator(QAbstractButton* stoppknopf,
                               std::function<void(const QString&)> hinweis, QObject* parent)
    : QObject(parent), m_stoppknopf(stoppknopf), m_hinweis(std::move(hinweis)) {
    setObjectName(QStringLiteral("Jobkoordinator"));
    if (m_stoppknopf) {
        m_stoppknopf->hide();
        connect(m_stoppknopf, &QAbstractButton::clicked, this, &Jobkoordinator::stoppen);
    }
}

QString Jobkoordinator::belegtText() {
    return QString::fromUtf8("Bitte warten: eine andere Berechnung läuft noch.");
}

void Jobkoordinator::sperren(std::initializer_list<QWidget*> controls) {
    for (QWidget* w : controls)
        if (w && !m_liste.contains(w)) m_liste << w;
}

bool Jobkoordinator::bereit() {
    if (!m_job) return true;
    if (m_hinweis) m_hinweis(belegtText());
    return false;
}

bool Jobkoordinator::beginnen(Job* job, QAbstractButton* eigenerKnopf, const QString& stopptext) {
    if (m_job) {
        if (m_hinweis) m_hinweis(belegtText());
        delete job;
        return false;
    }
    m_job = job;
    m_laufend = job;
    m_knopf = eigenerKnopf;
    for (const auto& w : std::as_const(m_liste))
        if (w && w != eigenerKnopf && w->isEnabled()) {
            w->setEnabled(false);
            m_gesperrt << w;
        }
    if (m_knopf) {
        m_beschriftung = m_knopf->text();
        m_knopf->setText(stopptext);
    } else if (m_stoppknopf) {
        m_stoppknopf->show();
    }
    connect(job, &Job::abgeschlossen, this, &Jobkoordinator::fertig);
    connect(job, &QObject::destroyed, this, [this](QObject* weg) {
        if (weg != m_laufend) return;
        freigeben();
        emit belegtGeaendert(false);
    });
    emit belegtGeaendert(true);
    job->starten();
    return true;
}

void Jobkoordinator::stoppen() {
    if (!m_job) return;
    if (m_stoppknopf) m_stoppknopf->hide();
    m_job->stoppen();
}

void Jobkoordinator::fertig(Job* job) {
    if (job != m_job) return;
    freigeben();
    job->deleteLater();
    emit belegtGeaendert(false);
}

void Jobkoordinator::freigeben() {
    for (const auto& w : std::as_const(m_gesperrt))
        if (w) w->setEnabled(true);
    m_gesperrt.clear();
    if (m_knopf) m_knopf->setText(m_beschriftung);
    if (m_stoppknopf) m_stoppknopf->hide();
    m_knopf = nullptr;
    m_job = nullptr;
    m_laufend = nullptr;
}
