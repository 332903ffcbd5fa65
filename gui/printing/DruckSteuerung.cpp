#include "gui/printing/DruckSteuerung.h"

#include "app/TForm1.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Uhr.h"
#include "core/basis/Zufall.h"
#include "core/printing/Druckablauf.h"
#include "desktop/Dialoge.h"
#include "gui/generator/TippscheinSteuerung.h"
#include "gui/printing/TForm5.h"
#include "gui/printing/TForm8.h"
#include "gui/shared/Einstellungsabgleich.h"
#include "gui/shared/Sprachumschaltung.h"
#include "gui/shared/seiten/Seiten.h"
#include "gui/stats/StatistikSteuerung.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>

namespace {

QString u(const char* s) {
    return QString::fromUtf8(s);
}

std::array<int, 10> balken(const Diagramm& d) {
    std::array<int, 10> w{};
    for (int i = 0; i < 10; ++i)
        w[i] = d.wert(i).value_or(0);
    return w;
}

} // namespace

DruckSteuerung::DruckSteuerung(TForm1* form, const Seiten& seiten, TippscheinSteuerung* tippschein,
                               StatistikSteuerung* statistik)
    : QObject(form), f(form), m_s(seiten), m_tippschein(tippschein), m_statistik(statistik),
      m_form8(new TForm8(form)), m_form5(new TForm5(m_form8, &m_drucker, form)) {
    setObjectName(QStringLiteral("DruckSteuerung"));
    // The online form's caption is a run-time message: it follows the language.
    m_form5->setzeAbgabetitel(f->meldung(37));
    connect(f->sprachwahl(), &Sprachwahl::gewechselt, this,
            [this] { m_form5->setzeAbgabetitel(f->meldung(37)); });
    ausgabe = [this](QPrinter& p, const Scheinseite& s, const Druckschrift& sch, const QImage& b) {
        Scheindruck::vorschau(f, p, s, sch, b);
    };
    connect(m_s.lottotipp.SpeedButton12, &QAbstractButton::clicked, this,
            &DruckSteuerung::SpeedButton12Click);
    // Start-up hands over the stored print values once the printer values are read;
    // what the positioning dialog holds goes back whenever it closes.
    f->einstellungen().druckerAnwenden = [this](const Druckeinstellungen& d) {
        Einstellungsstand st;
        st.druck = d;
        st.Losnr = f->stand().losnr();
        werteUebernehmen(druckwerte(st));
    };
    connect(m_form8, &QDialog::finished, this, [this] {
        m_werte.positionierung = m_form8->positionierung();
        werteAbgeben();
    });
    // The menu entry sits with the other commands of the file menu.
    if (auto* menue = f->findChild<QMenu*>(QStringLiteral("Datei1"))) {
        auto* a = new QAction(u("Schein &drucken"), menue);
        a->setObjectName(QStringLiteral("Drucken1"));
        a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
        const auto aktionen = menue->actions();
        menue->insertAction(aktionen.size() >= 4 ? aktionen[3] : nullptr, a);
        connect(a, &QAction::triggered, this, &DruckSteuerung::SpeedButton12Click);
    }
    werteUebernehmen(m_werte);
}

void DruckSteuerung::werteAbgeben() {
    zurueckschreiben(m_werte, f->einstellungen().druck());
}

void DruckSteuerung::werteUebernehmen(const Druckwerte& w) {
    m_werte = w;
    m_form8->setzen(w.positionierung);
    m_form5->setzeDruckschrift(w.schrift);
    if (const auto z = Losnummer::lesen(w.Losnummer)) m_form5->setzeZiffern(*z);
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

void DruckSteuerung::vorbereiten() {
    TForm5* d = m_form5;
    const Optionen o = f->optionen();
    d->Suchstufe = o.wert(QStringLiteral("RadioGroup2"));
    // The Superzahl proposal runs the statistics on the chart page, as the player
    // would, and reads their bars back.
    Druckablauf::Superzahlwerte werte;
    if (auto* st = m_statistik) {
        werte.haeufigkeit = [st] { return balken(st->SpeedButton3Click()); };
        werte.ausstehend = [st] { return balken(st->Button8Click()); };
    } else {
        werte.haeufigkeit = werte.ausstehend = [] { return std::array<int, 10>{}; };
    }
    d->setzeEndziffer(Druckablauf::superzahlVorschlag(
        o.wert(QStringLiteral("RadioGroup1")), o.upDown(19), o.an(33), Zufall::programm(), werte));
    d->datenbankpfad = f->datenbankpfad();
    const Spielstand& s = f->stand();
    d->setzeSpiele(Druckablauf::spielwahl(s.spiel77Ja()), Druckablauf::spielwahl(s.super6Ja()),
                   Druckablauf::spielwahl(s.glueckJa()));
    d->GebuehrEinzel = gebuehr(m_s.internet.Edit81->text(), 0.50);
    d->GebuehrBeide = gebuehr(m_s.internet.Edit82->text(), 1.00);
    if (d->lotterie() != m_werte.NeuerSchein) d->lotterieWaehlen(m_werte.NeuerSchein);
    d->setzeGrundversatz({m_werte.TippLeft, m_werte.TippTop});
    d->setzeTage(Druckablauf::tagesvorgabe(o.an(32), Uhr::heuteTag()));
    const Tippschein schein = m_tippschein ? m_tippschein->schein() : Tippschein();
    d->Reihenzahl = Druckablauf::Reihenzahl(schein);
    d->kostenBerechnen();
    // Handed on online, the ticket gets a number that was never drawn around the
    // proposed Superzahl.
    if (d->modus() == TForm5::Modus::Abgabemodus) d->SpeedButton2Click();
    m_s.PageControl1->setCurrentWidget(m_s.lottotipp.seite);
}

void DruckSteuerung::SpeedButton12Click() {
    vorbereiten();
    const TForm5::Ergebnis e = m_form5->ausfuehren();
    f->stand().setzeSpiele(m_form5->spiel77() == Spielwahl::Ja, m_form5->super6() == Spielwahl::Ja,
                           m_form5->glueck() == Spielwahl::Ja);
    if (e == TForm5::Zurueckgestellt) {
        if (onlineUebergabe) onlineUebergabe();
    } else if (e == TForm5::Bestaetigt) {
        druckpfad();
    }
}

void DruckSteuerung::druckpfad() {
    TForm5* d = m_form5;
    const Spieltage tage = d->tage();
    const int index = d->lotterie();
    Scheinwahl w;
    w.grundversatz = d->grundversatz();
    w.Grundstruktur = m_form8->Grundstruktur();
    w.tage = tage;
    w.spiel77 = d->spiel77();
    w.super6 = d->super6();
    w.glueck = d->glueck();
    w.bild = d->testbild();
    Scheinlayout layout;
    Scheinseite seite;
    // Everything that can refuse the ticket comes first: nothing is printed half.
    try {
        layout = effektivesLayout(index, tage, m_form8->positionierung());
        seite = platzieren(m_tippschein->schein(), layout, w);
    } catch (const Fehler& e) {
        Dialoge::fehler(d, d->windowTitle(), e.text());
        return;
    }

    // The ticket choices.
    m_werte.Losnummer = d->GewaehlteLosnr;
    m_werte.Spiel77Ja = w.spiel77 == Spielwahl::Ja;
    m_werte.Super6Ja = w.super6 == Spielwahl::Ja;
    m_werte.GlueckJa = w.glueck == Spielwahl::Ja;
    m_werte.Drucker = m_drucker.aktuellerIndex();
    m_werte.Drucker_Richtung = m_drucker.richtung() == QPageLayout::Landscape ? 1 : 0;
    m_werte.Drucker_Papier = d->papiername();
    // A store that cannot be written does not stop the print.
    f->einstellungen().scheinwahlSpeichern(
        {d->GewaehlteLosnr, w.spiel77 == Spielwahl::Ja, w.super6 == Spielwahl::Ja,
         w.glueck == Spielwahl::Ja, m_drucker.aktuellerIndex(),
         m_drucker.richtung() == QPageLayout::Landscape, d->papiername()});
    f->stand().setzeLosnr(d->GewaehlteLosnr);
    m_s.lottotipp.Losnummer->setText(f->meldung(12) + QStringLiteral(": ") + d->GewaehlteLosnr);

    m_werte.NeuerSchein = index;
    m_werte.TippTop = w.grundversatz.oben;
    m_werte.TippLeft = w.grundversatz.links;
    m_werte.schrift = d->druckschrift();

    if (!m_drucker.vorhanden()) {
        Dialoge::fehler(d, d->windowTitle(),
                        u("Der Drucker \"%1\" ist nicht mehr vorhanden. Wählen Sie im Druckdialog "
                          "einen anderen Drucker oder \"PDF-Datei\".")
                            .arg(m_drucker.aktuellerName()));
        return;
    }
    Scheindruck::seiteEinrichten(m_drucker.printer(), d->papier());

    QImage bild;
    if (w.bild) {
        bild = Scheindruck::bildLaden(
            Scheinlayouts::bildpfad(f->programmordner(), index, m_form8->positionierung()[14]));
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
    ausgabe(m_drucker.printer(), seite, m_werte.schrift, bild);
}
