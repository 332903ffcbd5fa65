#include "cli/TippscheinOptionen.h"

#include "core/basis/Fehler.h"
#include "core/basis/Sprache.h"
#include "core/tipfiles/Tippdatei.h"

#include <QFileInfo>

namespace {

int reihennummer(const QString& text, const QString& option, const QString& wert) {
    bool ok = false;
    const int k = text.trimmed().toInt(&ok);
    if (!ok || k < 1 || k > Tippschein::Reihen)
        throw Fehler(ue("%1: \"%2\" ist keine Reihe 1..14 (in \"%3\")").arg(option, text, wert));
    return k;
}

void reiheSetzen(CliTippschein& t, const QString& wert) {
    const auto gleich = wert.indexOf(QLatin1Char('='));
    const QStringList felder =
        gleich < 0 ? QStringList() : wert.mid(gleich + 1).split(QLatin1Char(','));
    if (gleich < 0 || felder.size() != Tippschein::Felder)
        throw Fehler(ue("--row erwartet K=a,b,c,d,e,f (sechs Felder, leere erlaubt), nicht \"%1\"")
                         .arg(wert));
    const int k = reihennummer(wert.left(gleich), QStringLiteral("--row"), wert);
    Tippschein::Texte texte;
    for (int s = 0; s < Tippschein::Felder; ++s)
        texte[s] = felder[s];
    t.schein.setzeReihe(k, texte);
}

} // namespace

CliTippschein tippscheinAusOptionen(const CliKontext& k) {
    CliTippschein t{k.stand.schein, k.stand.Losnr};
    for (const auto& [name, wert] : k.werte) {
        if (name == QLatin1String("--sheet")) {
            Tippdatei::Textladen(QFileInfo(wert).absoluteFilePath(), t.schein, t.losnr);
        } else if (name == QLatin1String("--row")) {
            reiheSetzen(t, wert);
        } else if (name == QLatin1String("--lock")) {
            for (const auto& teil : wert.split(QLatin1Char(',')))
                t.schein.setzeGesperrt(reihennummer(teil, QStringLiteral("--lock"), wert), true);
        } else if (name == QLatin1String("--losnr")) {
            t.losnr = wert;
        }
    }
    return t;
}
