#include "desktop/Drucker.h"

#include "core/basis/Fehler.h"
#include "core/printing/Druckablauf.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <cmath>

namespace {

// The papers offered for a PDF file: the common sizes a ticket can be fed as.
const QList<QPageSize>& pdfPapiere() {
    static const QList<QPageSize> l = {
        QPageSize(QPageSize::A4),         QPageSize(QPageSize::A5),
        QPageSize(QPageSize::A6),         QPageSize(QPageSize::B5),
        QPageSize(QPageSize::Letter),     QPageSize(QPageSize::Legal),
        QPageSize(QPageSize::EnvelopeDL), QPageSize(QPageSize::EnvelopeC5),
    };
    return l;
}

TPaperInfo info(const QPageSize& p) {
    const QSizeF mm = p.size(QPageSize::Millimeter);
    return {p.name(), p.windowsId(), int(std::lround(mm.width() * 10)),
            int(std::lround(mm.height() * 10)), p};
}

} // namespace

Druckerdienst::Druckerdienst() = default;

void Druckerdienst::bereit() const {
    if (m_bereit) return;
    m_bereit = true;
    m_namen = QPrinterInfo::availablePrinterNames();
    m_namen << QString::fromLatin1(PdfDatei);
    const QString standard = QPrinterInfo::defaultPrinterName();
    const int i = standard.isEmpty() ? -1 : int(m_namen.indexOf(standard));
    neuerPrinter(i >= 0 ? i : int(m_namen.size()) - 1);
}

QStringList Druckerdienst::drucker() const {
    bereit();
    return m_namen;
}

int Druckerdienst::aktuellerIndex() const {
    bereit();
    return m_index;
}

QString Druckerdienst::aktuellerName() const {
    bereit();
    return m_namen.value(m_index);
}

bool Druckerdienst::istPdf() const {
    bereit();
    return m_index == m_namen.size() - 1;
}

bool Druckerdienst::waehlen(int index) {
    bereit();
    if (index < 0 || index >= m_namen.size()) return false;
    if (index != m_index) neuerPrinter(index);
    return true;
}

bool Druckerdienst::vorhanden() const {
    bereit();
    return istPdf() || QPrinterInfo::availablePrinterNames().contains(aktuellerName());
}

void Druckerdienst::neuerPrinter(int index) const {
    const auto alt = m_printer ? std::optional(m_printer->pageLayout()) : std::nullopt;
    m_index = index;
    if (istPdf()) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setOutputFormat(QPrinter::PdfFormat);
    } else {
        m_printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(m_namen[index]),
                                               QPrinter::HighResolution);
    }
    m_printer->setDocName(QString::fromUtf8(Scheindruck::Titel));
    if (alt) m_printer->setPageOrientation(alt->orientation());
}

QPrinter& Druckerdienst::printer() {
    bereit();
    return *m_printer;
}

void Druckerdienst::nachEinrichtung() {
    bereit();
    if (m_printer->outputFormat() == QPrinter::PdfFormat) {
        m_index = int(m_namen.size()) - 1;
        return;
    }
    const int i = int(m_namen.indexOf(m_printer->printerName()));
    if (i >= 0) m_index = i;
}

TPaperInfos Druckerdienst::papiere() const {
    bereit();
    TPaperInfos l;
    const QList<QPageSize> groessen =
        istPdf() ? pdfPapiere() : QPrinterInfo::printerInfo(aktuellerName()).supportedPageSizes();
    for (const auto& p : groessen)
        l.push_back(info(p));
    return l;
}

QPageSize Druckerdienst::aktuellesPapier() const {
    bereit();
    return m_printer->pageLayout().pageSize();
}

void Druckerdienst::papierSetzen(const QPageSize& papier) {
    bereit();
    m_printer->setPageSize(papier);
}

QPageLayout::Orientation Druckerdienst::richtung() const {
    bereit();
    return m_printer->pageLayout().orientation();
}

void Druckerdienst::richtungSetzen(QPageLayout::Orientation r) {
    bereit();
    m_printer->setPageOrientation(r);
}

void Scheindruck::seiteEinrichten(QPrinter& printer, const Papier& papier) {
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(papier.groesse(), QPageSize::Millimeter),
                                      papier.richtung, QMarginsF(0, 0, 0, 0)));
    printer.setDocName(QString::fromUtf8(Titel));
}

void Scheindruck::drucken(QPrinter& printer, const Scheinseite& seite, const Druckschrift& s,
                          const QImage& bild) {
    QPainter p;
    if (!p.begin(&printer))
        throw Fehler(QStringLiteral("Der Drucker %1 kann nicht drucken.")
                         .arg(printer.outputFormat() == QPrinter::PdfFormat
                                  ? printer.outputFileName()
                                  : printer.printerName()));
    zeichnen(p, printer, seite, schrift(s), farbe(s), bild);
    p.end();
}

void Scheindruck::vorschau(QWidget* eltern, QPrinter& printer, const Scheinseite& seite,
                           const Druckschrift& s, const QImage& bild) {
    QPrintPreviewDialog dlg(&printer, eltern);
    dlg.setObjectName(QStringLiteral("Vorschau"));
    dlg.setWindowTitle(QString::fromUtf8(Titel));
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [&](QPrinter* pr) {
        QPainter p(pr);
        zeichnen(p, *pr, seite, schrift(s), farbe(s), bild);
    });
    if (auto* w = dlg.findChild<QPrintPreviewWidget*>())
        w->setZoomMode(QPrintPreviewWidget::FitInView);
    dlg.setWindowState(Qt::WindowMaximized);
    dlg.exec();
}
