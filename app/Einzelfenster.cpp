#include "app/Einzelfenster.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

namespace {
constexpr const char* Bitte = "vorn\n";
// A Unix socket path holds at most 107 bytes.
constexpr qsizetype HoechstePfadlaenge = 100;
} // namespace

Einzelfenster::Einzelfenster(const QString& ordner, QObject* parent)
    : QObject(parent), m_ordner(ordner), m_sperre(sperrpfad(ordner)) {
    // Only a window that is gone frees the lock (a crash, kill -9 included).
    m_sperre.setStaleLockTime(0);
    connect(&m_server, &QLocalServer::newConnection, this, &Einzelfenster::verbindung);
}

Einzelfenster::~Einzelfenster() {
    m_server.close();
}

QString Einzelfenster::sperrpfad(const QString& ordner) {
    return QDir(ordner).filePath(QStringLiteral("kugelwerk.lock"));
}

QString Einzelfenster::socketname(const QString& ordner) {
    // The same folder reached by another path (a link) gives the same name.
    const QString echt = QFileInfo(ordner).canonicalFilePath();
    const QString pfad = echt.isEmpty() ? QDir(ordner).absolutePath() : echt;
    const QString nebenan = QDir(pfad).filePath(QStringLiteral("kugelwerk.socket"));
    if (QFile::encodeName(nebenan).size() <= HoechstePfadlaenge) return nebenan;
    const QByteArray kennung =
        QCryptographicHash::hash(QFile::encodeName(pfad), QCryptographicHash::Sha256)
            .toHex()
            .left(24);
    return QDir(QDir::tempPath())
        .filePath(QStringLiteral("kugelwerk-%1.socket").arg(QString::fromLatin1(kennung)));
}

Einzelfenster::Ergebnis Einzelfenster::anmelden() {
    if (m_sperre.tryLock(0)) {
        // A socket left by a window that crashed is ours to replace now.
        const QString name = socketname(m_ordner);
        QLocalServer::removeServer(name);
        m_server.setSocketOptions(QLocalServer::UserAccessOption);
        m_server.listen(name);
        return Ergebnis::Erstes;
    }
    // A folder where no lock can be made (read only): nothing to coordinate with.
    if (m_sperre.error() != QLockFile::LockFailedError) return Ergebnis::Erstes;

    // The running window may still be starting: it listens right after taking the
    // lock, so a few tries reach it.
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 5000) {
        QLocalSocket s;
        s.connectToServer(socketname(m_ordner));
        if (s.waitForConnected(1000)) {
            s.write(Bitte);
            s.waitForBytesWritten(1000);
            s.disconnectFromServer();
            return Ergebnis::NachVorn;
        }
        QThread::msleep(100);
    }
    return Ergebnis::NichtErreicht;
}

void Einzelfenster::verbindung() {
    while (QLocalSocket* s = m_server.nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QLocalSocket::readyRead, this, [this, s] {
            if (!s->readAll().contains(Bitte)) return;
            if (m_fenster) {
                m_fenster->show();
                m_fenster->setWindowState((m_fenster->windowState() & ~Qt::WindowMinimized) |
                                          Qt::WindowActive);
                m_fenster->raise();
                m_fenster->activateWindow();
            }
            emit nachVornGebeten();
        });
    }
}
