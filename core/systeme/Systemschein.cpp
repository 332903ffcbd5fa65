#include "core/systeme/Systemschein.h"

#include "core/printing/Druckablauf.h"
#include "core/printing/Kosten.h"
#include "core/tipfiles/Tippdatei.h"

#include <QDir>
#include <algorithm>

namespace Systeme {

std::vector<Tippschein> aufScheine(const std::vector<Reihe>& reihen, int jeSchein) {
    std::vector<Tippschein> scheine;
    jeSchein = std::clamp(jeSchein, 1, Tippschein::Reihen);
    for (std::size_t i = 0; i < reihen.size(); ++i) {
        if (i % std::size_t(jeSchein) == 0) scheine.emplace_back();
        Tippschein::Texte t;
        for (int s = 0; s < Tippschein::Felder; ++s)
            t[std::size_t(s)] = QString::number(reihen[i][std::size_t(s)]);
        scheine.back().setzeReihe(int(i % std::size_t(jeSchein)) + 1, t);
    }
    return scheine;
}

QStringList scheineSpeichern(const QString& ordner, const QString& stamm,
                             const std::vector<Tippschein>& scheine, const QString& losnr) {
    QStringList pfade;
    for (std::size_t k = 0; k < scheine.size(); ++k) {
        const QString pfad =
            QDir(ordner).filePath(QStringLiteral("%1-%2.ktp").arg(stamm).arg(k + 1));
        Tippdatei::speichern(pfad, scheine[k], losnr);
        pfade << pfad;
    }
    return pfade;
}

Systemscheine scheinseiten(const std::vector<Tippschein>& scheine, const Druckwerte& d,
                           bool nurSamstag, double heute, double gebuehrEinzel,
                           double gebuehrBeide) {
    Scheinwahl w;
    w.grundversatz = {d.TippLeft, d.TippTop};
    w.Grundstruktur = d.positionierung.Grundstruktur;
    w.tage = Druckablauf::tagesvorgabe(nurSamstag, heute);
    w.spiel77 = Druckablauf::spielwahl(d.Spiel77Ja);
    w.super6 = Druckablauf::spielwahl(d.Super6Ja);
    w.glueck = Druckablauf::spielwahl(d.GlueckJa);
    const Scheinlayout l = effektivesLayout(d.NeuerSchein, w.tage, d.positionierung);
    Systemscheine s;
    for (const auto& schein : scheine) {
        s.seiten.push_back(platzieren(schein, l, w));
        Kostenwahl kw;
        kw.Reihenzahl = Druckablauf::Reihenzahl(schein);
        kw.tage = w.tage;
        kw.spiel77 = w.spiel77;
        kw.super6 = w.super6;
        kw.glueck = w.glueck;
        kw.GebuehrEinzel = gebuehrEinzel;
        kw.GebuehrBeide = gebuehrBeide;
        s.kosten += kosten(kw, heute);
    }
    return s;
}

QByteArray systemdateiInhalt(const Systemwahl& w) {
    QByteArray a = "[Kugelwerk System]\r\nArt=";
    a += w.rad ? "Rad" : "Vollsystem";
    a += "\r\nZahlen=";
    for (std::size_t i = 0; i < w.zahlen.size(); ++i)
        a += (i ? "," : "") + QByteArray::number(w.zahlen[i]);
    a += "\r\n";
    if (w.rad)
        a += "Garantie=" + QByteArray::number(w.garantie.t) + "if" +
             QByteArray::number(w.garantie.p) + "\r\n";
    return a;
}

std::optional<Systemwahl> systemdateiLesen(const QByteArray& inhalt) {
    const auto zeilen = QString::fromUtf8(inhalt).split(QLatin1Char('\n'));
    if (zeilen.isEmpty() || zeilen.front().trimmed() != QLatin1String("[Kugelwerk System]"))
        return std::nullopt;
    Systemwahl w;
    bool art = false, garantie = false;
    for (const auto& roh : zeilen) {
        const QString z = roh.trimmed();
        const auto gleich = z.indexOf(QLatin1Char('='));
        if (gleich < 0) continue;
        const QString name = z.left(gleich), wert = z.mid(gleich + 1).trimmed();
        if (name == QLatin1String("Art")) {
            if (wert != QLatin1String("Rad") && wert != QLatin1String("Vollsystem"))
                return std::nullopt;
            w.rad = wert == QLatin1String("Rad");
            art = true;
        } else if (name == QLatin1String("Zahlen")) {
            for (const auto& t : wert.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                bool ok = false;
                const int n = t.trimmed().toInt(&ok);
                if (!ok || n < 1 || n > 49) return std::nullopt;
                w.zahlen.push_back(n);
            }
        } else if (name == QLatin1String("Garantie")) {
            garantie = garantieLesen(wert, w.garantie);
            if (!garantie) return std::nullopt;
        }
    }
    std::sort(w.zahlen.begin(), w.zahlen.end());
    if (!art || std::adjacent_find(w.zahlen.begin(), w.zahlen.end()) != w.zahlen.end())
        return std::nullopt;
    const int n = int(w.zahlen.size());
    if (w.rad ? !(garantie && zulaessig(n, w.garantie))
              : (n < KleinstesVollsystem || n > GroesstesVollsystem))
        return std::nullopt;
    return w;
}

} // namespace Systeme
