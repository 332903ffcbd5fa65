#include "core/draws/Csv.h"

#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"

#include <QStringList>

namespace Csv {

namespace {

// The Superzahl was first drawn on 07.12.1991; a zero before is "not drawn".
constexpr double ErsteSuperzahl = 33579.0;

QString u(const char* text) {
    return QString::fromUtf8(text);
}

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

int zahlLesen(const QString& feld, int min, int max, int zeile, const QString& name) {
    bool ok = false;
    const int wert = feld.toInt(&ok);
    if (!ok || wert < min || wert > max)
        throw Fehler(u("Zeile %1: %2 \"%3\" ist keine Zahl von %4 bis %5.")
                         .arg(zeile)
                         .arg(name, feld)
                         .arg(min)
                         .arg(max));
    return wert;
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
QChar trennzeichen(const QString& text) {
    const QString erste = text.section(QLatin1Char('\n'), 0, 0);
    return erste.count(QLatin1Char(';')) > erste.count(QLatin1Char(',')) ? QLatin1Char(';')
                                                                         : QLatin1Char(',');
}

struct Datensatz {
    int zeile; // where it starts, counted from 1
    QStringList felder;
};

// The records of an RFC 4180 text: a field in double quotes may hold the separator,
// line breaks and "" for a quote. Empty lines are no records.
std::vector<Datensatz> datensaetze(const QString& text, QChar trenner) {
    std::vector<Datensatz> saetze;
    Datensatz satz{1, {}};
    QString feld;
    bool inAnfuehrung = false, feldBegonnen = false;
    int zeile = 1, anfuehrungSeit = 0;
    auto satzEnde = [&] {
        satz.felder << feld;
        const bool leer = satz.felder.size() == 1 && !feldBegonnen && feld.trimmed().isEmpty();
        if (!leer) saetze.push_back(satz);
        satz = {zeile + 1, {}};
        feld.clear();
        feldBegonnen = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inAnfuehrung) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    feld += c;
                    ++i;
                } else {
                    inAnfuehrung = false;
                }
            } else {
                if (c == QLatin1Char('\n')) ++zeile;
                feld += c;
            }
        } else if (c == QLatin1Char('"') && feld.trimmed().isEmpty()) {
            inAnfuehrung = feldBegonnen = true;
            anfuehrungSeit = zeile;
            feld.clear();
        } else if (c == trenner) {
            satz.felder << feld;
            feld.clear();
            feldBegonnen = true;
        } else if (c == QLatin1Char('\n')) {
            if (feld.endsWith(QLatin1Char('\r'))) feld.chop(1);
            satzEnde();
            ++zeile;
        } else {
            feld += c;
        }
    }
    if (inAnfuehrung)
        throw Fehler(u("Zeile %1: ein Feld in Anführungszeichen wird nicht geschlossen.")
                         .arg(anfuehrungSeit));
    if (!feld.isEmpty() || feldBegonnen || !satz.felder.isEmpty()) satzEnde();
    return saetze;
}

QStringList felderOhneRand(QStringList felder) {
    for (auto& f : felder)
        f = f.trimmed();
    return felder;
}

} // namespace

bool istKopf(const QString& zeile) {
    const auto saetze = datensaetze(zeile.trimmed(), trennzeichen(zeile));
    return saetze.size() == 1 &&
           felderOhneRand(saetze.front().felder).join(QLatin1Char(',')) == QLatin1String(Kopf);
}

bool beginntWieCsv(const QString& zeile) {
    const auto saetze = datensaetze(zeile.trimmed(), trennzeichen(zeile));
    return !saetze.empty() && saetze.front().felder.size() > 1 &&
           saetze.front().felder.first().trimmed() == QLatin1String("date");
}

std::vector<TZiehung> lesen(const QString& eingabe) {
    QString text = eingabe;
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    std::vector<TZiehung> liste;
    bool kopfGesehen = false;
    for (const auto& satz : datensaetze(text, trennzeichen(text))) {
        const int nr = satz.zeile;
        const QStringList f = felderOhneRand(satz.felder);
        if (!kopfGesehen) {
            if (f.join(QLatin1Char(',')) != QLatin1String(Kopf))
                throw Fehler(u("Zeile %1: die Kopfzeile muss \"%2\" lauten.")
                                 .arg(nr)
                                 .arg(QLatin1String(Kopf)));
            kopfGesehen = true;
            continue;
        }
        if (f.size() != 11)
            throw Fehler(u("Zeile %1: 11 Felder erwartet, %2 gefunden.").arg(nr).arg(f.size()));
        // ISO as export writes it, or DD.MM.YYYY as a spreadsheet may save it.
        const auto d = Datum::eingabeLesen(f[0]);
        if (!d.tage) throw Fehler(u("Zeile %1: %2.").arg(nr).arg(d.fehler));
        TZiehung z;
        z.Datum = *d.tage;
        if (!liste.empty() && z.Datum < liste.back().Datum)
            throw Fehler(u("Zeile %1: das Datum %2 liegt vor dem der Zeile davor; die Ziehungen "
                           "müssen aufsteigend sortiert sein.")
                             .arg(nr)
                             .arg(f[0]));
        for (int k = 0; k < 6; ++k) {
            z.Zahlen[k] = static_cast<std::uint8_t>(
                zahlLesen(f[1 + k].trimmed(), 1, 49, nr, QStringLiteral("n%1").arg(k + 1)));
            for (int j = 0; j < k; ++j)
                if (z.Zahlen[j] == z.Zahlen[k])
                    throw Fehler(u("Zeile %1: die Zahl %2 steht zweimal in der Ziehung.")
                                     .arg(nr)
                                     .arg(z.Zahlen[k]));
        }
        if (!f[7].trimmed().isEmpty())
            z.Zusatzzahl = static_cast<std::uint8_t>(
                zahlLesen(f[7].trimmed(), 1, 49, nr, QStringLiteral("zusatzzahl")));
        if (!f[8].trimmed().isEmpty())
            z.Superzahl = static_cast<std::uint8_t>(
                zahlLesen(f[8].trimmed(), 0, 9, nr, QStringLiteral("superzahl")));
        ziffernLesen(f[9].trimmed(), z.Spiel77, nr, "spiel77");
        ziffernLesen(f[10].trimmed(), z.Super6, nr, "super6");
        liste.push_back(z);
    }
    if (!kopfGesehen)
        throw Fehler(u("Die Datei enthält keine Kopfzeile \"%1\".").arg(QLatin1String(Kopf)));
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
