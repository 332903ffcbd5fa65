#include "gui/widgets/Diagrammansicht.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

QColor farbe(Balkenfarbe f) {
    switch (f) {
    case Balkenfarbe::Rot:
        return {255, 0, 0};
    case Balkenfarbe::Gruen:
    case Balkenfarbe::Serie:
        return {0, 128, 0};
    }
    return {0, 128, 0};
}

// The smallest step of 1, 2 or 5 times a power of ten that is at least roh.
int schrittweite(double roh) {
    if (roh <= 1) return 1;
    const double zehner = std::pow(10.0, std::floor(std::log10(roh)));
    for (const int f : {1, 2, 5, 10})
        if (f * zehner >= roh) return static_cast<int>(f * zehner);
    return static_cast<int>(10 * zehner);
}

} // namespace

Diagrammansicht::Diagrammansicht(const QString& name, const QString& serie, QWidget* parent)
    : QWidget(parent), m_serie(serie) {
    setObjectName(name);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

void Diagrammansicht::zeigen(const Diagramm& d) {
    const auto titel = d.titel ? d.titel : m_diagramm.titel;
    m_diagramm = d;
    m_diagramm.titel = titel;
    m_bezug.reset();
    update();
}

void Diagrammansicht::setBezug(std::optional<Bezug> bezug) {
    m_bezug = std::move(bezug);
    update();
}

void Diagrammansicht::setKopfzeilen(const QStringList& zeilen) {
    m_kopf = zeilen;
    update();
}

std::pair<int, int> Diagrammansicht::sichtbarerBereich() const {
    // Exactly the range the statistic set: the smallest value lies on the category
    // axis, the largest at the top. An automatic axis takes the bars' range with 0.
    int lo = m_diagramm.minimum;
    int hi = m_diagramm.maximum;
    if (m_diagramm.automatisch) {
        lo = std::min(lo, 0);
        hi = std::max(hi, 0);
    }
    // What chance alone gives is drawn inside the axis, never along its edge: the axis
    // widens to hold the expected line and the band (the statistic's range stays as it is).
    if (m_bezug && !m_diagramm.balken.empty()) {
        double unten = m_bezug->erwartet, oben = m_bezug->erwartet;
        if (m_bezug->unten < m_bezug->oben) {
            unten = std::min(unten, m_bezug->unten);
            oben = std::max(oben, m_bezug->oben);
        }
        lo = std::min(lo, static_cast<int>(std::floor(unten)));
        hi = std::max(hi, static_cast<int>(std::ceil(oben)));
    }
    if (hi <= lo) hi = lo + 1; // all bars equal: the axis still has a height
    return {lo, hi};
}

void Diagrammansicht::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const QFontMetrics fm(font());
    const int zeile = fm.height();
    const auto& balken = m_diagramm.balken;
    const auto [lo, hi] = sichtbarerBereich();

    // Room for the title lines on top, the labels and caption below, the values left.
    // Half a line on top keeps the highest value label inside the widget.
    // Title lines wider than the chart break between words.
    QStringList kopf;
    for (const auto& zeileText : m_kopf) {
        QString aktuell;
        for (const auto& wort : zeileText.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString laenger = aktuell.isEmpty() ? wort : aktuell + QLatin1Char(' ') + wort;
            if (!aktuell.isEmpty() && fm.horizontalAdvance(laenger) > width() - 12) {
                kopf << aktuell;
                aktuell = wort;
            } else {
                aktuell = laenger;
            }
        }
        kopf << aktuell;
    }
    // The note on chance gets a line of its own above the bars; when the window is too
    // narrow for it, each of its parts (" · ") gets one.
    QStringList notizzeilen;
    if (m_bezug && !m_bezug->text.isEmpty()) {
        notizzeilen << m_bezug->text;
        if (fm.horizontalAdvance(m_bezug->text) > width() - 40)
            notizzeilen = m_bezug->text.split(QString::fromUtf8(" · "));
    }
    const int notiz = static_cast<int>(notizzeilen.size()) * zeile;
    const int oben = 6 + zeile / 2 + static_cast<int>(kopf.size()) * zeile + notiz;
    const int unten = 6 + zeile + 4 + (achsentitel().isEmpty() ? 0 : zeile + 4);
    const int links = 10 + std::max(fm.horizontalAdvance(QString::number(lo)),
                                    fm.horizontalAdvance(QString::number(hi)));
    const int rechts = 10;
    const QRect flaeche(links, oben, std::max(1, width() - links - rechts),
                        std::max(1, height() - oben - unten));

    p.setPen(palette().color(QPalette::Text));
    for (int i = 0; i < kopf.size(); ++i)
        p.drawText(QRect(0, 6 + i * zeile, width(), zeile), Qt::AlignHCenter | Qt::AlignVCenter,
                   kopf[i]);

    auto yPixel = [&, lo = lo, hi = hi](double wert) {
        const double anteil = (wert - lo) / static_cast<double>(hi - lo);
        return flaeche.bottom() + 1 -
               static_cast<int>(std::lround(std::clamp(anteil, 0.0, 1.0) * flaeche.height()));
    };

    // Value axis: both ends labelled, grid lines at round steps between them, at
    // least two line heights apart and never crowding an end's label.
    const int schritt = schrittweite((hi - lo) * 2.0 * zeile / flaeche.height());
    const QColor gitter = palette().color(QPalette::Mid).lighter(130);
    auto marke = [&](long long w) {
        const int y = yPixel(static_cast<double>(w));
        p.setPen(gitter);
        p.drawLine(flaeche.left(), y, flaeche.right(), y);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRect(0, y - zeile / 2, links - 6, zeile), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(w));
    };
    marke(lo);
    marke(hi);
    for (long long w =
             static_cast<long long>(std::ceil(lo / static_cast<double>(schritt))) * schritt;
         w < hi; w += schritt)
        if (std::abs(yPixel(static_cast<double>(w)) - yPixel(lo)) >= zeile &&
            std::abs(yPixel(static_cast<double>(w)) - yPixel(hi)) >= zeile)
            marke(w);

    if (!balken.empty()) {
        // Whole-pixel slots, so that equal values get equal bars at any width.
        const double platz = flaeche.width() / static_cast<double>(balken.size());
        const int basis = yPixel(lo);
        for (std::size_t i = 0; i < balken.size(); ++i) {
            const int x0 = flaeche.left() + static_cast<int>(std::lround(i * platz));
            const int x1 = flaeche.left() + static_cast<int>(std::lround((i + 1) * platz));
            const int luecke = x1 - x0 >= 3 ? std::max(1, static_cast<int>((x1 - x0) * 0.3)) : 0;
            const int x = x0 + (luecke + 1) / 2;
            const int breite = std::max(1, x1 - x0 - luecke);
            // On a fixed axis a bar at its minimum keeps a sliver, so that its place
            // does not look empty; on an automatic axis 0 is no bar.
            int y = yPixel(balken[i].y);
            if (y >= basis && m_diagramm.automatisch) continue;
            y = std::min(y, basis - 2);
            const QColor c = farbe(balken[i].farbe);
            p.fillRect(QRect(x, y, breite, basis - y), c);
            if (breite >= 5) {
                p.setPen(c.darker(160));
                p.drawRect(QRect(x, y, breite - 1, basis - y - 1));
            }
        }

        // Category labels on every k-th value, k a round step that leaves room.
        int breitestes = 0;
        for (const auto& b : balken)
            breitestes = std::max(breitestes, fm.horizontalAdvance(QString::number(b.x)));
        const int k = schrittweite((breitestes + 6) / platz);
        p.setPen(palette().color(QPalette::Text));
        for (std::size_t i = 0; i < balken.size(); ++i) {
            if (balken[i].x % k != 0) continue;
            const int mitte = flaeche.left() + static_cast<int>((i + 0.5) * platz);
            p.drawText(QRect(mitte - 40, flaeche.bottom() + 4, 80, zeile),
                       Qt::AlignHCenter | Qt::AlignTop, QString::number(balken[i].x));
        }
    }

    if (m_bezug) {
        // On top of the bars, as thin lines that leave the bars as they are: the band
        // dotted, the expected value dashed, then the note.
        const QColor blau(0, 70, 200);
        if (m_bezug->unten < m_bezug->oben) {
            p.setPen(QPen(blau, 1, Qt::DotLine));
            for (const double w : {m_bezug->unten, m_bezug->oben})
                p.drawLine(flaeche.left() + 1, yPixel(w), flaeche.right(), yPixel(w));
        }
        p.setPen(QPen(blau, 2, Qt::DashLine));
        const int y = yPixel(m_bezug->erwartet);
        p.drawLine(flaeche.left() + 1, y, flaeche.right(), y);
        p.setPen(blau);
        for (int i = 0; i < notizzeilen.size(); ++i) {
            const QRect kasten(flaeche.left() + 6, flaeche.top() - zeile / 2 - notiz + i * zeile,
                               flaeche.width() - 12, zeile);
            p.drawText(kasten, Qt::AlignLeft | Qt::AlignVCenter,
                       fm.elidedText(notizzeilen.at(i), Qt::ElideRight, kasten.width()));
        }
    }

    p.setPen(palette().color(QPalette::Text));
    p.drawLine(flaeche.left(), flaeche.top(), flaeche.left(), flaeche.bottom() + 1);
    p.drawLine(flaeche.left(), flaeche.bottom() + 1, flaeche.right(), flaeche.bottom() + 1);
    if (!achsentitel().isEmpty())
        p.drawText(QRect(0, height() - 6 - zeile, width(), zeile),
                   Qt::AlignHCenter | Qt::AlignVCenter, achsentitel());
}
