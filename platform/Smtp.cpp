#include "platform/Smtp.h"

#include "core/basis/Text.h"

#include <QFile>
#include <QRegularExpression>
#include <chrono>
#include <condition_variable>
#include <curl/curl.h>
#include <mutex>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace Smtp {

namespace {

struct Lauf {
    const Mime::Nachricht* nachricht = nullptr;
    qsizetype gelesen = 0;
    const Fortschritt* fortschritt = nullptr;
    const std::atomic_bool* abbrechen = nullptr;
    SmtpErgebnis* ergebnis = nullptr;
    QString letzteAntwort;
    QString rcpt;           // the recipient of the RCPT TO in flight
    QString befehl;         // what the next reply answers: "MAIL", "DATA", "." (the mail's end)
    QString ablehnung;      // a 4xx/5xx to MAIL, DATA or the mail's end
    QString abgelehntBei;   // which of them
    bool anmeldung = false; // inside AUTH: nothing we send is shown
    QByteArray rest;        // a server reply line not yet complete

    // The connection's socket, so a cancel can cut it even while libcurl waits for
    // a reply without calling back (the final answer to the mail is such a wait).
    std::mutex sperre;
    curl_socket_t socket = CURL_SOCKET_BAD;

    void melden(const QString& z) const {
        if (*fortschritt) (*fortschritt)(z);
    }
};

size_t lesen(char* puffer, size_t groesse, size_t anzahl, void* daten) {
    auto* l = static_cast<Lauf*>(daten);
    const QByteArray& d = l->nachricht->daten;
    const auto n = std::min<qsizetype>(qsizetype(groesse * anzahl), d.size() - l->gelesen);
    std::memcpy(puffer, d.constData() + l->gelesen, size_t(n));
    l->gelesen += n;
    return size_t(n);
}

curl_socket_t oeffnen(void* daten, curlsocktype, curl_sockaddr* adresse) {
    auto* l = static_cast<Lauf*>(daten);
    const curl_socket_t s = ::socket(adresse->family, adresse->socktype, adresse->protocol);
    std::lock_guard lock(l->sperre);
    l->socket = s;
    return s;
}

int schliessen(void* daten, curl_socket_t s) {
    auto* l = static_cast<Lauf*>(daten);
    std::lock_guard lock(l->sperre);
    if (l->socket == s) l->socket = CURL_SOCKET_BAD;
    return ::close(s);
}

int weiter(void* daten, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* l = static_cast<Lauf*>(daten);
    return l->abbrechen && l->abbrechen->load() ? 1 : 0;
}

void antwortzeile(Lauf& l, const QString& zeile) {
    if (zeile.isEmpty()) return;
    // The goodbye says nothing about what went wrong before it.
    if (l.befehl != u("QUIT")) l.letzteAntwort = zeile;
    const int code = zeile.left(3).toInt();
    if (code == 334) return; // login challenges
    if (l.anmeldung && code != 334) {
        l.anmeldung = false;
        l.melden(code == 235 ? u("Angemeldet") : u("Anmeldung abgelehnt: ") + zeile);
        return;
    }
    // Only the last line of a multi-line reply ("250 ") ends it; EHLO lists are not shown.
    if (zeile.size() > 3 && zeile[3] == QLatin1Char('-')) return;
    if (!l.rcpt.isEmpty()) {
        if (code >= 400) {
            l.ergebnis->abgelehnt.append({l.rcpt, zeile});
            l.melden(u("Empfänger abgelehnt: ") + l.rcpt + u(" – ") + zeile);
        }
        l.rcpt.clear();
        return;
    }
    // After "354" the next reply is the one to the whole mail.
    if (code == 354) l.befehl = u(".");
    if (code >= 400 && l.ablehnung.isEmpty() &&
        (l.befehl == u("MAIL") || l.befehl == u("DATA") || l.befehl == u("."))) {
        l.ablehnung = zeile;
        l.abgelehntBei = l.befehl;
    }
    l.melden(u("Server: ") + zeile);
}

int mitschrift(CURL*, curl_infotype art, char* text, size_t groesse, void* daten) {
    auto* l = static_cast<Lauf*>(daten);
    const QByteArray roh(text, qsizetype(groesse));
    switch (art) {
    case CURLINFO_TEXT: {
        const QString t = QString::fromUtf8(roh).trimmed();
        if (t.startsWith(u("Connected to")))
            l->melden(u("Verbunden"));
        else if (t.startsWith(u("SSL connection using")))
            l->melden(u("Verschlüsselt: ") + t.mid(20).trimmed());
        break;
    }
    case CURLINFO_HEADER_OUT: {
        if (l->anmeldung) break; // the login's answers carry the password
        const QString befehl = QString::fromUtf8(roh).trimmed();
        const QString gross = befehl.toUpper();
        if (gross.startsWith(u("AUTH"))) {
            l->anmeldung = true;
            l->melden(u("Anmelden (") + befehl.section(QLatin1Char(' '), 1, 1) + u(")"));
        } else if (gross.startsWith(u("RCPT TO:"))) {
            static const QRegularExpression adr(u("<([^>]*)>"));
            l->rcpt = adr.match(befehl).captured(1);
            l->melden(u("Empfänger ") + l->rcpt);
        } else if (gross.startsWith(u("MAIL FROM:"))) {
            l->befehl = u("MAIL");
            l->melden(u("Absender ") + befehl.mid(10).section(QLatin1Char(' '), 0, 0));
        } else if (gross == u("STARTTLS")) {
            l->melden(u("Schalte auf TLS um (STARTTLS)"));
        } else if (gross == u("DATA")) {
            l->befehl = u("DATA");
            l->melden(u("Sende die Nachricht (%1 Bytes)").arg(l->nachricht->daten.size()));
        } else if (gross == u("QUIT")) {
            l->befehl = u("QUIT");
            l->melden(u("Verbindung wird beendet"));
        }
        break;
    }
    case CURLINFO_HEADER_IN: {
        l->rest += roh;
        qsizetype ende;
        while ((ende = l->rest.indexOf('\n')) >= 0) {
            antwortzeile(*l, QString::fromUtf8(l->rest.left(ende)).trimmed());
            l->rest.remove(0, ende + 1);
        }
        break;
    }
    default:
        break;
    }
    return 0;
}

QString fehlertext(CURLcode c, const Ziel& z, const Lauf& l, const char* puffer,
                   const SmtpZugang& zugang) {
    const QString server = QStringLiteral("%1:%2").arg(z.host).arg(z.port);
    const QString antwort = l.letzteAntwort.isEmpty()
                                ? QString()
                                : u(" Letzte Antwort des Servers: ") + l.letzteAntwort;
    // A refusal is the server's answer, not a broken line: it is said as given, and a
    // 4xx is one to try again later.
    const bool abgelehnt =
        c == CURLE_SEND_ERROR || c == CURLE_RECV_ERROR || c == CURLE_WEIRD_SERVER_REPLY;
    const auto spaeter = [](const QString& zeile) {
        return zeile.startsWith(QLatin1Char('4'))
                   ? u(" Der Fehler ist vorübergehend: später noch einmal versuchen.")
                   : QString();
    };
    if (abgelehnt && !l.ablehnung.isEmpty()) {
        const QString was = l.abgelehntBei == u("MAIL")   ? u("den Absender")
                            : l.abgelehntBei == u("DATA") ? u("die Nachricht")
                                                          : u("die gesendete Nachricht");
        return u("Der SMTP-Server %1 hat %2 abgelehnt: %3; die Mail wurde nicht gesendet.")
                   .arg(server, was, l.ablehnung) +
               spaeter(l.ablehnung);
    }
    if (abgelehnt && !l.ergebnis->abgelehnt.isEmpty())
        return u("Der SMTP-Server %1 hat alle Empfänger abgelehnt: %2; die Mail wurde nicht "
                 "gesendet.")
                   .arg(server, l.ergebnis->abgelehnt.first().second) +
               spaeter(l.ergebnis->abgelehnt.first().second);
    switch (c) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return u("Der SMTP-Server \"%1\" ist nicht bekannt.").arg(z.host);
    case CURLE_COULDNT_CONNECT:
        return u("Keine Verbindung zum SMTP-Server %1.").arg(server);
    case CURLE_OPERATION_TIMEDOUT:
        return u("Der SMTP-Server %1 antwortet nicht mehr (Zeitüberschreitung); die Mail wurde "
                 "nicht gesendet.")
                   .arg(server) +
               antwort;
    case CURLE_USE_SSL_FAILED:
        return u("Der SMTP-Server %1 bietet keine Verschlüsselung (STARTTLS) an. Benutzername und "
                 "Passwort werden nie unverschlüsselt gesendet; die Mail wurde nicht gesendet.")
            .arg(server);
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return u("Das Zertifikat des SMTP-Servers %1 ist nicht vertrauenswürdig (%2). Für einen "
                 "eigenen Server: \"Zertifikat nicht prüfen\" einschalten.")
            .arg(server, QString::fromUtf8(puffer));
    case CURLE_SSL_CONNECT_ERROR:
        return u("Die verschlüsselte Verbindung zu %1 kam nicht zustande: %2")
            .arg(server, QString::fromUtf8(puffer));
    case CURLE_LOGIN_DENIED:
        return u("Der SMTP-Server %1 hat die Anmeldung als \"%2\" abgelehnt.")
                   .arg(server, zugang.benutzer) +
               antwort;
    case CURLE_ABORTED_BY_CALLBACK:
        return u("Abgebrochen; die Mail wurde nicht gesendet.");
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        return u("Die Verbindung zum SMTP-Server %1 wurde unterbrochen; die Mail wurde nicht "
                 "gesendet.")
                   .arg(server) +
               antwort;
    default:
        break;
    }
    return u("Die Mail wurde nicht gesendet: %1")
               .arg(QString::fromUtf8(*puffer ? puffer : curl_easy_strerror(c))) +
           antwort;
}

// The system's CA bundle and the extra CA together, so the extra one is trusted in
// addition to, not instead of, the system's.
std::optional<QByteArray> caBuendel(CURL* curl, const QString& zusatz, QString& fehler) {
    QFile extra(zusatz);
    if (!extra.open(QIODevice::ReadOnly)) {
        fehler = u("Die Zertifikatsdatei \"%1\" kann nicht gelesen werden: %2")
                     .arg(zusatz, extra.errorString());
        return std::nullopt;
    }
    QByteArray b;
    char* standard = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_CAINFO, &standard) == CURLE_OK && standard) {
        QFile sys(QString::fromLocal8Bit(standard));
        if (sys.open(QIODevice::ReadOnly)) b = sys.readAll() + '\n';
    }
    return b + extra.readAll();
}

} // namespace

std::optional<Ziel> zielLesen(const QString& hostfeld) {
    const QString t = hostfeld.trimmed();
    static const QRegularExpression form(u("^(?:\\[([0-9A-Fa-f:.]+)\\]|([A-Za-z0-9](?:[A-Za-z0-9.-]"
                                           "*[A-Za-z0-9])?))(?::([0-9]{1,5}))?$"));
    const auto m = form.match(t);
    if (!m.hasMatch()) return std::nullopt;
    Ziel z;
    z.host = m.captured(1).isEmpty() ? m.captured(2) : u("[") + m.captured(1) + u("]");
    if (m.hasCaptured(3) && !m.captured(3).isEmpty()) {
        z.port = m.captured(3).toInt();
        if (z.port < 1 || z.port > 65535) return std::nullopt;
    }
    return z;
}

SmtpErgebnis senden(const SmtpZugang& zugang, const Mime::Nachricht& nachricht,
                    const Fortschritt& fortschritt, const std::atomic_bool* abbrechen) {
    static std::once_flag einmal;
    std::call_once(einmal, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    SmtpErgebnis e;
    const auto ziel = zielLesen(zugang.host);
    if (!ziel) {
        e.fehler = u("\"%1\" ist kein SMTP-Server (erwartet: Name oder Adresse, wahlweise mit "
                     ":Port).")
                       .arg(zugang.host);
        return e;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        e.fehler = u("Der Mail-Versand kann nicht starten.");
        return e;
    }
    Lauf l;
    l.nachricht = &nachricht;
    l.fortschritt = &fortschritt;
    l.abbrechen = abbrechen;
    l.ergebnis = &e;
    char puffer[CURL_ERROR_SIZE] = {};

    // 465 is SMTP over TLS from the first byte; every other port starts plain.
    const bool sofortTls = ziel->port == 465;
    const QByteArray url =
        (sofortTls ? QByteArrayLiteral("smtps://") : QByteArrayLiteral("smtp://")) +
        ziel->host.toUtf8() + ':' + QByteArray::number(ziel->port);
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, puffer);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // With a login TLS is a must; without one it is used whenever the server offers it.
    const bool anmelden = !zugang.benutzer.isEmpty();
    curl_easy_setopt(curl, CURLOPT_USE_SSL, anmelden ? long(CURLUSESSL_ALL) : long(CURLUSESSL_TRY));
    const QByteArray benutzer = zugang.benutzer.toUtf8(), passwort = zugang.passwort.toUtf8();
    if (anmelden) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, benutzer.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, passwort.constData());
    }
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, zugang.zertifikatNichtPruefen ? 0L : 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, zugang.zertifikatNichtPruefen ? 0L : 2L);
    QByteArray buendel;
    if (!zugang.zusatzCa.isEmpty() && !zugang.zertifikatNichtPruefen) {
        const auto b = caBuendel(curl, zugang.zusatzCa, e.fehler);
        if (!b) {
            curl_easy_cleanup(curl);
            return e;
        }
        buendel = *b;
        curl_blob blob{buendel.data(), size_t(buendel.size()), CURL_BLOB_NOCOPY};
        curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &blob);
    }
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(zugang.verbindungszeitSek));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(zugang.stillezeitSek));
    // The server's silence between commands counts too, not only during DATA.
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(zugang.stillezeitSek));

    const QByteArray von = '<' + nachricht.absender.toUtf8() + '>';
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, von.constData());
    curl_slist* empfaenger = nullptr;
    QList<QByteArray> rcpt;
    for (const auto& a : nachricht.empfaenger)
        rcpt << '<' + a.toUtf8() + '>';
    for (const auto& r : rcpt)
        empfaenger = curl_slist_append(empfaenger, r.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, empfaenger);
    // A refused recipient does not stop the mail to the others.
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT_ALLLOWFAILS, 1L);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, lesen);
    curl_easy_setopt(curl, CURLOPT_READDATA, &l);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(nachricht.daten.size()));
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, weiter);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &l);
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, oeffnen);
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, &l);
    curl_easy_setopt(curl, CURLOPT_CLOSESOCKETFUNCTION, schliessen);
    curl_easy_setopt(curl, CURLOPT_CLOSESOCKETDATA, &l);
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, mitschrift);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &l);

    l.melden(u("Verbinde mit %1:%2%3")
                 .arg(ziel->host)
                 .arg(ziel->port)
                 .arg(sofortTls ? u(" (TLS)") : QString()));
    std::mutex endeSperre;
    std::condition_variable endeSignal;
    bool vorbei = false;
    bool abgebrochen = false;
    std::thread wache;
    if (abbrechen)
        wache = std::thread([&] {
            std::unique_lock lock(endeSperre);
            while (!vorbei) {
                if (abbrechen->load()) {
                    std::lock_guard s(l.sperre);
                    if (l.socket != CURL_SOCKET_BAD) ::shutdown(l.socket, SHUT_RDWR);
                    abgebrochen = true;
                    break;
                }
                endeSignal.wait_for(lock, std::chrono::milliseconds(100));
            }
        });
    CURLcode c = curl_easy_perform(curl);
    {
        std::lock_guard lock(endeSperre);
        if (abgebrochen && c != CURLE_OK) c = CURLE_ABORTED_BY_CALLBACK;
    }
    if (c != CURLE_OK) {
        // The cleanup would still say goodbye on a connection that failed, and wait for
        // the answer as long as for any other (a silent server: the silence once more).
        std::lock_guard s(l.sperre);
        if (l.socket != CURL_SOCKET_BAD) ::shutdown(l.socket, SHUT_RDWR);
    }
    curl_easy_cleanup(curl);
    {
        std::lock_guard lock(endeSperre);
        vorbei = true;
    }
    endeSignal.notify_all();
    if (wache.joinable()) wache.join();
    curl_slist_free_all(empfaenger);
    if (c == CURLE_OK) {
        e.gesendet = true;
        l.melden(e.abgelehnt.isEmpty()
                     ? u("Mail gesendet")
                     : u("Mail gesendet, aber nicht an %1 Empfänger").arg(e.abgelehnt.size()));
    } else {
        e.fehler = fehlertext(c, *ziel, l, puffer, zugang);
    }
    return e;
}

} // namespace Smtp
