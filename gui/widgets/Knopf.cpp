#include "gui/widgets/Knopf.h"

#include <QStyle>
#include <QStyleOptionButton>

Knopf::Knopf(const QString& name, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setObjectName(name);
}

void Knopf::beschriftungen(const QStringList& captions) {
    m_reserviert = captions;
    updateGeometry();
}

QSize Knopf::sizeHint() const {
    // As a push button measures itself, once for every caption it may show.
    ensurePolished();
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QFontMetrics fm = fontMetrics();
    int symbol = 0;
    int hoehe = 0;
    if (!icon().isNull()) {
        symbol = opt.iconSize.width() + 4;
        hoehe = opt.iconSize.height();
    }
    QSize groesste;
    QStringList alle = m_reserviert;
    alle << text();
    for (const QString& c : alle) {
        // Qt sizes a button without caption (a stop requested) as if it read "XXXX".
        const QSize t = fm.size(Qt::TextShowMnemonic, c.isEmpty() ? QStringLiteral("XXXX") : c);
        const int w = symbol + (c.isEmpty() && symbol ? 0 : t.width());
        const int h = std::max(hoehe, t.height());
        opt.rect.setSize(QSize(w, h));
        groesste = groesste.expandedTo(
            style()->sizeFromContents(QStyle::CT_PushButton, &opt, QSize(w, h), this));
    }
    return groesste;
}

QSize Knopf::minimumSizeHint() const {
    // A push button is never narrower than its size hint.
    return sizeHint();
}
