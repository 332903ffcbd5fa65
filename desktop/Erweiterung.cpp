#include "desktop/Erweiterung.h"

#include "core/basis/Modul.h"
#include "desktop/Erweiterungsschnittstelle.h"

namespace Erweiterung {

namespace {

// Loaded once for the program's life; the SMTP client calls in from a worker thread,
// so the first use may come from any thread.
const Geladen<Erweiterungsschnittstelle>& geladen() {
    static const Geladen<Erweiterungsschnittstelle> g = [] {
        const QString name = QString::fromLatin1(Datei);
        auto m = modulLaden<Erweiterungsschnittstelle>(name);
        if (!m.modul && m.fehler.isEmpty())
            m.fehler << QStringLiteral("%1 fehlt neben dem Programm.").arg(name);
        return m;
    }();
    return g;
}

Erweiterungsschnittstelle* modul() {
    return geladen().modul;
}

} // namespace

QString fehler() {
    return geladen().modul ? QString() : geladen().fehler.last();
}

Abrufer* http(const HttpEinstellungen& einstellungen, QObject* eltern) {
    return modul() ? modul()->http(einstellungen, eltern) : nullptr;
}

SmtpErgebnis smtpSenden(const SmtpZugang& zugang, const Mime::Nachricht& nachricht,
                        const Smtp::Fortschritt& fortschritt, const std::atomic_bool* abbrechen) {
    if (modul()) return modul()->smtpSenden(zugang, nachricht, fortschritt, abbrechen);
    SmtpErgebnis e;
    e.fehler = fehler();
    return e;
}

void klangAbspielen(const QString& pfad) {
    if (modul()) modul()->klangAbspielen(pfad);
}

std::optional<QString> geheimnisLesen(const QString& dienst, const QString& konto) {
    return modul() ? modul()->geheimnisLesen(dienst, konto) : std::nullopt;
}

bool geheimnisSpeichern(const QString& dienst, const QString& konto, const QString& passwort) {
    return modul() && modul()->geheimnisSpeichern(dienst, konto, passwort);
}

void geheimnisLoeschen(const QString& dienst, const QString& konto) {
    if (modul()) modul()->geheimnisLoeschen(dienst, konto);
}

} // namespace Erweiterung
