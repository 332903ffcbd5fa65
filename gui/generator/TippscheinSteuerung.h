#pragma once
// The handlers of the tip sheet on the page "Lottotipp": the 84 number fields with
// their validation and the check on leaving them, the row locks, clearing, the row
// edit buttons through the number chooser, the lucky number, tip files, the text
// sheet and the history search. The fields show the window's tip sheet model and
// write into it. The check of the sheet against the current drawing and clearing
// are the window's Scheinpruefung.
#include "core/evaluation/Tippcheck.h"
#include "core/model/Tippschein.h"
#include "gui/seiten/Seiten.h"
#include "gui/shared/Absichten.h"

#include <QObject>
#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class Fensterkontext;
class TForm6;

class TippscheinSteuerung : public QObject, public Absichten::Scheinpruefung {
    Q_OBJECT
public:
    explicit TippscheinSteuerung(Fensterkontext& kontext);

    // Lock state of a row (kept in the model); the row label shows it in red.
    bool gesperrt(int reihe) const;
    void sperren(int reihe, bool an);

    // The one number chooser of the program (the pool's list mode uses it too).
    // The number chooser, built on the first call.
    TForm6* zahlenwahl();

    // The check of the whole sheet; returns the highest hit count (0 while the
    // settings are not yet applied).
    int Komplettcheck();
    int pruefen() override { return Komplettcheck(); }
    void leeren() override { SpeedButton11Click(); }
    const std::array<std::array<int, 2>, 7>& Trefferstatistik() const { return m_statistik; }

    void Edit1Change(QLineEdit* feld);
    void Edit1Exit();
    void Label30Click(int reihe); // any row label: lock or unlock
    void SpeedButton11Click();    // clear the unlocked rows and check
    void Loeschendertipp();       // the button: ask, then clear
    void TippEdit(int reihe);     // the row's edit button
    void SpeedButton13Click();    // lucky number
    void SpeichernClick();        // "Speichern des Tipps"
    void LadenClick();            // "Tipp laden aus Datei"
    // Loads a tip file into the sheet; false (after the error was shown) when it
    // could not be read. Also the load of the command line "D file.ktp".
    bool Textladen(const QString& pfad);
    void TippClick();         // "Tipp": Tipp.txt
    void SpeedButton4Click(); // "Tipps in DB suchen"

    // How a written file is opened with the system's default program; tests replace it.
    void setOeffner(std::function<void(const QString&)> oeffner) { m_oeffnen = std::move(oeffner); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLineEdit* feld(int reihe, int spalte) const { return t.felder[reihe - 1][spalte - 1]; }
    Spielteilnahme spiele() const;
    int auswerten(); // the check, whether or not the settings are applied yet
    void feldGeaendert(int reihe, int spalte);

    Fensterkontext& fk;
    const Tippfelder& t;
    TForm6* m_form6 = nullptr;
    std::function<void(const QString&)> m_oeffnen;
    std::array<std::array<int, 2>, 7> m_statistik{};
};
