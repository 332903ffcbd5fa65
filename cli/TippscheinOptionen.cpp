#include "cli/TippscheinOptionen.h"

#include "core/basis/Dateien.h"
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

void eingabenPruefen(const CliKontext& k, const QString& folge, bool wiederholtPruefen) {
    auto pruefen = [&](int reihe, const Tippschein::Texte& texte) {
        if (const auto f = Tippschein::reihenfehler(texte, reihe, wiederholtPruefen))
            throw Fehler(*f + QStringLiteral("; ") + folge);
    };
    for (const auto& [name, wert] : k.werte) {
        if (name == QLatin1String("--sheet")) {
            // Rows 1..12 from the first lines; 13 and 14 only when their line holds a ","
            // (files of the older layout go on with the ticket number).
            const QStringList zeilen = Dateien::zeilenLesen(QFileInfo(wert).absoluteFilePath());
            for (int i = 0; i < zeilen.size() && i < Tippschein::Reihen; ++i) {
                if (i >= 12 && !zeilen[i].contains(QLatin1Char(','))) break;
                pruefen(i + 1, Tippdatei::zeileTeilen(zeilen[i]));
            }
        } else if (name == QLatin1String("--row")) {
            const auto gleich = wert.indexOf(QLatin1Char('='));
            const QStringList felder = wert.mid(gleich + 1).split(QLatin1Char(','));
            bool ok = false;
            const int reihe = wert.left(gleich).toInt(&ok);
            if (gleich < 0 || !ok || reihe < 1 || reihe > Tippschein::Reihen ||
                felder.size() != Tippschein::Felder)
                continue; // the sheet names what is wrong with the option
            Tippschein::Texte texte;
            for (int s = 0; s < Tippschein::Felder; ++s)
                texte[s] = felder[s];
            pruefen(reihe, texte);
        }
    }
}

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
