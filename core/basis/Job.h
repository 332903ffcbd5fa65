#pragma once
// A long piece of work the window starts and the player may stop: the update, the
// rebuilds, the upload, the generator run, the analyses (later printing and mail).
// In the manner of KDE's KJob: start it, ask it to stop, and hear once that it is
// over. What a job produced is read from the job itself (each has its own typed
// signal or accessors); erfolgreich() and meldung() are the part every caller
// understands.
#include <QObject>
#include <QString>

class Job : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void starten() = 0;
    // Asks the job to end as soon as it can; it still reports abgeschlossen().
    virtual void stoppen() = 0;

    bool abgeschlossenJa() const { return m_abgeschlossen; }
    bool erfolgreich() const { return m_erfolgreich; }
    const QString& meldung() const { return m_meldung; }

signals:
    // Emitted exactly once, after the job's own result signal.
    void abgeschlossen(Job* job);

protected:
    void abschliessen(bool erfolgreich, const QString& meldung = {}) {
        if (m_abgeschlossen) return;
        m_abgeschlossen = true;
        m_erfolgreich = erfolgreich;
        m_meldung = meldung;
        emit abgeschlossen(this);
    }

private:
    bool m_abgeschlossen = false;
    bool m_erfolgreich = false;
    QString m_meldung;
};
