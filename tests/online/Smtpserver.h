#pragma once
// A real SMTP server (aiosmtpd, tests/online/smtpserver.py) on 127.0.0.1 for the
// mail tests; its options choose TLS, login, a refused recipient or a dropped line.
#include "Mimepruefung.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <csignal>
#include <sys/prctl.h>

class Smtpserver {
public:
    Smtpserver(const QString& ordner, const QStringList& optionen) : m_ordner(ordner) {
        // A test process that crashes takes its server with it.
        m_p.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_p.start(Mimepruefung::python(),
                  QStringList{QStringLiteral(KUGELWERK_TESTS_DIR "/online/smtpserver.py"),
                              QStringLiteral("--out"), ordner + QStringLiteral("/post"),
                              QStringLiteral("--certdir"), ordner + QStringLiteral("/cert")} +
                      optionen);
        // Ready is when it says so: making its certificates may take long on a loaded
        // machine, so it is awaited until it listens or ends (or a generous limit).
        QElapsedTimer uhr;
        uhr.start();
        while (m_port == 0 && uhr.elapsed() < 300000) {
            while (m_port == 0 && m_p.canReadLine()) {
                const QByteArray z = m_p.readLine().trimmed();
                if (z.startsWith("listening;")) m_port = z.mid(10).toInt();
            }
            if (m_port != 0 || m_p.state() == QProcess::NotRunning) break;
            m_p.waitForReadyRead(1000);
        }
    }
    ~Smtpserver() {
        m_p.kill();
        m_p.waitForFinished(5000);
    }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    int port() const { return m_port; }
    QString ca() const { return m_ordner + QStringLiteral("/cert/ca.pem"); }
    QString post(const QString& name) const { return m_ordner + QStringLiteral("/post/") + name; }
    QJsonObject umschlag() const {
        QFile f(post(QStringLiteral("1.json")));
        return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object()
                                           : QJsonObject();
    }

private:
    QString m_ordner;
    QProcess m_p;
    int m_port = 0;
};

inline bool aiosmtpdDa() {
    if (Mimepruefung::python().isEmpty()) return false;
    QProcess p;
    p.start(Mimepruefung::python(), {QStringLiteral("-c"), QStringLiteral("import aiosmtpd")});
    return p.waitForFinished(20000) && p.exitCode() == 0;
}
