#include "core/printing/Platzierung.h"

#include "core/basis/Fehler.h"

namespace {

Beschriftung marke(const char* name, Punkt basis, Punkt versatz, bool aktiv) {
    return {QString::fromLatin1(name), basis.links + versatz.links, basis.oben + versatz.oben, true,
            aktiv};
}

} // namespace

void tippreihenPruefen(const std::array<Tippschein::Texte, Tippschein::Reihen>& reihen) {
    for (int k = 1; k <= Tippschein::Reihen; ++k)
        if (const auto fehler = Tippschein::reihenfehler(reihen[k - 1], k))
            throw Fehler(*fehler + QString::fromUtf8("; der Schein wird nicht gedruckt."));
}

Scheinseite platzieren(const Tippschein& schein, const Scheinlayout& l, const Scheinwahl& w) {
    std::array<Tippschein::Texte, Tippschein::Reihen> texte;
    for (int k = 1; k <= Tippschein::Reihen; ++k)
        texte[k - 1] = schein.texte(k);
    tippreihenPruefen(texte);

    const int top = w.grundversatz.oben;
    const int left = w.grundversatz.links;
    const int fw = l.Feldweite, fh = l.Feldhoehe, lk = l.LinksKorrektur, k2 = l.Korrektur2Reihe;

    Scheinseite s;
    s.bild = w.bild;
    s.kreuze.reserve(Tippschein::Reihen * Tippschein::Felder);
    int b = 0;
    for (int k = 1; k <= Tippschein::Reihen; ++k) {
        // Row 1 always takes block 0; a later row takes the next block only when its
        // first field is filled, else it prints nothing at all.
        const bool reiheLeer = k > 1 && schein.ersteFeldLeer(k);
        if (k > 1 && !reiheLeer) ++b;
        for (int j = 1; j <= Tippschein::Felder; ++j) {
            Beschriftung c;
            c.name = QStringLiteral("QRLabel%1").arg(Tippschein::feld(k, j));
            const QString& t = schein.text(k, j);
            if (!reiheLeer && !t.trimmed().isEmpty()) {
                const int n = t.trimmed().toInt(); // checked above
                const int sp = (n - 1) % 7;
                const int ze = (n - 1) / 7;
                if (w.Grundstruktur == 1) {
                    c.oben = top + fh * b;
                    c.links = left + fw * (n - 1);
                } else {
                    c.oben = top + fh * ze + (b % 2) * (7 * fh + lk) + (b % 2 == 1 ? k2 : 0);
                    c.links = left + fw * sp + (b / 2) * (7 * fw - lk);
                    // The right-hand boxes of a block sit a little closer together.
                    if (sp >= 4) c.links -= sp - 3;
                }
                c.kreuz = true;
            }
            s.kreuze.push_back(c);
        }
    }

    const Punkt basis = w.grundversatz;
    const bool glueck = l.MitGluecksspirale && w.glueck != Spielwahl::Grau;
    s.marken = {{
        marke("Samstag", basis, l.SamstagPos, w.tage.samstag),
        marke("Mittwoch", basis, l.MittwochPos, w.tage.mittwoch),
        marke("Spiel77Ja", basis, l.Spiel77JaPos, w.spiel77 == Spielwahl::Ja),
        marke("Spiel77Nein", basis, l.Spiel77NeinPos, w.spiel77 == Spielwahl::Nein),
        marke("Super6", basis, l.Super6JaPos, w.super6 == Spielwahl::Ja),
        marke("Super6nein", basis, l.Super6NeinPos, w.super6 == Spielwahl::Nein),
        marke("Glueck", basis, l.GlueckJaPos, glueck && w.glueck == Spielwahl::Ja),
        marke("GlueckNein", basis, l.GlueckNeinPos, glueck && w.glueck == Spielwahl::Nein),
    }};
    return s;
}
