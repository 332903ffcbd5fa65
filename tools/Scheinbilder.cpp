// Draws the ticket images schein.jpg, schein1.jpg ... schein14.jpg from the layout
// table. No pictures of real tickets come with the program, so the test display
// shows a ticket-like sheet whose boxes sit exactly where each layout's crosses
// land: the 7 x 7 number boxes of every block, the day and game boxes, the name of
// the state lottery. Run at build time: kugelwerk-scheinbilder TARGET_FOLDER
#include "core/printing/Platzierung.h"
#include "core/printing/Scheinlayout.h"
#include "druckseite/Scheindruck.h"

#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

constexpr QColor Papier(255, 250, 232);
constexpr QColor Rot(204, 40, 40);
constexpr QColor Zahl(214, 120, 120);

// Centre of an "x" of the default print font relative to its label's corner.
QPointF kreuzmitte(const QPaintDevice& geraet) {
    const QFont f = Scheindruck::schrift({});
    QFont g = f;
    g.setPointSizeF(f.pointSizeF() * 96.0 / geraet.logicalDpiY());
    const QFontMetricsF fm(g, &geraet);
    const QRectF r = fm.tightBoundingRect(QStringLiteral("x"));
    return {r.center().x(), fm.ascent() + r.center().y()};
}

struct Maler {
    QPainter& p;
    QPointF mitte;
    QPoint bild; // the image's corner on the page

    QRectF kasten(int links, int oben, double b, double h) const {
        const QPointF m = QPointF(links, oben) + mitte - bild;
        return {m.x() - b / 2, m.y() - h / 2, b, h};
    }
    void box(int links, int oben, double b, double h, const QString& text = {}) {
        const QRectF r = kasten(links, oben, b, h);
        p.setPen(QPen(Rot, 1));
        p.setBrush(Qt::white);
        p.drawRect(r);
        if (!text.isEmpty()) {
            p.setPen(Zahl);
            p.drawText(r, Qt::AlignCenter, text);
        }
    }
    // A caption centred above (dy < 0) or below a box.
    void beschriftung(int links, int oben, double b, double dy, const QString& text) {
        const QRectF r = kasten(links, oben, b, 10);
        p.setPen(Rot);
        p.drawText(QRectF(r.left() - 30, r.top() + dy, r.width() + 60, 12), Qt::AlignCenter, text);
    }
    // A caption right of a box.
    void daneben(int links, int oben, const QString& text) {
        const QRectF r = kasten(links, oben, 10, 10);
        p.setPen(Rot);
        p.drawText(QRectF(r.right() + 2, r.top() - 1, 40, 12), Qt::AlignLeft | Qt::AlignVCenter,
                   text);
    }
};

QImage zeichnen(int index) {
    const auto& e = Scheinlayouts::tabelle()[index];
    const Scheinlayout& l = e.layout;
    QImage bild(Scheinseite::BildBreite, Scheinseite::BildHoehe, QImage::Format_RGB32);
    bild.fill(Papier);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Rot, 2));
    p.drawRect(QRectF(1, 1, bild.width() - 3, bild.height() - 3));

    Maler m{p, kreuzmitte(bild), {Scheinseite::BildPos.links, Scheinseite::BildPos.oben}};
    QFont klein = p.font();
    klein.setPixelSize(7);
    QFont titel = p.font();
    titel.setPixelSize(14);
    titel.setBold(true);
    QFont text = p.font();
    text.setPixelSize(9);

    // Every tip row of a full sheet, with all 49 numbers: their crosses mark the boxes.
    Tippschein voll;
    for (int k = 1; k <= Tippschein::Reihen; ++k)
        voll.setzeReihe(k, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                            QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")});
    Scheinwahl w;
    w.grundversatz = {e.links, e.oben};
    const double bb = std::max(6, l.Feldweite - 4), bh = std::max(6, l.Feldhoehe - 4);
    p.setFont(klein);
    for (int b = 0; b < Tippschein::Reihen; ++b) {
        for (int n = 1; n <= 49; ++n) {
            Tippschein t;
            // Row 1 takes block 0, each further filled row the next block.
            for (int k = 1; k <= b + 1; ++k)
                t.setzeReihe(k, {QString::number(n), {}, {}, {}, {}, {}});
            const auto s = platzieren(t, l, w);
            const int feld = Tippschein::feld(b + 1, 1);
            for (const auto& x : s.kreuze)
                if (x.name == QStringLiteral("QRLabel%1").arg(feld))
                    m.box(x.links, x.oben, bb, bh, QString::number(n));
        }
        Tippschein t;
        for (int k = 1; k <= b + 1; ++k)
            t.setzeReihe(k, {QStringLiteral("1"), {}, {}, {}, {}, {}});
        const auto s = platzieren(t, l, w);
        const int feld = Tippschein::feld(b + 1, 1);
        for (const auto& x : s.kreuze)
            if (x.name == QStringLiteral("QRLabel%1").arg(feld)) {
                p.setFont(text);
                // Upper blocks are named above, lower blocks below their last box row.
                const double dy = b % 2 == 0 ? -13.0 : 6.0 * l.Feldhoehe + 11.0;
                m.beschriftung(x.links + 3 * l.Feldweite, x.oben, bb, dy,
                               QStringLiteral("%1. Tipp").arg(b + 1));
                p.setFont(klein);
            }
    }

    QFont marken = p.font();
    marken.setPixelSize(7);
    p.setFont(marken);
    const Punkt o = w.grundversatz;
    auto marke = [&](Punkt pos, const QString& name) {
        m.box(o.links + pos.links, o.oben + pos.oben, 10, 10);
        m.daneben(o.links + pos.links, o.oben + pos.oben, name);
    };
    marke(l.SamstagPos, QStringLiteral("Sa"));
    marke(l.MittwochPos, QStringLiteral("Mi"));
    if (l.SaMiPos) marke(*l.SaMiPos, QStringLiteral("Sa+Mi"));
    marke(l.Spiel77JaPos, QStringLiteral("77 ja"));
    marke(l.Spiel77NeinPos, QStringLiteral("77 nein"));
    marke(l.Super6JaPos, QStringLiteral("S6 ja"));
    marke(l.Super6NeinPos, QStringLiteral("S6 nein"));
    if (l.MitGluecksspirale) {
        marke(l.GlueckJaPos, QString::fromUtf8("GS ja"));
        marke(l.GlueckNeinPos, QString::fromUtf8("GS nein"));
    }

    p.setFont(titel);
    p.setPen(Rot);
    p.drawText(
        QRectF(0, bild.height() - 26, bild.width() - 12, 22), Qt::AlignRight | Qt::AlignVCenter,
        QStringLiteral("LOTTO 6 aus 49  \u2013  %1").arg(Scheinlayouts::name(index).trimmed()));
    p.end();
    return bild;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: kugelwerk-scheinbilder ZIELORDNER\n");
        return 1;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    for (int k = 0; k < Scheinlayouts::Eingebaut; ++k) {
        const QString datei = ziel.filePath(Scheinlayouts::bilddatei(k));
        if (!zeichnen(k).save(datei, "JPG", 92)) {
            std::fprintf(stderr, "kugelwerk-scheinbilder: %s kann nicht geschrieben werden\n",
                         qPrintable(datei));
            return 1;
        }
    }
    return 0;
}
