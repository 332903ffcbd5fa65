#include "platform/Http.h"

#include "core/basis/Anzeigetext.h"
#include "core/basis/Text.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>
#include <curl/curl.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// The address as it goes on the wire: the usual plain one as it is, anything else
// (blanks, umlauts) through QUrl's encoding.
QByteArray kodiert(const QString& url) {
    for (const QChar c : url)
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f) return QUrl(url).toEncoded();
    return url.toLatin1();
}

QByteArray schema(const QByteArray& url) {
    const qsizetype ende = url.indexOf(':');
    return ende < 0 ? QByteArray() : url.left(ende).toLower();
}

bool weiterleitung(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The proxy as libcurl names it; a host that is no plain name or address makes
// an address libcurl refuses, so the setting can never choose another protocol.
std::string proxyAdresse(const HttpEinstellungen& e) {
    const QString host = e.proxyHost.trimmed();
    if (host.isEmpty()) return {}; // empty: no proxy, and none from the environment
    const QString name = host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('['))
                             ? QLatin1Char('[') + host + QLatin1Char(']')
                             : host;
    return (QStringLiteral("http://") + name + QLatin1Char(':') + QString::number(e.proxyPort))
        .toStdString();
}

} // namespace

struct Http::Innen {
    // One GET from abrufen() to its answer, across its redirects.
    struct Abruf {
        Rueckruf fertig;
        CURL* easy = nullptr;
        QByteArray url; // encoded
        int weiterleitungen = 0;
        QByteArray inhalt;
        QByteArray grund; // the reason phrase of the latest status line
        bool zuGross = false;
        qint64 kopfbytes = 0; // of every answer of the request, redirects included
        // When it began (its deadline covers the redirects too) and when a byte
        // last moved, in ms of Innen::uhrzeit: kept by the callbacks, checked by
        // the wecker when it rings, so a chunk of data costs no timer call.
        qint64 beginn = 0;
        qint64 bewegt = 0;
        const QElapsedTimer* uhrzeit = nullptr;
        QTimer wecker;
        char fehlertext[CURL_ERROR_SIZE] = {};
        qint64 hoechstgroesse = 0;
    };
    enum class Grund { Fertig, Stumm, ZuLang };

    Innen(Http* h, const HttpEinstellungen& e) : http(h), einstellungen(e), proxy(proxyAdresse(e)) {
        static std::once_flag einmal;
        std::call_once(einmal, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi = curl_multi_init();
        curl_multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, &Innen::sockelRueckruf);
        curl_multi_setopt(multi, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(multi, CURLMOPT_TIMERFUNCTION, &Innen::uhrRueckruf);
        curl_multi_setopt(multi, CURLMOPT_TIMERDATA, this);
        curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, static_cast<long>(2 * gleichzeitig()));
        kopfzeilen = curl_slist_append(kopfzeilen, "Accept: text/html, */*");
        // Unpacked bodies only, so the size cap holds for what is kept in memory.
        kopfzeilen = curl_slist_append(kopfzeilen, "Accept-Encoding: identity");
        uhr.setSingleShot(true);
        QObject::connect(&uhr, &QTimer::timeout, &uhr, [this] { handeln(CURL_SOCKET_TIMEOUT, 0); });
        uhrzeit.start();
    }

    ~Innen() {
        imAbbau = true;
        for (auto& [easy, abruf] : laufend) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
        laufend.clear();
        for (CURL* easy : frei)
            curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        for (auto& [s, k] : sockel) {
            delete k.lesen;
            delete k.schreiben;
        }
        curl_slist_free_all(kopfzeilen);
    }

    int gleichzeitig() const { return std::max(1, einstellungen.gleichzeitig); }

    CURL* neuerGriff() {
        if (!frei.empty()) {
            CURL* easy = frei.back();
            frei.pop_back();
            return easy;
        }
        CURL* easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, kopfzeilen);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Velmars Kugelwerk");
        curl_easy_setopt(easy, CURLOPT_PROXY, proxy.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTP_CONTENT_DECODING, 0L);
        // Redirects are followed here, where each target is checked.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_FILETIME, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(einstellungen.hoechstgroesse));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Innen::koerper);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Innen::kopf);
        return easy;
    }

    void starten(const QString& url, Rueckruf fertig) {
        auto abruf = std::make_unique<Abruf>();
        abruf->fertig = std::move(fertig);
        abruf->url = kodiert(url);
        abruf->hoechstgroesse = einstellungen.hoechstgroesse;
        abruf->uhrzeit = &uhrzeit;
        // More requests than connections wait here for a free one; their clocks
        // start when they go out.
        warteschlange.push_back(std::move(abruf));
        nachruecken();
    }

    void nachruecken() {
        bool gestartet = false;
        while (!warteschlange.empty() && static_cast<int>(laufend.size()) < gleichzeitig()) {
            auto abruf = std::move(warteschlange.front());
            warteschlange.pop_front();
            Abruf* a = abruf.get();
            a->beginn = uhrzeit.elapsed();
            a->wecker.setSingleShot(true);
            QObject::connect(&a->wecker, &QTimer::timeout, &a->wecker, [this, a] { wecken(a); });
            a->wecker.start(std::min(einstellungen.zeitlimitMs, einstellungen.gesamtlimitMs));
            a->easy = neuerGriff();
            laufend.emplace(a->easy, std::move(abruf));
            uebertragen(a);
            gestartet = true;
        }
        // The first step at once (connect, or the request on an open connection)
        // rather than one trip through the event loop later. Answers that this
        // finishes still go out later: no receiver runs from here.
        if (!gestartet) return;
        if (imHandeln)
            nachgerueckt = true;
        else
            handeln(CURL_SOCKET_TIMEOUT, 0);
    }

    // Sends the request (again, after a redirect) on the abruf's handle.
    void uebertragen(Abruf* a) {
        a->inhalt.clear();
        a->grund.clear();
        a->fehlertext[0] = '\0';
        curl_easy_setopt(a->easy, CURLOPT_URL, a->url.constData());
        curl_easy_setopt(a->easy, CURLOPT_PRIVATE, a);
        curl_easy_setopt(a->easy, CURLOPT_WRITEDATA, a);
        curl_easy_setopt(a->easy, CURLOPT_HEADERDATA, a);
        curl_easy_setopt(a->easy, CURLOPT_ERRORBUFFER, a->fehlertext);
        a->bewegt = uhrzeit.elapsed();
        curl_multi_add_handle(multi, a->easy);
    }

    // The deadline of the whole request, or zeitlimitMs without a byte; else the
    // wecker rings again when the earlier of the two can be due.
    void wecken(Abruf* a) {
        const qint64 jetzt = uhrzeit.elapsed();
        const qint64 bisFrist = einstellungen.gesamtlimitMs - (jetzt - a->beginn);
        const qint64 bisStumm = einstellungen.zeitlimitMs - (jetzt - a->bewegt);
        if (bisFrist <= 0) return beenden(a, CURLE_OK, Grund::ZuLang);
        if (bisStumm <= 0) return beenden(a, CURLE_OK, Grund::Stumm);
        a->wecker.start(static_cast<int>(std::min(bisFrist, bisStumm)));
    }

    // The handle goes back to the pool, the abruf away; its answer follows later.
    void melden(Abruf* a, Abrufergebnis e) {
        curl_multi_remove_handle(multi, a->easy);
        frei.push_back(a->easy);
        Rueckruf fertig = std::move(a->fertig);
        CURL* easy = a->easy;
        laufend.erase(easy); // a is gone from here on
        if (fertig) spaeter(std::move(fertig), std::move(e));
        nachruecken();
    }

    // Answers go out after the current event, all that are ready in one go.
    void spaeter(Rueckruf fertig, Abrufergebnis e) {
        if (ausstehend.empty())
            QMetaObject::invokeMethod(
                http, [this] { ausliefern(); }, Qt::QueuedConnection);
        ausstehend.emplace_back(std::move(fertig), std::move(e));
    }

    void ausliefern() {
        auto alle = std::move(ausstehend);
        ausstehend.clear();
        const QPointer<Http> lebt(http);
        for (auto& [fertig, e] : alle) {
            fertig(e);
            if (!lebt) return; // a receiver deleted the client; the rest has nobody to tell
        }
    }

    void beenden(Abruf* a, CURLcode code, Grund grund) {
        Abrufergebnis e;
        long status = 0;
        curl_easy_getinfo(a->easy, CURLINFO_RESPONSE_CODE, &status);
        long neu = 0;
        curl_easy_getinfo(a->easy, CURLINFO_NUM_CONNECTS, &neu);
        verbindungen += neu;
        e.status = static_cast<int>(status);
        // The reason phrase is the server's text: it goes to terminals and labels.
        e.statustext = Anzeigetext::bereinigt(QString::fromLatin1(a->grund));
        if (grund == Grund::ZuLang) {
            e.statustext = u("Zeitüberschreitung: die Antwort war nach %1 ms nicht vollständig.")
                               .arg(einstellungen.gesamtlimitMs);
        } else if (a->zuGross || code == CURLE_FILESIZE_EXCEEDED) {
            e.statustext =
                u("Die Antwort ist größer als %1 Bytes.").arg(einstellungen.hoechstgroesse);
        } else if (grund == Grund::Stumm) {
            e.statustext = u("Zeitüberschreitung: %1 ms lang kamen keine Daten.")
                               .arg(einstellungen.zeitlimitMs);
        } else if (code != CURLE_OK) {
            e.statustext =
                QString::fromUtf8(a->fehlertext[0] ? a->fehlertext : curl_easy_strerror(code));
        } else if (char* ziel = nullptr;
                   weiterleitung(status) &&
                   curl_easy_getinfo(a->easy, CURLINFO_REDIRECT_URL, &ziel) == CURLE_OK && ziel) {
            const QByteArray weiter(ziel);
            const QByteArray art = schema(weiter);
            const QString zeigen = Anzeigetext::bereinigt(QString::fromLatin1(weiter.left(200)));
            if (a->weiterleitungen >= einstellungen.hoechstWeiterleitungen) {
                e.statustext =
                    u("Mehr als %1 Weiterleitungen.").arg(einstellungen.hoechstWeiterleitungen);
            } else if (art != "http" && art != "https") {
                e.statustext =
                    u("Weiterleitung auf eine Adresse, die kein HTTP ist: %1").arg(zeigen);
            } else if (art == "http" && schema(a->url) == "https") {
                e.statustext = u("Weiterleitung von https auf http abgelehnt: %1").arg(zeigen);
            } else {
                curl_multi_remove_handle(multi, a->easy);
                ++a->weiterleitungen;
                a->url = weiter;
                uebertragen(a);
                return;
            }
        } else {
            e.art = Abrufergebnis::Art::Antwort;
            curl_off_t zeit = -1;
            if (curl_easy_getinfo(a->easy, CURLINFO_FILETIME_T, &zeit) == CURLE_OK && zeit >= 0)
                e.geaendert = QDateTime::fromSecsSinceEpoch(zeit, Qt::UTC);
            e.inhalt = std::move(a->inhalt);
        }
        melden(a, std::move(e));
    }

    void abbrechen() {
        auto alle = std::move(laufend);
        laufend.clear();
        for (auto& [easy, a] : alle) {
            curl_multi_remove_handle(multi, easy);
            frei.push_back(easy);
            Abrufergebnis e;
            e.art = Abrufergebnis::Art::Abgebrochen;
            e.statustext = u("abgebrochen");
            // Always after the current event, also when abbrechen() ended the request.
            if (a->fertig) spaeter(std::move(a->fertig), std::move(e));
        }
        for (auto& a : std::exchange(warteschlange, {})) {
            Abrufergebnis e;
            e.art = Abrufergebnis::Art::Abgebrochen;
            e.statustext = u("abgebrochen");
            if (a->fertig) spaeter(std::move(a->fertig), std::move(e));
        }
    }

    void handeln(curl_socket_t s, int was) {
        // Requests that move up while the answers are collected take their first
        // step in one more round.
        const bool aussen = !imHandeln;
        imHandeln = true;
        do {
            nachgerueckt = false;
            int aktiv = 0;
            curl_multi_socket_action(multi, s, was, &aktiv);
            int rest = 0;
            while (CURLMsg* nachricht = curl_multi_info_read(multi, &rest)) {
                if (nachricht->msg != CURLMSG_DONE) continue;
                CURL* easy = nachricht->easy_handle;
                const CURLcode code = nachricht->data.result;
                const auto it = laufend.find(easy);
                if (it != laufend.end()) beenden(it->second.get(), code, Grund::Fertig);
            }
            s = CURL_SOCKET_TIMEOUT;
            was = 0;
        } while (aussen && nachgerueckt);
        if (aussen) imHandeln = false;
    }

    static size_t koerper(char* daten, size_t, size_t n, void* zeiger) {
        auto* a = static_cast<Abruf*>(zeiger);
        if (a->inhalt.size() + static_cast<qint64>(n) > a->hoechstgroesse) {
            a->zuGross = true;
            return 0; // ends the transfer
        }
        a->inhalt.append(daten, static_cast<qsizetype>(n));
        a->bewegt = a->uhrzeit->elapsed();
        return n;
    }

    static size_t kopf(char* daten, size_t, size_t n, void* zeiger) {
        auto* a = static_cast<Abruf*>(zeiger);
        a->bewegt = a->uhrzeit->elapsed();
        // Header lines count against the cap as well: an endless header is no answer.
        a->kopfbytes += static_cast<qint64>(n);
        if (a->kopfbytes > a->hoechstgroesse) {
            a->zuGross = true;
            return 0;
        }
        const QByteArrayView zeile(daten, static_cast<qsizetype>(n));
        // "HTTP/1.1 200 OK": every answer of the request starts one (a proxy's, a 100
        // Continue, the real one); the last one counts.
        if (zeile.startsWith("HTTP/")) {
            const QByteArray text = zeile.toByteArray().trimmed();
            const qsizetype code = text.indexOf(' ');
            const qsizetype grund = code < 0 ? -1 : text.indexOf(' ', code + 1);
            a->grund = grund < 0 ? QByteArray() : text.mid(grund + 1).trimmed();
            a->inhalt.clear();
        }
        return n;
    }

    static int sockelRueckruf(CURL*, curl_socket_t s, int was, void* zeiger, void*) {
        auto* in = static_cast<Innen*>(zeiger);
        if (was == CURL_POLL_REMOVE) {
            const auto it = in->sockel.find(s);
            if (it == in->sockel.end()) return 0;
            for (QSocketNotifier* n : {it->second.lesen, it->second.schreiben}) {
                n->setEnabled(false);
                // Maybe inside its own signal: deleted once that has returned.
                if (in->imAbbau)
                    delete n;
                else
                    n->deleteLater();
            }
            in->sockel.erase(it);
            return 0;
        }
        if (in->imAbbau) return 0;
        auto& k = in->sockel[s];
        if (!k.lesen) {
            k.lesen = new QSocketNotifier(static_cast<qintptr>(s), QSocketNotifier::Read);
            k.schreiben = new QSocketNotifier(static_cast<qintptr>(s), QSocketNotifier::Write);
            for (auto [n, art] :
                 {std::pair{k.lesen, CURL_CSELECT_IN}, std::pair{k.schreiben, CURL_CSELECT_OUT}})
                QObject::connect(n, &QSocketNotifier::activated, n, [in, n, s, art] {
                    if (n->isEnabled()) in->handeln(s, art);
                });
        }
        k.lesen->setEnabled((was & CURL_POLL_IN) != 0);
        k.schreiben->setEnabled((was & CURL_POLL_OUT) != 0);
        return 0;
    }

    static int uhrRueckruf(CURLM*, long ms, void* zeiger) {
        auto* in = static_cast<Innen*>(zeiger);
        if (ms < 0)
            in->uhr.stop();
        else
            in->uhr.start(static_cast<int>(std::min(ms, 24L * 3600 * 1000)));
        return 0;
    }

    struct Sockel {
        QSocketNotifier* lesen = nullptr;
        QSocketNotifier* schreiben = nullptr;
    };

    Http* http;
    const HttpEinstellungen& einstellungen;
    std::string proxy;
    CURLM* multi = nullptr;
    curl_slist* kopfzeilen = nullptr;
    QTimer uhr; // libcurl's own time-outs and its first step of a new request
    QElapsedTimer uhrzeit;
    std::unordered_map<curl_socket_t, Sockel> sockel;
    std::unordered_map<CURL*, std::unique_ptr<Abruf>> laufend;
    std::vector<CURL*> frei; // handles of finished requests, their options still set
    std::vector<std::pair<Rueckruf, Abrufergebnis>> ausstehend;
    std::deque<std::unique_ptr<Abruf>> warteschlange; // not yet gone out
    bool imHandeln = false;
    bool nachgerueckt = false;
    qint64 verbindungen = 0;
    bool imAbbau = false;
};

Http::Http(HttpEinstellungen einstellungen, QObject* parent)
    : QObject(parent), m_einstellungen(std::move(einstellungen)),
      m(std::make_unique<Innen>(this, m_einstellungen)) {}

Http::~Http() = default; // answers still under way are told nobody

void Http::abrufen(const QString& url, Rueckruf fertig) {
    m->abbrechen();
    m->starten(url, std::move(fertig));
}

void Http::nebenbeiAbrufen(const QString& url, Rueckruf fertig) {
    m->starten(url, std::move(fertig));
}

int Http::gleichzeitig() const {
    return m->gleichzeitig();
}

void Http::abbrechen() {
    m->abbrechen();
}

qint64 Http::verbindungen() const {
    return m->verbindungen;
}
