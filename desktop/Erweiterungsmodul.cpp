// The module kugelwerk-erweiterung (desktop/Erweiterungsschnittstelle.h): the sound,
// the secret store and the network clients, each with the libraries only it needs.
#include "desktop/Erweiterungsschnittstelle.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <qt6keychain/keychain.h>

namespace {

// A job of the store, run to its end; the store answers over D-Bus within moments
// or not at all, so a short limit keeps the window from hanging.
bool ausfuehren(QKeychain::Job& job) {
    QEventLoop schleife;
    QObject::connect(&job, &QKeychain::Job::finished, &schleife, &QEventLoop::quit);
    QTimer::singleShot(5000, &schleife, &QEventLoop::quit);
    job.setAutoDelete(false);
    // Never the plain-text fallback into a settings file.
    job.setInsecureFallback(false);
    job.start();
    schleife.exec();
    return job.error() == QKeychain::NoError;
}

} // namespace

class Erweiterungsmodul : public QObject, public Erweiterungsschnittstelle {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID Erweiterungsschnittstelle_iid)
    Q_INTERFACES(Erweiterungsschnittstelle)

public:
    Abrufer* http(const HttpEinstellungen& einstellungen, QObject* eltern) override {
        return new Http(einstellungen, eltern);
    }

    SmtpErgebnis smtpSenden(const SmtpZugang& zugang, const Mime::Nachricht& nachricht,
                            const Smtp::Fortschritt& fortschritt,
                            const std::atomic_bool* abbrechen) override {
        return Smtp::senden(zugang, nachricht, fortschritt, abbrechen);
    }

    void klangAbspielen(const QString& pfad) override {
        if (!QFileInfo::exists(pfad) || QMediaDevices::audioOutputs().isEmpty()) return;
        // One effect for the program's life: a new win restarts the sound.
        static QSoundEffect* effekt = new QSoundEffect;
        const QUrl quelle = QUrl::fromLocalFile(pfad);
        if (effekt->source() != quelle) effekt->setSource(quelle);
        effekt->play();
    }

    std::optional<QString> geheimnisLesen(const QString& dienst, const QString& konto) override {
        QKeychain::ReadPasswordJob job(dienst);
        job.setKey(konto);
        if (!ausfuehren(job)) return std::nullopt;
        return job.textData();
    }

    bool geheimnisSpeichern(const QString& dienst, const QString& konto,
                            const QString& passwort) override {
        QKeychain::WritePasswordJob job(dienst);
        job.setKey(konto);
        job.setTextData(passwort);
        return ausfuehren(job);
    }

    void geheimnisLoeschen(const QString& dienst, const QString& konto) override {
        QKeychain::DeletePasswordJob job(dienst);
        job.setKey(konto);
        ausfuehren(job);
    }
};

#include "Erweiterungsmodul.moc"
