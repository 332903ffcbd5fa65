// Commands of ticket printing: where the crosses land on a ticket, and ticket numbers.
#include "cli/Erweiterungsschnittstelle.h"
#include "cli/Kontext.h"
#include "cli/TippscheinOptionen.h"

#include "core/basis/Fehler.h"
#include "core/basis/Sprache.h"
#include "core/printing/Druckablauf.h"
#include "core/printing/Losnummer.h"
#include "core/settings/Einstellungsschema.h"
#include "druckseite/Scheindruck.h"

#include <QFileInfo>

namespace {

// The stored print values, as the window's start-up reads them.
Druckwerte gespeicherteDruckwerte(const CliKontext& k) {
    return druckwerte(k.stand);
}

int zahlOption(const CliKontext& k, const char* name, int vorgabe, int min, int max) {
    const QString n = QLatin1String(name);
    const QString text = k.wert(n);
    if (text.isEmpty()) return vorgabe;
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < min || v > max)
        throw Fehler(ue("%1 erwartet eine ganze Zahl von %2 bis %3, nicht \"%4\"")
                         .arg(n)
                         .arg(min)
                         .arg(max)
                         .arg(text));
    return v;
}

Spielwahl spielOption(const CliKontext& k, const char* name, int gespeichert) {
    const QString n = QLatin1String(name);
    const QString text = k.wert(n).toLower();
    if (text.isEmpty()) return Druckablauf::spielwahl(gespeichert);
    if (text == QLatin1String("yes")) return Spielwahl::Ja;
    if (text == QLatin1String("no")) return Spielwahl::Nein;
    if (text == QLatin1String("grey") || text == QLatin1String("gray")) return Spielwahl::Grau;
    throw Fehler(ue("%1 erwartet yes, no oder grey, nicht \"%2\"").arg(n, text));
}

// "--pos Edit5=258": a field of the positioning dialog for layout 15.
void positionSetzen(Positionierung& p, const QString& zuweisung) {
    const int gleich = zuweisung.indexOf(QLatin1Char('='));
    const QString name = zuweisung.left(gleich).trimmed();
    bool ok = false;
    const int n = name.startsWith(QLatin1String("Edit")) ? name.mid(4).toInt(&ok) : 0;
    if (gleich < 0 || !ok || n < 1 || n > Positionierung::Felder)
        throw Fehler(
            ue("--pos erwartet EditN=Text mit N von 1 bis 23, nicht \"%1\"").arg(zuweisung));
    p[n] = zuweisung.mid(gleich + 1);
}

QString zeile(const Beschriftung& b) {
    return QStringLiteral("%1;%2;%3;x").arg(b.name).arg(b.links).arg(b.oben);
}

int schein(CliKontext& k) {
    k.keineArgumente("ticket");
    Druckwerte d = gespeicherteDruckwerte(k);
    // The ticket takes its rows whole or not at all: a number outside 1..49 is
    // refused here, before the sheet would drop it.
    for (const auto& [name, wert] : k.werte) {
        if (name == QLatin1String("--sheet")) Druckablauf::tippdateiPruefen(wert);
        const int gleich = wert.indexOf(QLatin1Char('='));
        const QStringList felder = wert.mid(gleich + 1).split(QLatin1Char(','));
        bool ok = false;
        const int reihe = wert.left(gleich).toInt(&ok);
        if (name == QLatin1String("--row") && ok && reihe >= 1 && reihe <= Tippschein::Reihen &&
            felder.size() == Tippschein::Felder) {
            Tippschein::Texte texte;
            for (int s = 0; s < Tippschein::Felder; ++s)
                texte[s] = felder[s];
            Druckablauf::tippreihePruefen(reihe, texte);
        }
    }
    const auto t = tippscheinAusOptionen(k);

    // Every choice defaults to the stored value, as the print run starts from them:
    // the base offset is TippTop/TippLeft whatever the layout (the print run sets
    // "Oben:" and "Links" after selecting the stored lottery).
    const int layout = zahlOption(k, "--layout", d.NeuerSchein, 0, Scheinlayouts::Anzahl - 1);
    Punkt versatz{d.TippLeft, d.TippTop};
    for (const auto& p : k.alleWerte(QStringLiteral("--pos")))
        positionSetzen(d.positionierung, p);
    versatz.oben = zahlOption(k, "--top", versatz.oben, 0, 200);
    versatz.links = zahlOption(k, "--left", versatz.links, 0, 200);

    Scheinwahl w;
    w.grundversatz = versatz;
    w.Grundstruktur = zahlOption(k, "--structure", d.positionierung.Grundstruktur, 0, 1);
    w.tage = {k.hatSchalter(QStringLiteral("--sa")), k.hatSchalter(QStringLiteral("--mi"))};
    if (!w.tage.samstag && !w.tage.mittwoch)
        w.tage = Druckablauf::tagesvorgabe(k.optionen.an(32), k.heute);
    w.spiel77 = spielOption(k, "--spiel77", d.Spiel77Ja);
    w.super6 = spielOption(k, "--super6", d.Super6Ja);
    w.glueck = spielOption(k, "--glueck", d.GlueckJa);
    w.bild = k.hatSchalter(QStringLiteral("--image"));

    const Scheinlayout l = effektivesLayout(layout, w.tage, d.positionierung);
    const Scheinseite seite = platzieren(t.schein, l, w);

    Kostenwahl kw;
    kw.Reihenzahl = Druckablauf::Reihenzahl(t.schein);
    kw.tage = w.tage;
    kw.spiel77 = w.spiel77;
    kw.super6 = w.super6;
    kw.glueck = w.glueck;
    kw.GebuehrEinzel = gebuehr(k.wert(QStringLiteral("--fee1"), k.stand.Edit81), 0.50);
    kw.GebuehrBeide = gebuehr(k.wert(QStringLiteral("--fee2"), k.stand.Edit82), 1.00);

    for (const auto& c : seite.kreuze)
        k.aus << (c.kreuz ? zeile(c) : c.name + QStringLiteral(";;;")) << '\n';
    for (const auto& m : seite.marken)
        k.aus << zeile(m) << ';' << (m.aktiv ? "enabled" : "disabled") << '\n';
    k.aus << "cost;" << kostentext(kosten(kw, k.heute)) << '\n';

    if (const QString pdf = k.wert(QStringLiteral("--pdf")); !pdf.isEmpty()) {
        const QImage bild = w.bild ? Scheindruck::bildLaden(Scheinlayouts::bildpfad(
                                         k.ordner, layout, d.positionierung[14]))
                                   : QImage();
        Scheindruck::pdfSchreiben(QFileInfo(pdf).absoluteFilePath(), seite, d.schrift, {}, bild);
    }
    return 0;
}

int losnr(CliKontext& k) {
    const QString was = k.argumente.value(0);
    if (was == QLatin1String("search")) {
        if (k.argumente.size() != 2)
            throw Aufruffehler(ue("losnr search erwartet eine siebenstellige Losnummer"));
        const auto z = Losnummer::lesen(k.argumente[1]);
        if (!z) throw Fehler(ue("\"%1\" ist keine siebenstellige Losnummer").arg(k.argumente[1]));
        k.aus << "message;" << losnummerSuchen(*z, *k.ziehungen()) << '\n';
        return 0;
    }
    if (was != QLatin1String("new") || k.argumente.size() != 1)
        throw Aufruffehler(ue("losnr erwartet new oder search DIGITS"));

    const int stufe =
        zahlOption(k, "--level", k.optionen.wert(QStringLiteral("RadioGroup2")), 0, 4);
    int endziffer = 0;
    if (const auto z = Losnummer::lesen(k.wert(QStringLiteral("--losnr")))) endziffer = (*z)[6];
    endziffer = zahlOption(k, "--end", endziffer, 0, 9);
    Zufall zufall;
    const QString seed = k.wert(QStringLiteral("--seed"));
    if (seed.isEmpty()) {
        zufall.ausUhrSetzen();
    } else {
        bool ok = false;
        const auto s = seed.toLongLong(&ok);
        if (!ok || s < 0 || s > 0xffffffffLL)
            throw Fehler(ue("--seed erwartet eine Zahl von 0 bis 4294967295, nicht "
                            "\"%1\"")
                             .arg(seed));
        zufall.setzen(std::uint32_t(s));
    }
    // At strictness 0 the database is not read at all.
    std::shared_ptr<const Endungsindex> index;
    if (stufe > 0) index = Endungsindex::fuer(k.ziehungen());
    const auto r = neueLosnummer(zufall, stufe, endziffer, index.get());
    k.aus << "losnr;" << Losnummer::text(r.ziffern) << '\n';
    k.aus << "level;" << r.Suchstufe << '\n';
    return 0;
}

// The module carries these out; their calls and help stand in the tool.
const Modulbefehlsregistrierung modulbefehle[] = {
    {"ticket", schein},
    {"losnr", losnr},
};

} // namespace
