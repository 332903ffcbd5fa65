#include "gui/widgets/Statusfeld.h"

#include <QPainter>

Statusfeld::Statusfeld(const QString& name, int mindestbreite, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setMinimumWidth(mindestbreite);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void Statusfeld::setzen(const QString& text) {
    setText(text);
    setToolTip(text);
    if (m_leerEinklappen) setVisible(!text.isEmpty());
}

void Statusfeld::setLeerEinklappen(bool ja) {
    m_leerEinklappen = ja;
    setVisible(!ja || !text().isEmpty());
}

namespace {
// The first line that holds anything.
QString ersteZeile(const QString& text) {
    for (const auto& z : QStringView(text).split(QLatin1Char('\n')))
        if (!z.trimmed().isEmpty()) return z.trimmed().toString();
    return {};
}
} // namespace

int Statusfeld::zeilenhoehe() const {
    const QMargins m = contentsMargins();
    return fontMetrics().height() + m.top() + m.bottom() + 2 * margin();
}

QSize Statusfeld::sizeHint() const {
    return {QLabel::sizeHint().width(), zeilenhoehe()};
}

QSize Statusfeld::minimumSizeHint() const {
    return {minimumWidth(), zeilenhoehe()};
}

QString Statusfeld::gezeigt() const {
    const QString t = ersteZeile(text());
    const int breite = contentsRect().width();
    const QFontMetrics fm = fontMetrics();
    if (fm.horizontalAdvance(t) <= breite) return t;
    // Cut after the last whole word that leaves room for "…"; a single long word
    // is cut where it has to be.
    const QString ellipse = QString::fromUtf8("…");
    const QString abgeschnitten = fm.elidedText(t, Qt::ElideRight, breite);
    const QString kopf = abgeschnitten.chopped(abgeschnitten.endsWith(ellipse) ? 1 : 0);
    const auto leer = kopf.lastIndexOf(QLatin1Char(' '));
    if (leer > 0 && kopf.size() < t.size() && t.at(kopf.size()) != QLatin1Char(' '))
        return kopf.left(leer).trimmed() + ellipse;
    return kopf.trimmed() + ellipse;
}

void Statusfeld::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    p.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter, gezeigt());
}
