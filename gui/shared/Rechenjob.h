#pragma once
// A job of CPU work: a core function run on a worker thread (QtConcurrent::run,
// watched by a QFutureWatcher). The core function gets the job and asks it
//  - stoppGewuenscht(): the atomic stop flag, set by stoppen();
//  - melden(f): runs f on the window's thread later (a queued call), for progress;
//  - imFenster(f, sonst): runs f on the window's thread and waits for its answer,
//    for a question in the middle of the work (a dialog); sonst when the job is
//    being torn down meanwhile.
// A Fehler thrown by the work ends the job; its text is fehler().
#include "core/basis/Job.h"

#include <QFutureWatcher>
#include <QSemaphore>
#include <atomic>
#include <functional>
#include <memory>

class Rechenjob : public Job {
    Q_OBJECT
public:
    using Arbeit = std::function<void(Rechenjob& job)>;
    explicit Rechenjob(Arbeit arbeit, QObject* parent = nullptr);
    // Stops the work and waits for it: the work may use what its owner owns.
    ~Rechenjob() override;

    void starten() override;
    void stoppen() override { m_stopp = true; }

    bool stoppGewuenscht() const { return m_stopp.load(); }
    void melden(std::function<void()> f);
    template <class T> T imFenster(std::function<T()> f, T sonst);

    // The text of a Fehler that ended the work; empty otherwise.
    const QString& fehler() const { return m_fehler; }

private:
    Arbeit m_arbeit;
    QFutureWatcher<void> m_beobachter;
    std::atomic_bool m_stopp = false;
    std::atomic_bool m_aufgegeben = false;
    QString m_fehler; // written by the worker, read after it finished
};

template <class T> T Rechenjob::imFenster(std::function<T()> f, T sonst) {
    struct Antwort {
        QSemaphore fertig;
        T wert{};
    };
    auto antwort = std::make_shared<Antwort>();
    melden([antwort, f = std::move(f)] {
        antwort->wert = f();
        antwort->fertig.release();
    });
    // Polled, not blocked for good: a window being torn down never answers.
    while (!antwort->fertig.tryAcquire(1, 20))
        if (m_aufgegeben) return sonst;
    return antwort->wert;
}
