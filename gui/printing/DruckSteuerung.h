#pragma once
// The ticket print run of the main window: "Schein drucken" (SpeedButton12) and the
// menu prepare the print dialog, show it, and then print the tip rows onto the
// ticket page in the preview, or hand the tip over to the online submission. The
// submission borrows the dialog in its reduced layout (the window's Druckabgabe).
#include "core/printing/Druckwerte.h"
#include "core/printing/Platzierung.h"
#include "desktop/Drucker.h"
#include "gui/printing/TForm5.h"
#include "gui/shared/Absichten.h"

#include <QObject>
#include <functional>
#include <optional>

class Fensterkontext;
class TForm8;

class DruckSteuerung : public QObject, public Absichten::Druckabgabe {
    Q_OBJECT
public:
    explicit DruckSteuerung(Fensterkontext& kontext);

    // The whole print run. When the dialog ends with "Warenkorb" or "Klickmeister"
    // the tip goes to the window's Tippabgabe.
    void SpeedButton12Click();
    // The print run in the dialog's online layout; a ticket number chosen there is
    // kept with the print values.
    bool abgeben() override;

    // The stored print values as the run keeps them (start-up fills them, every
    // print and the shut-down take them back).
    const Druckwerte& werte() const { return m_werte; }
    std::optional<Druckwerte> aktuelleDruckwerte() const override { return m_werte; }
    void werteUebernehmen(const Druckwerte& w);

    // The dialogs and the printer, built and with the printer part of the start-up
    // done on the first call.
    TForm5* form5();
    TForm8* form8();
    Druckerdienst& drucker();
    // The labels of the last printed page (they keep their places until the next run).
    const std::optional<Scheinseite>& letzteSeite() const { return m_seite; }

    // The preview; tests replace it to look at the page without a modal window.
    using Ausgabe =
        std::function<void(QPrinter&, const Scheinseite&, const Druckschrift&, const QImage&)>;
    void setAusgabe(Ausgabe ausgabe) { m_ausgabe = std::move(ausgabe); }

private:
    // What the dialog is handed before it opens: the Superzahl proposal, the games last
    // chosen, the fees, the lottery and offset printed with last, the preset days.
    TForm5::Eingabe eingabe();
    // The dialog, then the print or the hand-over by how it ended.
    TForm5::Auswahl drucklauf();
    void druckpfad(const TForm5::Auswahl& a);
    // The dialog's choices to the online hand-over.
    void uebergeben(const TForm5::Auswahl& a);
    // The printer part of the start-up: printer, paper list, paper, orientation. It
    // asks the print system, so it runs when the printer is first needed; from then on
    // with every new set of print values.
    void druckerStarten();
    void druckerBereit();
    // The two dialogs are built when first needed, with the print values in force.
    void dialogeBauen();

    // The print values go back to the settings store's copy, which shut-down writes.
    void werteAbgeben();

    Fensterkontext& fk;
    Druckerdienst m_drucker;
    TForm8* m_form8 = nullptr;
    TForm5* m_form5 = nullptr;
    Druckwerte m_werte;
    bool m_druckerGestartet = false;
    std::optional<Scheinseite> m_seite;
    Ausgabe m_ausgabe;
};
