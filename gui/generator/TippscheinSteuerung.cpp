#include "gui/generator/TippscheinSteuerung.h"

#include "app/TForm1.h"
#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Uhr.h"
#include "core/basis/Zufall.h"
#include "gui/draws/NavigationsSteuerung.h"
#include "core/draws/Ziehungsdatei.h"
#include "core/evaluation/Tippsuche.h"
#include "gui/generator/Erwartungsanzeige.h"
#include "gui/generator/TForm6.h"
#include "core/generator/Zufallsfuellung.h"
#include "desktop/Dialoge.h"
#include "desktop/Klang.h"
#include "gui/shared/Diagrammansicht.h"
#include "gui/stats/StatistikSteuerung.h"
#include "core/tipfiles/Tippdatei.h"
#include "core/tipfiles/Tipptext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QUrl>

namespace {

const QColor Rot(255, 0, 0);
const QColor Schwarz(0, 0, 0);
const QColor Hellgruen(0, 255, 0);
const QColor Gelb(255, 255, 0);

QColor fensterText() {
    return QApplication::palette().color(QPalette::WindowText);
}
QColor feldHintergrund() {
    return QApplication::palette().color(QPalette::Base);
}

void schriftfarbe(QWidget* w, const QColor& farbe) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, farbe);
    w->setPalette(p);
}

void hintergrund(QLineEdit* e, const QColor& farbe) {
    QPalette p = e->palette();
    p.setColor(QPalette::Base, farbe);
    e->setPalette(p);
}

} // namespace

TippscheinSteuerung::TippscheinSteuerung(TForm1* form, const Seiten& seiten,
                                         NavigationsSteuerung* navigation,
                                         StatistikSteuerung* statistik)
    : QObject(form), f(form), t(seiten.lottotipp.tipps), m_losnummer(seiten.lottotipp.Losnummer),
      m_navigation(navigation), m_statistikSteuerung(statistik), m_form6(new TForm6(form)) {
    oeffnen = [](const QString& pfad) { QDesktopServices::openUrl(QUrl::fromLocalFile(pfad)); };
    for (int k = 1; k <= Tippschein::Reihen; ++k) {
        for (QLineEdit* e : t.felder[k - 1]) {
            connect(e, &QLineEdit::textChanged, this, [this, e] { Edit1Change(e); });
            e->installEventFilter(this);
        }
        schriftfarbe(t.reihenLabel[k - 1], fensterText());
        t.reihenLabel[k - 1]->installEventFilter(this);
        connect(t.bearbeiten[k - 1], &QAbstractButton::clicked, this, [this, k] { TippEdit(k); });
    }
    auto knopf = [this](QAbstractButton* b, void (TippscheinSteuerung::*handler)()) {
        connect(b, &QAbstractButton::clicked, this, handler);
    };
    const SeiteLottotipp& l = seiten.lottotipp;
    knopf(l.SpeedButton11, &TippscheinSteuerung::Loeschendertipp);
    knopf(l.SpeedButton13, &TippscheinSteuerung::SpeedButton13Click);
    knopf(l.SpeedButton14, &TippscheinSteuerung::SpeichernClick);
    knopf(l.SpeedButton15, &TippscheinSteuerung::LadenClick);
    knopf(l.Button1, &TippscheinSteuerung::TippClick);
    knopf(l.SpeedButton4, &TippscheinSteuerung::SpeedButton4Click);
    f->komplettcheckHook = [this] { Komplettcheck(); };
    new Erwartungsanzeige(
        this, t, [form] { return form->datenbankpfad(); }, form->programmordner(), form->stand());
}

bool TippscheinSteuerung::gesperrt(int reihe) const {
    return m_sperren.gesperrt(reihe);
}

void TippscheinSteuerung::sperren(int reihe, bool an) {
    m_sperren.setzeGesperrt(reihe, an);
    schriftfarbe(t.reihenLabel[reihe - 1], an ? Rot : fensterText());
}

Tippschein TippscheinSteuerung::schein() const {
    Tippschein s;
    for (int k = 1; k <= Tippschein::Reihen; ++k) {
        for (int j = 1; j <= Tippschein::Felder; ++j)
            s.setzeText(k, j, feld(k, j)->text());
        s.setzeGesperrt(k, gesperrt(k));
    }
    return s;
}

void TippscheinSteuerung::scheinZeigen(const Tippschein& s) {
    for (int k = 1; k <= Tippschein::Reihen; ++k) {
        for (int j = 1; j <= Tippschein::Felder; ++j)
            if (QLineEdit* e = feld(k, j); e->text() != s.text(k, j)) e->setText(s.text(k, j));
        sperren(k, s.gesperrt(k));
    }
}

Spielteilnahme TippscheinSteuerung::spiele() const {
    // The game choices of the last print or submission dialog (1 = taking part).
    return {f->stand().spiel77Ja(), f->stand().super6Ja()};
}

int TippscheinSteuerung::Komplettcheck() {
    m_statistik = {};
    if (!f->stand().einstellungenGeladen()) return 0;
    return pruefen();
}

int TippscheinSteuerung::pruefen() {
    m_statistik = {};
    const Spielstand& st = f->stand();
    const Komplettpruefung p = ::Komplettcheck(schein(), st.aktuell(), st.losnr(), spiele(),
                                               f->meldung(Meldung::ScheinNr));
    m_statistik = p.Trefferstatistik;
    for (int k = 1; k <= Tippschein::Reihen; ++k) {
        const Reihenpruefung& r = p.reihen[k - 1];
        for (int j = 1; j <= Tippschein::Felder; ++j) {
            QLineEdit* e = feld(k, j);
            if (e->text() != r.texte[j - 1]) e->setText(r.texte[j - 1]);
            const int mark = r.ausgewertet ? r.ergebnis.Markierung[j - 1] : 0;
            hintergrund(e, mark == 1 ? Hellgruen : mark == 2 ? Gelb : feldHintergrund());
        }
        QLabel* treffer = t.trefferLabel[k - 1];
        treffer->setText(r.trefferText);
        schriftfarbe(treffer, r.rot ? Rot : Schwarz);
        t.quersummenLabel[k - 1]->setText(r.quersummenText);
    }
    if (p.losnummer) {
        m_losnummer->setText(p.losnummer->text);
        schriftfarbe(m_losnummer, p.losnummer->rot ? Rot : Schwarz);
    }
    if (p.gewonnen)
        Klang::abspielen(f->programmordner().lieferdatei(QString::fromLatin1(TForm1::Sounddatei)));
    return p.maxTreffer;
}

void TippscheinSteuerung::Edit1Change(QLineEdit* feld) {
    // Writing the normal text re-enters here and then finds nothing to change.
    const QString normal = Tippschein::feldtext(feld->text());
    if (normal != feld->text()) feld->setText(normal);
}

void TippscheinSteuerung::Edit1Exit() {
    if (f->stand().einstellungenGeladen()) Komplettcheck();
}

bool TippscheinSteuerung::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusOut && qobject_cast<QLineEdit*>(o)) {
        // Leaving the field, not the window: switching to another program is no exit.
        const auto grund = static_cast<QFocusEvent*>(e)->reason();
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) Edit1Exit();
    } else if (e->type() == QEvent::MouseButtonRelease) {
        for (int k = 1; k <= Tippschein::Reihen; ++k)
            if (o == t.reihenLabel[k - 1] &&
                static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
                Label30Click(k);
                return true;
            }
    }
    return QObject::eventFilter(o, e);
}

void TippscheinSteuerung::Label30Click(int reihe) {
    sperren(reihe, !gesperrt(reihe));
}

void TippscheinSteuerung::SpeedButton11Click() {
    for (int k = 1; k <= Tippschein::Reihen; ++k) {
        if (gesperrt(k)) continue;
        for (int j = 1; j <= Tippschein::Felder; ++j)
            feld(k, j)->clear();
        t.trefferLabel[k - 1]->clear();
        t.quersummenLabel[k - 1]->clear();
    }
    // Clearing is checked even before the settings are applied.
    pruefen();
}

void TippscheinSteuerung::Loeschendertipp() {
    if (Dialoge::frage(f, f->meldung(Meldung::TippsLoeschen),
                       f->meldung(Meldung::TippsLoeschenFrage)))
        SpeedButton11Click();
}

void TippscheinSteuerung::TippEdit(int reihe) {
    TForm6& d = *m_form6;
    d.setWindowTitle(QStringLiteral("%1. ").arg(reihe) + f->meldung(Meldung::Tipp));
    d.wahlmodus(6);
    d.alleLeeren();
    Tippschein::Texte texte;
    for (int j = 1; j <= Tippschein::Felder; ++j)
        texte[j - 1] = feld(reihe, j)->text();
    for (const int n : Zahlenwahl::reihenMarkierung(texte)) {
        d.setzeAn(n, true);
        d.setzeFarbe(n, TForm6::gelb());
    }
    if (d.exec() == TForm6::Ok) {
        const auto neu = Zahlenwahl::auswahlUebernehmen(d.auswahl(), texte);
        for (int j = 1; j <= Tippschein::Felder; ++j)
            feld(reihe, j)->setText(neu[j - 1]);
    }
    d.listenmodus();
    for (int n = 1; n <= 49; ++n)
        d.setzeFarbe(n, d.neutral());
    d.setWindowTitle(f->meldung(Meldung::ZahlenWaehlen));
}

void TippscheinSteuerung::SpeedButton13Click() {
    const QString vorgabe = QString::number(Zufall::programm().zahl(99999));
    // Cancelling keeps the proposal, so the sequence is reseeded either way.
    const QString antwort =
        Dialoge::eingabe(f, f->meldung(Meldung::Glueckszahl) + QStringLiteral(" (1-99999999)?"),
                         f->meldung(Meldung::GlueckszahlEingeben), vorgabe)
            .value_or(vorgabe);
    bool ok = false;
    const int wert = antwort.toInt(&ok);
    if (!ok) {
        Dialoge::info(f, f->windowTitle(), f->meldung(Meldung::FehlerZufallszahl));
        return;
    }
    Zufall::programm().setzen(static_cast<std::uint32_t>(wert));
}

void TippscheinSteuerung::SpeichernClick() {
    const double heute = Uhr::heuteTag();
    const auto pfad =
        Dialoge::dateiSpeichern(f, f->windowTitle(), Tippdatei::vorschlag(f->enddatum(), heute),
                                Dialoge::filter(Tippdatei::Filter));
    if (!pfad) return;
    try {
        Tippdatei::speichern(Dialoge::mitEndung(*pfad, Tippdatei::Endung), schein(),
                             f->stand().losnr());
    } catch (const Fehler& fehler) {
        Dialoge::fehler(f, f->windowTitle(), fehler.text());
    }
}

void TippscheinSteuerung::LadenClick() {
    // The dialog opens inside "Tipps" with no file name typed; a folder that went
    // missing since the start is set up again (else the program folder is shown).
    const QString ordner =
        Tippdatei::ordnerAnlegen(f->programmordner()).value_or(f->programmordner().pfad());
    const auto pfad =
        Dialoge::dateiOeffnen(f, f->windowTitle(), ordner, Dialoge::filter(Tippdatei::Filter));
    if (pfad) Textladen(*pfad);
    // Loaded or not, the sheet is checked against the drawing of the chosen date.
    m_navigation->SpeedButton5Click();
}

bool TippscheinSteuerung::Textladen(const QString& pfad) {
    SpeedButton11Click();
    QStringList zeilen;
    try {
        zeilen = Dateien::zeilenLesen(pfad);
    } catch (const Fehler& fehler) {
        Dialoge::fehler(f, f->windowTitle(), fehler.text());
        return false;
    }
    Tippschein s = schein();
    QString losnr = f->stand().losnr();
    Tippdatei::zeilenAnwenden(zeilen, s, losnr);
    scheinZeigen(s);
    f->stand().setzeLosnr(losnr);
    if (!losnr.isEmpty())
        m_losnummer->setText(Navigation::losnummerzeile(f->meldung(Meldung::ScheinNr), losnr));
    return true;
}

void TippscheinSteuerung::TippClick() {
    const Ziehungsfenster fenster = f->fenster();
    try {
        const QStringList zeilen =
            Tipptext::zeilen(schein(), f->stand().aktuell().AktDatum, fenster.Samstag,
                             fenster.Mittwoch, f->meldung(Meldung::Tipp));
        const QString pfad = f->programmordner().datei(QString::fromLatin1(Tipptext::Dateiname));
        Tipptext::schreiben(pfad, zeilen);
        if (oeffnen) oeffnen(pfad);
    } catch (const Fehler& fehler) {
        Dialoge::fehler(f, f->windowTitle(), fehler.text());
    }
}

void TippscheinSteuerung::SpeedButton4Click() {
    const auto antwort = Dialoge::eingabe(f, f->meldung(Meldung::SchwelleFrage),
                                          f->meldung(Meldung::TippTest), QStringLiteral("6"));
    if (!antwort) return;
    const auto schwelle = suchschwelle(*antwort);
    if (!schwelle) {
        Dialoge::fehler(f, f->windowTitle(),
                        QStringLiteral("\"%1\" ist keine ganze Zahl.").arg(*antwort));
        return;
    }
    const auto gelesen = f->ziehungenLesen();
    if (!gelesen) return;
    const Ziehungsliste alle = *gelesen;
    const Tippschein s = schein();
    auto anzeigen = [this](const Suchanzeige& stand) {
        if (!stand.ziehung) return;
        const TZiehung& z = *stand.ziehung;
        // The examined drawing is displayed; the rest of the current drawing stays.
        AktuelleZiehung a = f->stand().aktuell();
        a.AktDatum = z.Datum;
        for (int i = 0; i < 6; ++i)
            a.AktZahlen[i + 1] = z.Zahlen[i];
        a.AktZahlen[7] = z.Zusatzzahl;
        a.AktZahlen[8] = z.Superzahl;
        f->stand().setzeAktuell(a);
        f->ziehungsanzeige().geprueft(z);
        for (int k = 1; k <= Tippschein::Reihen; ++k) {
            QLabel* l = t.trefferLabel[k - 1];
            l->setText(stand.trefferText[k - 1]);
            schriftfarbe(l, stand.rot[k - 1] ? Rot : Schwarz);
        }
    };
    const Suchanzeige ende = Tippsuche(
        s, f->stand().losnr(), *alle, f->fenster(), *schwelle, [&](const Suchanzeige& stand, int) {
            anzeigen(stand);
            return Dialoge::frage(f, f->meldung(Meldung::ZiehungGefunden),
                                  f->meldung(Meldung::TrefferGefundenAm) +
                                      Datum::text(stand.ziehung->Datum) + QStringLiteral("   ") +
                                      f->meldung(Meldung::Weiter));
        });
    anzeigen(ende);
    if (Diagrammansicht* chart = m_statistikSteuerung->chart1()) chart->zeigen(suchdiagramm());
}
