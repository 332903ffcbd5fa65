#include "core/draws/Datenserver.h"

#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "core/basis/Text.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace Datenserver {

namespace {

// A decimal number without sign; nothing when the text is anything else.
std::optional<int> dezimal(const QString& feld, int min, int max) {
    const QString t = feld.trimmed();
    if (t.isEmpty() || t.size() > 9) return std::nullopt;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    const int wert = t.toInt();
    if (wert < min || wert > max) return std::nullopt;
    return wert;
}

template <std::size_t N> void ziffernLesen(const QString& feld, std::array<std::uint8_t, N>& ziel) {
    ziel.fill(0);
    if (feld.size() < qsizetype(N)) return;
    for (std::size_t i = 0; i < N; ++i)
        if (feld.at(qsizetype(i)) < QLatin1Char('0') || feld.at(qsizetype(i)) > QLatin1Char('9'))
            return;
    for (std::size_t i = 0; i < N; ++i)
        ziel[i] = static_cast<std::uint8_t>(feld.at(qsizetype(i)).unicode() - '0');
}

template <std::size_t N> QString ziffernText(const std::array<std::uint8_t, N>& ziffern) {
    QString s;
    for (const auto d : ziffern)
        s += QString::number(d);
    return s;
}

std::variant<Antwortzeile, QString> zeileLesen(const QString& zeile) {
    Antwortzeile a;
    TZiehung& z = a.ziehung;
    qsizetype pos = zeile.indexOf(QLatin1Char(','));
    if (pos < 0) return u("kein Komma nach dem ersten Feld");
    ++pos;
    for (int k = 0; k < 7; ++k) {
        const qsizetype komma = zeile.indexOf(QLatin1Char(','), pos);
        if (komma < 0) return u("zu wenige Felder vor der Superzahl");
        const QString feld = zeile.mid(pos, komma - pos);
        const auto wert = k < 6 ? dezimal(feld, 1, 49) : dezimal(feld, 0, 49);
        if (!wert)
            return k < 6 ? u("die %1. Zahl \"%2\" ist keine Zahl von 1 bis 49").arg(k + 1).arg(feld)
                         : u("die Zusatzzahl \"%1\" ist keine Zahl von 0 bis 49").arg(feld);
        if (k < 6) {
            z.Zahlen[k] = static_cast<std::uint8_t>(*wert);
            for (int j = 0; j < k; ++j)
                if (z.Zahlen[j] == z.Zahlen[k])
                    return u("die Zahl %1 steht zweimal in der Ziehung").arg(*wert);
        } else {
            z.Zusatzzahl = static_cast<std::uint8_t>(*wert);
        }
        pos = komma + 1;
    }
    const qsizetype semikolon = zeile.indexOf(QLatin1Char(';'), pos);
    if (semikolon < 0) return u("das \";\" nach der Superzahl fehlt");
    const QString feld = zeile.mid(pos, semikolon - pos);
    const auto superzahl = dezimal(feld, 0, 9);
    if (!superzahl) return u("die Superzahl \"%1\" ist keine Ziffer von 0 bis 9").arg(feld);
    z.Superzahl = static_cast<std::uint8_t>(*superzahl);

    // Spiel 77 and Super 6 each count only when closed by their ";".
    pos = semikolon + 1;
    const qsizetype ende77 = zeile.indexOf(QLatin1Char(';'), pos);
    if (ende77 >= 0) {
        a.spiel77Text = zeile.mid(pos, ende77 - pos).left(7);
        ziffernLesen(zeile.mid(pos, ende77 - pos), z.Spiel77);
        pos = ende77 + 1;
        const qsizetype ende6 = zeile.indexOf(QLatin1Char(';'), pos);
        if (ende6 >= 0) {
            a.super6Text = zeile.mid(pos, ende6 - pos).left(6);
            ziffernLesen(zeile.mid(pos, ende6 - pos), z.Super6);
        }
    }
    if (a.spiel77Text.isEmpty()) a.spiel77Text = ziffernText(z.Spiel77);
    if (a.super6Text.isEmpty()) a.super6Text = ziffernText(z.Super6);
    return a;
}

bool nurZiffern(const QString& text, qsizetype laenge) {
    if (text.size() != laenge) return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

} // namespace

double naechsterZiehungstag(double datum) {
    // Days to add from Sunday (1) ... Saturday (7) to reach the next Wednesday or Saturday.
    static constexpr int abstand[] = {0, 3, 2, 1, 3, 2, 1, 4};
    return datum + abstand[Datum::wochentag(datum)];
}

QString anfrageUrl(const QString& basis, double datum) {
    return basis + QLatin1String(Abfragepfad) + QLatin1String("?Programm=") +
           QLatin1String(Programm) + QLatin1String("&Datum=") + Datum::dateiname(datum);
}

QString uploadUrl(const QString& basis, const TZiehung& z) {
    QString url = basis + QLatin1String(Eintragepfad) + QLatin1String("?Programm=") +
                  QLatin1String(Programm) + QLatin1String("&Datum=") + Datum::dateiname(z.Datum) +
                  QLatin1Char('&');
    for (int i = 0; i < 6; ++i)
        url += QStringLiteral("Zahl%1=%2&").arg(i + 1).arg(z.Zahlen[i]);
    url += QStringLiteral("Zusatz=%1&Super=%2&Spiel77=").arg(z.Zusatzzahl).arg(z.Superzahl);
    for (const auto d : z.Spiel77)
        url += QString::number(d);
    url += QLatin1String("&Super6=");
    for (const auto d : z.Super6)
        url += QString::number(d);
    return url;
}

Antwortlesung antwortLesen(const QByteArray& inhalt) {
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\n|\r"));
    Antwortlesung l;
    const QStringList zeilen = Dateien::textDekodieren(inhalt).split(umbruch);
    // One day has one drawing, two when two sets were drawn: more is no answer of
    // a data server, and none of it is taken.
    const auto belegt = std::count_if(zeilen.begin(), zeilen.end(),
                                      [](const QString& z) { return !z.trimmed().isEmpty(); });
    if (belegt > HoechstZiehungen) {
        l.fehler = u("Die Antwort nennt %1 Ziehungen für einen Tag, höchstens %2 sind möglich.")
                       .arg(belegt)
                       .arg(HoechstZiehungen);
        return l;
    }
    for (int i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i].trimmed().isEmpty()) continue;
        auto ergebnis = zeileLesen(zeilen[i]);
        if (auto* fehler = std::get_if<QString>(&ergebnis)) {
            l.fehler = u("Zeile %1 der Antwort: %2.").arg(i + 1).arg(*fehler);
            break;
        }
        l.zeilen.push_back(std::get<Antwortzeile>(std::move(ergebnis)));
    }
    return l;
}

QByteArray antwortzeile(const TZiehung& z) {
    QString s = Datum::text(z.Datum);
    for (const auto n : z.Zahlen)
        s += QLatin1Char(',') + QString::number(n);
    s += QStringLiteral(",%1,%2;").arg(z.Zusatzzahl).arg(z.Superzahl);
    s += ziffernText(z.Spiel77) + QLatin1Char(';') + ziffernText(z.Super6) + QLatin1String(";\r\n");
    return s.toLatin1();
}

std::optional<double> datumLesen(const QString& text) {
    if (!nurZiffern(text, 8)) return std::nullopt;
    const QDate d = QDate::fromString(text, QStringLiteral("yyyyMMdd"));
    if (!d.isValid()) return std::nullopt;
    return Datum::ausQDate(d);
}

std::variant<TZiehung, QString> uploadLesen(const Parameter& parameter) {
    static const QStringList namen = {
        QStringLiteral("Programm"), QStringLiteral("Datum"),   QStringLiteral("Zahl1"),
        QStringLiteral("Zahl2"),    QStringLiteral("Zahl3"),   QStringLiteral("Zahl4"),
        QStringLiteral("Zahl5"),    QStringLiteral("Zahl6"),   QStringLiteral("Zusatz"),
        QStringLiteral("Super"),    QStringLiteral("Spiel77"), QStringLiteral("Super6")};
    QStringList werte(namen.size());
    QList<bool> gesehen(namen.size(), false);
    for (const auto& [name, wert] : parameter) {
        const auto i = namen.indexOf(name);
        if (i < 0) return u("unbekannter Parameter \"%1\"").arg(name);
        if (gesehen[i]) return u("Parameter \"%1\" doppelt").arg(name);
        gesehen[i] = true;
        werte[i] = wert;
    }
    for (qsizetype i = 0; i < namen.size(); ++i)
        if (!gesehen[i]) return u("Parameter \"%1\" fehlt").arg(namen[i]);
    if (werte[0] != QLatin1String(Programm)) return u("unbekanntes Programm");
    TZiehung z;
    const auto datum = datumLesen(werte[1]);
    if (!datum) return u("Datum muss ein Tag der Form JJJJMMTT sein");
    z.Datum = *datum;
    // Strictly digits: no blanks, signs or anything else around them.
    auto zahl = [](const QString& t, int min, int max) {
        return nurZiffern(t, t.size()) ? dezimal(t, min, max) : std::nullopt;
    };
    for (int k = 0; k < 6; ++k) {
        const auto n = zahl(werte[2 + k], 1, 49);
        if (!n) return u("Zahl%1 muss eine Zahl von 1 bis 49 sein").arg(k + 1);
        z.Zahlen[k] = static_cast<std::uint8_t>(*n);
        for (int j = 0; j < k; ++j)
            if (z.Zahlen[j] == z.Zahlen[k])
                return u("die Zahl %1 steht zweimal in der Ziehung").arg(*n);
    }
    const auto zusatz = zahl(werte[8], 0, 49);
    if (!zusatz) return u("Zusatz muss eine Zahl von 0 bis 49 sein");
    z.Zusatzzahl = static_cast<std::uint8_t>(*zusatz);
    if (!nurZiffern(werte[9], 1)) return u("Super muss eine Ziffer sein");
    z.Superzahl = static_cast<std::uint8_t>(werte[9].toInt());
    if (!nurZiffern(werte[10], 7)) return u("Spiel77 muss aus 7 Ziffern bestehen");
    if (!nurZiffern(werte[11], 6)) return u("Super6 muss aus 6 Ziffern bestehen");
    ziffernLesen(werte[10], z.Spiel77);
    ziffernLesen(werte[11], z.Super6);
    return z;
}

} // namespace Datenserver
