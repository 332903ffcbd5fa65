#include "server/Dienst.h"

#include "core/basis/Datum.h"
#include "core/draws/Ergebnisseite.h"

#include <set>

namespace Anfragetext {

std::string entschluesselt(std::string_view text, bool plus) {
    std::string s;
    s.reserve(text.size());
    const auto hex = [](char c) {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                      : -1;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            s += char(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else if (c == '+' && plus) {
            s += ' ';
        } else {
            s += c;
        }
    }
    return s;
}

Datenserver::Parameter parameter(std::string_view query) {
    Datenserver::Parameter p;
    std::set<std::string_view> gesehen;
    const auto q = [](const std::string& s) {
        return QString::fromUtf8(s.data(), qsizetype(s.size()));
    };
    while (!query.empty()) {
        const auto und = query.find('&');
        const std::string_view teil = query.substr(0, und);
        query = und == std::string_view::npos ? std::string_view() : query.substr(und + 1);
        if (teil.empty() || !gesehen.insert(teil).second) continue;
        // The name is the first non-empty piece between "=", the value the last one.
        std::string_view name, wert;
        std::string_view rest = teil;
        while (!rest.empty()) {
            const auto gleich = rest.find('=');
            const std::string_view stueck = rest.substr(0, gleich);
            rest = gleich == std::string_view::npos ? std::string_view() : rest.substr(gleich + 1);
            if (stueck.empty()) continue;
            (name.empty() ? name : wert) = stueck;
        }
        if (name.empty()) continue;
        p.append({q(entschluesselt(name, true)), q(entschluesselt(wert, true))});
    }
    return p;
}

} // namespace Anfragetext

namespace {

using Parameter = Datenserver::Parameter;

const Fertig& nichtDa() {
    static const Fertig f{Zwischenspeicher::statuszeile(404), "Content-Length: 0\r\n", {}, {}};
    return f;
}

// Every address only reads: another method is refused for any of them, naming the ones
// that work (an upload too is a GET, as the program has always sent it).
const Fertig& nichtErlaubt() {
    static const Fertig f{
        Zwischenspeicher::statuszeile(405), "Content-Length: 0\r\nAllow: GET, HEAD\r\n", {}, {}};
    return f;
}

} // namespace

std::shared_ptr<const Dienst::Tafel> Dienst::tafelBauen(std::shared_ptr<const Bestand> bestand) {
    auto t = std::make_shared<Tafel>();
    const Bestand& b = *bestand;
    t->fertig.reserve(b.nachDatum.size() + b.ausspielungen.size() + 1 + 50);
    for (const auto& [datum, ziehungen] : b.nachDatum) {
        const QString tag = Datum::dateiname(datum);
        std::string ziel = Datenserver::anfrageUrl(QString(), datum).toStdString();
        const Antwort a = Antworten::ziehungen(
            b, Parameter{{QStringLiteral("Programm"), QLatin1String(Datenserver::Programm)},
                         {QStringLiteral("Datum"), tag}});
        // Days the table cannot answer as the route would (none today) stay with the route.
        if (a.status != 200) continue;
        t->fertig.emplace(ziel, Zwischenspeicher::vorbereiten(a));
        t->tage.push_back(std::move(ziel));
    }
    for (std::size_t nr = 1; nr <= b.ausspielungen.size() + 1; ++nr) {
        std::string ziel = Ergebnisseite::Pfad + std::to_string(nr);
        const Antwort a = Antworten::ergebnisseite(
            b, Parameter{{QStringLiteral("content"), QStringLiteral("statistik/gwz_lotto.php")},
                         {QStringLiteral("nr"), QString::number(nr)}});
        t->fertig.emplace(ziel, Zwischenspeicher::vorbereiten(a));
        t->seiten.push_back(std::move(ziel));
    }
    for (int zahl = 1; zahl <= 49; ++zahl) {
        std::string ziel = Antworten::Kugelpfad + std::to_string(zahl) + ".gif";
        t->fertig.emplace(ziel, Zwischenspeicher::vorbereiten(Antworten::kugelbild(zahl)));
        t->bilder.push_back(std::move(ziel));
    }
    t->fertig.emplace(Antworten::Sinnbildpfad,
                      Zwischenspeicher::vorbereiten(Antworten::sinnbild()));
    t->bilder.push_back(Antworten::Sinnbildpfad);
    t->bestand = std::move(bestand);
    return t;
}

Dienst::Dienst(Datenbestand& bestand, Eingang& eingang, Abgabeseiten::Einstellungen seiten)
    : m_bestand(bestand), m_eingang(eingang), m_seiten(std::move(seiten)),
      m_tafel(tafelBauen(bestand.aktuell())) {}

Dienst::~Dienst() {
    {
        std::lock_guard lock(m_sperre);
        m_ende = true;
    }
    m_wecker.notify_all();
    if (m_waechter.joinable()) m_waechter.join();
}

void Dienst::wachen() {
    m_waechter = std::thread([this] {
        std::unique_lock lock(m_sperre);
        while (!m_wecker.wait_for(lock, std::chrono::seconds(1), [this] { return m_ende; })) {
            lock.unlock();
            pruefen();
            lock.lock();
        }
    });
}

void Dienst::pruefen() {
    std::lock_guard pruefung(m_pruefsperre);
    const auto b = m_bestand.aktuell();
    if (b == tafel()->bestand) return;
    auto neu = tafelBauen(b);
    std::lock_guard lock(m_sperre);
    m_tafel = std::move(neu);
    ++m_stand;
}

std::shared_ptr<const Dienst::Tafel> Dienst::tafel() const {
    std::lock_guard lock(m_sperre);
    return m_tafel;
}

const std::shared_ptr<const Dienst::Tafel>& Dienst::tafelHier() const {
    // Each thread keeps the table it last saw and takes the lock only when a new one is
    // out: a request costs one read of the table's number.
    struct Gesehen {
        const Dienst* dienst = nullptr;
        std::uint64_t stand = 0;
        std::shared_ptr<const Tafel> tafel;
    };
    thread_local Gesehen g;
    const auto stand = m_stand.load(std::memory_order_acquire);
    if (g.dienst != this || g.stand != stand) {
        g.tafel = tafel();
        g.dienst = this;
        g.stand = stand;
    }
    return g.tafel;
}

void Dienst::beantworten(const Netzserver::Anfrage& a, Netzserver::Antwortwahl& w) {
    if (a.methode != "GET" && a.methode != "HEAD") {
        w.fertig = &nichtErlaubt();
        return;
    }
    const auto& t = tafelHier();
    const Zwischenspeicher::Bedingung bedingung{a.ifNoneMatch, a.ifModifiedSince};
    std::string_view ziel = a.ziel.substr(0, a.ziel.find('#'));
    if (const auto it = t->fertig.find(std::string(ziel)); it != t->fertig.end()) {
        if (w.halter.get() != t.get()) w.halter = t;
        w.fertig = &Zwischenspeicher::waehlen(it->second, bedingung);
        return;
    }
    const auto frage = ziel.find('?');
    const std::string pfad = Anfragetext::entschluesselt(ziel.substr(0, frage), false);
    const Parameter p = Anfragetext::parameter(
        frage == std::string_view::npos ? std::string_view() : ziel.substr(frage + 1));
    const Bestand& b = *t->bestand;
    Antwort antwort;
    if (pfad == Datenserver::Abfragepfad)
        antwort = Antworten::ziehungen(b, p);
    else if (pfad == Datenserver::Eintragepfad) {
        // The review file is synced to disk: beside the loops, not in them.
        w.spaeter = [this, p](Fertig& f) {
            f = Zwischenspeicher::vorbereiten(
                    Antworten::hochladen(m_eingang, p, Datum::ausQDate(QDate::currentDate())))
                    .ganz;
        };
        return;
    } else if (pfad == "/layer.php")
        antwort = Antworten::ergebnisseite(b, p);
    else if (pfad == "/lotto/lotto.asp")
        antwort = Abgabeseiten::linkserver(m_seiten, p);
    else if (pfad == "/partner/klick")
        antwort = Abgabeseiten::partnerklick(p);
    else if (pfad == "/lotto/in-den-warenkorb-legen")
        antwort = Abgabeseiten::portal(p);
    else if (pfad == "/auswerten.asp")
        antwort = Abgabeseiten::auswertung(b, p);
    else if (pfad.starts_with("/scripts/") && pfad.size() > 9 &&
             pfad.find('/', 9) == std::string::npos)
        antwort = Abgabeseiten::skript(m_seiten, QString::fromStdString(pfad.substr(9)));
    else {
        w.fertig = &nichtDa();
        return;
    }
    const Vorrat v = Zwischenspeicher::vorbereiten(antwort);
    w.eigen = Zwischenspeicher::waehlen(v, bedingung);
}
