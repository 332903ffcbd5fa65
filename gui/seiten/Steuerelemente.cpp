#include "gui/seiten/Steuerelemente.h"

#include "core/basis/Meldungen.h"
#include "core/basis/Optionen.h"
#include "gui/widgets/Beschriftung.h"
#include "gui/widgets/Datumsfeld.h"
#include "gui/widgets/Diagrammansicht.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Steuerelemente {

QCheckBox* optionsBox(int nr, const QString& hint) {
    const CheckBoxDef* d = checkBoxDef(nr);
    Q_ASSERT(d);
    return checkBox(QStringLiteral("CheckBox%1").arg(nr), u(d->caption), d->vorgabe, hint);
}

QCheckBox* checkBox(const QString& name, const QString& caption, bool an, const QString& hint) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    box->setChecked(an);
    box->setToolTip(hint);
    return box;
}

QSpinBox* upDown(int nr, const QString& hint) {
    const UpDownDef* d = upDownDef(nr);
    Q_ASSERT(d);
    auto* spin = new QSpinBox;
    spin->setObjectName(QStringLiteral("UpDown%1").arg(nr));
    spin->setRange(d->min, d->max);
    spin->setValue(d->vorgabe);
    spin->setAlignment(Qt::AlignRight);
    spin->setToolTip(hint);
    spin->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    spin->findChild<QLineEdit*>()->setObjectName(QStringLiteral("Edit%1").arg(d->editNr));
    return spin;
}

QLabel* label(const QString& name, const QString& text, const QString& hint) {
    auto* l = new QLabel(text);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setToolTip(hint);
    return l;
}

QLabel* beschriften(QLabel* l, QWidget* feld) {
    l->setBuddy(feld);
    Beschriftung::setzen(feld, l);
    return l;
}

QWidget* benennenNach(QWidget* feld, QWidget* quelle) {
    Beschriftung::setzen(feld, quelle);
    return feld;
}

QLabel* hinweis(const QString& name, const QString& text) {
    QLabel* l = label(name, text);
    l->setWordWrap(true);
    return l;
}

QLabel* linkLabel(const QString& name, const QString& adresse) {
    QLabel* l = label(name, adresse);
    QFont f;
    f.setUnderline(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::Link));
    l->setPalette(p);
    l->setCursor(Qt::PointingHandCursor);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

QLineEdit* edit(const QString& name, const QString& text, const QString& hint) {
    auto* e = new QLineEdit(text);
    e->setObjectName(name);
    e->setToolTip(hint);
    return e;
}

QToolButton* speedButton(const QString& name, const QString& caption, const QString& hint,
                         const QIcon& symbol) {
    auto* b = new QToolButton;
    b->setObjectName(name);
    b->setText(caption);
    b->setToolTip(hint);
    b->setAutoRaise(false);
    if (!symbol.isNull()) {
        b->setIcon(symbol);
        b->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly
                                                : Qt::ToolButtonTextBesideIcon);
    }
    return b;
}

QPushButton* knopf(const QString& name, const QString& caption, const QString& hint) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setAutoDefault(false);
    return b;
}

Knopf* startStoppKnopf(const QString& name, const QString& caption, const QString& hint) {
    auto* b = new Knopf(name, caption);
    b->setToolTip(hint);
    b->setAutoDefault(false);
    b->beschriftungen({caption, Meldungen().text(Meldung::Stoppen)});
    return b;
}

QDateEdit* datumswahl(const QString& name, const QDate& datum, const QString& hint) {
    auto* d = new Datumsfeld;
    d->setObjectName(name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setMinimumDate(QDate(1955, 10, 9));
    d->setDate(datum);
    d->setToolTip(hint);
    d->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return d;
}

Diagrammansicht* diagramm(const QString& name, const QString& serie) {
    return new Diagrammansicht(name, serie);
}

QFrame* panel(const QString& name, QHBoxLayout** zeile) {
    auto* f = new QFrame;
    f->setObjectName(name);
    f->setFrameShape(QFrame::StyledPanel);
    auto* l = new QHBoxLayout(f);
    l->setContentsMargins(6, 3, 6, 3);
    if (zeile) *zeile = l;
    return f;
}

QGroupBox* gruppe(const QString& name, const QString& titel) {
    auto* g = new QGroupBox(titel);
    g->setObjectName(name);
    return g;
}

QIcon symbol(Symbol art) {
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    switch (art) {
    case Symbol::Diagramm: {
        // Three bars on a base line, red for the primes as on the chart.
        p.fillRect(QRect(2, 8, 3, 6), QColor(0, 128, 0));
        p.fillRect(QRect(6, 3, 3, 11), QColor(255, 0, 0));
        p.fillRect(QRect(10, 6, 3, 8), QColor(0, 128, 0));
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(1, 14.5), QPointF(15, 14.5));
        break;
    }
    case Symbol::Brief: {
        const QRectF umschlag(1.5, 3.5, 13, 9);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(255, 250, 220));
        p.drawRect(umschlag);
        QPainterPath klappe;
        klappe.moveTo(umschlag.topLeft());
        klappe.lineTo(umschlag.center().x(), umschlag.top() + 5);
        klappe.lineTo(umschlag.topRight());
        p.setBrush(Qt::NoBrush);
        p.drawPath(klappe);
        break;
    }
    }
    return QIcon(bild);
}

QHBoxLayout* zeile(std::initializer_list<QWidget*> widgets) {
    auto* l = new QHBoxLayout;
    for (QWidget* w : widgets) {
        if (w)
            l->addWidget(w);
        else
            l->addStretch(1);
    }
    return l;
}

QWidget* rollbar(QWidget* inhalt, const QString& name) {
    auto* s = new QScrollArea;
    s->setObjectName(name);
    s->setWidget(inhalt);
    s->setWidgetResizable(true);
    s->setFrameShape(QFrame::NoFrame);
    s->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // No tab stop of its own: Tab walks through its content, which it scrolls into view.
    s->setFocusPolicy(Qt::NoFocus);
    // The page's own background shows through, as on a page without scrolling.
    s->viewport()->setAutoFillBackground(false);
    inhalt->setAutoFillBackground(false);
    return s;
}

} // namespace Steuerelemente
