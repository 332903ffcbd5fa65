#include "gui/widgets/LueckenLabel.h"

#include "gui/widgets/Beschriftung.h"

#include <QPainter>
#include <QRegularExpression>

LueckenLabel::LueckenLabel(const QString& name, const QString& text,
                           std::initializer_list<QWidget*> felder, QWidget* parent)
    : QLabel(text, parent), m_felder(felder) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    for (QWidget* f : m_felder) {
        f->setParent(this);
        Beschriftung::setzen(f, this);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString LueckenLabel::vorLuecke(const QWidget* feld) const {
    static const QRegularExpression luecke(QStringLiteral(" {3,}"));
    const qsizetype nr = m_felder.indexOf(const_cast<QWidget*>(feld));
    if (nr < 0) return {};
    const QStringList stuecke = text().split(luecke);
    return stuecke.value(nr).remove(QLatin1Char('&')).simplified();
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
