#pragma once
// The one writer of the drawing labels: Label29 (page "Datenbank"), Label35 and
// Label13 (page "Lottotipp"), Label77 (page "Super6") and Label79 (page "Spiel 77").
// The navigation, the update, the rebuild and the history search all show a drawing
// there, each in its own wording; every one of them goes through this class.
#include "core/basis/Meldungen.h"
#include "core/draws/Navigation.h"

class QLabel;

class Ziehungsanzeige {
public:
    struct Labels {
        QLabel* Label29; // the drawing beside the end date
        QLabel* Label35; // the drawing above the tip sheet
        QLabel* Label13; // its cross sum
        QLabel* Label77; // Super 6 digits
        QLabel* Label79; // Spiel 77 digits
    };
    // meldungen: the message table the cross-sum word comes from (none: "QS: ").
    explicit Ziehungsanzeige(const Labels& l, const Meldungen* meldungen = nullptr)
        : m(l), m_meldungen(meldungen) {}

    // The current drawing after go to date or a step.
    void aktuelle(const TZiehung& z, Navigation::Ziffernform form);
    // A drawing the update has just read, with its digit lines as the server sent them.
    void eingelesen(const TZiehung& z, const QString& spiel77, const QString& super6);
    // A drawing the rebuild from the results pages has just read.
    void gelesen(const TZiehung& z);
    // A drawing the history search examines.
    void geprueft(const TZiehung& z);
    // The update is over: the sheet's line shows what the database page shows.
    void angleichen();

private:
    void zahlen(const QString& zeile, const TZiehung& z);
    Labels m;
    const Meldungen* m_meldungen;
};
