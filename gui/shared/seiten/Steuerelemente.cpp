#include "gui/shared/seiten/Steuerelemente.h"

#include "core/basis/Meldungen.h"
#include "core/basis/Optionen.h"
#include "gui/shared/Diagrammansicht.h"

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

RadioGroup::RadioGroup(const QString& name, const QString& titel, const QStringList& items,
                       int vorgabe, QWidget* parent)
    : QGroupBox(titel, parent), m_gruppe(new QButtonGroup(this)), m_layout(new QVBoxLayout(this)) {
    setObjectName(name);
    m_layout->setSpacing(2);
    connect(m_gruppe, &QButtonGroup::idToggled, this, [this](int id, bool an) {
        if (!an || id == m_index) return;
        m_index = id;
        emit itemIndexChanged(id);
    });
    m_items = items;
    knoepfeBauen();
    setItemIndex(vorgabe);
}

void RadioGroup::knoepfeBauen() {
    for (QAbstractButton* b : m_gruppe->buttons()) {
        m_gruppe->removeButton(b);
        delete b;
    }
    for (int i = 0; i < m_items.size(); ++i) {
        auto* b = new QRadioButton(m_items.at(i), this);
        m_gruppe->addButton(b, i);
        m_layout->addWidget(b);
    }
}

void RadioGroup::setItemIndex(int index) {
    if (index < 0 || index >= m_items.size()) index = -1;
    const bool geaendert = index != m_index;
    m_index = index;
    if (index >= 0) {
        m_gruppe->button(index)->setChecked(true);
    } else if (QAbstractButton* an = m_gruppe->checkedButton()) {
        // An exclusive group never lets its last checked button go by itself.
        m_gruppe->setExclusive(false);
        an->setChecked(false);
        m_gruppe->setExclusive(true);
    }
    if (geaendert) emit itemIndexChanged(m_index);
}

void RadioGroup::setItems(const QStringList& items) {
    const int index = m_index;
    m_items = items;
    m_index = -1;
    knoepfeBauen();
    setItemIndex(index);
}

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

LueckenLabel::LueckenLabel(const QString& name, const QString& text,
                           std::initializer_list<QWidget*> felder, QWidget* parent)
    : QLabel(text, parent), m_felder(felder) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    for (QWidget* f : m_felder)
        f->setParent(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

int LueckenLabel::anordnen(QPainter* maler, bool felderSetzen) {
    static const QRegularExpression luecke(QStringLiteral(" {3,}"));
    const QFontMetrics fm = fontMetrics();
    const QString t = text();
    const int hoehe = height();
    int x = 0;
    int feld = 0;
    qsizetype von = 0;
    auto schreiben = [&](qsizetype bis) {
        const QString stueck = t.mid(von, bis - von);
        if (maler) maler->drawText(QPoint(x, (hoehe - fm.height()) / 2 + fm.ascent()), stueck);
        x += fm.horizontalAdvance(stueck);
    };
    for (auto it = luecke.globalMatch(t); it.hasNext();) {
        const auto m = it.next();
        schreiben(m.capturedStart());
        int breite = fm.horizontalAdvance(m.captured());
        if (feld < m_felder.size()) {
            QWidget* f = m_felder.at(feld++);
            const QSize s = f->sizeHint();
            breite = std::max(breite, s.width() + 8);
            if (felderSetzen)
                f->setGeometry(x + (breite - s.width()) / 2, (hoehe - s.height()) / 2, s.width(),
                               s.height());
        }
        x += breite;
        von = m.capturedEnd();
    }
    schreiben(t.size());
    // Fields without a gap of their own follow the text.
    for (; feld < m_felder.size(); ++feld) {
        QWidget* f = m_felder.at(feld);
        const QSize s = f->sizeHint();
        if (felderSetzen) f->setGeometry(x + 4, (hoehe - s.height()) / 2, s.width(), s.height());
        x += s.width() + 8;
    }
    return x;
}

QSize LueckenLabel::sizeHint() const {
    int hoehe = fontMetrics().height();
    for (QWidget* f : m_felder)
        hoehe = std::max(hoehe, f->sizeHint().height());
    return {const_cast<LueckenLabel*>(this)->anordnen(nullptr, false) + 2, hoehe};
}

void LueckenLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    p.setFont(font());
    const int breite = anordnen(&p, true);
    // A new caption (a language switch) may need another width.
    if (breite != m_breite) {
        m_breite = breite;
        updateGeometry();
    }
}

void LueckenLabel::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    anordnen(nullptr, true);
}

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

QSize Statusfeld::minimumSizeHint() const {
    return {minimumWidth(), QLabel::minimumSizeHint().height()};
}

QString Statusfeld::gezeigt() const {
    const QString t = text();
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

Datumsfeld::Datumsfeld(QWidget* parent) : QDateEdit(parent) {}

void Datumsfeld::keyPressEvent(QKeyEvent* e) {
    const QString zeichen = e->text();
    const bool tippbar = zeichen.size() == 1 &&
                         (zeichen[0].isDigit() || zeichen[0] == QLatin1Char('.')) &&
                         !(e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    QLineEdit* zeile = lineEdit();
    const bool allesMarkiert = zeile->hasSelectedText() && zeile->selectedText() == zeile->text();
    if (tippbar && (m_tippt || allesMarkiert)) {
        // The section logic of a date field jumps on at every point and keeps the
        // day when all is selected; a whole date is collected here instead.
        if (!m_tippt) {
            m_text.clear();
            m_vorher = date();
            // No date is taken from the half-typed text; Enter decides.
            m_tracking = keyboardTracking();
            setKeyboardTracking(false);
        }
        m_tippt = true;
        if (m_text.size() < 10) m_text += zeichen;
        zeile->setText(m_text);
        zeile->setCursorPosition(static_cast<int>(m_text.size()));
        e->accept();
        return;
    }
    if (m_tippt) {
        switch (e->key()) {
        case Qt::Key_Backspace:
            m_text.chop(1);
            zeile->setText(m_text);
            e->accept();
            return;
        case Qt::Key_Escape:
            m_text.clear(); // no date: the one before comes back
            uebernehmen();
            e->accept();
            return;
        default:
            uebernehmen(); // Enter, Tab, Up/Down...: the typed date first
            break;
        }
    }
    QDateEdit::keyPressEvent(e);
}

void Datumsfeld::focusOutEvent(QFocusEvent* e) {
    if (m_tippt) uebernehmen();
    QDateEdit::focusOutEvent(e);
}

void Datumsfeld::uebernehmen() {
    m_tippt = false;
    setKeyboardTracking(m_tracking);
    const QDate neu = QDate::fromString(m_text, QStringLiteral("d.M.yyyy"));
    setDate(neu.isValid() && neu >= minimumDate() && neu <= maximumDate() ? neu : m_vorher);
    // Whether taken or not, the field shows its date in its own format again.
    lineEdit()->setText(textFromDateTime(dateTime()));
}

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
    // The page's own background shows through, as on a page without scrolling.
    s->viewport()->setAutoFillBackground(false);
    inhalt->setAutoFillBackground(false);
    return s;
}

} // namespace Steuerelemente
