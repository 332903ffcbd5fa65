#include "core/generator/Werteliste.h"

#include "core/basis/Datum.h"

namespace WertelisteDatei {

QString vorschlag(double heute) {
    return Datum::dateiname(heute) + QStringLiteral(".kwl");
}

QByteArray schreiben(Werteliste& liste) {
    QByteArray bytes;
    for (int i = 0; i < Werteliste::Zahlen; ++i) {
        if (liste.an[i]) {
            if (liste.gewicht[i].isEmpty()) liste.gewicht[i] = QStringLiteral("1");
            bytes += liste.gewicht[i].toUtf8();
        }
        bytes += "\r\n";
    }
    return bytes;
}

Werteliste lesen(const QStringList& zeilen) {
    Werteliste liste;
    for (int i = 0; i < Werteliste::Zahlen; ++i) {
        const QString zeile = zeilen.value(i);
        liste.an[i] = !zeile.isEmpty();
        liste.gewicht[i] = zeile.isEmpty() ? QStringLiteral("1") : zeile;
    }
    return liste;
}

} // namespace WertelisteDatei

Gewichtsschritt gewichtKlick(bool an, const QString& gewicht, bool verringern) {
    Gewichtsschritt s{an, gewicht};
    if (an) {
        bool ok = gewicht.isEmpty();
        const int alt = ok ? 0 : gewicht.toInt(&ok);
        const int neu = alt + (verringern ? -1 : 1);
        s.gewicht = !ok || neu < 0 ? QStringLiteral("0") : QString::number(neu);
    }
    if (s.gewicht == QLatin1String("0")) s.an = false;
    return s;
}

QString gewichtsText(int zahl, const QString& gewicht) {
    return QStringLiteral("Die Zahl ") + QString::number(zahl) +
           QStringLiteral(" geht mit der Gewichtung ") + gewicht +
           QStringLiteral(" in die Berechnung ein");
}
