#pragma once
// A real kugelwerk-server process on 127.0.0.1 with a free port, for the tests
// of the server itself and of everything that talks to it.
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <csignal>
#include <sys/prctl.h>
#include <utility>

class Serverprozess {
public:
    static bool vorhanden() {
#ifdef KUGELWERK_SERVER
        return true;
#else
        return false;
#endif
    }

    // programm: another copy of the server (an installed one), empty for the build's.
    explicit Serverprozess(const QString& daten, const QStringList& weitere = {},
                           const QString& programm = {}) {
#ifdef KUGELWERK_SERVER
        // A test process that crashes takes its server with it.
        m_prozess.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_prozess.start(programm.isEmpty() ? QStringLiteral(KUGELWERK_SERVER) : programm,
                        QStringList{QStringLiteral("--data"), daten, QStringLiteral("--port"),
                                    QStringLiteral("0")} +
                            weitere);
        QElapsedTimer uhr;
        uhr.start();
        QByteArray zeile;
        while (uhr.elapsed() < 30000 && m_prozess.state() != QProcess::NotRunning) {
            if (!m_prozess.canReadLine()) {
                m_prozess.waitForReadyRead(200);
                continue;
            }
            zeile = m_prozess.readLine().trimmed();
            if (zeile.startsWith("listening;")) {
                m_zeile = QString::fromUtf8(zeile);
                m_port = m_zeile.section(QLatin1Char(';'), 2, 2).toInt();
                break;
            }
        }
#else
        (void)daten;
        (void)weitere;
        (void)programm;
#endif
    }
    qint64 pid() const {
        return m_prozess.processId();
    }
    ~Serverprozess() {
        beenden();
    }
    Serverprozess(const Serverprozess&) = delete;
    Serverprozess& operator=(const Serverprozess&) = delete;

    bool laeuft() const {
        return m_port > 0 && m_prozess.state() == QProcess::Running;
    }
    int port() const {
        return m_port;
    }
    const QString& listeningZeile() const {
        return m_zeile;
    }
    QString basis() const {
        return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
    }

    void beenden() {
        if (m_prozess.state() == QProcess::NotRunning) return;
        m_prozess.terminate();
        if (!m_prozess.waitForFinished(5000)) {
            m_prozess.kill();
            m_prozess.waitForFinished(5000);
        }
    }
    // Gone at once, as a crash or a pulled cable would leave it.
    void toeten() {
        m_prozess.kill();
        m_prozess.waitForFinished(5000);
    }
    QString fehlerausgabe() {
        m_fehler += QString::fromUtf8(m_prozess.readAllStandardError());
        return std::exchange(m_fehler, QString());
    }
    // Waits (at most a generous while) until the server wrote text to stderr; all it
    // wrote there until then.
    QString warteAufMeldung(const QString& text) {
        QElapsedTimer uhr;
        uhr.start();
        m_prozess.setReadChannel(QProcess::StandardError);
        while (!m_fehler.contains(text) && uhr.elapsed() < 20000 &&
               m_prozess.state() == QProcess::Running) {
            m_prozess.waitForReadyRead(100);
            m_fehler += QString::fromUtf8(m_prozess.readAllStandardError());
        }
        m_prozess.setReadChannel(QProcess::StandardOutput);
        return m_fehler;
    }

private:
    QProcess m_prozess;
    QString m_zeile;
    QString m_fehler;
    int m_port = 0;
};
