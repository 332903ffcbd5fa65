#pragma once
// The handlers of the current drawing: go to date, previous, next and the ticket
// number. They read the pickers and weekday boxes, move the current drawing with
// the core navigation and write the drawing labels. The other handlers reach them
// as the window's Ziehungswahl.
#include "core/draws/Navigation.h"
#include "gui/seiten/Seiten.h"
#include "gui/shared/Absichten.h"

#include <QObject>

class Fensterkontext;

class NavigationsSteuerung : public QObject, public Absichten::Ziehungswahl {
    Q_OBJECT
public:
    explicit NavigationsSteuerung(Fensterkontext& kontext);

    void SpeedButton5Click(); // go to date
    void SpeedButton6Click(); // previous
    void SpeedButton7Click(); // next
    void LosnummerClick();

    // Go to date and the steps, with or without the check of the sheet at the end
    // (the generator moves through the last drawings before it fills the sheet).
    void zumEnddatum(bool pruefen = true) override;
    void schritt(Richtung richtung, bool pruefen) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void zeigen(const TZiehung& z, int index, Navigation::Ziffernform form);

    Fensterkontext& fk;
    const Seiten& s;
};
