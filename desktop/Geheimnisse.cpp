#include "desktop/Geheimnisse.h"

#include "desktop/Erweiterung.h"

namespace Geheimnisse {

namespace {

const QString Dienst = QStringLiteral("Velmars Kugelwerk Mail");
const QString Roboterdienst = QStringLiteral("Velmars Kugelwerk Klickmeister");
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

std::optional<QString> roboterLesen(const QString& name) {
    if (abgeschaltet) return std::nullopt;
    return Erweiterung::geheimnisLesen(Roboterdienst, name);
}

bool roboterSpeichern(const QString& name, const QString& text) {
    if (abgeschaltet) return false;
    if (text.isEmpty()) {
        Erweiterung::geheimnisLoeschen(Roboterdienst, name);
        return true;
    }
    return Erweiterung::geheimnisSpeichern(Roboterdienst, name, text);
}

void abschalten(bool aus) {
    abgeschaltet = aus;
}

} // namespace Geheimnisse
