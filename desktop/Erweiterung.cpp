#include "desktop/Erweiterung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace Erweiterung {

namespace {

struct Modul {
    QLibrary* bibliothek = nullptr;
    QString fehler;
};

// Loaded once for the program's life; the SMTP client calls in from a worker thread,
// so the first use may come from any thread.
const Modul& modul() {
    static const Modul m = [] {
        Modul m;
        const QString ordner = QCoreApplication::applicationDirPath();
        const QString name = QString::fromLatin1(Datei);
        for (const QString& pfad :
             {ordner + QLatin1Char('/') + name,
              QDir::cleanPath(ordner + QStringLiteral("/../lib/kugelwerk/") + name)}) {
            if (!QFileInfo::exists(pfad)) continue;
            auto* b = new QLibrary(pfad);
            b->setLoadHints(QLibrary::PreventUnloadHint);
            if (b->load()) {
                m.bibliothek = b;
                m.fehler.clear();
                return m;
            }
            m.fehler = b->errorString();
            delete b;
        }
        if (m.fehler.isEmpty()) m.fehler = QStringLiteral("%1 fehlt neben dem Programm.").arg(name);
        return m;
    }();
    return m;
}

template <class F> F* funktion(const char* name) {
    const Modul& m = modul();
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
