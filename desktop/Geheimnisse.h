#pragma once
// The desktop's secret store (Secret Service through QtKeychain) for the mail
// password and the click-script robot's texts (a portal login). Nothing is ever
// written to a file: where no secret store answers, nothing is kept and the mail
// window asks when it sends, the script choice shows the texts empty.
#include <QString>
#include <optional>

namespace Geheimnisse {

// The stored password of user@host; nothing when there is none or no store.
std::optional<QString> lesen(const QString& konto);
// False when no secret store took it.
bool speichern(const QString& konto, const QString& passwort);
void loeschen(const QString& konto);

// The robot's text parameters by their value name ("LottoText1", "LottoText2").
std::optional<QString> roboterLesen(const QString& name);
bool roboterSpeichern(const QString& name, const QString& text);

// For tests: no secret store at all (the calls above do nothing and find nothing).
void abschalten(bool aus);

} // namespace Geheimnisse
