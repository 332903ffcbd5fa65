// kugelwerk-handbuch: builds the user manual Kugelwerk.pdf from its Markdown source
// with Qt's own text layout, so the manual needs no tool beyond Qt.
//
//   kugelwerk-handbuch QUELLE.md ZIEL.pdf
//
// Pictures are named relative to the source; each is scaled to the width of the text
// when it is wider. Pages are A4 with a footer of page numbers.
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <cstdio>

namespace {

// Every picture at most as wide as the text, the aspect kept.
void bilderEinpassen(QTextDocument& doc, const QString& ordner, qreal breite) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            QTextImageFormat bild = fr.charFormat().toImageFormat();
            if (!bild.isValid()) continue;
            const QImage img(ordner + QLatin1Char('/') + bild.name());
            if (img.isNull()) {
                std::fprintf(stderr, "Bild fehlt: %s\n", qPrintable(bild.name()));
                continue;
            }
            doc.addResource(QTextDocument::ImageResource, QUrl(bild.name()), img);
            // Screenshots are shown at about their size on a 96-dpi screen.
            const qreal w = std::min<qreal>(breite, img.width() * 0.75);
            bild.setWidth(w);
            bild.setHeight(w * img.height() / img.width());
            QTextCursor c(&doc);
            c.setPosition(fr.position());
            c.setPosition(fr.position() + fr.length(), QTextCursor::KeepAnchor);
            c.setCharFormat(bild);
        }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "kugelwerk-handbuch QUELLE.md ZIEL.pdf\n");
        return 2;
    }
    QFile quelle(QString::fromLocal8Bit(argv[1]));
    if (!quelle.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(quelle.errorString()));
        return 1;
    }
    const QString ordner = QFileInfo(quelle).absolutePath();
    const QString ziel = QString::fromLocal8Bit(argv[2]);
    const QString temp = ziel + QStringLiteral(".tmp");

    QPdfWriter pdf(temp);
    pdf.setTitle(QStringLiteral("Velmars Kugelwerk – Handbuch"));
    pdf.setCreator(QStringLiteral("kugelwerk-handbuch"));
    pdf.setResolution(72); // one layout unit is one point
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(56, 50, 56, 56), QPageLayout::Point));
    const QRectF seite = pdf.pageLayout().paintRect(QPageLayout::Point);

    QTextDocument doc;
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSizeF(10);
    doc.setDefaultFont(schrift);
    doc.setDefaultStyleSheet(QStringLiteral("h1 { color: #1a3d7c; } h2 { color: #1a3d7c; }"));
    doc.setMarkdown(QString::fromUtf8(quelle.readAll()));
    const qreal fuss = 20;
    doc.setPageSize(QSizeF(seite.width(), seite.height() - fuss));
    bilderEinpassen(doc, ordner, seite.width());

    QPainter p(&pdf);
    const int seiten = doc.pageCount();
    for (int i = 0; i < seiten; ++i) {
        if (i > 0) pdf.newPage();
        p.save();
        p.translate(0, -i * doc.pageSize().height());
        const QRectF ausschnitt(0, i * doc.pageSize().height(), doc.pageSize().width(),
                                doc.pageSize().height());
        p.setClipRect(ausschnitt);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = ausschnitt;
        doc.documentLayout()->draw(&p, ctx);
        p.restore();
        QFont klein = schrift;
        klein.setPointSizeF(8);
        p.setFont(klein);
        p.setPen(Qt::darkGray);
        p.drawText(QRectF(0, seite.height() - fuss + 6, seite.width(), fuss - 6),
                   Qt::AlignHCenter | Qt::AlignBottom,
                   QStringLiteral("Velmars Kugelwerk – Handbuch   Seite %1 von %2")
                       .arg(i + 1)
                       .arg(seiten));
    }
    if (!p.end()) {
        std::fprintf(stderr, "%s kann nicht geschrieben werden\n", qPrintable(ziel));
        return 1;
    }
    QFile::remove(ziel);
    if (!QFile::rename(temp, ziel)) {
        std::fprintf(stderr, "%s kann nicht geschrieben werden\n", qPrintable(ziel));
        return 1;
    }
    return 0;
}
