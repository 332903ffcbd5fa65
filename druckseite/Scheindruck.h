#pragma once
// The ticket page as one painter routine: every device (the preview, the printer,
// a PDF file, an image in a test) gets the same picture at 96 page units per inch
// from the top-left corner of the page. Qt Gui only, no widgets.
#include "core/printing/Druckwerte.h"
#include "core/printing/Platzierung.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QSizeF>
#include <vector>

class QPainter;
class QPaintDevice;

namespace Scheindruck {

// The print font as the settings store keeps it (colour as a BGR value).
QFont schrift(const Druckschrift& s);
QColor farbe(const Druckschrift& s);
Druckschrift ausFont(const QFont& f, const QColor& farbe);

// The ticket image of the test display; a missing or damaged file gives a null image.
QImage bildLaden(const QString& pfad);

// Draws the page: the ticket image at (8, 4) at its own size within its frame of
// 777 x 429 units when the page shows it, then an "x" with its top-left corner at
// each label that prints. The painter must be at the page's top-left corner in
// device pixels; the routine scales it to page units itself.
void zeichnen(QPainter& p, const QPaintDevice& geraet, const Scheinseite& seite,
              const QFont& schrift, const QColor& farbe, const QImage& bild);

// The paper of the page in millimetres, with the usual fallback when no paper was
// found yet.
struct Papier {
    int breite = 0; // PapierBreite
    int hoehe = 0;  // PapierHoehe
    QPageLayout::Orientation richtung = QPageLayout::Portrait;
    QSizeF groesse() const;
};

// Writes the page as a one-page PDF (report title "Druck des Lottoscheines");
// raises Fehler naming the file when it cannot be written.
void pdfSchreiben(const QString& pfad, const Scheinseite& seite, const Druckschrift& schrift,
                  const Papier& papier, const QImage& bild);
// Several tickets into one PDF, one page each (a system on as many tickets as it needs).
void pdfSchreiben(const QString& pfad, const std::vector<Scheinseite>& seiten,
                  const Druckschrift& schrift, const Papier& papier, const QImage& bild);

inline constexpr const char* Titel = "Druck des Lottoscheines";

} // namespace Scheindruck
