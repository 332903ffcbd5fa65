#pragma once
// TForm6 "Welche Zahlen für die Berechnung": 49 check boxes in a 7 x 7 grid, each
// with its weight as hint. One instance serves two modes:
//  - list mode (the generator's pool): the weights are edited by left clicks (+1)
//    and right clicks (-1), saved to and loaded from weight list files, and
//    "&Rechnen" ends the dialog with result 4;
//  - chooser mode (a tip row's edit button): up to the pick count of numbers are
//    checked by hand or by the random fill of "&Zufall", and OK ends it with 1.
// Abort ends with 3, closing the window with 0.
#include "core/generator/Werteliste.h"
#include "core/generator/Zufallsfuellung.h"

#include <QColor>
#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

namespace Ui {
class TForm6;
}

class TForm6 : public QDialog {
    Q_OBJECT
public:
    enum Ergebnis { Ok = 1, Abbruch = 3, Rechnen = 4 };
    static constexpr int Zufallstakt = 25; // ms between two random fills

    explicit TForm6(QWidget* parent = nullptr);
    ~TForm6() override;

    QCheckBox* box(int n) const { return m_boxen[n - 1]; }
    bool istAn(int n) const;
    void setzeAn(int n, bool an);
    // The weight text is the box's hint.
    QString gewicht(int n) const;
    void setzeGewicht(int n, const QString& gewicht);
    Werteliste liste() const;
    void setzeListe(const Werteliste& liste);
    std::array<bool, 49> auswahl() const;

    // Box colours: the neutral one is the system's tooltip background.
    QColor neutral() const;
    static QColor gelb() { return QColor(255, 255, 0); }
    void setzeFarbe(int n, const QColor& farbe);
    QColor farbe(int n) const;
    // Unchecks every box and gives it the neutral colour.
    void alleLeeren();

    // Chooser mode: "&Rechnen" hidden, "&Zufall" shown, pick count anzahl.
    void wahlmodus(int anzahl);
    // List mode (also the state after the chooser): "&Rechnen" shown, "&Zufall" hidden.
    void listenmodus();
    bool imWahlmodus() const;

    QString statustext() const;
    Zufallsfuellung& fuellung() { return m_fuellung; }

    // Handlers under their designed names.
    void CheckBox1Click(int n);
    void SpeedButton1Click(); // save the list
    void SpeedButton2Click(); // load a list
    void BitBtn4Click();      // random fill
    void Timer1Timer();
    void FormClose();

    void done(int r) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void gewichtSchritt(int n, bool verringern);
    void zeigeGewicht(int n);

    std::unique_ptr<Ui::TForm6> ui;
    std::array<QCheckBox*, 49> m_boxen{};
    QLabel* m_status = nullptr;
    QTimer* m_timer = nullptr;
    Zufallsfuellung m_fuellung;
};
