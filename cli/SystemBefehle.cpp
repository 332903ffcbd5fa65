// Commands of the systems: full systems, wheels with a guarantee, and what they are worth.
//   system full --numbers LIST                         the rows of the full system and its cost
//   system wheel --numbers LIST --guarantee TifP [--seconds S]
//                                                      a proved wheel, its size beside the
//                                                      best known and the Schönheim bound
//   system table --numbers LIST                        the win table of the full system
//   system check [--numbers LIST [--guarantee TifP]]   wins per class and euros in --from..--to
//   system value [--numbers LIST [--guarantee TifP]]   expected payout, chance of each class
//   system sheets --numbers LIST [--guarantee TifP] [--out DIR]
//                                                      the rows on tip files, twelve a ticket,
//                                                      and the system file beside them
// Without --numbers, check and value take the rows of the tip sheet.
#include "cli/Kontext.h"
#include "cli/TippscheinOptionen.h"

#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Maschinenzeile.h"
#include "core/basis/Prozessoren.h"
#include "core/printing/Kosten.h"
#include "core/quoten/Erwartungswert.h"
#include "core/quoten/Gewinnquoten.h"
#include "core/systeme/Kombinatorik.h"
#include "core/systeme/Radsuche.h"
#include "core/systeme/Radtabelle.h"
#include "core/systeme/Systempruefung.h"
#include "core/systeme/Systemschein.h"
#include "core/systeme/Systemwert.h"
#include "core/tipfiles/Tippdatei.h"

#include <QDir>
#include <algorithm>

using namespace Systeme;

namespace {

std::vector<int> zahlenOption(const CliKontext& k) {
    const QString text = k.wert(QStringLiteral("--numbers"));
    std::vector<int> zahlen;
    for (const auto& teil : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int z = teil.trimmed().toInt(&ok);
        if (!ok || z < 1 || z > 49)
            throw Fehler(QStringLiteral("--numbers: \"%1\" ist keine Zahl 1..49").arg(teil));
        if (std::find(zahlen.begin(), zahlen.end(), z) != zahlen.end())
            throw Fehler(QStringLiteral("--numbers: %1 steht doppelt").arg(z));
        zahlen.push_back(z);
    }
    std::sort(zahlen.begin(), zahlen.end());
    return zahlen;
}

std::vector<int> vollsystemZahlen(const CliKontext& k) {
    const auto zahlen = zahlenOption(k);
    if (int(zahlen.size()) < KleinstesVollsystem || int(zahlen.size()) > GroesstesVollsystem)
        throw Fehler(QStringLiteral("--numbers: ein Vollsystem hat 7 bis 16 Zahlen, nicht %1")
                         .arg(zahlen.size()));
    return zahlen;
}

Garantie garantieOption(const CliKontext& k, int n) {
    const QString text = k.wert(QStringLiteral("--guarantee"));
    Garantie g;
    if (!garantieLesen(text, g))
        throw Fehler(
            QStringLiteral("--guarantee erwartet TifP, z. B. 3if6, nicht \"%1\"").arg(text));
    if (!zulaessig(n, g))
        throw Fehler(QStringLiteral("ein Rad braucht 7 bis 49 Zahlen und 2 <= T <= P <= 6 "
                                    "(%1 Zahlen, %2 if %3)")
                         .arg(n)
                         .arg(g.t)
                         .arg(g.p));
    return g;
}

QString reihenText(const Reihe& r) {
    QStringList t;
    for (const int z : r)
        t << QString::number(z);
    return t.join(QLatin1Char(','));
}

// Amounts as every new kind of machine line has them: with a decimal point.
QString euro(double betrag) {
    return Maschinenzeile::zahl(betrag, 2);
}

// The wheel for the numbers: the kept one when it is as small as known, else the search
// (from the kept one), which keeps what it found.
Rad rad(CliKontext& k, int n, Garantie g, QString& herkunft) {
    const QString zeit = k.wert(QStringLiteral("--seconds"), QStringLiteral("10"));
    bool ok = false;
    const double sekunden = zeit.toDouble(&ok);
    if (!ok || sekunden < 0 || sekunden > 86400)
        throw Fehler(QStringLiteral("--seconds: \"%1\" ist keine Dauer 0..86400").arg(zeit));
    auto gespeichert = gespeichertesRad(k.ordner, n, g);
    const auto bekannt = bestBekannt(n, g);
    const auto untere = schoenheim(n, g);
    const int ziel = std::max(bekannt.value_or(0), untere.value_or(0));
    const bool suchen = k.hatSchalter(QStringLiteral("--search")) || !gespeichert ||
                        !k.wert(QStringLiteral("--seconds")).isEmpty();
    if (gespeichert && (!suchen || (ziel > 0 && int(gespeichert->reihen.size()) <= ziel))) {
        herkunft = QStringLiteral("stored");
        return *gespeichert;
    }
    Suchauftrag a;
    a.n = n;
    a.garantie = g;
    a.ziel = ziel;
    a.threads = Prozessoren::anzahl();
    a.start = gespeichert;
    a.sekunden = sekunden;
    Rad r = Systeme::suchen(a);
    if (r.reihen.empty() && gespeichert) r = *gespeichert;
    if (r.reihen.empty())
        throw Fehler(QStringLiteral("in der Zeit wurde kein Rad gefunden; mehr --seconds geben"));
    herkunft = QStringLiteral("search");
    try {
        if (radMerken(k.ordner, r)) herkunft = QStringLiteral("search;kept");
    } catch (const Fehler& f) {
        k.fehler << "kugelwerk-cli: " << f.text() << '\n';
    }
    return r;
}

// The rows a check or value looks at: the full system or wheel of --numbers, else the
// playable rows of the tip sheet.
std::vector<Reihe> reihenDerWahl(CliKontext& k) {
    if (!k.wert(QStringLiteral("--numbers")).isEmpty()) {
        if (k.wert(QStringLiteral("--guarantee")).isEmpty()) return vollsystem(vollsystemZahlen(k));
        const auto zahlen = zahlenOption(k);
        QString herkunft;
        return reihenAuf(
            rad(k, int(zahlen.size()), garantieOption(k, int(zahlen.size())), herkunft), zahlen);
    }
    const auto t = tippscheinAusOptionen(k);
    std::vector<Reihe> reihen;
    for (int r = 1; r <= Tippschein::Reihen; ++r) {
        const auto z = t.schein.zahlen(r);
        if (!z) continue;
        Reihe reihe = *z;
        std::sort(reihe.begin(), reihe.end());
        if (std::adjacent_find(reihe.begin(), reihe.end()) != reihe.end()) continue;
        if (reihe.front() < 1 || reihe.back() > 49) continue;
        reihen.push_back(reihe);
    }
    if (reihen.empty()) throw Fehler(QStringLiteral("keine spielbare Reihe auf dem Tippschein"));
    return reihen;
}

std::optional<int> superzahl(const CliKontext& k) {
    return Erwartungswert::superzahlDerLosnummer(tippscheinAusOptionen(k).losnr);
}

void reihenAusgeben(CliKontext& k, const std::vector<Reihe>& reihen) {
    k.aus << "rows;" << reihen.size() << '\n';
    k.aus << "cost;" << euro(double(reihen.size()) * reihenpreis(k.heute)) << '\n';
    for (std::size_t i = 0; i < reihen.size(); ++i)
        k.aus << "row;" << i + 1 << ';' << reihenText(reihen[i]) << '\n';
}

int voll(CliKontext& k) {
    const auto zahlen = vollsystemZahlen(k);
    k.aus << "system;full;" << QStringLiteral("%1").arg(zahlen.size(), 3, 10, QLatin1Char('0'))
          << '\n';
    reihenAusgeben(k, vollsystem(zahlen));
    return 0;
}

int wheel(CliKontext& k) {
    const auto zahlen = zahlenOption(k);
    const int n = int(zahlen.size());
    const Garantie g = garantieOption(k, n);
    QString herkunft;
    const Rad r = rad(k, n, g, herkunft);
    const Beweis b = beweisen(r);
    const auto bekannt = bestBekannt(n, g);
    const auto untere = schoenheim(n, g);
    k.aus << "system;wheel;" << n << ';' << g.t << "if" << g.p << '\n';
    k.aus << "source;" << herkunft << '\n';
    k.aus << "best-known;" << (bekannt ? QString::number(*bekannt) : QString()) << '\n';
    k.aus << "schoenheim;" << (untere ? QString::number(*untere) : QString()) << '\n';
    k.aus << "proof;" << b.geprueft << ';' << b.unbedeckt << '\n';
    reihenAusgeben(k, reihenAuf(r, zahlen));
    return 0;
}

int tabelle(CliKontext& k) {
    const auto zahlen = vollsystemZahlen(k);
    const int n = int(zahlen.size());
    for (int h = 0; h <= std::min(6, n); ++h)
        for (const bool sz : {false, true}) {
            const auto t = gewinntabelle(n, h, sz);
            k.aus << "table;" << h << ';' << (sz ? 1 : 0);
            for (int c = 1; c <= 9; ++c)
                k.aus << ';' << t[std::size_t(c)];
            k.aus << '\n';
        }
    return 0;
}

Quotenlesung quotenLaden(const CliKontext& k) {
    auto q = Gewinnquoten::laden(Gewinnquoten::pfadZur(k.datenbank), k.ordner);
    for (const auto& h : q.hinweise)
        k.fehler << "kugelwerk-cli: " << h << '\n';
    return q;
}

int pruefenBefehl(CliKontext& k) {
    const auto reihen = reihenDerWahl(k);
    const auto alle = k.ziehungen();
    std::vector<TZiehung> fenster;
    const auto f = k.fenster();
    for (const auto& z : *alle)
        if (f.qualifiziert(z, Startgrenze::Einschliesslich)) fenster.push_back(z);
    Quotenlesung q;
    try {
        q = quotenLaden(k);
    } catch (const Fehler& e) {
        k.fehler << "kugelwerk-cli: " << e.text() << '\n';
    }
    const auto e = pruefen(reihen, superzahl(k), fenster, q.ziehungen);
    k.aus << "drawings;" << e.ziehungen << '\n';
    k.aus << "estimated-drawings;" << e.ohneQuoten << '\n';
    for (int c = 1; c <= 9; ++c)
        k.aus << "class;" << c << ';' << e.gewinne[std::size_t(c)] << ';'
              << euro(e.euro[std::size_t(c)]) << '\n';
    k.aus << "stake;" << euro(e.einsatz) << '\n';
    k.aus << "won;" << euro(e.summe()) << '\n';
    k.aus << "estimated;" << euro(e.geschaetzt) << '\n';
    return 0;
}

int wertBefehl(CliKontext& k) {
    const auto reihen = reihenDerWahl(k);
    const auto alle = k.ziehungen();
    const auto q = quotenLaden(k);
    // The long-run value of the rows; a value for the coming drawing alone is another
    // Bewerter handed to wert().
    const Erwartungswert::Schaetzung schaetzung(*alle, q.ziehungen,
                                                k.hatSchalter(QStringLiteral("--uniform")));
    const auto w = wert(reihen, schaetzung.bewerter(), superzahl(k));
    k.aus << "value;" << euro(w.euro) << ';' << Maschinenzeile::zahl(w.prozent, 1) << '\n';
    k.aus << "stake;" << euro(w.einsatz) << '\n';
    const auto chance = chanceMindestensEinmal(reihen);
    for (int c = 1; c <= 9; ++c)
        k.aus << "chance;" << c << ';' << QString::number(chance[std::size_t(c)], 'g', 6) << '\n';
    return 0;
}

int scheine(CliKontext& k) {
    if (k.wert(QStringLiteral("--numbers")).isEmpty())
        throw Fehler(QStringLiteral("sheets braucht --numbers"));
    const auto reihen = reihenDerWahl(k);
    Systemwahl w;
    w.zahlen = zahlenOption(k);
    w.rad = !k.wert(QStringLiteral("--guarantee")).isEmpty();
    if (w.rad) w.garantie = garantieOption(k, int(w.zahlen.size()));
    const QString ordner =
        k.wert(QStringLiteral("--out"), k.ordner.datei(QString::fromLatin1(Tippdatei::Ordner)));
    if (!QDir().mkpath(ordner))
        throw Fehler(QStringLiteral("der Ordner %1 lässt sich nicht anlegen").arg(ordner));
    const QString name =
        QStringLiteral("System-%1")
            .arg(w.rad ? QStringLiteral("%1-%2if%3")
                             .arg(w.zahlen.size())
                             .arg(w.garantie.t)
                             .arg(w.garantie.p)
                       : QStringLiteral("%1").arg(w.zahlen.size(), 3, 10, QLatin1Char('0')));
    const auto pfade =
        scheineSpeichern(ordner, name, aufScheine(reihen), tippscheinAusOptionen(k).losnr);
    for (int i = 0; i < pfade.size(); ++i)
        k.aus << "sheet;" << i + 1 << ';' << pfade[i] << '\n';
    const QString datei = QDir(ordner).filePath(name + QStringLiteral(".ksy"));
    Dateien::atomarSchreiben(datei, systemdateiInhalt(w));
    k.aus << "system-file;" << datei << '\n';
    k.aus << "cost;" << euro(double(reihen.size()) * reihenpreis(k.heute)) << '\n';
    return 0;
}

int systemBefehl(CliKontext& k) {
    const QString was = k.argumente.value(0);
    if (k.argumente.size() != 1)
        throw Fehler(
            QStringLiteral("system erwartet full, wheel, table, check, value oder sheets"));
    if (was == QLatin1String("full")) return voll(k);
    if (was == QLatin1String("wheel")) return wheel(k);
    if (was == QLatin1String("table")) return tabelle(k);
    if (was == QLatin1String("check")) return pruefenBefehl(k);
    if (was == QLatin1String("value")) return wertBefehl(k);
    if (was == QLatin1String("sheets")) return scheine(k);
    throw Fehler(QStringLiteral("system erwartet full, wheel, table, check, value oder sheets"));
}

const Befehlsregistrierung registrierung(
    {"system",
     "full|wheel|table|check|value|sheets [--numbers LISTE] [--guarantee TifP] [--seconds S] "
     "[--out ORDNER]",
     "Spielt Vollsysteme 007-016 und Räder mit bewiesener Garantie. full und wheel geben die "
     "Reihen und ihre Kosten aus, table die Gewinntabelle, check was die Reihen in --from..--to "
     "gewonnen hätten, value ihren Erwartungswert und die Chance jeder Klasse, sheets die Reihen "
     "als Tippdateien mit der Systemdatei; ohne --numbers gelten die Reihen des Tippscheins.",
     systemBefehl,
     {wertoption("numbers", "LISTE", "die gewählten Zahlen, z. B. 3,7,12,19,24,28,33"),
      wertoption("guarantee", "TifP", "die Garantie des Rads, z. B. 3if6"),
      wertoption("seconds", "S", "so lange sucht wheel höchstens (Vorgabe 10)"),
      schalteroption("search", "auch mit gespeichertem Rad weitersuchen"),
      wertoption("out", "ORDNER", "wohin sheets die Tippdateien schreibt (Vorgabe Tipps)"),
      schalteroption("uniform", "zum Vergleich: jede Reihe gleich beliebt")},
     {QStringLiteral("full"), QStringLiteral("wheel"), QStringLiteral("table"),
      QStringLiteral("check"), QStringLiteral("value"), QStringLiteral("sheets")}});

} // namespace
