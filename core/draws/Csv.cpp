#include "core/draws/Csv.h"

#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Text.h"

#include <QStringList>

namespace Csv {

int zahlfeld(const QString& feld, int min, int max, int zeile, const QString& name) {
    bool ok = false;
    const int wert = feld.toInt(&ok);
    if (!ok || wert < min || wert > max || feld.size() > 2)
        throw Fehler(u("Zeile %1: %2 \"%3\" ist keine Zahl von %4 bis %5.")
                         .arg(zeile)
                         .arg(name, feld)
                         .arg(min)
                         .arg(max));
    return wert;
}

namespace {

// The Superzahl was first drawn on 07.12.1991; a zero before is "not drawn".
constexpr double ErsteSuperzahl = 33579.0;

template <std::size_t N>
void ziffernLesen(const QString& feld, std::array<std::uint8_t, N>& ziel, int zeile,
                  const char* name) {
    if (feld.isEmpty()) return;
    if (feld.size() != qsizetype(N))
        throw Fehler(u("Zeile %1: %2 muss genau %3 Ziffern haben, nicht \"%4\".")
                         .arg(zeile)
                         .arg(QLatin1String(name))
                         .arg(N)
                         .arg(feld));
    for (std::size_t i = 0; i < N; ++i) {
        const QChar c = feld.at(qsizetype(i));
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw Fehler(u("Zeile %1: %2 \"%3\" enthält ein Zeichen, das keine Ziffer ist.")
                             .arg(zeile)
                             .arg(QLatin1String(name), feld));
        ziel[i] = static_cast<std::uint8_t>(c.unicode() - '0');
    }
}

template <std::size_t N> QString ziffernText(const std::array<std::uint8_t, N>& ziffern) {
    QString s;
    bool alleNull = true;
    for (const auto d : ziffern) {
        s += QString::number(d);
        alleNull = alleNull && d == 0;
    }
    return alleNull ? QString() : s;
}

// The separator of a file: "," as export writes it, or ";" as a German spreadsheet
// saves it; the header line tells.
QChar trennzeichen(const QString& kopfzeile) {
    return kopfzeile.count(QLatin1Char(';')) > kopfzeile.count(QLatin1Char(',')) ? QLatin1Char(';')
                                                                                 : QLatin1Char(',');
}

// The fields of one line, trimmed: a field in double quotes may hold the separator
// and "" for a quote.
QStringList felder(const QString& zeile, QChar trenner, int nr) {
    QStringList f;
    QString feld;
    bool inAnfuehrung = false;
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        const QChar c = zeile.at(i);
        if (inAnfuehrung) {
            if (c != QLatin1Char('"'))
                feld += c;
            else if (i + 1 < zeile.size() && zeile.at(i + 1) == QLatin1Char('"'))
                feld += zeile.at(++i);
            else
                inAnfuehrung = false;
        } else if (c == QLatin1Char('"') && feld.trimmed().isEmpty()) {
            inAnfuehrung = true;
            feld.clear();
        } else if (c == trenner) {
            f << feld.trimmed();
            feld.clear();
        } else {
            feld += c;
        }
    }
    if (inAnfuehrung)
        throw Fehler(u("Zeile %1: ein Feld in Anführungszeichen wird nicht geschlossen.").arg(nr));
    f << feld.trimmed();
    return f;
}

bool kopfFelder(const QString& zeile, int nr) {
    return felder(zeile, trennzeichen(zeile), nr).join(QLatin1Char(',')) == QLatin1String(Kopf);
}

} // namespace

bool istKopf(const QString& zeile) {
    try {
        return kopfFelder(zeile.trimmed(), 1);
    } catch (const Fehler&) {
        return false;
    }
}

bool beginntWieCsv(const QString& zeile) {
    try {
        const QStringList f = felder(zeile.trimmed(), trennzeichen(zeile), 1);
        return f.size() > 1 && f.first() == QLatin1String("date");
    } catch (const Fehler&) {
        return false;
    }
}

std::optional<TZiehung> Leser::zeile(QString zeile, int nr) {
    if (zeile.endsWith(QLatin1Char('\r'))) zeile.chop(1);
    if (nr == 1 && zeile.startsWith(QChar(0xFEFF))) zeile.remove(0, 1);
    if (zeile.trimmed().isEmpty()) return std::nullopt;
    if (!m_kopf) {
        m_trenner = trennzeichen(zeile);
        if (!kopfFelder(zeile.trimmed(), nr))
            throw Fehler(
                u("Zeile %1: die Kopfzeile muss \"%2\" lauten.").arg(nr).arg(QLatin1String(Kopf)));
        m_kopf = true;
        return std::nullopt;
    }
    const QStringList f = felder(zeile, m_trenner, nr);
    if (f.size() != 11)
        throw Fehler(u("Zeile %1: 11 Felder erwartet, %2 gefunden.").arg(nr).arg(f.size()));
    // ISO as export writes it, or DD.MM.YYYY as a spreadsheet may save it.
    const auto d = Datum::eingabeLesen(f[0]);
    if (!d.tage) throw Fehler(u("Zeile %1: %2.").arg(nr).arg(d.fehler));
    TZiehung z;
    z.Datum = *d.tage;
    if (m_hatLetztes && z.Datum < m_letztes)
        throw Fehler(u("Zeile %1: das Datum %2 liegt vor dem der Zeile davor; die Ziehungen "
                       "müssen aufsteigend sortiert sein.")
                         .arg(nr)
                         .arg(f[0]));
    for (int k = 0; k < 6; ++k) {
        z.Zahlen[k] = static_cast<std::uint8_t>(
            zahlfeld(f[1 + k].trimmed(), 1, 49, nr, QStringLiteral("n%1").arg(k + 1)));
        for (int j = 0; j < k; ++j)
            if (z.Zahlen[j] == z.Zahlen[k])
                throw Fehler(u("Zeile %1: die Zahl %2 steht zweimal in der Ziehung.")
                                 .arg(nr)
                                 .arg(z.Zahlen[k]));
    }
    if (!f[7].trimmed().isEmpty())
        z.Zusatzzahl = static_cast<std::uint8_t>(
            zahlfeld(f[7].trimmed(), 1, 49, nr, QStringLiteral("zusatzzahl")));
    if (!f[8].trimmed().isEmpty())
        z.Superzahl = static_cast<std::uint8_t>(
            zahlfeld(f[8].trimmed(), 0, 9, nr, QStringLiteral("superzahl")));
    ziffernLesen(f[9].trimmed(), z.Spiel77, nr, "spiel77");
    ziffernLesen(f[10].trimmed(), z.Super6, nr, "super6");
    m_letztes = z.Datum;
    m_hatLetztes = true;
    return z;
}

void Leser::ende() const {
    if (!m_kopf)
        throw Fehler(u("Die Datei enthält keine Kopfzeile \"%1\".").arg(QLatin1String(Kopf)));
}

std::vector<TZiehung> lesen(const QString& text) {
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    std::vector<TZiehung> liste;
    Leser leser;
    for (int i = 0; i < zeilen.size(); ++i)
        if (auto z = leser.zeile(zeilen[i], i + 1)) liste.push_back(*z);
    leser.ende();
    return liste;
}

QByteArray schreiben(std::span<const TZiehung> ziehungen) {
    QString text = QLatin1String(Kopf) + QLatin1Char('\n');
    for (const auto& z : ziehungen) {
        text += Datum::zuQDate(z.Datum).toString(QStringLiteral("yyyy-MM-dd"));
        for (const auto n : z.Zahlen)
            text += QLatin1Char(',') + QString::number(n);
        text += QLatin1Char(',') + (z.Zusatzzahl ? QString::number(z.Zusatzzahl) : QString());
        const bool superzahl = z.Superzahl != 0 || z.Datum >= ErsteSuperzahl;
        text += QLatin1Char(',') + (superzahl ? QString::number(z.Superzahl) : QString());
        text += QLatin1Char(',') + ziffernText(z.Spiel77) + QLatin1Char(',') +
                ziffernText(z.Super6) + QLatin1Char('\n');
    }
    return text.toUtf8();
}

} // namespace Csv
