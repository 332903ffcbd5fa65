#include "gui/printing/DruckSteuerung.h"

#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Text.h"
#include "core/basis/Uhr.h"
#include "core/basis/Zufall.h"
#include "core/printing/Druckablauf.h"
#include "core/stats/Diagramm.h"
#include "desktop/Dialoge.h"
#include "gui/printing/TForm5.h"
#include "gui/printing/TForm8.h"
#include "gui/seiten/Seiten.h"
#include "gui/shared/Einstellungsabgleich.h"
#include "gui/shared/Fensterkontext.h"
#include "gui/shared/Spielstand.h"
#include "gui/shared/Tippscheinmodell.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// The ten bars of a Superzahl chart; none without statistics.
std::array<int, 10> balken(const Diagramm* d) {
    std::array<int, 10> w{};
    for (int i = 0; d && i < 10; ++i)
        w[i] = d->wert(i).value_or(0);
    return w;
}

} // namespace

DruckSteuerung::DruckSteuerung(Fensterkontext& kontext)
    : QObject(kontext.hauptfenster()), fk(kontext) {
    setObjectName(QStringLiteral("DruckSteuerung"));
    fk.spaeterBauen([this] { dialogeBauen(); });
    // The online form's caption is a run-time message: it follows the language.
    connect(&fk, &Fensterkontext::spracheGewechselt, this, [this] {
        if (m_form5) m_form5->setzeAbgabetitel(fk.meldung(37));
    });
    m_ausgabe = [this](QPrinter& p, const Scheinseite& s, const Druckschrift& sch,
                       const QImage& b) { Scheindruck::vorschau(fk.dialogeltern(), p, s, sch, b); };
    // The menu entry "Schein drucken" clicks the button too.
    connect(fk.seiten().lottotipp.SpeedButton12, &QAbstractButton::clicked, this,
            &DruckSteuerung::SpeedButton12Click);
    // Start-up hands over the stored print values once the printer values are read.
    connect(&fk.einstellungen(), &Einstellungsabgleich::druckwerteGeladen, this,
            [this](const Druckeinstellungen& d) {
                Einstellungsstand st;
                st.druck = d;
                st.Losnr = fk.stand().losnr();
                werteUebernehmen(druckwerte(st));
            });
}

void DruckSteuerung::dialogeBauen() {
    if (m_form5) return;
    m_form8 = new TForm8(fk.dialogeltern());
    m_form5 = new TForm5(m_form8, &m_drucker, fk.dialogeltern());
    fk.sprache().fensterAnwenden(m_form8);
    fk.sprache().fensterAnwenden(m_form5);
    m_form5->setzeAbgabetitel(fk.meldung(37));
    // What the positioning dialog holds goes back whenever it closes.
    connect(m_form8, &QDialog::finished, this, [this] {
        m_werte.positionierung = m_form8->positionierung();
        werteAbgeben();
    });
    werteUebernehmen(m_werte);
}

void DruckSteuerung::werteAbgeben() {
    zurueckschreiben(m_werte, fk.einstellungen().druck());
}

void DruckSteuerung::werteUebernehmen(const Druckwerte& w) {
    m_werte = w;
    if (!m_form5) return;
    m_form8->setzen(w.positionierung);
    m_form5->setzeDruckschrift(w.schrift);
    if (const auto z = Losnummer::lesen(w.Losnummer)) m_form5->setzeZiffern(*z);
    if (m_druckerGestartet) druckerStarten();
}

TForm5* DruckSteuerung::form5() {
    druckerBereit();
    return m_form5;
}

TForm8* DruckSteuerung::form8() {
    druckerBereit();
    return m_form8;
}

Druckerdienst& DruckSteuerung::drucker() {
    druckerBereit();
    return m_drucker;
}

void DruckSteuerung::druckerBereit() {
    dialogeBauen();
    if (m_druckerGestartet) return;
    m_druckerGestartet = true;
    druckerStarten();
}

void DruckSteuerung::druckerStarten() {
    // A stored index the platform does not know leaves the default printer current;
    // any failure ends the printer part of the start-up silently.
    try {
        if (m_werte.Drucker) m_drucker.waehlen(*m_werte.Drucker);
        m_form5->GetPaperNamen();
        if (m_werte.Drucker_Papier) m_form5->setzePapiername(*m_werte.Drucker_Papier);
        m_form5->ComboBox1Change();
        if (m_werte.Drucker_Richtung)
            m_drucker.richtungSetzen(*m_werte.Drucker_Richtung == 0 ? QPageLayout::Portrait
                                                                    : QPageLayout::Landscape);
    } catch (const std::exception&) {
    }
}

TForm5::Eingabe DruckSteuerung::eingabe() {
    const Optionen o = fk.optionen();
    TForm5::Eingabe e;
    e.Suchstufe = o.wert(QStringLiteral("RadioGroup2"));
    // The Superzahl proposal runs the statistics on the chart page, as the player
    // would, and reads their bars back.
    Druckablauf::Superzahlwerte werte;
    Absichten::Superzahlstatistik& st = fk.superzahlstatistik();
    werte.haeufigkeit = [&st] { return balken(st.haeufigkeit()); };
    werte.ausstehend = [&st] { return balken(st.ausstehend()); };
    e.Endziffer = Druckablauf::superzahlVorschlag(
        o.wert(QStringLiteral("RadioGroup1")), o.upDown(19), o.an(33), Zufall::programm(), werte);
    e.datenbankpfad = fk.datenbankpfad();
    const Spielstand& s = fk.stand();
    e.spiel77 = Druckablauf::spielwahl(s.spiel77Ja());
    e.super6 = Druckablauf::spielwahl(s.super6Ja());
    e.glueck = Druckablauf::spielwahl(s.glueckJa());
    e.GebuehrEinzel = gebuehr(fk.seiten().internet.Edit81->text(), 0.50);
    e.GebuehrBeide = gebuehr(fk.seiten().internet.Edit82->text(), 1.00);
    e.lotterie = m_werte.NeuerSchein;
    e.grundversatz = {m_werte.TippLeft, m_werte.TippTop};
    e.tage = Druckablauf::tagesvorgabe(o.an(32), Uhr::heuteTag());
    e.Reihenzahl = Druckablauf::Reihenzahl(fk.tippschein().schein());
    return e;
}

void DruckSteuerung::SpeedButton12Click() {
    drucklauf();
}

TForm5::Auswahl DruckSteuerung::drucklauf() {
    druckerBereit();
    m_form5->vorbereiten(eingabe());
    fk.seiten().PageControl1->setCurrentWidget(fk.seiten().lottotipp.seite);
    const TForm5::Auswahl a = m_form5->ausfuehren();
    fk.stand().setzeSpiele(a.spiel77 == Spielwahl::Ja, a.super6 == Spielwahl::Ja,
                           a.glueck == Spielwahl::Ja);
    if (a.ergebnis == TForm5::Zurueckgestellt) {
        uebergeben(a);
    } else if (a.ergebnis == TForm5::Bestaetigt) {
        druckpfad(a);
    }
    return a;
}

void DruckSteuerung::uebergeben(const TForm5::Auswahl& a) {
    const Abgabeauswahl wahl{a.tage.samstag,
                             a.tage.mittwoch,
                             a.spiel77 == Spielwahl::Ja,
                             a.super6 == Spielwahl::Ja,
                             a.glueck == Spielwahl::Ja,
                             a.GewaehlteLosnr};
    fk.tippabgabe().uebergeben(a.portal, wahl);
}

bool DruckSteuerung::abgeben() {
    druckerBereit();
    TForm5* d = m_form5;
    Spielstand& st = fk.stand();
    // The remembered games preset the dialog; the Glücksspirale is chosen anew.
    st.setzeSpiele(st.spiel77Ja(), st.super6Ja(), false);
    d->setzeAbgabetitel(fk.meldung(37));
    d->Abgabemodus();
    const TForm5::Auswahl a = drucklauf();
    if (a.ergebnis == TForm5::Zurueckgestellt && !a.GewaehlteLosnr.isEmpty()) {
        Druckwerte w = m_werte;
        w.Losnummer = a.GewaehlteLosnr;
        w.Spiel77Ja = a.spiel77 == Spielwahl::Ja;
        w.Super6Ja = a.super6 == Spielwahl::Ja;
        w.GlueckJa = a.glueck == Spielwahl::Ja;
        werteUebernehmen(w);
        st.setzeLosnr(a.GewaehlteLosnr);
        // The hand-over's choices are stored at once, not only at shut-down.
        fk.einstellungen().abgabewahlSpeichern(a.GewaehlteLosnr, w.Spiel77Ja, w.Super6Ja,
                                               w.GlueckJa);
    }
    d->Druckmodus();
    fk.seiten().PageControl1->setCurrentWidget(fk.seiten().lottotipp.seite);
    return true;
}

void DruckSteuerung::druckpfad(const TForm5::Auswahl& a) {
    TForm5* d = m_form5;
    const Spieltage tage = a.tage;
    const int index = a.lotterie;
    Scheinwahl w;
    w.grundversatz = a.grundversatz;
    w.Grundstruktur = m_form8->Grundstruktur();
    w.tage = tage;
    w.spiel77 = a.spiel77;
    w.super6 = a.super6;
    w.glueck = a.glueck;
    w.bild = a.testbild;
    Scheinlayout layout;
    Scheinseite seite;
    // Everything that can refuse the ticket comes first: nothing is printed half.
    try {
        layout = effektivesLayout(index, tage, m_form8->positionierung());
        seite = platzieren(fk.tippschein().schein(), layout, w);
    } catch (const Fehler& e) {
        Dialoge::fehler(d, d->windowTitle(), e.text());
        return;
    }

    // The ticket choices.
    m_werte.Losnummer = a.GewaehlteLosnr;
    m_werte.Spiel77Ja = w.spiel77 == Spielwahl::Ja;
    m_werte.Super6Ja = w.super6 == Spielwahl::Ja;
    m_werte.GlueckJa = w.glueck == Spielwahl::Ja;
    m_werte.Drucker = m_drucker.aktuellerIndex();
    m_werte.Drucker_Richtung = m_drucker.richtung() == QPageLayout::Landscape ? 1 : 0;
    m_werte.Drucker_Papier = a.papiername;
    // A store that cannot be written does not stop the print.
    fk.einstellungen().scheinwahlSpeichern(
        {a.GewaehlteLosnr, w.spiel77 == Spielwahl::Ja, w.super6 == Spielwahl::Ja,
         w.glueck == Spielwahl::Ja, m_drucker.aktuellerIndex(),
         m_drucker.richtung() == QPageLayout::Landscape, a.papiername});
    fk.stand().setzeLosnr(a.GewaehlteLosnr);

    m_werte.NeuerSchein = index;
    m_werte.TippTop = w.grundversatz.oben;
    m_werte.TippLeft = w.grundversatz.links;
    m_werte.schrift = a.schrift;

    if (!m_drucker.vorhanden()) {
        Dialoge::fehler(d, d->windowTitle(),
                        u("Der Drucker \"%1\" ist nicht mehr vorhanden. Wählen Sie im Druckdialog "
                          "einen anderen Drucker oder \"PDF-Datei\".")
                            .arg(m_drucker.aktuellerName()));
        return;
    }
    Scheindruck::seiteEinrichten(m_drucker.printer(), a.papier);

    QImage bild;
    if (w.bild) {
        bild = Scheindruck::bildLaden(
            Scheinlayouts::bildpfad(fk.programmordner(), index, m_form8->positionierung()[14]));
    }

    // The user's own positioning starts from the layout printed last.
    if (index != Scheinlayouts::SchleswigHolstein) {
        Positionierung p = m_form8->positionierung();
        zurueckschreiben(layout, tage, p);
        m_form8->setzen(p);
    }
    m_werte.positionierung = m_form8->positionierung();
    werteAbgeben();
    m_seite = seite;
    m_ausgabe(m_drucker.printer(), seite, m_werte.schrift, bild);
}
