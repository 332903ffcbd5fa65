// kugelwerk-handbuch: builds the user manual Kugelwerk.pdf from its Markdown source
// with Qt's own text layout, so the manual needs no tool beyond Qt.
//
//   kugelwerk-handbuch QUELLE.md ZIEL.pdf
//
// Pictures are named relative to the source; each is scaled to the width of the text
// when it is wider. Commands are never broken across lines. Pages are A4 with a footer of page
// numbers. With SOURCE_DATE_EPOCH set, the file's creation date is that time, so that two
// builds of the same source make the same bytes.
#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextLayout>
#include <cstdio>

namespace {

// Qt dates the file with the time it was written: "/CreationDate (D:20270105045218Z)",
// or with the zone as "+01'00'". The date of SOURCE_DATE_EPOCH is written in the same
// form, so that the file keeps its length and its table of byte offsets stays right.
bool datumFestsetzen(const QString& pfad) {
    bool ok = false;
    const qint64 epoche = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    if (!ok) return true;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadWrite)) return false;
    QByteArray inhalt = f.readAll();
    static const QRegularExpression datum(
        QStringLiteral("/CreationDate \\(D:(\\d{14})(Z|[+-]\\d\\d'\\d\\d')\\)"));
    const auto m = datum.match(QString::fromLatin1(inhalt));
    if (!m.hasMatch()) return true;
    const QDateTime zeit = QDateTime::fromSecsSinceEpoch(epoche, Qt::UTC);
    const QByteArray neu = zeit.toString(QStringLiteral("yyyyMMddhhmmss")).toLatin1() +
                           (m.captured(2) == QLatin1String("Z") ? "Z" : "+00'00'");
    inhalt.replace(m.capturedStart(1), m.capturedLength(1) + m.capturedLength(2), neu);
    return f.seek(0) && f.write(inhalt) == inhalt.size() && f.flush();
}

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

bool istCode(const QTextCharFormat& f) {
    return f.fontFixedPitch() ||
           f.fontFamilies().toStringList().contains(QStringLiteral("monospace"));
}

// A block of code: every piece of its text in the fixed-pitch font.
bool istCodeblock(const QTextBlock& b) {
    if (b.text().trimmed().isEmpty()) return false;
    for (auto it = b.begin(); !it.atEnd(); ++it)
        if (!istCode(it.fragment().charFormat())) return false;
    return true;
}

// The lines the layout made of a block beyond the line breaks its text holds.
int umbrueche(const QTextBlock& b) {
    return b.layout()->lineCount() - 1 - int(b.text().count(QChar::LineSeparator));
}

// Players copy commands out of the manual: no command may be broken inside, least of
// all inside an option ("--" at the end of one line, "port 9000" on the next). A code
// line too wide for the page puts its comment on a line of its own and, if it still
// does not fit, gets a smaller font; a command in running text that would be broken
// starts a new line.
void befehleZusammenhalten(QTextDocument& doc) {
    doc.pageCount(); // the layout
    static const QRegularExpression kommentar(QStringLiteral("\\s{2,}#"));
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (!istCodeblock(b) || umbrueche(b) == 0) continue;
        const QRegularExpressionMatch m = kommentar.match(b.text());
        if (m.hasMatch()) {
            QTextCursor c(&doc);
            c.setPosition(b.position() + int(m.capturedStart()));
            c.setPosition(b.position() + int(m.capturedEnd()) - 1, QTextCursor::KeepAnchor);
            c.insertText(QString(QChar::LineSeparator) + QStringLiteral("    "));
            doc.pageCount();
        }
        for (qreal pt = doc.defaultFont().pointSizeF() - 0.5; umbrueche(b) > 0 && pt >= 6;
             pt -= 0.5) {
            QTextCursor c(&doc);
            c.setPosition(b.position());
            c.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
            QTextCharFormat f;
            f.setFontPointSize(pt);
            c.mergeCharFormat(f);
            doc.pageCount();
        }
    }
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (istCodeblock(b)) continue;
        for (int runde = 0; runde < 20; ++runde) {
            bool verschoben = false;
            for (auto it = b.begin(); !it.atEnd() && !verschoben; ++it) {
                const QTextFragment fr = it.fragment();
                if (!istCode(fr.charFormat())) continue;
                const int anfang = fr.position() - b.position();
                const int ende = anfang + fr.length() - 1;
                QTextLayout* l = b.layout();
                if (l->lineForTextPosition(anfang).lineNumber() ==
                    l->lineForTextPosition(ende).lineNumber())
                    continue;
                QTextCursor c(&doc);
                c.setPosition(fr.position());
                if (anfang > 0 && b.text().at(anfang - 1) == QLatin1Char(' '))
                    c.setPosition(fr.position() - 1, QTextCursor::KeepAnchor);
                c.insertText(QString(QChar::LineSeparator), QTextCharFormat());
                doc.pageCount();
                verschoben = true;
            }
            if (!verschoben) break;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    // The fonts go into the file in the order of a hash: the same order in every run.
    QHashSeed::setDeterministicGlobalSeed();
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
    befehleZusammenhalten(doc);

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
    if (!p.end() || !datumFestsetzen(temp)) {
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
