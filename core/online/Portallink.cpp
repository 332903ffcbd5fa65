#include "core/online/Portallink.h"

#include "core/basis/Fehler.h"

#include <QRegularExpression>
#include <QUrl>

QString Partnerlink::basislink() const {
    const QString ziel =
        portal + QStringLiteral("/lotto/in-den-warenkorb-legen?mc=") + mc + QLatin1Char('&');
    return host + QStringLiteral("/partner/klick?ref=") + ref + QStringLiteral("&site=") + site +
           QStringLiteral("&type=") + type + QStringLiteral("&tnb=") + tnb +
           QStringLiteral("&diurl=") +
           QString::fromLatin1(QUrl::toPercentEncoding(ziel, QByteArray(), "~"));
}

QString Partnerlink::werteText() const {
    return QStringLiteral("ref=%1&site=%2&type=%3&tnb=%4&mc=%5&nr=%6")
        .arg(ref, site, type, tnb, mc, partnernummer);
}

void Partnerlink::werteSetzen(const QString& text) {
    for (const QString& paar : text.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const QString name = paar.section(QLatin1Char('='), 0, 0).trimmed();
        // The values stand in a link: only what needs no encoding there.
        QString wert = paar.section(QLatin1Char('='), 1).trimmed();
        wert.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9._~-]")));
        if (name == QLatin1String("ref"))
            ref = wert;
        else if (name == QLatin1String("site"))
            site = wert;
        else if (name == QLatin1String("type"))
            type = wert;
        else if (name == QLatin1String("tnb"))
            tnb = wert;
        else if (name == QLatin1String("mc"))
            mc = wert;
        else if (name == QLatin1String("nr"))
            partnernummer = wert;
    }
}

namespace Portallink {

namespace {

QString tagesteil(const Abgabeauswahl& a) {
    if (a.samstag && a.mittwoch) return QStringLiteral("tag_teilnahme%3DB");
    if (a.samstag) return QStringLiteral("tag_teilnahme%3DS");
    if (a.mittwoch) return QStringLiteral("tag_teilnahme%3DM");
    return {};
}

QString schalter(const char* name, bool an) {
    return QStringLiteral("%26") + QLatin1String(name) + QStringLiteral("_teilnahme%3D") +
           (an ? QLatin1Char('1') : QLatin1Char('0'));
}

// kasten[0..11] are the row parameters of kasten1..kasten12, empty texts when unused.
QString zusammensetzen(const QString& basis, const Abgabeauswahl& a, bool spiele,
                       const std::array<std::optional<Tippschein::Texte>, 12>& kasten,
                       const QString& partnernummer) {
    QString l = basis + tagesteil(a);
    l += schalter("spiel77", spiele && a.spiel77);
    l += schalter("super6", spiele && a.super6);
    l += schalter("gs", spiele && a.glueck);
    l += QStringLiteral("%26laufzeit%3D1%26is_dauerspiel%3D0%26spielscheinnummer%3D") + a.losnr +
         QStringLiteral("%26dauerspiel_name%3D0%26jackpotknacker%3D0");
    for (int r = 1; r <= 12; ++r)
        l += kasten[r - 1]
                 ? reihenparameter(r, *kasten[r - 1])
                 : QStringLiteral("%26kasten") + QString::number(r) + QStringLiteral("%3D");
    l += QStringLiteral("%26redirect_warenkorb%3D1%26jackpotknacker%3D0%26ref%3D") + partnernummer;
    if (l.size() > Hoechstlaenge)
        throw Fehler(QStringLiteral("Der Link zum Portal wäre %1 Zeichen lang; das Portal nimmt "
                                    "höchstens %2 an. Prüfen Sie den Link-Server auf der Seite "
                                    "\"Internet-Optionen\".")
                         .arg(l.size())
                         .arg(Hoechstlaenge));
    return l;
}

} // namespace

QString linkserverPfad(int n) {
    return QStringLiteral("/lotto/lotto.asp?Spiel=Ridar&Wo=Lottohelden&Tipps=") +
           QString::number(n);
}

std::optional<QString> basislinkPruefen(const QString& antwort) {
    const QString l = antwort.trimmed();
    if (!l.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
        !l.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return std::nullopt;
    if (l.size() > Hoechstlaenge) return std::nullopt;
    for (const QChar c : l) {
        if (c.unicode() <= 0x20 || c.unicode() == 0x7f || c.isSpace()) return std::nullopt;
        if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('<') ||
            c == QLatin1Char('>') || c == QLatin1Char('\\') || c == QLatin1Char('`'))
            return std::nullopt;
    }
    const QUrl url(l, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
    return l;
}

Linkserverantwort linkserverAuswerten(const Abrufergebnis& e, const QString& partnerlink) {
    using Art = Linkserverantwort::Art;
    if (!e.antwort())
        return {Art::Fehler,
                QStringLiteral("Der Link-Server antwortet nicht: %1").arg(e.statustext)};
    const QString body = QString::fromUtf8(e.inhalt);
    if (e.status >= 400) {
        if (body.contains(QLatin1String("Mitteilung"))) return {Art::Mitteilung, body};
        return {Art::Basislink, partnerlink};
    }
    if (const auto l = basislinkPruefen(body)) return {Art::Basislink, *l};
    return {Art::Fehler,
            QStringLiteral("Der Link-Server hat keinen gültigen Link geliefert (nur "
                           "http- oder https-Adressen ohne Leerzeichen, "
                           "Anführungszeichen oder spitze Klammern werden geöffnet).")};
}

QString reihenparameter(int r, const Tippschein::Texte& texte) {
    QStringList t;
    for (const auto& x : texte)
        t << x;
    return QStringLiteral("%26kasten") + QString::number(r) + QStringLiteral("%3D") +
           t.join(QStringLiteral("%2C"));
}

QStringList links(const QString& basislink, const Tippschein& schein, int n,
                  const Abgabeauswahl& auswahl, const QString& partnernummer) {
    n = std::clamp(n, 1, Tippschein::Reihen);
    std::array<std::optional<Tippschein::Texte>, 12> kasten{};
    for (int r = 1; r <= std::min(n, 12); ++r)
        kasten[r - 1] = schein.texte(r);
    QStringList l{zusammensetzen(basislink, auswahl, true, kasten, partnernummer)};
    if (n > 12) {
        std::array<std::optional<Tippschein::Texte>, 12> rest{};
        rest[0] = schein.texte(13);
        if (n == 14) rest[1] = schein.texte(14);
        l << zusammensetzen(basislink, auswahl, false, rest, partnernummer);
    }
    return l;
}

// The page stays ASCII (entities for the umlauts): it carries no character set.
QByteArray linkseite(const QString& link) {
    QString js = link;
    js.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('"'), QLatin1String("\\\""))
        .replace(QLatin1Char('<'), QLatin1String("\\x3c"))
        .replace(QLatin1Char('>'), QLatin1String("\\x3e"));
    const QString html = link.toHtmlEscaped();
    const QStringList zeilen = {
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<title>Velmars Kugelwerk - Online-Abgabe des Tipps an das "
                       "Lottoportal</Title>"),
        QStringLiteral("<script language=\"JavaScript\">"),
        QStringLiteral("function aufruf() {"),
        QStringLiteral("window.location.href=\"") + js + QStringLiteral("\";}"),
        QStringLiteral("</script>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body onload=aufruf()>"),
        QStringLiteral("<a href=\"") + html +
            QStringLiteral(
                "\">Ihr Tipp wird an das Lottoportal &uuml;bergeben. Pr&uuml;fen Sie ihn dort "
                "und melden Sie sich erst dann an.</a>"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
    return (zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

} // namespace Portallink
