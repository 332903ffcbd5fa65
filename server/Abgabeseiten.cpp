#include "server/Abgabeseiten.h"

#include "core/basis/Datum.h"
#include "core/basis/Text.h"
#include "core/online/Klickskript.h"
#include "core/online/Portallink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUrl>
#include <QUrlQuery>
#include <set>

namespace Abgabeseiten {

namespace {

QString e(const QString& text) {
    return text.toHtmlEscaped();
}

Antwort seite(int status, const QString& titel, const QString& koerper, const char* cache) {
    Antwort a;
    a.status = status;
    a.art = "text/html; charset=utf-8";
    a.cache = cache;
    a.inhalt = (u("<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\">"
                  "<meta name=\"viewport\" content=\"width=device-width\">"
                  "<title>") +
                e(titel) +
                // On a phone (320 px and up) margins, cell paddings and the tables' type
                // shrink, so the widest table, eight columns, still fits without scrolling
                // sideways; a long value from the link breaks rather than widen the page.
                u("</title><style>body{font-family:sans-serif;margin:2em;max-width:50em;"
                  "overflow-wrap:anywhere}table{border-collapse:collapse}"
                  "td,th{border:1px solid #999;padding:.2em .6em;text-align:center;"
                  "overflow-wrap:normal}.t{background:#fd6;font-weight:bold}"
                  ".lang{overflow-wrap:anywhere}"
                  "@media (max-width:30em){body{margin:.5em}h1{font-size:1.5em}"
                  "table{font-size:.875em}td,th{padding:.2em .25em}}</style></head><body>\n"
                  "<h1>") +
                e(titel) + u("</h1>\n") + koerper + u("</body></html>\n"))
                   .toUtf8();
    return a;
}

Antwort falsch(const QString& grund) {
    return seite(400, u("Fehlerhafte Anfrage"), u("<p>") + e(grund) + u("</p>\n"), Cache::Nie);
}

QString wert(const Datenserver::Parameter& p, const char* name) {
    for (const auto& [n, w] : p)
        if (n == QLatin1String(name)) return w;
    return {};
}

// A number 1..49 as the sheet writes it, else nothing.
std::optional<int> kugel(const QString& t) {
    if (t.isEmpty() || t.size() > 2) return std::nullopt;
    bool ok = false;
    const int z = t.toInt(&ok);
    if (!ok || z < 1 || z > 49 || QString::number(z) != t) return std::nullopt;
    return z;
}

QString jaNein(const QString& w) {
    return w == QLatin1String("1") ? u("Ja") : w == QLatin1String("0") ? u("Nein") : e(w);
}

// A cell of what the link brought. A value longer than a few characters may break
// anywhere, so an odd link cannot make the page wider than a phone; short ones (the
// numbers) never break.
QString zelle(const QString& html, qsizetype laenge) {
    return (laenge > 8 ? u("<td class=\"lang\">") : u("<td>")) + html + u("</td>");
}

} // namespace

Antwort linkserver(const Einstellungen& es, const Datenserver::Parameter& p) {
    if (!es.mitteilung.isEmpty())
        return seite(503, u("Mitteilung"), u("<p>") + e(es.mitteilung) + u("</p>\n"), Cache::Nie);
    if (wert(p, "Spiel") != QLatin1String("Ridar")) return falsch(u("unbekanntes Spiel"));
    bool ok = false;
    const int n = wert(p, "Tipps").toInt(&ok);
    if (!ok || n < 1 || n > 14) return falsch(u("Tipps muss eine Zahl von 1 bis 14 sein"));
    Partnerlink l;
    l.host = es.adresse;
    l.portal = es.adresse;
    Antwort a{200, l.basislink().toUtf8()};
    a.cache = Cache::Neuester;
    a.etag = true;
    return a;
}

Antwort partnerklick(const Datenserver::Parameter& p) {
    const QUrl ziel(wert(p, "diurl"), QUrl::StrictMode);
    if (!ziel.isValid() || ziel.path() != QLatin1String("/lotto/in-den-warenkorb-legen"))
        return falsch(u("unbekanntes Ziel"));
    Antwort a{302, QByteArrayLiteral("Weiter zum Portal\n")};
    // A path of this server only: the hop never sends anyone to another site.
    a.ort = ziel.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    return a;
}

Antwort portal(const Datenserver::Parameter& p) {
    QString k;
    const QString tag = wert(p, "tag_teilnahme");
    const QString tage = tag == QLatin1String("B")   ? u("Mittwoch und Samstag")
                         : tag == QLatin1String("S") ? u("Samstag")
                         : tag == QLatin1String("M") ? u("Mittwoch")
                         : tag.isEmpty()             ? u("keine Ziehung gewählt")
                                                     : e(tag);
    k += u("<p>Dies hat das Portal von Velmars Kugelwerk erhalten. Prüfen Sie Ihren Tipp, "
           "bevor Sie bezahlen.</p>\n<table>\n");
    // The day texts of the program have blanks to break at; only a foreign value is long.
    k += u("<tr><th>Ziehungstage</th>") + zelle(tage, tage == e(tag) ? tag.size() : 0) +
         u("</tr>\n");
    for (const auto& [name, schluessel] :
         {std::pair{"Spiel 77", "spiel77_teilnahme"}, std::pair{"Super 6", "super6_teilnahme"},
          std::pair{"Glücksspirale", "gs_teilnahme"}}) {
        const QString w = wert(p, schluessel);
        k += u("<tr><th>") + u(name) + u("</th>") + zelle(jaNein(w), w.size()) + u("</tr>\n");
    }
    const QString nummer = wert(p, "spielscheinnummer");
    k += u("<tr><th>Spielscheinnummer</th>") + zelle(e(nummer), nummer.size()) + u("</tr>\n");
    const QString laufzeit = wert(p, "laufzeit");
    k += u("<tr><th>Laufzeit</th>") + zelle(e(laufzeit) + u(" Woche(n)"), laufzeit.size()) +
         u("</tr>\n");
    k += u("</table>\n<h2>Tipps</h2>\n<table>\n");
    int tipps = 0;
    for (int r = 1; r <= 12; ++r) {
        const QString kasten = wert(p, QStringLiteral("kasten%1").arg(r).toLatin1().constData());
        if (kasten.isEmpty()) continue;
        ++tipps;
        k += u("<tr><th>Kästchen ") + QString::number(r) + u("</th>");
        const QStringList zahlen = kasten.split(QLatin1Char(','));
        std::set<int> gesehen;
        bool gut = zahlen.size() == 6;
        for (const auto& z : zahlen) {
            const auto n = kugel(z);
            gut = gut && n && gesehen.insert(*n).second;
            k += zelle(e(z), z.size());
        }
        k += gut ? u("<td>gültig</td>") : u("<td>ungültig</td>");
        k += u("</tr>\n");
    }
    k += u("</table>\n<p>") + QString::number(tipps) + u(" Tipp(s) im Warenkorb.</p>\n");
    return seite(200, u("Ihr Warenkorb"), k, Cache::Nie);
}

Antwort auswertung(const Bestand& b, const Datenserver::Parameter& p) {
    constexpr int Ziehungen = 10;
    struct Reihe {
        int nr;
        std::array<int, 6> zahlen;
    };
    QList<Reihe> reihen;
    QStringList unvollstaendig;
    for (int r = 1; r <= Tippschein::Reihen; ++r) {
        std::array<int, 6> z{};
        int gefuellt = 0;
        bool gut = true;
        for (int s = 1; s <= 6; ++s) {
            const QString t =
                wert(p, QStringLiteral("Z%1_%2").arg(r).arg(s).toLatin1().constData());
            if (t.isEmpty()) continue;
            ++gefuellt;
            const auto n = kugel(t);
            gut = gut && n && std::find(z.begin(), z.end(), *n) == z.end();
            z[s - 1] = n.value_or(0);
        }
        if (gefuellt == 0) continue;
        if (!gut || gefuellt != 6) {
            unvollstaendig << QString::number(r);
            continue;
        }
        reihen << Reihe{r, z};
    }
    QString k;
    if (reihen.isEmpty()) {
        k += u("<p>Der Link enthält keinen vollständigen Tipp.</p>\n");
    } else if (b.ziehungen.empty()) {
        k += u("<p>Es liegen noch keine Ziehungen vor.</p>\n");
    } else {
        const auto n = std::min<std::size_t>(Ziehungen, b.ziehungen.size());
        k += u("<p>Treffer Ihrer Tipps in den letzten ") + QString::number(n) +
             u(" Ziehungen (neueste zuerst).</p>\n");
        for (std::size_t i = 0; i < n; ++i) {
            const TZiehung& z = b.ziehungen[b.ziehungen.size() - 1 - i];
            const std::set<int> gezogen(z.Zahlen.begin(), z.Zahlen.end());
            k += u("<h2>") + Datum::textMitWochentag(z.Datum) + u(": ");
            QStringList g;
            for (const auto x : z.Zahlen)
                g << QString::number(x);
            k += g.join(QLatin1Char(' ')) + u(", Superzahl ") + QString::number(z.Superzahl) +
                 u("</h2>\n<table>\n");
            for (const auto& r : reihen) {
                int treffer = 0;
                k += u("<tr><th>") + QString::number(r.nr) + u(". Tipp</th>");
                for (const int x : r.zahlen) {
                    const bool t = gezogen.count(x) != 0;
                    treffer += t;
                    k += (t ? u("<td class=\"t\">") : u("<td>")) + QString::number(x) + u("</td>");
                }
                k += u("<td>") + QString::number(treffer) + u(" Richtige</td></tr>\n");
            }
            k += u("</table>\n");
        }
    }
    if (!unvollstaendig.isEmpty())
        k += u("<p>Nicht ausgewertet (unvollständig oder ungültig): Tipp ") +
             unvollstaendig.join(u(", ")) + u("</p>\n");
    return seite(200, u("Velmars Kugelwerk – Online-Auswertung"), k, Cache::Nie);
}

Antwort skript(const Einstellungen& es, const QString& name) {
    const auto nicht = [] {
        Antwort a{404, QByteArrayLiteral("Kein solches Script\n")};
        a.cache = Cache::NochNicht;
        return a;
    };
    // NAME.txt with NAME a plain template file name: no folder, no "..".
    if (!name.endsWith(QLatin1String(".txt"))) return nicht();
    const QString vorlage = name.chopped(4);
    if (Klickskript::servername(vorlage) != name || vorlage.contains(QLatin1Char('/')))
        return nicht();
    const QString pfad = QDir(es.skriptordner).filePath(vorlage);
    const QFileInfo info(pfad);
    if (!info.isFile() || info.size() > Klickskript::Hoechstgroesse) return nicht();
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return nicht();
    const QByteArray bytes = f.read(Klickskript::Hoechstgroesse + 1);
    if (!Klickskript::istTextvorlage(bytes)) return nicht();
    Antwort a{200, bytes};
    a.cache = "public, max-age=3600";
    a.etag = true;
    a.geaendert = info.lastModified();
    return a;
}

} // namespace Abgabeseiten
