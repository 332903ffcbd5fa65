#include "desktop/Geheimnisse.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace Geheimnisse {

namespace {

const QString Dienst = QStringLiteral("Velmars Kugelwerk Mail");
bool abgeschaltet = false;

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

std::optional<QString> lesen(const QString& konto) {
    if (abgeschaltet || konto.isEmpty()) return std::nullopt;
    QKeychain::ReadPasswordJob job(Dienst);
    job.setKey(konto);
    if (!ausfuehren(job)) return std::nullopt;
    return job.textData();
}

bool speichern(const QString& konto, const QString& passwort) {
    if (abgeschaltet || konto.isEmpty()) return false;
    QKeychain::WritePasswordJob job(Dienst);
    job.setKey(konto);
    job.setTextData(passwort);
    return ausfuehren(job);
}

void loeschen(const QString& konto) {
    if (abgeschaltet || konto.isEmpty()) return;
    QKeychain::DeletePasswordJob job(Dienst);
    job.setKey(konto);
    ausfuehren(job);
}

void abschalten(bool aus) {
    abgeschaltet = aus;
}

} // namespace Geheimnisse
