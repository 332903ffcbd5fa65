#include "gui/widgets/MusterLabel.h"

MusterLabel::MusterLabel(const QString& name, const QString& muster, QWidget* parent)
    : QLabel(parent), m_muster(muster) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
}

QSize MusterLabel::sizeHint() const {
    const QSize s = QLabel::sizeHint();
    const int breite =
        fontMetrics().horizontalAdvance(m_muster) + 2 * (margin() + frameWidth()) + 2;
    return {std::max(s.width(), breite), std::max(s.height(), fontMetrics().height())};
}
