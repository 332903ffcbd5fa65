#include "desktop/Kommandozeilendruck.h"

#include "core/basis/Fehler.h"
#include "core/printing/Druckablauf.h"
#include "core/tipfiles/Tippdatei.h"
#include "desktop/Drucker.h"
#include "druckseite/Scheindruck.h"

#include <QFileInfo>

void Kommandozeilendruck::drucken(const Auftrag& a) {
    const Druckwerte& d = a.werte;
    if (!QFileInfo(a.tippdatei).isFile())
        throw Fehler(QStringLiteral("Die Tippdatei %1 fehlt.").arg(a.tippdatei));
    Druckablauf::tippdateiPruefen(a.tippdatei);
    Tippschein schein;
    QString losnr;
    Tippdatei::Textladen(a.tippdatei, schein, losnr);

    Scheinwahl w;
    w.grundversatz = {d.TippLeft, d.TippTop};
    w.Grundstruktur = d.positionierung.Grundstruktur;
    w.tage = Druckablauf::tagesvorgabe(a.optionen.an(32), a.heute);
    w.spiel77 = Druckablauf::spielwahl(d.Spiel77Ja);
    w.super6 = Druckablauf::spielwahl(d.Super6Ja);
    w.glueck = Druckablauf::spielwahl(d.GlueckJa);
    const Scheinlayout layout = effektivesLayout(d.NeuerSchein, w.tage, d.positionierung);
    const Scheinseite seite = platzieren(schein, layout, w);

    Druckerdienst drucker;
    const bool datei = !a.pdf.isEmpty();
    if (!datei && d.Drucker && !drucker.waehlen(*d.Drucker))
        throw Fehler(
            QStringLiteral("Der gespeicherte Drucker Nr. %1 ist nicht vorhanden.").arg(*d.Drucker));
    if (!datei && drucker.istPdf())
        throw Fehler(QStringLiteral("Kein Drucker vorhanden; mit --pdf DATEI wird der Schein in "
                                    "eine PDF-Datei gedruckt."));
    if (!datei && !drucker.vorhanden())
        throw Fehler(QStringLiteral("Der Drucker %1 ist nicht mehr vorhanden.")
                         .arg(drucker.aktuellerName()));

    // The stored paper of the printer, else what the printer is set to.
    Scheindruck::Papier papier;
    papier.richtung =
        d.Drucker_Richtung.value_or(0) == 0 ? QPageLayout::Portrait : QPageLayout::Landscape;
    TPaperInfo gewaehlt = {};
    bool gefunden = false;
    const QPageSize jetzt = drucker.aktuellesPapier();
    for (const auto& p : drucker.papiere())
        if ((d.Drucker_Papier && p.name == *d.Drucker_Papier) ||
            (!d.Drucker_Papier && p.groesse.isEquivalentTo(jetzt))) {
            gewaehlt = p;
            gefunden = true;
        }
    if (gefunden) {
        papier.breite = Druckablauf::zehntelZuMillimeter(gewaehlt.breite);
        papier.hoehe = Druckablauf::zehntelZuMillimeter(gewaehlt.laenge);
    }
    if (datei) {
        Scheindruck::pdfSchreiben(QFileInfo(a.pdf).absoluteFilePath(), seite, d.schrift, papier,
                                  {});
        return;
    }
    QPrinter& p = drucker.printer();
    Scheindruck::seiteEinrichten(p, papier);
    Scheindruck::drucken(p, seite, d.schrift, {});
}
