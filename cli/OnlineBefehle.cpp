// Handing the tips on from a shell: the portal links, a filled click script and
// the tip mail.
#include "cli/Erweiterungsschnittstelle.h"
#include "cli/Kontext.h"
#include "cli/TippscheinOptionen.h"

#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Sprache.h"
#include "core/online/Klickskript.h"
#include "core/online/Mime.h"
#include "core/online/Portallink.h"
#include "core/online/Tippmail.h"
#include "core/tipfiles/Tippdatei.h"
#include "platform/Http.h"
#include "platform/Smtp.h"

#include <QEventLoop>
#include <QFileInfo>
#include <iostream>
#include <string>

namespace {

Abgabeauswahl auswahl(const CliKontext& k, const QString& losnr) {
    return {k.hatSchalter(QStringLiteral("--sa")),      k.hatSchalter(QStringLiteral("--mi")),
            k.hatSchalter(QStringLiteral("--spiel77")), k.hatSchalter(QStringLiteral("--super6")),
            k.hatSchalter(QStringLiteral("--glueck")),  losnr};
}

// The tip count UpDown8 (--set UpDown8=N), 1..14.
int tippzahl(const CliKontext& k) {
    return std::clamp(k.optionen.upDown(8), 1, 14);
}

Abrufergebnis holen(const QString& url) {
    Http http;
    QEventLoop schleife;
    Abrufergebnis ergebnis;
    bool fertig = false;
    http.abrufen(url, [&](const Abrufergebnis& e) {
        ergebnis = e;
        fertig = true;
        schleife.quit();
    });
    if (!fertig) schleife.exec();
    return ergebnis;
}

int link(CliKontext& k) {
    k.keineArgumente("link");
    const auto t = tippscheinAusOptionen(k);
    const int n = tippzahl(k);
    QString basis = k.wert(QStringLiteral("--base"));
    const Partnerlink partner;
    if (basis.isEmpty()) {
        const QString server = k.wert(QStringLiteral("--linkserver"), partner.host);
        const auto a = Portallink::linkserverAuswerten(
            holen(server + Portallink::linkserverPfad(n)), partner.basislink());
        if (a.art == Portallink::Linkserverantwort::Art::Mitteilung) {
            k.fehler << a.text << '\n';
            throw Fehler(ue("der Link-Server hat eine Mitteilung geschickt"));
        }
        if (a.art == Portallink::Linkserverantwort::Art::Fehler) throw Fehler(a.text);
        basis = a.text;
    } else if (const auto b = Portallink::basislinkPruefen(basis)) {
        basis = *b;
    } else {
        throw Fehler(ue("--base: \"%1\" ist kein http- oder https-Link ohne "
                        "Leerzeichen, Anführungszeichen oder spitze Klammern")
                         .arg(basis));
    }
    for (const auto& l :
         Portallink::links(basis, t.schein, n, auswahl(k, t.losnr), partner.partnernummer))
        k.aus << l << '\n';
    return 0;
}

int skript(CliKontext& k) {
    if (k.argumente.size() != 1) throw Aufruffehler(ue("script erwartet eine Vorlage"));
    const auto t = tippscheinAusOptionen(k);
    const QString vorlage =
        Klickskript::vorlageLesen(CliKontext::eingabedatei(k.argumente.first()));
    const QString superzahl = t.losnr.right(1);
    k.aus << Klickskript::fuellen(
        vorlage, t.schein, auswahl(k, t.losnr),
        [&] {
            // The hand-over tip file the script names is written first.
            Tippdatei::OnlineSpielClick(k.ordner, k.heute, t.schein, superzahl);
            return QFileInfo(Tippdatei::uebergabePfad(k.ordner, k.heute)).absoluteFilePath();
        },
        k.stand.adressen.value(QStringLiteral("PortalEdit")));
    return 0;
}

int mail(CliKontext& k) {
    k.keineArgumente("mail");
    const auto t = tippscheinAusOptionen(k);
    const QString an = k.wert(QStringLiteral("--to"));
    if (an.isEmpty()) throw Aufruffehler(ue("mail erwartet --to ADRESSE"));
    // A bad address is named by the option it came from; without --from the sender is
    // the recipient, and a bad --to must not be reported as the sender.
    Mime::adressePruefen(an, QStringLiteral("--to"));
    const QString von = k.wert(QStringLiteral("--from"), an);
    Mime::adressePruefen(von, QStringLiteral("--from"));
    Mail m;
    m.von = {QString::fromLatin1(Mime::Mailprogramm), von};
    m.an = {QString(), an};
    m.betreff = Tippmail::betreff(Datum::zuQDate(k.heute));
    m.text = Tippmail::textzeilen(t.schein, QString::fromLatin1(Tippmail::Auswertungsseite))
                 .join(QLatin1Char('\n'));
    if (k.hatSchalter(QStringLiteral("--html"))) m.html = Tippmail::htmlAusText(m.text);
    m.anhaenge = k.alleWerte(QStringLiteral("--attach"));
    for (const auto& a : m.anhaenge)
        if (!QFileInfo(a).isFile()) throw Fehler(ue("--attach: \"%1\" gibt es nicht").arg(a));
    const auto nachricht = Mime::bauen(m);

    SmtpZugang z;
    z.host = k.wert(QStringLiteral("--server"), QStringLiteral("localhost"));
    z.benutzer = k.wert(QStringLiteral("--user"));
    z.zusatzCa = k.wert(QStringLiteral("--cacert"));
    if (!z.benutzer.isEmpty()) {
        // The password comes from standard input only: an argument is visible to
        // every user of the machine.
        std::string zeile;
        if (!std::getline(std::cin, zeile))
            throw Fehler(ue("--user: das Passwort fehlt auf der Standardeingabe"));
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        z.passwort = QString::fromStdString(zeile);
    }
    const auto e = Smtp::senden(z, nachricht, [&k](const QString& zeile) {
        k.aus << "Status: " << zeile << '\n';
        k.aus.flush();
    });
    for (const auto& [adresse, antwort] : e.abgelehnt)
        k.aus << "ERROR:" << antwort << '\n';
    if (!e.gesendet) {
        k.aus << "ERROR: " << e.fehler << '\n';
        k.aus.flush();
        throw Fehler(e.fehler);
    }
    // Sent, but not to everyone: a script must notice, and must not send again.
    return e.abgelehnt.isEmpty() ? 0 : 3;
}

// The module carries these out; their calls and help stand in the tool.
const Modulbefehlsregistrierung modulbefehle[] = {
    {"link", link},
    {"script", skript},
    {"mail", mail},
};

} // namespace
