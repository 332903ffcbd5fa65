#include "desktop/Erweiterung.h"

#include "core/basis/Modul.h"

#include <QLibrary>

namespace Erweiterung {

namespace {

struct Geladen {
    QLibrary* bibliothek = nullptr;
    QString fehler;
};

// Loaded once for the program's life; the SMTP client calls in from a worker thread,
// so the first use may come from any thread.
const Geladen& modul() {
    static const Geladen g = [] {
        const QString name = QString::fromLatin1(Datei);
        const Modul m = modulLaden(name);
        if (m.bibliothek) return Geladen{m.bibliothek, {}};
        if (m.fehler.isEmpty())
            return Geladen{nullptr, QStringLiteral("%1 fehlt neben dem Programm.").arg(name)};
        return Geladen{nullptr, m.fehler.last()};
    }();
    return g;
}

template <class F> F* funktion(const char* name) {
    const Geladen& m = modul();
    return m.bibliothek ? reinterpret_cast<F*>(m.bibliothek->resolve(name)) : nullptr;
}

} // namespace

QString fehler() {
    return modul().fehler;
}

Abrufer* http(const HttpEinstellungen& einstellungen, QObject* eltern) {
    auto* f = funktion<Abrufer*(const HttpEinstellungen&, QObject*)>("kugelwerkHttp");
    return f ? f(einstellungen, eltern) : nullptr;
}

SmtpErgebnis smtpSenden(const SmtpZugang& zugang, const Mime::Nachricht& nachricht,
                        const Smtp::Fortschritt& fortschritt, const std::atomic_bool* abbrechen) {
    SmtpErgebnis e;
    using Senden = void(const SmtpZugang&, const Mime::Nachricht&, const Smtp::Fortschritt&,
                        const std::atomic_bool*, SmtpErgebnis*);
    if (auto* f = funktion<Senden>("kugelwerkSmtpSenden"))
        f(zugang, nachricht, fortschritt, abbrechen, &e);
    else
        e.fehler = fehler();
    return e;
}

void klangAbspielen(const QString& pfad) {
    if (auto* f = funktion<void(const QString&)>("kugelwerkKlangAbspielen")) f(pfad);
}

std::optional<QString> geheimnisLesen(const QString& dienst, const QString& konto) {
    using Lesen = bool(const QString&, const QString&, QString*);
    QString text;
    if (auto* f = funktion<Lesen>("kugelwerkGeheimnisLesen"); f && f(dienst, konto, &text))
        return text;
    return std::nullopt;
}

bool geheimnisSpeichern(const QString& dienst, const QString& konto, const QString& passwort) {
    using Speichern = bool(const QString&, const QString&, const QString&);
    auto* f = funktion<Speichern>("kugelwerkGeheimnisSpeichern");
    return f && f(dienst, konto, passwort);
}

void geheimnisLoeschen(const QString& dienst, const QString& konto) {
    using Loeschen = void(const QString&, const QString&);
    if (auto* f = funktion<Loeschen>("kugelwerkGeheimnisLoeschen")) f(dienst, konto);
}

} // namespace Erweiterung
