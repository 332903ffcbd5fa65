#include "core/tipfiles/Tippdatei.h"

#include "core/basis/Anzeigetext.h"
#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"

#include <QDir>
#include <cmath>

namespace Tippdatei {

namespace {

QByteArray zeilenAlsText(const QStringList& zeilen) {
    QByteArray bytes;
    for (const auto& z : zeilen)
        bytes += z.toUtf8() + "\r\n";
    return bytes;
}

QString reihenzeile(const Tippschein& schein, int k) {
    QStringList felder;
    for (const auto& t : schein.texte(k))
        felder << t;
    return felder.join(QLatin1Char(','));
}

} // namespace

QByteArray inhalt(const Tippschein& schein, const QString& losnr) {
    QStringList zeilen;
    for (int k = 1; k <= Tippschein::Reihen; ++k)
        zeilen << reihenzeile(schein, k);
    zeilen << losnr;
    return zeilenAlsText(zeilen);
}

void speichern(const QString& pfad, const Tippschein& schein, const QString& losnr) {
    Dateien::atomarSchreiben(pfad, inhalt(schein, losnr));
}

QString vorschlag(double gewaehltesDatum, double heute) {
    double tag = heute;
    switch (Datum::wochentag(gewaehltesDatum)) {
    case Wochentag::Sonntag:  // Sunday: the following Wednesday
    case Wochentag::Mittwoch: // Wednesday: the following Saturday
        tag = gewaehltesDatum + 3;
        break;
    case Wochentag::Samstag: // Saturday: the following Wednesday
        tag = gewaehltesDatum + 4;
        break;
    default:
        break;
    }
    return Datum::dateiname(std::round(tag)) + QStringLiteral(".ktp");
}

Tippschein::Texte zeileTeilen(const QString& zeile) {
    Tippschein::Texte felder;
    QString rest = zeile;
    for (int s = 0; s < 5; ++s) {
        const auto komma = rest.indexOf(QLatin1Char(','));
        if (komma < 0) continue; // the field stays empty, the rest is kept for later fields
        felder[s] = rest.left(komma);
        rest = rest.mid(komma + 1);
    }
    // A ":" ends the last field before a "," does (older files carried a remark there).
    if (const auto doppelpunkt = rest.indexOf(QLatin1Char(':')); doppelpunkt >= 0)
        felder[5] = rest.left(doppelpunkt);
    else if (const auto komma = rest.indexOf(QLatin1Char(',')); komma >= 0)
        felder[5] = rest.left(komma);
    else
        felder[5] = rest;
    return felder;
}

void zeilenAnwenden(const QStringList& zeilen, Tippschein& schein, QString& losnr) {
    qsizetype naechste = 0;
    auto weitere = [&] { return naechste < zeilen.size(); };
    for (int k = 1; k <= 12 && weitere(); ++k)
        schein.setzeReihe(k, zeileTeilen(zeilen[naechste++]));
    if (naechste < 12) return;
    for (int k = 13; k <= 14 && weitere(); ++k) {
        // The line goes into the ticket number first; with a "," it is a row after all.
        losnr = zeilen[naechste++];
        if (losnr.contains(QLatin1Char(','))) schein.setzeReihe(k, zeileTeilen(losnr));
    }
    if (weitere()) losnr = zeilen[naechste++];
    // A ticket number is printed and shown: nothing of a file may steer a terminal.
    losnr = Anzeigetext::bereinigt(losnr);
}

void Textladen(const QString& pfad, Tippschein& schein, QString& losnr) {
    schein.ungesperrteLeeren();
    zeilenAnwenden(Dateien::zeilenLesen(pfad), schein, losnr);
}

QByteArray uebergabeInhalt(const Tippschein& schein, const QString& superzahl) {
    QStringList zeilen;
    for (int k = 1; k <= Tippschein::Reihen; ++k)
        if (!schein.ersteFeldLeer(k))
            zeilen << reihenzeile(schein, k) + QLatin1Char(',') + superzahl;
    return zeilenAlsText(zeilen);
}

QString uebergabePfad(const Programmordner& ordner, double heute) {
    return ordner.datei(QString::fromLatin1(Ordner) + QLatin1Char('/') + Datum::dateiname(heute) +
                        QStringLiteral(".ktp"));
}

std::optional<QString> ordnerAnlegen(const Programmordner& ordner) {
    const QString tipps = ordner.datei(QString::fromLatin1(Ordner));
    if (!QDir().mkpath(tipps)) return std::nullopt;
    return tipps;
}

bool OnlineSpielClick(const Programmordner& ordner, double heute, const Tippschein& schein,
                      const QString& superzahl) {
    schein.spielbarPruefen();
    if (!ordnerAnlegen(ordner))
        throw Fehler(QStringLiteral("Der Ordner %1 kann nicht angelegt werden.")
                         .arg(ordner.datei(QString::fromLatin1(Ordner))));
    try {
        Dateien::atomarSchreiben(uebergabePfad(ordner, heute), uebergabeInhalt(schein, superzahl));
    } catch (const Fehler&) {
        return false;
    }
    return true;
}

} // namespace Tippdatei
