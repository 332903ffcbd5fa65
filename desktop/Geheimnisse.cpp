#include "desktop/Geheimnisse.h"

#include "desktop/Erweiterung.h"

namespace Geheimnisse {

namespace {

const QString Dienst = QStringLiteral("Velmars Kugelwerk Mail");
bool abgeschaltet = false;

} // namespace

std::optional<QString> lesen(const QString& konto) {
    if (abgeschaltet || konto.isEmpty()) return std::nullopt;
    return Erweiterung::geheimnisLesen(Dienst, konto);
}

bool speichern(const QString& konto, const QString& passwort) {
    if (abgeschaltet || konto.isEmpty()) return false;
    return Erweiterung::geheimnisSpeichern(Dienst, konto, passwort);
}

void loeschen(const QString& konto) {
    if (abgeschaltet || konto.isEmpty()) return;
    Erweiterung::geheimnisLoeschen(Dienst, konto);
}

void abschalten(bool aus) {
    abgeschaltet = aus;
}

} // namespace Geheimnisse
