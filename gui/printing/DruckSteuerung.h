#pragma once
// The ticket print run of the main window: "Schein drucken" (SpeedButton12) and the
// menu prepare the print dialog, show it, and then print the tip rows onto the
// ticket page in the preview, or hand the tip over to the online submission.
#include "desktop/Drucker.h"
#include "core/printing/Druckwerte.h"
#include "core/printing/Platzierung.h"

#include <QObject>
#include <functional>
#include <optional>

struct Seiten;
class StatistikSteuerung;
class TForm1;
class TForm5;
class TForm8;
class TippscheinSteuerung;

class DruckSteuerung : public QObject {
    Q_OBJECT
public:
    DruckSteuerung(TForm1* form, const Seiten& seiten, TippscheinSteuerung* tippschein,
                   StatistikSteuerung* statistik);

    // The whole print run.
    void SpeedButton12Click();

    // The online hand-over dispatch (SpeedButton17Click of the online submission),
    // run when the print dialog ends with "Warenkorb" or "Klickmeister". The online
    // submission installs itself here; until then that result does nothing more.
    std::function<void()> onlineUebergabe;

    // The stored print values as the run keeps them (start-up fills them, every
    // print and the shut-down take them back).
    const Druckwerte& werte() const { return m_werte; }
    void werteUebernehmen(const Druckwerte& w);

    TForm5* form5() const { return m_form5; }
    TForm8* form8() const { return m_form8; }
    Druckerdienst& drucker() { return m_drucker; }
    // The labels of the last printed page (they keep their places until the next run).
    const std::optional<Scheinseite>& letzteSeite() const { return m_seite; }

    // The preview; tests replace it to look at the page without a modal window.
    std::function<void(QPrinter&, const Scheinseite&, const Druckschrift&, const QImage&)> ausgabe;

private:
    void vorbereiten();
    void druckpfad();
    // The printer part of the start-up: printer, paper list, paper, orientation.
    void druckerStarten();

    // The print values go back to the settings store's copy, which shut-down writes.
    void werteAbgeben();

    TForm1* f;
    const Seiten& m_s;
    TippscheinSteuerung* m_tippschein;
    StatistikSteuerung* m_statistik;
    Druckerdienst m_drucker;
    TForm8* m_form8;
    TForm5* m_form5;
    Druckwerte m_werte;
    std::optional<Scheinseite> m_seite;
};
