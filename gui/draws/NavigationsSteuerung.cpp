#include "gui/draws/NavigationsSteuerung.h"

#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Meldungen.h"
#include "core/basis/Uhr.h"
#include "core/draws/Datenbankbefund.h"
#include "core/draws/Ziehungsdatei.h"
#include "desktop/Dialoge.h"
#include "gui/shared/Fensterkontext.h"
#include "gui/shared/Spielstand.h"
#include "gui/shared/Ziehungsanzeige.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>

NavigationsSteuerung::NavigationsSteuerung(Fensterkontext& kontext)
    : QObject(kontext.hauptfenster()), fk(kontext), s(kontext.seiten()) {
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
    fk.stand().uebernehmen(z, index);
    fk.ziehungsanzeige().aktuelle(z, form);
    fk.setEnddatum(z.Datum);
}

void NavigationsSteuerung::SpeedButton5Click() {
    zumEnddatum(true);
}

void NavigationsSteuerung::zumEnddatum(bool pruefen) {
    const Ziehungsdatei datei(fk.datenbankpfad());
    try {
        if (!datei.existiert()) {
            // What to do, not only what is missing.
            Dialoge::info(fk.dialogeltern(), fk.titel(), fk.meldung(Meldung::DatenbankLeer));
            datei.leerAnlegen();
            return;
        }
        const auto alle = Datenbankbefund::heil(datei.lesen(), Uhr::heuteTag());
        if (const auto index = Navigation::zielIndex(*alle, fk.enddatum()))
            zeigen((*alle)[*index], *index, Navigation::Ziffernform::NachDatum);
    } catch (const Fehler& fehler) {
        Dialoge::fehler(fk.dialogeltern(), fk.titel(), fehler.text());
        return;
    }
    if (pruefen) fk.scheinpruefung().pruefen();
}

void NavigationsSteuerung::SpeedButton6Click() {
    schritt(Richtung::Zurueck, true);
}
void NavigationsSteuerung::SpeedButton7Click() {
    schritt(Richtung::Vor, true);
}

void NavigationsSteuerung::schritt(Richtung richtung, bool pruefen) {
    const Ziehungsfenster fenster = fk.fenster();
    const auto alle = fk.ziehungenLesen();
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
            Navigation::schritt(**alle, fk.stand().aktuell().AktIndex, richtung, fenster))
        zeigen((**alle)[*index], *index, Navigation::Ziffernform::NachSchritt);
    if (pruefen) fk.scheinpruefung().pruefen();
}

void NavigationsSteuerung::LosnummerClick() {
    const QString alt = fk.stand().losnr();
    const QString antwort =
        Dialoge::eingabe(fk.dialogeltern(), fk.meldung(Meldung::Scheinnummer),
                         fk.meldung(Meldung::ScheinNr) + QStringLiteral(": "), alt)
            .value_or(alt);
    fk.stand().setzeLosnr(antwort);
}
