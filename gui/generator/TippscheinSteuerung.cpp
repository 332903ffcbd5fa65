#include "gui/generator/TippscheinSteuerung.h"

#include "core/basis/Dateien.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Uhr.h"
#include "core/basis/Zufall.h"
#include "core/draws/Ziehungsdatei.h"
#include "core/evaluation/Tippsuche.h"
#include "core/generator/Zufallsfuellung.h"
#include "core/tipfiles/Tippdatei.h"
#include "core/tipfiles/Tipptext.h"
#include "desktop/Dialoge.h"
#include "desktop/Klang.h"
#include "gui/generator/TForm6.h"
#include "gui/shared/Fensterkontext.h"
#include "gui/shared/Losnummeranzeige.h"
#include "gui/shared/Spielstand.h"
#include "gui/shared/Tippscheinmodell.h"
#include "gui/shared/Ziehungsanzeige.h"
#include "gui/widgets/Diagrammansicht.h"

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

TippscheinSteuerung::TippscheinSteuerung(Fensterkontext& kontext)
    : QObject(kontext.hauptfenster()), fk(kontext), t(kontext.seiten().lottotipp.tipps) {
    fk.spaeterBauen([this] { zahlenwahl(); });
    m_oeffnen = [](const QString& pfad) { QDesktopServices::openUrl(QUrl::fromLocalFile(pfad)); };
    Tippscheinmodell& modell = fk.tippschein();
    for (int k = 1; k <= Tippschein::Reihen; ++k) {
        for (int j = 1; j <= Tippschein::Felder; ++j) {
            QLineEdit* e = feld(k, j);
            e->setText(modell.text(k, j));
            connect(e, &QLineEdit::textChanged, this, [this, k, j] { feldGeaendert(k, j); });
            e->installEventFilter(this);
        }
        schriftfarbe(t.reihenLabel[k - 1], modell.gesperrt(k) ? Rot : fensterText());
        t.reihenLabel[k - 1]->installEventFilter(this);
        connect(t.bearbeiten[k - 1], &QAbstractButton::clicked, this, [this, k] { TippEdit(k); });
    }
    // The model's changes, whoever made them, show in the fields and row labels: a row
    // of six numbers shows its cross sum, any other row none.
    connect(&modell, &Tippscheinmodell::textGeaendert, this,
            [this](int k, int j, const QString& text) {
                if (QLineEdit* e = feld(k, j); e->text() != text) e->setText(text);
                const auto zahlen = fk.tippschein().schein().zahlen(k);
                int summe = 0;
                if (zahlen)
                    for (int z : *zahlen)
                        summe += z;
                t.quersummenLabel[k - 1]->setText(zahlen ? QString::number(summe) : QString());
            });
    connect(&modell, &Tippscheinmodell::sperreGeaendert, this, [this](int k, bool an) {
        schriftfarbe(t.reihenLabel[k - 1], an ? Rot : fensterText());
    });
    auto knopf = [this](QAbstractButton* b, void (TippscheinSteuerung::*handler)()) {
        connect(b, &QAbstractButton::clicked, this, handler);
    };
    const SeiteLottotipp& l = fk.seiten().lottotipp;
    knopf(l.SpeedButton11, &TippscheinSteuerung::Loeschendertipp);
    knopf(l.SpeedButton13, &TippscheinSteuerung::SpeedButton13Click);
    knopf(l.SpeedButton14, &TippscheinSteuerung::SpeichernClick);
    knopf(l.SpeedButton15, &TippscheinSteuerung::LadenClick);
    knopf(l.Button1, &TippscheinSteuerung::TippClick);
    knopf(l.SpeedButton4, &TippscheinSteuerung::SpeedButton4Click);
}

bool TippscheinSteuerung::gesperrt(int reihe) const {
    return fk.tippschein().gesperrt(reihe);
}

void TippscheinSteuerung::sperren(int reihe, bool an) {
    fk.tippschein().setzeGesperrt(reihe, an);
}

Spielteilnahme TippscheinSteuerung::spiele() const {
    // The game choices of the last print or submission dialog (1 = taking part).
    return {fk.stand().spiel77Ja(), fk.stand().super6Ja()};
}

int TippscheinSteuerung::Komplettcheck() {
    m_statistik = {};
    if (!fk.stand().einstellungenGeladen()) return 0;
    return auswerten();
}

int TippscheinSteuerung::auswerten() {
    m_statistik = {};
    const Spielstand& st = fk.stand();
    const Komplettpruefung p = ::Komplettcheck(fk.tippschein().schein(), st.aktuell(), st.losnr(),
                                               spiele(), fk.meldung(Meldung::ScheinNr));
    m_statistik = p.Trefferstatistik;
    for (int k = 1; k <= Tippschein::Reihen; ++k) {
        const Reihenpruefung& r = p.reihen[k - 1];
        for (int j = 1; j <= Tippschein::Felder; ++j) {
            fk.tippschein().setzeText(k, j, r.texte[j - 1]);
            QLineEdit* e = feld(k, j);
            const int mark = r.ausgewertet ? r.ergebnis.Markierung[j - 1] : 0;
            hintergrund(e, mark == 1 ? Hellgruen : mark == 2 ? Gelb : feldHintergrund());
        }
        QLabel* treffer = t.trefferLabel[k - 1];
        treffer->setText(r.trefferText);
        schriftfarbe(treffer, r.rot ? Rot : Schwarz);
    }
    fk.losnummeranzeige().geprueft(p.losnummer);
    if (p.gewonnen)
        Klang::abspielen(
            fk.programmordner().lieferdatei(QString::fromLatin1(Fensterkontext::Sounddatei)));
    return p.maxTreffer;
}

void TippscheinSteuerung::Edit1Change(QLineEdit* feld) {
    // Writing the normal text re-enters here and then finds nothing to change.
    const QString normal = Tippschein::feldtext(feld->text());
    if (normal != feld->text()) feld->setText(normal);
}

void TippscheinSteuerung::feldGeaendert(int reihe, int spalte) {
    QLineEdit* e = feld(reihe, spalte);
    Edit1Change(e);
    // What the field keeps is the sheet's text.
    fk.tippschein().setzeText(reihe, spalte, e->text());
}

void TippscheinSteuerung::Edit1Exit() {
    if (fk.stand().einstellungenGeladen()) Komplettcheck();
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
        fk.tippschein().setzeReihe(k, {});
        t.trefferLabel[k - 1]->clear();
    }
    // Clearing is checked even before the settings are applied.
    auswerten();
}

void TippscheinSteuerung::Loeschendertipp() {
    if (Dialoge::frage(fk.dialogeltern(), fk.meldung(Meldung::TippsLoeschen),
                       fk.meldung(Meldung::TippsLoeschenFrage)))
        SpeedButton11Click();
}

TForm6* TippscheinSteuerung::zahlenwahl() {
    if (!m_form6) {
        m_form6 = new TForm6(fk.dialogeltern());
        fk.sprache().fensterAnwenden(m_form6);
    }
    return m_form6;
}

void TippscheinSteuerung::TippEdit(int reihe) {
    TForm6& d = *zahlenwahl();
    d.setWindowTitle(QStringLiteral("%1. ").arg(reihe) + fk.meldung(Meldung::Tipp));
    d.wahlmodus(6);
    d.alleLeeren();
    const Tippschein::Texte texte = fk.tippschein().schein().texte(reihe);
    for (const int n : Zahlenwahl::reihenMarkierung(texte)) {
        d.setzeAn(n, true);
        d.setzeFarbe(n, TForm6::gelb());
    }
    if (d.exec() == TForm6::Ok) {
        fk.tippschein().setzeReihe(reihe, Zahlenwahl::auswahlUebernehmen(d.auswahl(), texte));
    }
    d.listenmodus();
    for (int n = 1; n <= 49; ++n)
        d.setzeFarbe(n, d.neutral());
    d.setWindowTitle(fk.meldung(Meldung::ZahlenWaehlen));
}

void TippscheinSteuerung::SpeedButton13Click() {
    const QString vorgabe = QString::number(Zufall::programm().zahl(99999));
    // Cancelling keeps the proposal, so the sequence is reseeded either way.
    const QString antwort =
        Dialoge::eingabe(fk.dialogeltern(),
                         fk.meldung(Meldung::Glueckszahl) + QStringLiteral(" (1-99999999)?"),
                         fk.meldung(Meldung::GlueckszahlEingeben), vorgabe)
            .value_or(vorgabe);
    bool ok = false;
    const int wert = antwort.toInt(&ok);
    if (!ok) {
        Dialoge::info(fk.dialogeltern(), fk.titel(), fk.meldung(Meldung::FehlerZufallszahl));
        return;
    }
    Zufall::programm().setzen(static_cast<std::uint32_t>(wert));
}

void TippscheinSteuerung::SpeichernClick() {
    const double heute = Uhr::heuteTag();
    const auto pfad = Dialoge::dateiSpeichern(fk.dialogeltern(), fk.titel(),
                                              Tippdatei::vorschlag(fk.enddatum(), heute),
                                              Dialoge::filter(Tippdatei::Filter));
    if (!pfad) return;
    try {
        Tippdatei::speichern(Dialoge::mitEndung(*pfad, Tippdatei::Endung), fk.tippschein().schein(),
                             fk.stand().losnr());
    } catch (const Fehler& fehler) {
        Dialoge::fehler(fk.dialogeltern(), fk.titel(), fehler.text());
    }
}

void TippscheinSteuerung::LadenClick() {
    // The dialog opens inside "Tipps" with no file name typed; a folder that went
    // missing since the start is set up again (else the program folder is shown).
    const QString ordner =
        Tippdatei::ordnerAnlegen(fk.programmordner()).value_or(fk.programmordner().pfad());
    const auto pfad = Dialoge::dateiOeffnen(fk.dialogeltern(), fk.titel(), ordner,
                                            Dialoge::filter(Tippdatei::Filter));
    if (pfad) Textladen(*pfad);
    // Loaded or not, the sheet is checked against the drawing of the chosen date.
    fk.ziehungswahl().zumEnddatum();
}

bool TippscheinSteuerung::Textladen(const QString& pfad) {
    SpeedButton11Click();
    QStringList zeilen;
    try {
        zeilen = Dateien::zeilenLesen(pfad);
    } catch (const Fehler& fehler) {
        Dialoge::fehler(fk.dialogeltern(), fk.titel(), fehler.text());
        return false;
    }
    Tippschein s = fk.tippschein().schein();
    QString losnr = fk.stand().losnr();
    Tippdatei::zeilenAnwenden(zeilen, s, losnr);
    fk.tippschein().setzen(s);
    // What the status bar said about the sheet before (a calculation) is about another one.
    fk.panel1(QString());
    fk.stand().setzeLosnr(losnr);
    return true;
}

void TippscheinSteuerung::TippClick() {
    const Ziehungsfenster fenster = fk.fenster();
    try {
        const QStringList zeilen =
            Tipptext::zeilen(fk.tippschein().schein(), fk.stand().aktuell().AktDatum,
                             fenster.Samstag, fenster.Mittwoch, fk.meldung(Meldung::Tipp));
        const QString pfad = fk.programmordner().datei(QString::fromLatin1(Tipptext::Dateiname));
        Tipptext::schreiben(pfad, zeilen);
        if (m_oeffnen) m_oeffnen(pfad);
    } catch (const Fehler& fehler) {
        Dialoge::fehler(fk.dialogeltern(), fk.titel(), fehler.text());
    }
}

void TippscheinSteuerung::SpeedButton4Click() {
    const auto antwort = Dialoge::eingabe(fk.dialogeltern(), fk.meldung(Meldung::SchwelleFrage),
                                          fk.meldung(Meldung::TippTest), QStringLiteral("6"));
    if (!antwort) return;
    const auto schwelle = suchschwelle(*antwort);
    if (!schwelle) {
        Dialoge::fehler(fk.dialogeltern(), fk.titel(),
                        QStringLiteral("\"%1\" ist keine ganze Zahl.").arg(*antwort));
        return;
    }
    const auto gelesen = fk.ziehungenLesen();
    if (!gelesen) return;
    const Ziehungsliste alle = *gelesen;
    const Tippschein s = fk.tippschein().schein();
    auto anzeigen = [this](const Suchanzeige& stand) {
        if (!stand.ziehung) return;
        const TZiehung& z = *stand.ziehung;
        // The examined drawing is displayed; the rest of the current drawing stays.
        AktuelleZiehung a = fk.stand().aktuell();
        a.AktDatum = z.Datum;
        for (int i = 0; i < 6; ++i)
            a.AktZahlen[i + 1] = z.Zahlen[i];
        a.AktZahlen[7] = z.Zusatzzahl;
        a.AktZahlen[8] = z.Superzahl;
        fk.stand().setzeAktuell(a);
        fk.ziehungsanzeige().geprueft(z);
        for (int k = 1; k <= Tippschein::Reihen; ++k) {
            QLabel* l = t.trefferLabel[k - 1];
            l->setText(stand.trefferText[k - 1]);
            schriftfarbe(l, stand.rot[k - 1] ? Rot : Schwarz);
        }
    };
    const Suchanzeige ende = Tippsuche(
        s, fk.stand().losnr(), *alle, fk.fenster(), *schwelle, [&](const Suchanzeige& stand, int) {
            anzeigen(stand);
            return Dialoge::frage(fk.dialogeltern(), fk.meldung(Meldung::ZiehungGefunden),
                                  fk.meldung(Meldung::TrefferGefundenAm) +
                                      Datum::text(stand.ziehung->Datum) + QStringLiteral("   ") +
                                      fk.meldung(Meldung::Weiter));
        });
    anzeigen(ende);
    // The search's chart shows on the chart page.
    if (Diagrammansicht* chart = fk.seiten().diagramm.Chart1) chart->zeigen(suchdiagramm());
}
