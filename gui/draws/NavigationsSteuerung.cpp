#include "gui/draws/NavigationsSteuerung.h"

#include "app/TForm1.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Meldungen.h"
#include "core/draws/Ziehungsdatei.h"
#include "desktop/Dialoge.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>

NavigationsSteuerung::NavigationsSteuerung(TForm1* form, const Seiten& seiten)
    : QObject(form), f(form), s(seiten) {
    auto knopf = [this](QAbstractButton* b, void (NavigationsSteuerung::*handler)()) {
        connect(b, &QAbstractButton::clicked, this, handler);
    };
    knopf(s.datenbank.SpeedButton5, &NavigationsSteuerung::SpeedButton5Click);
    for (QAbstractButton* b : {s.lottotipp.SpeedButton6, s.super6.zurueck, s.spiel77.zurueck})
        knopf(b, &NavigationsSteuerung::SpeedButton6Click);
    for (QAbstractButton* b : {s.lottotipp.SpeedButton7, s.super6.vor, s.spiel77.vor})
        knopf(b, &NavigationsSteuerung::SpeedButton7Click);
    s.lottotipp.Losnummer->installEventFilter(this);
    s.lottotipp.Losnummer->setCursor(Qt::PointingHandCursor);
}

bool NavigationsSteuerung::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease && o == s.lottotipp.Losnummer) {
        LosnummerClick();
        return true;
    }
    return QObject::eventFilter(o, e);
}

void NavigationsSteuerung::zeigen(const TZiehung& z, int index, Navigation::Ziffernform form) {
    f->stand().uebernehmen(z, index);
    f->ziehungsanzeige().aktuelle(z, form);
    f->setEnddatum(z.Datum);
}

void NavigationsSteuerung::SpeedButton5Click() {
    zumDatum(true);
}

void NavigationsSteuerung::zumDatum(bool pruefen) {
    const Ziehungsdatei datei(f->datenbankpfad());
    try {
        if (!datei.existiert()) {
            Dialoge::info(f, f->windowTitle(), QString::fromUtf8(Texte::ErstZiehungenLesen));
            datei.leerAnlegen();
            return;
        }
        const auto alle = datei.lesen();
        if (const auto index = Navigation::zielIndex(*alle, f->enddatum()))
            zeigen((*alle)[*index], *index, Navigation::Ziffernform::NachDatum);
    } catch (const Fehler& fehler) {
        Dialoge::fehler(f, f->windowTitle(), fehler.text());
        return;
    }
    if (pruefen) f->Komplettcheck();
}

void NavigationsSteuerung::SpeedButton6Click() {
    schritt(Richtung::Zurueck, true);
}
void NavigationsSteuerung::SpeedButton7Click() {
    schritt(Richtung::Vor, true);
}

void NavigationsSteuerung::schritt(Richtung richtung, bool pruefen) {
    const Ziehungsfenster fenster = f->fenster();
    const auto alle = f->ziehungenLesen();
    if (!alle) return;
    // The Zusatzzahl option only makes sense while the window reaches back into
    // the years that had a Zusatzzahl.
    {
        QCheckBox* box = s.berechnung.CheckBox35;
        const bool alt = fenster.Startdatum < Datum::Regelwechsel;
        if (!alt) box->setChecked(false);
        box->setVisible(alt);
    }
    if (const auto index =
            Navigation::schritt(**alle, f->stand().aktuell().AktIndex, richtung, fenster))
        zeigen((**alle)[*index], *index, Navigation::Ziffernform::NachSchritt);
    if (pruefen) f->Komplettcheck();
}

void NavigationsSteuerung::LosnummerClick() {
    const QString alt = f->stand().losnr();
    const QString antwort =
        Dialoge::eingabe(f, f->meldung(Meldung::Scheinnummer),
                         f->meldung(Meldung::ScheinNr) + QStringLiteral(": "), alt)
            .value_or(alt);
    f->stand().setzeLosnr(antwort);
    s.lottotipp.Losnummer->setText(
        Navigation::losnummerzeile(f->meldung(Meldung::ScheinNr), antwort));
}
