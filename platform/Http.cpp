#include "platform/Http.h"

#include "core/basis/Anzeigetext.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {

QString u(const char* text) {
    return QString::fromUtf8(text);
}

// Neither keeps nor sends a cookie.
class OhneCookies : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

// The errors Qt reports for a whole answer with a status of 400 and above: those
// are answers, not failures.
bool statusfehler(QNetworkReply::NetworkError e) {
    return (e >= QNetworkReply::ContentAccessDenied && e <= QNetworkReply::UnknownContentError) ||
           (e >= QNetworkReply::InternalServerError && e <= QNetworkReply::UnknownServerError);
}

} // namespace

struct Http::Laufend {
    Rueckruf fertig;
    bool abgebrochen = false;
    bool zuGross = false;
    bool zuLang = false;
};

Http::Http(HttpEinstellungen einstellungen, QObject* parent)
    : QObject(parent), m_einstellungen(std::move(einstellungen)),
      m_netz(new QNetworkAccessManager(this)) {
    m_netz->setCookieJar(new OhneCookies(m_netz));
    if (m_einstellungen.proxyHost.trimmed().isEmpty())
        m_netz->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    else
        m_netz->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy,
                                       m_einstellungen.proxyHost.trimmed(),
                                       m_einstellungen.proxyPort));
}

Http::~Http() {
    if (m_lauf) m_lauf->fertig = nullptr; // nobody is left to tell
    if (m_antwort) m_antwort->abort();
}

void Http::abrufen(const QString& url, Rueckruf fertig) {
    abbrechen();
    QNetworkRequest anfrage{QUrl(url)};
    anfrage.setRawHeader("Accept", "text/html, */*");
    // Unpacked bodies only, so the size cap holds for what is kept in memory.
    anfrage.setRawHeader("Accept-Encoding", "identity");
    anfrage.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Velmars Kugelwerk"));
    anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    anfrage.setMaximumRedirectsAllowed(m_einstellungen.hoechstWeiterleitungen);
    anfrage.setTransferTimeout(m_einstellungen.zeitlimitMs);
    anfrage.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    anfrage.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    anfrage.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    anfrage.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);

    auto lauf = std::make_shared<Laufend>();
    lauf->fertig = std::move(fertig);
    m_lauf = lauf;
    QNetworkReply* antwort = m_netz->get(anfrage);
    m_antwort = antwort;
    const qint64 grenze = m_einstellungen.hoechstgroesse;
    connect(antwort, &QNetworkReply::downloadProgress, this,
            [antwort, lauf, grenze](qint64 empfangen, qint64 gesamt) {
                if (!lauf->zuGross && (empfangen > grenze || gesamt > grenze)) {
                    lauf->zuGross = true;
                    antwort->abort();
                }
            });
    connect(antwort, &QNetworkReply::finished, this,
            [this, antwort, lauf] { abschliessen(antwort, lauf); });
    auto* frist = new QTimer(antwort);
    frist->setSingleShot(true);
    connect(frist, &QTimer::timeout, antwort, [antwort, lauf] {
        if (antwort->isFinished()) return;
        lauf->zuLang = true;
        antwort->abort();
    });
    frist->start(m_einstellungen.gesamtlimitMs);
}

void Http::abbrechen() {
    if (!m_antwort || !m_lauf) return;
    m_lauf->abgebrochen = true;
    m_antwort->abort();
}

void Http::abschliessen(QNetworkReply* antwort, const std::shared_ptr<Laufend>& lauf) {
    antwort->deleteLater();
    if (m_antwort == antwort) {
        m_antwort = nullptr;
        m_lauf.reset();
    }
    if (!lauf->fertig) return;

    Abrufergebnis e;
    e.status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The reason phrase is the server's text: it goes to terminals and labels.
    e.statustext = Anzeigetext::bereinigt(
        antwort->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    const auto fehler = antwort->error();
    if (lauf->abgebrochen) {
        e.art = Abrufergebnis::Art::Abgebrochen;
        e.statustext = u("abgebrochen");
    } else if (lauf->zuLang) {
        e.statustext = u("Zeitüberschreitung: die Antwort war nach %1 ms nicht vollständig.")
                           .arg(m_einstellungen.gesamtlimitMs);
    } else if (lauf->zuGross) {
        e.statustext =
            u("Die Antwort ist größer als %1 Bytes.").arg(m_einstellungen.hoechstgroesse);
    } else if (fehler == QNetworkReply::NoError || (e.status > 0 && statusfehler(fehler))) {
        e.art = Abrufergebnis::Art::Antwort;
        e.geaendert = antwort->header(QNetworkRequest::LastModifiedHeader).toDateTime();
        e.inhalt = antwort->readAll();
        if (e.inhalt.size() > m_einstellungen.hoechstgroesse) {
            e = {};
            e.statustext =
                u("Die Antwort ist größer als %1 Bytes.").arg(m_einstellungen.hoechstgroesse);
        }
    } else if (fehler == QNetworkReply::OperationCanceledError ||
               fehler == QNetworkReply::TimeoutError) {
        e.statustext =
            u("Zeitüberschreitung: %1 ms lang kamen keine Daten.").arg(m_einstellungen.zeitlimitMs);
    } else {
        e.statustext = antwort->errorString();
    }
    // Always after the current event, also when abbrechen() ended the request.
    QMetaObject::invokeMethod(
        this, [fertig = std::move(lauf->fertig), e] { fertig(e); }, Qt::QueuedConnection);
    lauf->fertig = nullptr;
}
