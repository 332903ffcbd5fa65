#pragma once
// The handlers of the current drawing: go to date, previous, next and the ticket
// number. They read the pickers and weekday boxes, move the current drawing with
// the core navigation and write the drawing labels.
#include "core/draws/Navigation.h"
#include "gui/shared/seiten/Seiten.h"

#include <QObject>

class TForm1;

class NavigationsSteuerung : public QObject {
    Q_OBJECT
public:
    NavigationsSteuerung(TForm1* form, const Seiten& seiten);

    void SpeedButton5Click(); // go to date
    void SpeedButton6Click(); // previous
    void SpeedButton7Click(); // next
    void LosnummerClick();

    // Go to date and the steps without the check of the sheet at the end (the
    // generator moves through the last drawings before it fills the sheet).
    void zumDatum(bool pruefen);
    void schritt(Richtung richtung, bool pruefen);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void zeigen(const TZiehung& z, int index, Navigation::Ziffernform form);

    TForm1* f;
    const Seiten& s;
};
