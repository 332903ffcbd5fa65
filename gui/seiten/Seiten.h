#pragma once
// The pages of the main window. Each builder returns the page together with typed
// pointers to the controls the handlers work on, so a handler reaches its controls
// without a look-up by name (a missing control is a compile error). The object
// names stay as designed: the settings store and the language files use them.
#include "core/model/Tippschein.h"

#include <array>
#include <vector>

class Diagrammansicht;
class QAbstractButton;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QWidget;
class RadioGroup;

// The fourteen rows of the tip sheet, indexed by row - 1 and column - 1.
struct Tippfelder {
    std::array<std::array<QLineEdit*, Tippschein::Felder>, Tippschein::Reihen> felder{};
    std::array<QLabel*, Tippschein::Reihen> reihenLabel{};         // "k. Tipp", red = locked
    std::array<QLabel*, Tippschein::Reihen> trefferLabel{};        // hits
    std::array<QLabel*, Tippschein::Reihen> quersummenLabel{};     // cross sum
    std::array<QAbstractButton*, Tippschein::Reihen> bearbeiten{}; // TippkEdit
    // The expected payout in percent of the stake (Erwartung1..14, no language record)
    // and its header (ErwartungKopf, its texts from the message table).
    std::array<QLabel*, Tippschein::Reihen> wertLabel{};
    QLabel* wertKopf = nullptr;
};

struct SeiteLottotipp {
    QWidget* seite = nullptr;
    // The current drawing, its steps, the ticket number, update and weekday filter.
    QAbstractButton* SpeedButton6 = nullptr; // previous drawing
    QAbstractButton* SpeedButton7 = nullptr; // next drawing
    QLabel* Label35 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Losnummer = nullptr;
    QAbstractButton* SpeedButton10 = nullptr; // update
    QAbstractButton* SpeedButton8 = nullptr;  // stop of a running job
    QCheckBox* CheckBox16 = nullptr;          // Saturday drawings
    QCheckBox* CheckBox17 = nullptr;          // Wednesday drawings
    Tippfelder tipps;
    QAbstractButton* BitBtn4 = nullptr; // "Tipps &berechnen"
    QSpinBox* UpDown8 = nullptr;
    QAbstractButton* SpeedButton13 = nullptr; // lucky number
    QAbstractButton* SpeedButton12 = nullptr; // print
    QAbstractButton* OnlineTipp = nullptr;
    QAbstractButton* SpeedButton16 = nullptr; // mail
    QAbstractButton* SpeedButton14 = nullptr; // save
    QAbstractButton* SpeedButton15 = nullptr; // load
    QAbstractButton* SpeedButton11 = nullptr; // clear
    QAbstractButton* SpeedButton4 = nullptr;  // search in the database
    QAbstractButton* Button6 = nullptr;       // tip distribution
    QAbstractButton* Button1 = nullptr;       // "Tipp": Tipp.txt
    QLineEdit* JackpotEdit = nullptr;         // the coming drawing's jackpot, empty: the data's
};

struct SeiteBerechnung {
    QWidget* seite = nullptr;
    QCheckBox* SelteneKombinationen = nullptr; // prefer the rows worth most
    // The chart buttons beside the options.
    QAbstractButton* SpeedButton23 = nullptr; // pairs
    QAbstractButton* SpeedButton24 = nullptr; // triples
    QAbstractButton* SpeedButton25 = nullptr; // quads
    QAbstractButton* SpeedButton26 = nullptr; // number frequency
    QAbstractButton* SpeedButton22 = nullptr; // overdue numbers
    QAbstractButton* SpeedButton21 = nullptr; // pairs
    QAbstractButton* SpeedButton27 = nullptr; // triples
    QAbstractButton* SpeedButton28 = nullptr; // quads
    QAbstractButton* SpeedButton17 = nullptr; // cross sums
    QAbstractButton* SpeedButton29 = nullptr; // primes
    QAbstractButton* SpeedButton31 = nullptr; // even numbers
    QAbstractButton* SpeedButton32 = nullptr; // odd numbers
    QAbstractButton* Superselten = nullptr;
    QAbstractButton* SuperAus = nullptr;
    // Explanations that open their chart when clicked.
    QLabel* Label88 = nullptr; // cross sums
    QLabel* Label89 = nullptr; // pairs
    QLabel* Label90 = nullptr; // quads
    QLabel* Label91 = nullptr; // triples
    // The row-rule options the handlers change themselves.
    QCheckBox* CheckBox8 = nullptr;
    QCheckBox* CheckBox35 = nullptr;
    QSpinBox* UpDown3 = nullptr;
    QSpinBox* UpDown4 = nullptr;
    QSpinBox* UpDown5 = nullptr;
    QSpinBox* UpDown6 = nullptr;
    QSpinBox* UpDown9 = nullptr;
    QSpinBox* UpDown15 = nullptr;
    QSpinBox* UpDown16 = nullptr;
};

struct SeiteDiagramm {
    QWidget* seite = nullptr;
    QAbstractButton* SpeedButton200 = nullptr; // number frequency
    QAbstractButton* SpeedButton900 = nullptr; // cross sums
    QAbstractButton* SpeedButton1 = nullptr;   // pairs
    QAbstractButton* SpeedButton3 = nullptr;   // triples
    QAbstractButton* SpeedButton2 = nullptr;   // quads
    QAbstractButton* SpeedButton9 = nullptr;   // overdue numbers
    QAbstractButton* SpeedButton33 = nullptr;  // Superzahl
    QAbstractButton* SpeedButton34 = nullptr;  // overdue Superzahl
    QAbstractButton* Beliebtheit = nullptr;    // the fitted popularity of the numbers
    QAbstractButton* Kalibrierung = nullptr;   // the model's predictions held out
    QDateEdit* DateTimePicker2 = nullptr;      // start of the selection window
    QAbstractButton* BitBtn20 = nullptr;       // animation start
    QAbstractButton* BitBtn21 = nullptr;       // animation stop
    Diagrammansicht* Chart1 = nullptr;
};

struct SeiteDatenbank {
    QWidget* seite = nullptr;
    QDateEdit* DateTimePicker1 = nullptr;    // end of the selection window
    QAbstractButton* SpeedButton5 = nullptr; // go to date
    QLabel* Label29 = nullptr;
    QAbstractButton* BitBtn1 = nullptr; // update
    QAbstractButton* BitBtn2 = nullptr; // rebuild from the date
    QAbstractButton* Button7 = nullptr; // rebuild from the results pages
    QAbstractButton* BitBtn8 = nullptr; // manual entry
    QAbstractButton* BitBtn6 = nullptr; // delete the shown drawing
    QAbstractButton* BitBtn3 = nullptr; // upload
    QAbstractButton* ZiehungenImportieren = nullptr;
    QAbstractButton* ZiehungenExportieren = nullptr;
    QAbstractButton* Button2 = nullptr;  // pairs
    QAbstractButton* Button3 = nullptr;  // triples
    QAbstractButton* Button4 = nullptr;  // quads
    QAbstractButton* Button5 = nullptr;  // overdue numbers
    QAbstractButton* Button8 = nullptr;  // overdue Superzahl
    QAbstractButton* Button9 = nullptr;  // primes
    QAbstractButton* Button10 = nullptr; // odd numbers
    QAbstractButton* Button11 = nullptr; // even numbers
    QAbstractButton* BitBtn9 = nullptr;  // generator replay
    QAbstractButton* BitBtn19 = nullptr; // similarity analysis
};

// "Super6" and "Spiel 77".
struct SeiteZiffern {
    QWidget* seite = nullptr;
    QAbstractButton* zurueck = nullptr;    // SpeedButton30 / SpeedButton19
    QAbstractButton* vor = nullptr;        // SpeedButton18 / SpeedButton20
    QLabel* ziffern = nullptr;             // Label77 / Label79
    RadioGroup* modus = nullptr;           // RadioGroup3 / RadioGroup4
    Diagrammansicht* diagramm = nullptr;   // Chart2 / Chart3
    std::vector<QAbstractButton*> knoepfe; // positions left to right, then "all"
};

struct SeiteInternet {
    QWidget* seite = nullptr;
    QLineEdit* ProxyHostEdit = nullptr;
    QLineEdit* ProxyPortEdit = nullptr;
    QLineEdit* DatenserverEdit = nullptr;
    QLineEdit* ErgebnisseitenEdit = nullptr;
    QLineEdit* Edit81 = nullptr; // fee of a ticket for one drawing
    QLineEdit* Edit82 = nullptr; // fee of a ticket for Saturday and Wednesday
};

// All pages as the frame holds them.
struct Seiten {
    QTabWidget* PageControl1 = nullptr;
    SeiteLottotipp lottotipp;
    SeiteBerechnung berechnung;
    SeiteDiagramm diagramm;
    SeiteDatenbank datenbank;
    SeiteZiffern super6;
    SeiteZiffern spiel77;
    SeiteInternet internet;
};

SeiteLottotipp baueSeiteLottotipp();   // tab "Lottotipp"
SeiteBerechnung baueSeiteBerechnung(); // tab "Berechnung"
SeiteDiagramm baueSeiteDiagramm();     // tab "Diagramm"
SeiteDatenbank baueSeiteDatenbank();   // tab "Datenbank"
SeiteZiffern baueSeiteSuper6();        // tab "Super6"
SeiteZiffern baueSeiteSpiel77();       // tab "Spiel 77"
SeiteInternet baueSeiteInternet();     // tab "Internet-Optionen"

// Builds the seven pages as the tabs of reiter (named PageControl1), in the frame's order.
Seiten seitenBauen(QTabWidget* reiter);
