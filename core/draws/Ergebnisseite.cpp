#include "core/draws/Ergebnisseite.h"

#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Text.h"

namespace Ergebnisseite {

namespace {

const QString Kugel = QStringLiteral("kugeln/");
const QString Fett = QStringLiteral("<b>");
const QString FettEnde = QStringLiteral("</b>");
const QString Superzahl = QStringLiteral("Superzahl");
const QString Leerzeichen = QStringLiteral("nbsp;");
const QString Trenner = QStringLiteral(";&nbsp;");

enum class Satz { Einzeln, A, B };

// The number of the image name after "kugeln/" at pos (up to the next ".").
int kugelzahl(const QString& seite, qsizetype pos) {
    const qsizetype anfang = pos + Kugel.size();
    const qsizetype punkt = seite.indexOf(QLatin1Char('.'), anfang);
    const QString text = punkt < 0 ? QString() : seite.mid(anfang, punkt - anfang).trimmed();
    bool ok = false;
    const int zahl = text.toInt(&ok);
    if (!ok || zahl < 1 || zahl > 49 || text.size() > 2)
        throw Fehler(
            u("Die Seite enthält \"%1\" statt einer Zahl von 1 bis 49.").arg(text.left(20)));
    return zahl;
}

int superzahl(const QString& seite, qsizetype ab, Satz satz) {
    const qsizetype marke = seite.indexOf(Superzahl, ab);
    if (marke < 0) return 0;
    const qsizetype fett = seite.indexOf(Fett, marke);
    if (fett < 0) return 0;
    qsizetype anfang = fett + Fett.size();
    qsizetype ende = seite.indexOf(FettEnde, anfang);
    if (ende < 0) throw Fehler(u("Die Superzahl der Seite ist nicht abgeschlossen."));
    // Only what lies inside the bold cell counts.
    if (satz == Satz::A) {
        const qsizetype nbsp = seite.indexOf(Leerzeichen, anfang);
        if (nbsp >= 0 && nbsp < ende) ende = std::max(anfang, nbsp - 1);
    } else if (satz == Satz::B) {
        const qsizetype trenner = seite.indexOf(Trenner, anfang);
        if (trenner >= 0 && trenner < ende) anfang = trenner + Trenner.size();
    }
    const QString text = seite.mid(anfang, ende - anfang).trimmed();
    if (text.isEmpty()) return 0;
    bool ok = false;
    const int zahl = text.toInt(&ok);
    if (!ok || zahl < 0 || zahl > 9 || text.size() > 1)
        throw Fehler(
            u("Die Seite enthält \"%1\" statt einer Superzahl von 0 bis 9.").arg(text.left(20)));
    return zahl;
}

TZiehung satzLesen(const QString& seite, qsizetype ab, Satz satz, double datum) {
    TZiehung z;
    z.Datum = datum;
    qsizetype pos = ab;
    qsizetype letzte = -1;
    for (int k = 0; k < 6; ++k) {
        const qsizetype kugel = seite.indexOf(Kugel, pos);
        if (kugel < 0) throw Fehler(u("Die Seite enthält nur %1 der sechs Zahlen.").arg(k));
        z.Zahlen[k] = static_cast<std::uint8_t>(kugelzahl(seite, kugel));
        for (int j = 0; j < k; ++j)
            if (z.Zahlen[j] == z.Zahlen[k])
                throw Fehler(
                    u("Die Zahl %1 steht zweimal in der Ziehung der Seite.").arg(z.Zahlen[k]));
        letzte = kugel;
        pos = kugel + 10;
    }
    // A seventh image is the Zusatzzahl only while it still belongs to this set:
    // before the set's Superzahl and, for set A, before set B.
    qsizetype grenze = seite.indexOf(Superzahl, letzte + 10);
    if (satz == Satz::A) {
        const qsizetype b = seite.indexOf(QStringLiteral("Lottozahlen B:"), letzte);
        if (b >= 0 && (grenze < 0 || b < grenze)) grenze = b;
    }
    const qsizetype siebte = seite.indexOf(Kugel, pos);
    qsizetype superAb = letzte + 10;
    if (siebte >= 0 && (grenze < 0 || siebte < grenze)) {
        z.Zusatzzahl = static_cast<std::uint8_t>(kugelzahl(seite, siebte));
        superAb = siebte + 10;
    }
    z.Superzahl = static_cast<std::uint8_t>(superzahl(seite, superAb, satz));
    return z;
}

} // namespace

QString url(const QString& basis, int nummer) {
    return basis + QLatin1String(Pfad) + QString::number(nummer);
}

std::optional<std::vector<TZiehung>> lesen(const QString& seite) {
    const qsizetype ausspielung = seite.indexOf(QStringLiteral("Ausspielung"));
    if (ausspielung < 0) {
        if (seite.contains(QLatin1String(Endemarke))) return std::nullopt;
        throw Fehler(u("Die Seite nennt keine Ausspielung und ist auch nicht das Ende der "
                       "Ergebnisseiten (\"%1\").")
                         .arg(QLatin1String(Endemarke)));
    }
    const qsizetype fett = seite.indexOf(Fett, ausspielung);
    const qsizetype fettEnde = fett < 0 ? -1 : seite.indexOf(FettEnde, fett);
    if (fettEnde < 0) throw Fehler(u("Die Seite nennt kein Datum der Ausspielung."));
    const QString datumText =
        seite.mid(fett + Fett.size(), fettEnde - fett - Fett.size()).trimmed();
    const auto datum = Datum::lesen(datumText);
    if (!datum)
        throw Fehler(u("Die Seite enthält \"%1\" statt eines Datums.").arg(datumText.left(20)));

    const qsizetype zahlen = seite.indexOf(QStringLiteral("Lottozahlen"), fett);
    if (zahlen < 0) throw Fehler(u("Die Seite enthält keine Lottozahlen."));
    std::vector<TZiehung> saetze;
    if (seite.indexOf(QStringLiteral("Lottozahlen A"), fett) < 0) {
        saetze.push_back(satzLesen(seite, zahlen, Satz::Einzeln, *datum));
        return saetze;
    }
    saetze.push_back(satzLesen(seite, zahlen, Satz::A, *datum));
    const qsizetype b = seite.indexOf(QStringLiteral("Lottozahlen B:"));
    if (b < 0) throw Fehler(u("Die Seite nennt Lottozahlen A, aber keine Lottozahlen B."));
    saetze.push_back(satzLesen(seite, b, Satz::B, *datum));
    return saetze;
}

} // namespace Ergebnisseite
