#include "gui/widgets/Spielbox.h"

#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

void Spielbox::nextCheckState() {
    if (!isTristate()) return QCheckBox::nextCheckState();
    setCheckState(checkState() == Qt::Unchecked ? Qt::Checked
                  : checkState() == Qt::Checked ? Qt::PartiallyChecked
                                                : Qt::Unchecked);
}

void Spielbox::paintEvent(QPaintEvent* e) {
    if (checkState() != Qt::PartiallyChecked) return QCheckBox::paintEvent(e);
    QStylePainter p(this);
    QStyleOptionButton o;
    initStyleOption(&o);
    o.state &= ~(QStyle::State_NoChange | QStyle::State_On);
    o.state |= QStyle::State_Off;
    const QColor grau = palette().color(QPalette::Disabled, QPalette::WindowText);
    o.palette.setColor(QPalette::WindowText, grau);
    o.palette.setColor(QPalette::ButtonText, grau);
    p.drawControl(QStyle::CE_CheckBox, o);
    const QRect r = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, this);
    const int rand = std::max(2, r.width() / 6);
    p.fillRect(r.adjusted(rand, rand, -rand, -rand), palette().color(QPalette::Mid));
}
