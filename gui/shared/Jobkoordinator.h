#pragma once
// Knows whether a long job runs, and makes sure only one does. While a job runs,
// every control of the one list below is disabled except the job's own stop
// control; the stop button SpeedButton8, the job's own button and closing the
// window all end in stoppen(). Every long job of the window starts here:
//
//     if (!fk.jobs().beginnen(job)) return; // another job runs
//
// To add a kind of job, start it through beginnen(); to keep a new control away
// from running jobs, add it to the list the main window (app/) hands to sperren().
#include "core/basis/Job.h"

#include <QAbstractButton>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class Jobkoordinator : public QObject {
    Q_OBJECT
public:
    // stoppknopf: the shared stop button, shown while a job without a stop button of
    // its own runs. hinweis: where a refused start is explained.
    Jobkoordinator(QAbstractButton* stoppknopf, std::function<void(const QString&)> hinweis,
                   QObject* parent = nullptr);

    // What a running job must not meet.
    void sperren(std::initializer_list<QWidget*> controls);

    // Starts job unless another one runs. The coordinator deletes the job (later)
    // once it is over; a job deleted before it said so frees what it locked all the same.
    // eigenerKnopf: the button the job was started with, which becomes its stop button and shows
    // stopptext meanwhile; without one the shared stop button shows. False (job deleted, the
    // refusal explained) when busy.
    bool beginnen(Job* job, QAbstractButton* eigenerKnopf = nullptr, const QString& stopptext = {});

    bool laeuft() const { return m_job != nullptr; }
    // True when no job runs; otherwise the refusal is explained. Handlers ask this
    // before they prepare a job (questions, dialogs), so nothing is asked in vain.
    bool bereit();
    Job* laufender() const { return m_job; }
    // The button the running job was started with (nullptr: none or no job).
    QAbstractButton* knopf() const { return m_knopf; }

    // The one stop path: asks the running job to stop.
    void stoppen();

    // The text of a refused start.
    static QString belegtText();

signals:
    void belegtGeaendert(bool laeuft);

private:
    void fertig(Job* job);
    void freigeben();

    QPointer<QAbstractButton> m_stoppknopf;
    std::function<void(const QString&)> m_hinweis;
    QList<QPointer<QWidget>> m_liste;
    QList<QPointer<QWidget>> m_gesperrt; // what this job disabled (and re-enables)
    QPointer<Job> m_job;
    const QObject* m_laufend = nullptr; // m_job, still comparable while it is destroyed
    QPointer<QAbstractButton> m_knopf;
    QString m_beschriftung;
};
