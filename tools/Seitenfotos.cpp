// Grabs every page of the main window as a new player first sees it (the delivered history,
// the tip sheet computed with a fixed lucky number and valued) into PNG files for the README:
//   kugelwerk-bildschirmfotos docs
// or compares the pages with the pictures there, pixel for pixel, and names every page whose
// picture no longer shows it (exit status 1), the test that keeps the README current:
//   kugelwerk-bildschirmfotos --pruefen docs
// Runs on the offscreen platform unless told otherwise, and touches no program folder: it
// starts in a fresh temporary one, which gets the delivered database like any first start.
// Today is the day of the newest delivered drawing, so the pictures change with the data and
// the pages, never with the calendar.
#include "app/TForm1.h"
#include "core/basis/Datum.h"
#include "core/basis/Uhr.h"
#include "core/basis/Zufall.h"
#include "core/draws/Lieferdatenbank.h"
#include "core/draws/Ziehungsdatei.h"
#include "desktop/Dialoge.h"
#include "gui/generator/Erwartungsanzeige.h"
#include "gui/widgets/RadioGroup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Each page: its file name (the first page is the main window as the README shows it) and,
// for the digit pages, the chart shown: how often each digit came at the first position,
// against what chance alone gives.
struct Seite {
    const char* name;
    const char* modus = nullptr;
    const char* knopf = nullptr;
};
constexpr Seite Fotos[] = {{"hauptfenster"},
                           {"berechnung"},
                           {"diagramm"},
                           {"datenbank"},
                           {"super6", "RadioGroup3", "BitBtn33"},
                           {"spiel77", "RadioGroup4", "BitBtn14"},
                           {"internet-optionen"}};

void heuteFestsetzen(const Programmordner& ordner) {
    Lieferdatenbank::bereitstellen(ordner);
    try {
        const auto alle = Ziehungsdatei(ordner.datei(QLatin1String(Ziehungsdatei::Name))).lesen();
        if (alle && !alle->empty()) Uhr::festsetzen(Datum::zuQDate(alle->back().Datum));
    } catch (...) {
        // Without a history the pictures show its absence; the computer's day is as good.
    }
}

// How many pixels two pictures differ in; all of them when the sizes differ.
qint64 unterschied(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return qint64(std::max(a.width() * a.height(), b.width() * b.height()));
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    qint64 n = 0;
    for (int r = 0; r < x.height(); ++r) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(r));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c)
            n += p[c] != q[c];
    }
    return n;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool pruefen = args.removeAll(QStringLiteral("--pruefen")) > 0;
    if (args.size() != 1) {
        std::fprintf(stderr, "Aufruf: kugelwerk-bildschirmfotos [--pruefen] ZIELORDNER\n");
        return 2;
    }
    const QDir ziel(args.at(0));
    QTemporaryDir ordner;
    if (!ziel.exists() || !ordner.isValid()) {
        std::fprintf(stderr, "kugelwerk-bildschirmfotos: %s ist kein Ordner\n",
                     qPrintable(args[0]));
        return 1;
    }
    // A new player has no stored settings: the pictures never show the rows or options of
    // whoever makes them.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner.path()));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(ordner.path()));
    // No box may wait for a person; a message would show in the picture's stead.
    Dialoge::naechsteAntworten({});

    const Programmordner programmordner =
        Programmordner::bestimmen(QApplication::applicationDirPath(), ordner.path());
    heuteFestsetzen(programmordner);
    TForm1 fenster(programmordner);
    fenster.show();
    QApplication::processEvents();
    Zufall::programm().setzen(4711);
    if (auto* b = fenster.ctl<QAbstractButton>(QStringLiteral("BitBtn4"))) b->click();
    // The rows are computed on a worker; the pictures wait for them (a generous while).
    const QDeadlineTimer frist(120000);
    while (fenster.jobs().laeuft() && !frist.hasExpired())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QApplication::processEvents();
    // The values beside the rows follow the sheet a moment later; now, for the picture.
    if (auto* werte = fenster.findChild<Erwartungsanzeige*>(QStringLiteral("Erwartungsanzeige")))
        werte->aktualisieren();

    auto* seiten = fenster.ctl<QTabWidget>(QStringLiteral("PageControl1"));
    int status = 0;
    for (int i = 0; seiten && i < seiten->count() && i < int(std::size(Fotos)); ++i) {
        const Seite& s = Fotos[i];
        seiten->setCurrentIndex(i);
        if (s.modus) {
            if (auto* r = fenster.ctl<RadioGroup>(QLatin1String(s.modus))) r->setItemIndex(0);
            if (auto* b = fenster.ctl<QAbstractButton>(QLatin1String(s.knopf))) b->click();
        }
        QApplication::processEvents();
        const QString datei = ziel.filePath(QString::fromLatin1(s.name) + QStringLiteral(".png"));
        const QImage bild = fenster.grab().toImage();
        if (pruefen) {
            const QImage alt(datei);
            const qint64 n = alt.isNull() ? -1 : unterschied(alt, bild);
            if (n != 0) {
                std::fprintf(stderr,
                             "%s zeigt die Seite \"%s\" nicht, wie sie jetzt ist (%s). Neu machen "
                             "mit: kugelwerk-bildschirmfotos %s (im Bauordner), dann die Bilder "
                             "ansehen und einchecken.\n",
                             qPrintable(datei), qPrintable(seiten->tabText(i).remove(u'&')),
                             n < 0 ? "fehlt oder ist kein Bild"
                                   : qPrintable(QStringLiteral("%1 Bildpunkte anders").arg(n)),
                             qPrintable(ziel.absolutePath()));
                status = 1;
            } else {
                std::printf("%s: aktuell\n", qPrintable(datei));
            }
        } else if (!bild.save(datei)) {
            std::fprintf(stderr, "kugelwerk-bildschirmfotos: %s kann nicht geschrieben werden\n",
                         qPrintable(datei));
            status = 1;
        } else {
            std::printf("%s\n", qPrintable(datei));
        }
    }
    for (const auto& m : Dialoge::gezeigteMeldungen())
        std::fprintf(stderr, "Meldung: %s\n", qPrintable(m));
    return status;
}
