#include "core/tipfiles/Tipptext.h"

#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"

namespace Tipptext {

double naechsteZiehung(double aktDatum, bool samstag, bool mittwoch) {
    // Drawings are held on Wednesdays and Saturdays only; a drawing stored on a Sunday
    // stands for the Saturday before it, so its next drawing is the Wednesday after.
    if (!samstag && !mittwoch) return aktDatum + 7;
    for (int tage = 1; tage <= 7; ++tage) {
        const int tag = Datum::wochentag(aktDatum + tage);
        if ((samstag && tag == Wochentag::Samstag) || (mittwoch && tag == Wochentag::Mittwoch))
            return aktDatum + tage;
    }
    return aktDatum + 7;
}

QString datumMitWochentag(double tage) {
    // German like every other date text of the program.
    static const char* const namen[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                        "Donnerstag", "Freitag", "Samstag"};
    return QString::fromLatin1(namen[Datum::wochentag(tage) - 1]) + QLatin1Char(' ') +
           Datum::zuQDate(tage).toString(QStringLiteral("dd.MM.yy"));
}

QStringList zeilen(const Tippschein& schein, double aktDatum, bool samstag, bool mittwoch,
                   const QString& meldung24) {
    QStringList z;
    z << QString::fromLatin1(Titel) + QString::fromUtf8(" Tipp für ") +
             datumMitWochentag(naechsteZiehung(aktDatum, samstag, mittwoch));
    z << QString(46, QLatin1Char('~'));
    z << QString();
    for (int k = 1; k <= Tippschein::Reihen; ++k) {
        if (schein.ersteFeldLeer(k)) continue;
        const auto zahlen = schein.zahlen(k);
        if (!zahlen)
            throw Fehler(
                QString::fromUtf8("Der %1. Tipp ist unvollständig: jedes Feld braucht eine Zahl.")
                    .arg(k));
        QStringList felder;
        for (const int n : *zahlen)
            felder << QStringLiteral("%1").arg(n, 2);
        z << QStringLiteral("%1. ").arg(k, 2) + meldung24 + QStringLiteral(": ") +
                 felder.join(QStringLiteral("   "));
    }
    return z;
}

void schreiben(const QString& pfad, const QStringList& zeilen) {
    QByteArray bytes;
    for (const auto& z : zeilen)
        bytes += z.toUtf8() + "\r\n";
    Dateien::atomarSchreiben(pfad, bytes);
}

} // namespace Tipptext
