// The entries of the module kugelwerk-erweiterung (desktop/Erweiterung.h): the sound,
// the secret store and the network clients, each with the libraries only it needs.
#include "platform/Http.h"
#include "platform/Smtp.h"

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

extern "C" Q_DECL_EXPORT Abrufer* kugelwerkHttp(const HttpEinstellungen& einstellungen,
                                                QObject* eltern) {
    return new Http(einstellungen, eltern);
}

extern "C" Q_DECL_EXPORT void kugelwerkSmtpSenden(const SmtpZugang& zugang,
                                                  const Mime::Nachricht& nachricht,
                                                  const Smtp::Fortschritt& fortschritt,
                                                  const std::atomic_bool* abbrechen,
                                                  SmtpErgebnis* ergebnis) {
    *ergebnis = Smtp::senden(zugang, nachricht, fortschritt, abbrechen);
}

extern "C" Q_DECL_EXPORT void kugelwerkKlangAbspielen(const QString& pfad) {
    if (!QFileInfo::exists(pfad) || QMediaDevices::audioOutputs().isEmpty()) return;
    // One effect for the program's life: a new win restarts the sound.
    static QSoundEffect* effekt = new QSoundEffect;
    const QUrl quelle = QUrl::fromLocalFile(pfad);
    if (effekt->source() != quelle) effekt->setSource(quelle);
    effekt->play();
}

extern "C" Q_DECL_EXPORT bool kugelwerkGeheimnisLesen(const QString& dienst, const QString& konto,
                                                      QString* text) {
    QKeychain::ReadPasswordJob job(dienst);
    job.setKey(konto);
    if (!ausfuehren(job)) return false;
    *text = job.textData();
    return true;
}

extern "C" Q_DECL_EXPORT bool
kugelwerkGeheimnisSpeichern(const QString& dienst, const QString& konto, const QString& passwort) {
    QKeychain::WritePasswordJob job(dienst);
    job.setKey(konto);
    job.setTextData(passwort);
    return ausfuehren(job);
}

extern "C" Q_DECL_EXPORT void kugelwerkGeheimnisLoeschen(const QString& dienst,
                                                         const QString& konto) {
    QKeychain::DeletePasswordJob job(dienst);
    job.setKey(konto);
    ausfuehren(job);
}
