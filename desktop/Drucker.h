#pragma once
// The printer and its paper: the installed printers plus "PDF-Datei" (a player
// without a printer prints the ticket into a file and checks it on screen), the
// papers the driver knows with their sizes, and the ticket page on the printer and
// in the preview.
#include "druckseite/Scheindruck.h"

#include <QPageSize>
#include <QPrinter>
#include <QStringList>
#include <memory>
#include <vector>

class QWidget;

// One paper of a printer: the driver's name, its code, width and length in tenths
// of a millimetre.
struct TPaperInfo {
    QString name;
    int code = 0;
    int breite = 0;
    int laenge = 0;
    QPageSize groesse;
};
using TPaperInfos = std::vector<TPaperInfo>;

class Druckerdienst {
public:
    static constexpr const char* PdfDatei = "PDF-Datei";

    // The platform's default printer, else "PDF-Datei". The platform is asked for its
    // printers on the first call, not here: the query loads the print system's library
    // and may wait for its server, which the window's start need not do.
    Druckerdienst();

    // The installed printers by name, "PDF-Datei" last.
    QStringList drucker() const;
    int aktuellerIndex() const;
    QString aktuellerName() const;
    bool istPdf() const;
    // Makes printer index current; false (and nothing changed) for an index that the
    // list does not hold.
    bool waehlen(int index);
    // True while the current printer is still installed (a PDF file always is).
    bool vorhanden() const;

    // The papers of the current printer in the driver's order.
    TPaperInfos papiere() const;
    // The paper the printer is set to now.
    QPageSize aktuellesPapier() const;
    void papierSetzen(const QPageSize& papier);
    QPageLayout::Orientation richtung() const;
    void richtungSetzen(QPageLayout::Orientation r);

    QPrinter& printer();

    // After the printer-setup dialog chose another printer: finds it in the list.
    void nachEinrichtung();

private:
    // The printers asked for and the current one made, once.
    void bereit() const;
    void neuerPrinter(int index) const;

    mutable bool m_bereit = false;
    mutable QStringList m_namen;
    mutable int m_index = 0;
    mutable std::unique_ptr<QPrinter> m_printer;
};

namespace Scheindruck {

// Prepares the printer for the ticket page: no margins, the paper size in
// millimetres set in portrait and then turned to the printer's orientation.
void seiteEinrichten(QPrinter& printer, const Papier& papier);
// Prints the page; raises Fehler when the printer cannot be started.
void drucken(QPrinter& printer, const Scheinseite& seite, const Druckschrift& schrift,
             const QImage& bild);
// Opens the preview (maximised, fitted to the window) from which the user prints.
void vorschau(QWidget* eltern, QPrinter& printer, const Scheinseite& seite,
              const Druckschrift& schrift, const QImage& bild);

} // namespace Scheindruck
