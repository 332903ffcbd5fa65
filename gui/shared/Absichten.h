#pragma once
// What one handler of the window asks of another, by intent. Each interface is
// implemented by the handler that can do the work; the composition root hands that
// handler to the window context (Fensterkontext::anbieten), and every other handler
// asks through the context. The defaults below do nothing, so that a test can stand in
// for a provider with the one request it counts; the context itself answers a request
// no provider was handed over for as a fault of the wiring (Fensterkontext::Keine).
#include "core/draws/Navigation.h"
#include "core/online/Portallink.h"
#include "core/printing/Druckwerte.h"

#include <optional>

struct Diagramm;
class QWidget;

namespace Absichten {

// The current drawing (the navigation handlers).
class Ziehungswahl {
public:
    virtual ~Ziehungswahl() = default;
    // Goes to the drawing of the end date (DateTimePicker1); with pruefen the tip
    // sheet is checked against it afterwards.
    virtual void zumEnddatum(bool /*pruefen*/ = true) {}
    // One drawing back or on within the date window.
    virtual void schritt(Richtung /*richtung*/, bool /*pruefen*/) {}
};

// The tip sheet's check against the current drawing (the tip sheet's handlers).
class Scheinpruefung {
public:
    virtual ~Scheinpruefung() = default;
    // Checks the whole sheet once the settings are applied; the highest hit count.
    virtual int pruefen() { return 0; }
    // Clears the unlocked rows (with their hit and cross-sum labels) and checks.
    virtual void leeren() {}
};

// The statistics the print run proposes a Superzahl from; each draws its chart on
// the chart page, as the player would, and returns it.
class Superzahlstatistik {
public:
    virtual ~Superzahlstatistik() = default;
    // Null when no statistics are there to draw.
    virtual const Diagramm* haeufigkeit() { return nullptr; }
    virtual const Diagramm* ausstehend() { return nullptr; }
};

// The print dialog in its submission layout (the print run).
class Druckabgabe {
public:
    virtual ~Druckabgabe() = default;
    // Shows the print dialog for a submission; false when there is no print dialog
    // (the submission then asks with a small dialog of its own).
    virtual bool abgeben() { return false; }
    // The print values as the print dialog holds them now (nothing without one).
    virtual std::optional<Druckwerte> aktuelleDruckwerte() const { return std::nullopt; }
};

// The hand-over of the tips (the online submission).
class Tippabgabe {
public:
    virtual ~Tippabgabe() = default;
    // 0 hand-over tip file, 1 portal link, 2 click script.
    virtual void uebergeben(int /*weg*/, const Abgabeauswahl& /*auswahl*/) {}
};

// The interface language (the language choice). Its changes reach the handlers as the
// context's signals spracheGewaehlt and spracheGewechselt.
class Sprache {
public:
    virtual ~Sprache() = default;
    // The language of index 0 … 8 (any other index switches nothing).
    virtual void waehlen(int /*index*/) {}
    // A window built after the start takes the language in force at once.
    virtual void fensterAnwenden(QWidget* /*fenster*/) {}
    virtual int sprache() const { return 0; }
};

} // namespace Absichten
