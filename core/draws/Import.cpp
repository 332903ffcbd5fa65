#include "core/draws/Import.h"

#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/draws/Csv.h"
#include "core/draws/Ziehungsdatei.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace Import {

namespace {

QString u(const char* text) {
    return QString::fromUtf8(text);
}

bool leer(const QString& feld) {
    return feld.isEmpty() || feld == QLatin1String("--");
}

int zahl(const QString& feld, int min, int max, int zeile, const QString& name) {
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

template <std::size_t N>
void ziffern(const QString& feld, std::array<std::uint8_t, N>& ziel, int zeile, const char* name) {
    if (leer(feld)) return;
    const bool ok =
        feld.size() == qsizetype(N) && std::all_of(feld.begin(), feld.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
    if (!ok)
        throw Fehler(u("Zeile %1: %2 \"%3\" besteht nicht aus %4 Ziffern.")
                         .arg(zeile)
                         .arg(QLatin1String(name), feld)
                         .arg(N));
    for (std::size_t i = 0; i < N; ++i)
        ziel[i] = static_cast<std::uint8_t>(feld.at(qsizetype(i)).unicode() - '0');
}

QString ersteZeile(const QString& text) {
    const qsizetype ende = text.indexOf(QLatin1Char('\n'));
    QString z = text.left(ende < 0 ? text.size() : ende).trimmed();
    if (z.startsWith(QChar(0xFEFF))) z.remove(0, 1);
    return z;
}

// A Zahlen08.dat: whole records only, the first of them dated on a day a
// calendar can hold. Whether every record is a drawing is checked afterwards, so
// that a damaged database is named as such.
bool istDatenbank(const QByteArray& inhalt) {
    if (inhalt.isEmpty() || inhalt.size() % TZiehung::Groesse != 0) return false;
    const auto erste = Ziehungsdatei::entpacken(inhalt.left(TZiehung::Groesse)).front();
    return erste.Datum >= 1 && erste.Datum < 2958466 && erste.Datum == std::floor(erste.Datum);
}

// Every record a drawing, in date order; the first bad one named by its position.
void pruefen(const std::vector<TZiehung>& liste, Format format, double heute) {
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const TZiehung& z = liste[i];
        auto was = z.schaden(heute);
        if (!was && format == Format::Datenbank && i > 0 && z.Datum < liste[i - 1].Datum)
            was = u("das Datum liegt vor dem des Datensatzes davor");
        if (!was) continue;
        if (format == Format::Datenbank)
            throw Fehler(u("Datensatz %1 (ab Byte %2): %3.")
                             .arg(i + 1)
                             .arg(qint64(i) * TZiehung::Groesse)
                             .arg(*was));
        throw Fehler(u("Ziehung %1 der Datei (%2): %3.")
                         .arg(i + 1)
                         .arg(Datum::darstellbar(z.Datum) ? Datum::text(z.Datum) : QString())
                         .arg(*was));
    }
}

Gelesen erkennen(const QByteArray& inhalt) {
    const QString text = Dateien::textDekodieren(inhalt);
    const QString erste = ersteZeile(text);
    if (Csv::istKopf(erste)) return {Format::Csv, Csv::lesen(text)};
    static const QRegularExpression exportzeile(
        QStringLiteral("^\\s*(Datum|\\d{1,2}\\.\\d{1,2}\\.\\d{4})\\s*;"),
        QRegularExpression::MultilineOption);
    if (exportzeile.match(text).hasMatch())
        return {Format::Ergebnisexport, ergebnisexportLesen(text)};
    if (istDatenbank(inhalt)) return {Format::Datenbank, Ziehungsdatei::entpacken(inhalt)};
    if (Csv::beginntWieCsv(erste))
        return {Format::Csv,
                Csv::lesen(text)}; // a CSV with a wrong header: say what is wrong with it
    throw Fehler(
        u("Die Datei ist weder eine CSV-Datei (Kopfzeile \"%1\") noch ein Ergebnisexport der "
          "Lottogesellschaften noch eine Ziehungsdatei.")
            .arg(QLatin1String(Csv::Kopf)));
}

} // namespace

QString formatname(Format f) {
    switch (f) {
    case Format::Csv:
        return u("CSV");
    case Format::Ergebnisexport:
        return u("Ergebnisexport der Lottogesellschaften");
    case Format::Datenbank:
        return u("Ziehungsdatei");
    }
    return {};
}

std::vector<TZiehung> ergebnisexportLesen(const QString& text) {
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\n|\r"));
    const QStringList zeilen = text.split(umbruch);
    std::vector<TZiehung> liste;
    bool kopf = false;
    for (int i = 0; i < zeilen.size(); ++i) {
        const int nr = i + 1;
        QString zeile = zeilen[i];
        if (i == 0 && zeile.startsWith(QChar(0xFEFF))) zeile.remove(0, 1);
        if (!zeile.contains(QLatin1Char(';'))) continue; // blank lines, notes, footer
        QStringList f = zeile.split(QLatin1Char(';'));
        for (auto& feld : f)
            feld = feld.trimmed();
        if (f[0] == QLatin1String("Datum")) {
            kopf = true;
            continue;
        }
        if (f.size() < 13)
            throw Fehler(
                u("Zeile %1: mindestens 13 Felder erwartet, %2 gefunden.").arg(nr).arg(f.size()));
        const auto datum = Datum::lesen(f[0]);
        if (!datum)
            throw Fehler(
                u("Zeile %1: \"%2\" ist kein Datum der Form TT.MM.JJJJ.").arg(nr).arg(f[0]));
        TZiehung z;
        z.Datum = *datum;
        for (int k = 0; k < 6; ++k) {
            z.Zahlen[k] =
                static_cast<std::uint8_t>(zahl(f[2 + k], 1, 49, nr, u("die %1. Zahl").arg(k + 1)));
            for (int j = 0; j < k; ++j)
                if (z.Zahlen[j] == z.Zahlen[k])
                    throw Fehler(u("Zeile %1: die Zahl %2 steht zweimal in der Ziehung.")
                                     .arg(nr)
                                     .arg(z.Zahlen[k]));
        }
        if (!leer(f[9]))
            z.Zusatzzahl = static_cast<std::uint8_t>(zahl(f[9], 1, 49, nr, u("die Zusatzzahl")));
        if (!leer(f[10]))
            z.Superzahl = static_cast<std::uint8_t>(zahl(f[10], 0, 9, nr, u("die Superzahl")));
        ziffern(f[11], z.Spiel77, nr, "Spiel 77");
        ziffern(f[12], z.Super6, nr, "Super 6");
        liste.push_back(z);
    }
    if (!kopf && liste.empty())
        throw Fehler(u("Die Datei enthält keine Ziehungen des Ergebnisexports."));
    std::stable_sort(liste.begin(), liste.end(),
                     [](const TZiehung& a, const TZiehung& b) { return a.Datum < b.Datum; });
    return liste;
}

Gelesen lesen(const QByteArray& inhalt, double heute) {
    if (inhalt.isEmpty()) throw Fehler(u("Die Datei ist leer."));
    Gelesen g = erkennen(inhalt);
    pruefen(g.ziehungen, g.format, heute);
    return g;
}

Gelesen dateiLesen(const QString& pfad, double heute) {
    // Far more than the whole history in any of the forms. Only a regular file: a
    // device would never end, a FIFO never open.
    constexpr qint64 Hoechstgroesse = 64 * 1024 * 1024;
    const QByteArray inhalt = Dateien::regulaerLesen(pfad, Hoechstgroesse);
    try {
        return lesen(inhalt, heute);
    } catch (const Fehler& f) {
        throw Fehler(pfad + QStringLiteral(", ") + f.text());
    }
}

} // namespace Import
