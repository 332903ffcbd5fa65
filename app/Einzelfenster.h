#pragma once
// One window per program folder. Two windows on one folder would each keep their
// own tip sheet and the one closed last would overwrite what the other saved, so
// the first window holds a lock file in the folder ("kugelwerk.lock") for its whole
// life and listens on a local socket beside it. A second start on the same folder
// finds the lock taken, asks the running window through the socket to come to the
// front and opens none of its own. "kugelwerk D" and kugelwerk-cli do not take part:
// they work beside a running window.
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

class Einzelfenster : public QObject {
    Q_OBJECT
public:
    explicit Einzelfenster(const QString& ordner, QObject* parent = nullptr);
    ~Einzelfenster() override;

    enum class Ergebnis {
        Erstes,       // this start opens the window (it holds the lock, listens)
        NachVorn,     // a window runs on this folder and was asked to come to the front
        NichtErreicht // a window runs on this folder but did not answer
    };
    Ergebnis anmelden();

    // The window a later start brings to the front.
    void fensterSetzen(QWidget* fenster) { m_fenster = fenster; }

    // The socket's name for a folder: the path beside the lock, or a name of its own
    // in the temporary folder when that path is too long for a local socket.
    static QString socketname(const QString& ordner);
    static QString sperrpfad(const QString& ordner);

signals:
    void nachVornGebeten();

private:
    void verbindung();

    QString m_ordner;
    QLockFile m_sperre;
    QLocalServer m_server;
    QPointer<QWidget> m_fenster;
};
