#pragma once
// The handlers of the current drawing: go to date, previous, next and the ticket
// number. They read the pickers and weekday boxes, move the current drawing with
// the core navigation and write the drawing labels.
#include "draws/Navigation.h"

#include <QObject>

class TForm1;

class NavigationsSteuerung : public QObject {
    Q_OBJECT
public:
    explicit NavigationsSteuerung(TForm1* form);

    void SpeedButton5Click(); // go to date
    void SpeedButton6Click(); // previous
    void SpeedButton7Click(); // next
    void LosnummerClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void schritt(Richtung richtung);
    void zeigen(const TZiehung& z, int index, Navigation::Ziffernform form);

    TForm1* f;
};
