#pragma once
// The print settings dialog "Druckeeinstellungen für den Lottoschein": days, games,
// the state lottery, the fine offset, the print font, the paper, the ticket number
// and the test display, with the price of the ticket. The online submission uses
// the same dialog in its reduced form; Druckmodus and Abgabemodus switch between
// the two and each restores everything the other changed.
#include "core/printing/Druckwerte.h"
#include "core/printing/Kosten.h"
#include "core/printing/Losnummer.h"
#include "desktop/Drucker.h"

#include <QDialog>
#include <array>
#include <functional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;
class TForm8;

class TForm5 : public QDialog {
    Q_OBJECT
public:
    // How the dialog ended: "Drucken", "Warenkorb"/"Klickmeister", or the abort
    // button (the window's close box and Escape abort too).
    enum Ergebnis { Bestaetigt, Zurueckgestellt, Abgebrochen };
    enum class Modus { Druckmodus, Abgabemodus };

    TForm5(TForm8* positionierung, Druckerdienst* drucker, QWidget* parent = nullptr);

    // Switches the dialog's layout; both directions restore what the other changed.
    void modusSetzen(Modus m);
    Modus modus() const { return m_modus; }
    void Druckmodus() { modusSetzen(Modus::Druckmodus); }
    void Abgabemodus() { modusSetzen(Modus::Abgabemodus); }
    // The caption of the online form (message 37).
    void setzeAbgabetitel(const QString& t) { m_abgabetitel = t; }

    Ergebnis ausfuehren();
    Ergebnis ergebnis() const { return m_ergebnis; }

    // State the print run sets before the dialog opens.
    int Reihenzahl = 0;
    double GebuehrEinzel = 0.20;
    double GebuehrBeide = 0.20;
    int Suchstufe = 3;
    QString datenbankpfad;         // for the ticket numbers
    std::function<double()> heute; // today's date for the row price
    // Set when the dialog is confirmed or handed over.
    QString GewaehlteLosnr;
    int Endziffer = 0;
    int PapierBreite = 0, PapierHoehe = 0;

    // Selecting a lottery entry, with its reaction when the selection changes.
    void lotterieWaehlen(int index);
    int lotterie() const;
    Punkt grundversatz() const; // ("Links", "Oben:")
    void setzeGrundversatz(Punkt p);
    Spieltage tage() const;
    void setzeTage(Spieltage t);
    Spielwahl spiel77() const;
    Spielwahl super6() const;
    Spielwahl glueck() const;
    void setzeSpiele(Spielwahl s77, Spielwahl s6, Spielwahl g);
    bool testbild() const;
    Losziffern ziffern() const;
    void setzeZiffern(const Losziffern& z);
    void setzeEndziffer(int d);
    int portal() const; // RadioGroup2
    void setzePortal(int i);

    Druckschrift druckschrift() const;
    void setzeDruckschrift(const Druckschrift& s);

    // The cost as the label shows it.
    void kostenBerechnen();
    QString kostentext() const;

    // Printer and paper (GetPaperNamen, ComboBox1Change, Button1Click).
    void GetPaperNamen();
    void ComboBox1Change();
    void Button1Click();
    QString papiername() const;
    void setzePapiername(const QString& name);
    Scheindruck::Papier papier() const;

    void SpeedButton2Click(); // new ticket number
    void SpeedButton3Click(); // search the ticket number

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void beenden(Ergebnis e);
    void uebergeben(int portal);
    void papierAnzeigen(const TPaperInfo& p);
    void CheckBox7Click();
    void RadioGroup2Click();

    TForm8* m_form8;
    Druckerdienst* m_drucker;
    Modus m_modus = Modus::Druckmodus;
    Ergebnis m_ergebnis = Abgebrochen;
    QString m_abgabetitel = QStringLiteral("Lottoschein Online Abgabe");
    QString m_drucktitel = QString::fromUtf8("Druckeeinstellungen für den Lottoschein");
    int m_farbe = 0;

    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7;
    QLabel *Label3, *Label4, *Label5, *Label6;
    std::array<QSpinBox*, 7> m_ziffer{}; // UpDown3..UpDown9 with Edit3..Edit9
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3;
    QGroupBox* RadioGroup1;
    QButtonGroup* m_lotterie;
    QPushButton* anpassen;
    QSpinBox *UpDown1, *UpDown2;
    QLabel *m_obenLabel, *m_linksLabel;
    QToolButton* Button1;
    QComboBox* ComboBox1;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *InWarenkorb;
    QGroupBox* RadioGroup2;
    QButtonGroup* m_portal;
    QWidget* m_ziffernzeile;
};
