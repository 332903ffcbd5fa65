#include "druckseite/Scheindruck.h"

#include "core/basis/Dateien.h"
#include "core/basis/Fehler.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>

QFont Scheindruck::schrift(const Druckschrift& s) {
    QFont f(s.DruckFontName);
    f.setPointSize(s.DruckFontSize > 0 ? s.DruckFontSize : 8);
    f.setBold(s.DruckSchrift & 1);
    f.setItalic(s.DruckSchrift & 2);
    f.setUnderline(s.DruckSchrift & 4);
    f.setStrikeOut(s.DruckSchrift & 8);
    return f;
}

QColor Scheindruck::farbe(const Druckschrift& s) {
    // Negative values name system colours; the crosses then take the text colour.
    if (s.DruckFontColor <= 0) return Qt::black;
    const int v = s.DruckFontColor;
    return QColor(v & 0xff, (v >> 8) & 0xff, (v >> 16) & 0xff);
}

Druckschrift Scheindruck::ausFont(const QFont& f, const QColor& c) {
    Druckschrift s;
    s.DruckFontName = f.family();
    s.DruckFontSize = f.pointSize() > 0 ? f.pointSize() : 8;
    s.DruckSchrift = (f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) | (f.underline() ? 4 : 0) |
                     (f.strikeOut() ? 8 : 0);
    s.DruckFontColor = c.red() | c.green() << 8 | c.blue() << 16;
    return s;
}

QImage Scheindruck::bildLaden(const QString& pfad) {
    if (pfad.isEmpty() || !QFile::exists(pfad)) return {};
    QImageReader leser(pfad);
    QImage bild = leser.read();
    return bild; // null when the file is damaged: the page then shows no image
}

void Scheindruck::zeichnen(QPainter& p, const QPaintDevice& geraet, const Scheinseite& seite,
                           const QFont& schrift, const QColor& farbe, const QImage& bild) {
    p.save();
    const double sx = geraet.logicalDpiX() / 96.0;
    const double sy = geraet.logicalDpiY() / 96.0;
    p.scale(sx, sy);
    if (seite.bild && !bild.isNull()) {
        // At its own size, one pixel per page unit, cut to its frame.
        const double b = std::min(bild.width(), Scheinseite::BildBreite);
        const double h = std::min(bild.height(), Scheinseite::BildHoehe);
        p.drawImage(QRectF(Scheinseite::BildPos.links, Scheinseite::BildPos.oben, b, h), bild,
                    QRectF(0, 0, b, h));
    }
    // The font keeps its size in points on the paper, whatever the device's resolution.
    QFont f = schrift;
    f.setPointSizeF(schrift.pointSizeF() * 96.0 / geraet.logicalDpiY());
    p.setFont(f);
    p.setPen(farbe);
    const double oberkante = QFontMetricsF(f, &geraet).ascent();
    auto x = [&](const Beschriftung& b) {
        if (b.druckt()) p.drawText(QPointF(b.links, b.oben + oberkante), QStringLiteral("x"));
    };
    for (const auto& c : seite.kreuze)
        x(c);
    for (const auto& m : seite.marken)
        x(m);
    p.restore();
}

QSizeF Scheindruck::Papier::groesse() const {
    if (breite <= 0 || hoehe <= 0) return {210, 297};
    return QSizeF(breite, hoehe);
}

void Scheindruck::pdfSchreiben(const QString& pfad, const Scheinseite& seite, const Druckschrift& s,
                               const Papier& papier, const QImage& bild) {
    pdfSchreiben(pfad, std::vector<Scheinseite>{seite}, s, papier, bild);
}

void Scheindruck::pdfSchreiben(const QString& pfad, const std::vector<Scheinseite>& seiten,
                               const Druckschrift& s, const Papier& papier, const QImage& bild) {
    // The pages are made in memory and replace the file in one step: a full disk or a
    // crash never leaves half a PDF in place of a good one.
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    pdf.setTitle(QString::fromUtf8(Titel));
    pdf.setCreator(QStringLiteral("Velmars Kugelwerk"));
    pdf.setResolution(1200);
    pdf.setPageLayout(QPageLayout(QPageSize(papier.groesse(), QPageSize::Millimeter),
                                  papier.richtung, QMarginsF(0, 0, 0, 0)));
    QPainter p;
    if (seiten.empty() || !p.begin(&pdf))
        throw Fehler(QStringLiteral("Die PDF-Datei %1 kann nicht geschrieben werden.").arg(pfad));
    for (std::size_t i = 0; i < seiten.size(); ++i) {
        if (i > 0 && !pdf.newPage())
            throw Fehler(
                QStringLiteral("Die PDF-Datei %1 kann nicht geschrieben werden.").arg(pfad));
        zeichnen(p, pdf, seiten[i], schrift(s), farbe(s), bild);
    }
    if (!p.end() || puffer.data().isEmpty())
        throw Fehler(QStringLiteral("Die PDF-Datei %1 kann nicht geschrieben werden.").arg(pfad));
    Dateien::atomarSchreiben(pfad, puffer.data());
}
