#pragma once
// The print settings dialog "Druckeeinstellungen für den Lottoschein": days, games,
// the state lottery, the fine offset, the print font, the paper, the ticket number
// and the test display, with the price of the ticket. The online submission uses
// the same dialog in its reduced form; Druckmodus and Abgabemodus switch between
// the two and each restores everything the other changed. The controls come from
// TForm5.ui; its z-order keeps them in the order the language files list them, its tab
// stops the order Tab walks them.
//
// The print run hands the dialog an Eingabe before it opens and takes an Auswahl back
// when it ends; between openings the dialog keeps its controls as the player left them.
#include "core/printing/Druckwerte.h"
#include "core/printing/Kosten.h"
#include "core/printing/Losnummer.h"
#include "desktop/Drucker.h"
#include "druckseite/Scheindruck.h"

#include <QDialog>
#include <array>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QSpinBox;
class TForm8;

namespace Ui {
class TForm5;
}

class TForm5 : public QDialog {
    Q_OBJECT
public:
    // How the dialog ended: "Drucken", "Warenkorb"/"Klickmeister", or the abort
    // button (the window's close box and Escape abort too).
    enum Ergebnis { Bestaetigt, Zurueckgestellt, Abgebrochen };
    enum class Modus { Druckmodus, Abgabemodus };

    // What the print run hands the dialog before it opens.
    struct Eingabe {
        int Reihenzahl = 0;          // filled rows among rows 1..12
        double GebuehrEinzel = 0.20; // fee of a ticket for one drawing day
        double GebuehrBeide = 0.20;  // fee of a ticket for Saturday and Wednesday
        int Suchstufe = 3;           // strictness of the never-drawn ticket-number search
        QString datenbankpfad;       // the drawings the ticket numbers are checked against
        int Endziffer = 0;           // the proposed Superzahl, the seventh digit
        Spielwahl spiel77 = Spielwahl::Nein;
        Spielwahl super6 = Spielwahl::Nein;
        Spielwahl glueck = Spielwahl::Nein;
        int lotterie = 0;   // the lottery printed with last (NeuerSchein)
        Punkt grundversatz; // TippLeft, TippTop
        Spieltage tage;
    };

    // What the dialog holds when it ends: the player's choices, and the ticket number
    // as "Drucken", "Warenkorb" or "Klickmeister" last took it.
    struct Auswahl {
        Ergebnis ergebnis = Abgebrochen;
        Spieltage tage;
        Spielwahl spiel77 = Spielwahl::Nein;
        Spielwahl super6 = Spielwahl::Nein;
        Spielwahl glueck = Spielwahl::Nein;
        QString GewaehlteLosnr; // the seven digits joined
        int portal = 2;         // RadioGroup2
        int lotterie = 0;       // RadioGroup1
        Punkt grundversatz;     // ("Links", "Oben:")
        bool testbild = false;  // "Schein zum Test mit anzeigen"
        QString papiername;
        Scheindruck::Papier papier; // PapierBreite, PapierHoehe and the orientation
        Druckschrift schrift;
    };

    TForm5(TForm8* positionierung, Druckerdienst* drucker, QWidget* parent = nullptr);
    ~TForm5() override;

    // Switches the dialog's layout; both directions restore what the other changed.
    void modusSetzen(Modus m);
    Modus modus() const { return m_modus; }
    void Druckmodus() { modusSetzen(Modus::Druckmodus); }
    void Abgabemodus() { modusSetzen(Modus::Abgabemodus); }
    // The caption of the online form (message 37).
    void setzeAbgabetitel(const QString& t) { m_abgabetitel = t; }

    // Presets the controls from what the print run hands over and shows the first
    // cost; in the online layout the ticket gets a number that was never drawn around
    // the proposed Superzahl.
    void vorbereiten(const Eingabe& e);
    // Shows the dialog modally.
    Auswahl ausfuehren();
    Auswahl auswahl() const;

    // The stored print values: ticket number, print font, paper.
    Losziffern ziffern() const;
    void setzeZiffern(const Losziffern& z);
    void setzeDruckschrift(const Druckschrift& s);
    // Printer and paper (GetPaperNamen, ComboBox1Change, Button1Click).
    void GetPaperNamen();
    void ComboBox1Change();
    void Button1Click();
    void setzePapiername(const QString& name);

    void SpeedButton2Click(); // new ticket number
    void SpeedButton3Click(); // search the ticket number

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    // Selecting a lottery entry, with its reaction when the selection changes.
    void lotterieWaehlen(int index);
    int lotterie() const;
    void setzeGrundversatz(Punkt p);
    Spieltage tage() const;
    void setzeTage(Spieltage t);
    void setzeSpiele(Spielwahl s77, Spielwahl s6, Spielwahl g);
    int portal() const;
    void setzePortal(int i);
    Druckschrift druckschrift() const;
    void kostenBerechnen();
    void beenden(Ergebnis e);
    void uebergeben(int portal);
    void papierAnzeigen(const TPaperInfo& p);
    void CheckBox7Click();
    void RadioGroup2Click();
    // The two day boxes and the three game boxes: each click recalculates the cost.
    std::array<QCheckBox*, 5> tagUndSpiel() const;

    std::unique_ptr<Ui::TForm5> ui;
    TForm8* m_form8;
    Druckerdienst* m_drucker;
    Eingabe m_eingabe;
    Modus m_modus = Modus::Druckmodus;
    Ergebnis m_ergebnis = Abgebrochen;
    QString m_losnr; // GewaehlteLosnr
    int m_papierBreite = 0, m_papierHoehe = 0;
    QString m_abgabetitel = QStringLiteral("Lottoschein Online Abgabe");
    QString m_drucktitel;
    int m_farbe = 0;
    std::array<QSpinBox*, 7> m_ziffer{}; // UpDown3..UpDown9 with Edit3..Edit9
    QButtonGroup* m_lotterie = nullptr;
    QButtonGroup* m_portal = nullptr;
};
