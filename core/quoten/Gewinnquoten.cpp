#include "core/quoten/Gewinnquoten.h"

#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Text.h"
#include "core/quoten/Beliebtheit.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>

bool Quotenziehung::vollstaendig() const {
    return einsatz > 0 &&
           std::all_of(gewinner.begin(), gewinner.end(), [](std::int64_t g) { return g >= 0; });
}

namespace Gewinnquoten {

namespace {

constexpr qint64 Hoechstgroesse = 64 * 1024 * 1024;

// "22.909.485,00" -> 22909485.0; empty for a field that is not such an amount.
std::optional<double> betrag(const QString& feld) {
    static const QRegularExpression form(QStringLiteral("^\\d{1,3}(\\.\\d{3})*(,\\d{1,2})?$"));
    if (!form.match(feld).hasMatch()) return std::nullopt;
    QString t = feld;
    t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double w = t.toDouble(&ok);
    return ok ? std::optional<double>(w) : std::nullopt;
}

std::optional<std::int64_t> anzahl(const QString& feld) {
    static const QRegularExpression form(QStringLiteral("^\\d{1,3}(\\.\\d{3})*$"));
    if (feld.compare(QLatin1String("Jackpot"), Qt::CaseInsensitive) == 0) return 0;
    if (!form.match(feld).hasMatch()) return std::nullopt;
    QString t = feld;
    t.remove(QLatin1Char('.'));
    bool ok = false;
    const qlonglong w = t.toLongLong(&ok);
    return ok ? std::optional<std::int64_t>(w) : std::nullopt;
}

QString iso(double tag) {
    return Datum::zuQDate(tag).toString(QStringLiteral("yyyy-MM-dd"));
}

QString betragText(double w) {
    return w < 0 ? QString() : QString::number(w, 'f', 2);
}

void sortieren(std::vector<Quotenziehung>& liste) {
    std::map<double, Quotenziehung> nachDatum;
    for (const auto& q : liste)
        nachDatum[q.datum] = q; // the later line of a date wins
    liste.clear();
    for (const auto& [d, q] : nachDatum)
        liste.push_back(q);
}

} // namespace

std::optional<QString> unmoeglich(const Quotenziehung& q, double heute) {
    if (q.datum > heute)
        return u("der %1 liegt nach heute (%2)").arg(Datum::text(q.datum), Datum::text(heute));
    // The record stakes of the game lie below 200 million euros.
    constexpr double Hoechstbetrag = 1e9;
    if (q.einsatz > Hoechstbetrag) return u("der Spieleinsatz ist größer als eine Milliarde Euro");
    for (int k = 0; k < Quotenziehung::Klassen; ++k)
        if (q.quote[std::size_t(k)] > Hoechstbetrag)
            return u("die Quote der Klasse %1 ist größer als eine Milliarde Euro").arg(k + 1);
    if (q.einsatz > 0) {
        // Each row played wins in one class at most.
        double gewinner = 0;
        for (const auto g : q.gewinner)
            gewinner += double(std::max<std::int64_t>(0, g));
        const double reihen = q.einsatz / Beliebtheit::reihenpreis(q.datum);
        if (gewinner > reihen + 1)
            return u("%1 Gewinner bei %2 gespielten Reihen")
                .arg(QString::number(gewinner, 'f', 0), QString::number(reihen, 'f', 0));
    }
    if (q.vollstaendig() &&
        std::all_of(q.gewinner.begin(), q.gewinner.end(), [](std::int64_t g) { return g == 0; }))
        return u("in keiner Klasse ein Gewinner");
    return std::nullopt;
}

Quotenlesung ausErgebnisexport(const QString& text, double heute) {
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\n|\r"));
    const QStringList zeilen = text.split(umbruch);
    Quotenlesung r;
    for (int i = 0; i < zeilen.size(); ++i) {
        QStringList f = zeilen[i].split(QLatin1Char(';'));
        // Stake and at least the eight classes of the old rules, or no quota columns.
        if (f.size() < 14 + 2 * 8) continue;
        for (auto& feld : f)
            feld = feld.trimmed();
        const auto datum = Datum::lesen(f[0]);
        if (!datum) continue;          // headers, notes
        if (f[13].isEmpty()) continue; // quotas not yet known
        Quotenziehung q;
        q.datum = *datum;
        bool heil = true;
        if (const auto e = betrag(f[13]))
            q.einsatz = *e;
        else
            heil = false;
        // Eight classes before the rules of 04.05.2013, nine after.
        const int klassen = std::min<int>(Quotenziehung::Klassen, int(f.size() - 14) / 2);
        for (int k = 0; k < klassen && heil; ++k) {
            const QString& a = f[14 + 2 * k];
            const QString& b = f[15 + 2 * k];
            if (a.isEmpty() && b.isEmpty()) continue;
            // "--" in both: nobody won the class and nothing was carried over.
            if (a == QLatin1String("--") && b == QLatin1String("--")) {
                q.gewinner[std::size_t(k)] = 0;
                continue;
            }
            const auto g = anzahl(a);
            const auto w = betrag(b);
            if (!g || !w) {
                heil = false;
                break;
            }
            q.gewinner[std::size_t(k)] = *g;
            q.quote[std::size_t(k)] = *w;
        }
        if (!heil) {
            r.hinweise << u("Zeile %1: die Gewinnquoten sind beschädigt und wurden übergangen.")
                              .arg(i + 1);
            continue;
        }
        if (const auto was = unmoeglich(q, heute)) {
            r.hinweise << u("Zeile %1: die Gewinnquoten können nicht stimmen (%2) und wurden "
                            "übergangen.")
                              .arg(i + 1)
                              .arg(*was);
            continue;
        }
        r.ziehungen.push_back(q);
    }
    sortieren(r.ziehungen);
    return r;
}

QByteArray schreiben(const std::vector<Quotenziehung>& liste) {
    QByteArray aus = QByteArray(Kopf) + '\n';
    for (const auto& q : liste) {
        QStringList f{iso(q.datum), betragText(q.einsatz)};
        for (int k = 0; k < Quotenziehung::Klassen; ++k) {
            const auto g = q.gewinner[std::size_t(k)];
            f << (g < 0 ? QString() : QString::number(g)) << betragText(q.quote[std::size_t(k)]);
        }
        aus += f.join(QLatin1Char(',')).toUtf8() + '\n';
    }
    return aus;
}

Quotenlesung lesen(const QByteArray& inhalt, double heute) {
    const QString text = Dateien::textDekodieren(inhalt);
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\n|\r"));
    const QStringList zeilen = text.split(umbruch);
    Quotenlesung r;
    for (int i = 0; i < zeilen.size(); ++i) {
        QString zeile = zeilen[i].trimmed();
        if (i == 0 && zeile.startsWith(QChar(0xFEFF))) zeile.remove(0, 1);
        if (zeile.isEmpty() || (i == 0 && zeile == QLatin1String(Kopf))) continue;
        const QStringList f = zeile.split(QLatin1Char(','));
        const auto kaputt = [&](const QString& was) {
            r.hinweise << u("%1, Zeile %2: %3; die Zeile wurde übergangen.")
                              .arg(QLatin1String(Name))
                              .arg(i + 1)
                              .arg(was);
        };
        if (f.size() != 2 + 2 * Quotenziehung::Klassen) {
            kaputt(u("%1 Felder statt %2").arg(f.size()).arg(2 + 2 * Quotenziehung::Klassen));
            continue;
        }
        const QDate d = QDate::fromString(f[0], QStringLiteral("yyyy-MM-dd"));
        if (!d.isValid()) {
            kaputt(u("\"%1\" ist kein Datum JJJJ-MM-TT").arg(f[0]));
            continue;
        }
        Quotenziehung q;
        q.datum = Datum::ausQDate(d);
        const auto zahl = [](const QString& t, double& ziel) {
            if (t.isEmpty()) return true;
            bool ok = false;
            ziel = t.toDouble(&ok);
            return ok && std::isfinite(ziel) && ziel >= 0;
        };
        bool heil = zahl(f[1], q.einsatz);
        for (int k = 0; k < Quotenziehung::Klassen && heil; ++k) {
            const QString& a = f[2 + 2 * k];
            if (!a.isEmpty()) {
                bool ok = false;
                q.gewinner[std::size_t(k)] = a.toLongLong(&ok);
                heil = ok && q.gewinner[std::size_t(k)] >= 0;
            }
            heil = heil && zahl(f[3 + 2 * k], q.quote[std::size_t(k)]);
        }
        if (!heil) {
            kaputt(u("ein Betrag oder eine Anzahl ist keine Zahl"));
            continue;
        }
        if (const auto was = unmoeglich(q, heute)) {
            kaputt(u("die Gewinnquoten können nicht stimmen (%1)").arg(*was));
            continue;
        }
        r.ziehungen.push_back(q);
    }
    sortieren(r.ziehungen);
    return r;
}

Uebernahme uebernehmen(const QString& pfad, const std::vector<Quotenziehung>& neu,
                       bool zusammenfuehren) {
    std::map<double, Quotenziehung> alle;
    Uebernahme u;
    if (zusammenfuehren && QFileInfo::exists(pfad)) {
        const Quotenlesung bisher = lesen(Dateien::regulaerLesen(pfad, Hoechstgroesse));
        for (const auto& q : bisher.ziehungen)
            alle[q.datum] = q;
        u.hinweise = bisher.hinweise;
    }
    for (const auto& q : neu) {
        const auto [it, eingefuegt] = alle.insert_or_assign(q.datum, q);
        (eingefuegt ? u.neu : u.ersetzt) += 1;
    }
    std::vector<Quotenziehung> liste;
    for (const auto& [d, q] : alle)
        liste.push_back(q);
    Dateien::atomarSchreiben(pfad, schreiben(liste));
    u.gesamt = int(liste.size());
    return u;
}

QString pfadZur(const QString& datenbankPfad) {
    return QFileInfo(datenbankPfad).absoluteDir().filePath(QLatin1String(Name));
}

QString nachImport(const QString& datenbankPfad, const QByteArray& inhalt, bool zusammenfuehren) {
    const Quotenlesung q = ausErgebnisexport(Dateien::textDekodieren(inhalt));
    QStringList text = q.hinweise;
    if (q.ziehungen.empty()) {
        text << u("Die Datei enthält keine Gewinnquoten.");
        return text.join(QLatin1Char('\n'));
    }
    const QString pfad = pfadZur(datenbankPfad);
    const Uebernahme e = uebernehmen(pfad, q.ziehungen, zusammenfuehren);
    text << e.hinweise;
    text << u("Gewinnquoten von %1 Ziehungen übernommen (%2 neu, %3 ersetzt), %4 Ziehungen in %5.")
                .arg(q.ziehungen.size())
                .arg(e.neu)
                .arg(e.ersetzt)
                .arg(e.gesamt)
                .arg(pfad);
    return text.join(QLatin1Char('\n'));
}

Quotenlesung laden(const QString& pfad, const Programmordner& ordner) {
    if (QFileInfo::exists(pfad)) return lesen(Dateien::regulaerLesen(pfad, Hoechstgroesse));
    const QString liefer = ordner.lieferdatei(QLatin1String(Lieferexport));
    if (!QFileInfo::exists(liefer))
        throw Fehler(u("Keine Gewinnquoten: %1 fehlt. Ein Ergebnisexport der Lottogesellschaften "
                       "bringt sie mit dem Import.")
                         .arg(pfad));
    return ausErgebnisexport(
        Dateien::textDekodieren(Dateien::regulaerLesen(liefer, Hoechstgroesse)));
}

QString bereitstellen(const Programmordner& ordner) {
    const QString ziel = ordner.datei(QLatin1String(Name));
    if (QFileInfo::exists(ziel)) return {};
    const QString liefer = ordner.lieferdatei(QLatin1String(Lieferexport));
    if (!QFileInfo::exists(liefer)) return {};
    try {
        const auto q = ausErgebnisexport(
            Dateien::textDekodieren(Dateien::regulaerLesen(liefer, Hoechstgroesse)));
        if (q.ziehungen.empty())
            return u("Der mitgelieferte Ergebnisexport %1 enthält keine Gewinnquoten.").arg(liefer);
        Dateien::atomarSchreiben(ziel, schreiben(q.ziehungen));
    } catch (const Fehler& f) {
        return f.text();
    }
    return {};
}

} // namespace Gewinnquoten
