#include "gui/programm/Barrierefreiheit.h"

#include "gui/widgets/Beschriftung.h"
#include "gui/widgets/LueckenLabel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocumentFragment>

namespace Barrierefreiheit {

namespace {

// The name this code gave, so that it may change it again.
constexpr const char* AusHinweis = "kugelwerkNameAusHinweis";

bool ohneEigenenText(const QWidget* w) {
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text().remove(QLatin1Char('&')).trimmed().isEmpty();
    // The line edit inside a spin box or combo box is announced with its owner.
    if (qobject_cast<const QLineEdit*>(w))
        return !qobject_cast<const QAbstractSpinBox*>(w->parentWidget()) &&
               !qobject_cast<const QComboBox*>(w->parentWidget());
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

void benennen(QWidget* w) {
    // Ours while it is still the name this code gave; one set since then stays.
    const QVariant gegeben = w->property(AusHinweis);
    const bool vonHier = gegeben.isValid() && w->accessibleName() == gegeben.toString();
    if (!vonHier && !w->accessibleName().isEmpty()) return;
    QString name;
    QWidget* quelle = Beschriftung::von(w);
    const auto* label = qobject_cast<const QLabel*>(quelle);
    if (label && label->buddy() == w) {
        // Qt announces the field by its label itself, and the hint as its description.
    } else if (ohneEigenenText(w)) {
        // Hints may be rich text; one without tags or entities reads as it stands, and
        // the HTML parser (which every control would otherwise go through at its
        // first polish) is spared.
        const QString hinweis = w->toolTip();
        name = hinweis.contains(QLatin1Char('<')) || hinweis.contains(QLatin1Char('&'))
                   ? QTextDocumentFragment::fromHtml(hinweis).toPlainText().simplified()
                   : hinweis.simplified();
        if (name.isEmpty()) {
            if (const auto* l = dynamic_cast<const LueckenLabel*>(quelle))
                name = l->vorLuecke(w);
            else if (const auto* b = qobject_cast<const QAbstractButton*>(quelle))
                name = b->text().remove(QLatin1Char('&')).simplified();
        }
    }
    if (name.isEmpty() && !vonHier) return;
    w->setAccessibleName(name);
    w->setProperty(AusHinweis, name);
}

class Namensgeber : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::Polish:
        case QEvent::ToolTipChange:
            if (o->isWidgetType()) benennen(static_cast<QWidget*>(o));
            break;
        default:
            break;
        }
        return false;
    }
};

bool eingerichtet = false;

} // namespace

void einrichten(QApplication& app) {
    app.installEventFilter(new Namensgeber(&app));
    eingerichtet = true;
}

void auffrischen() {
    if (!eingerichtet) return;
    for (QWidget* w : QApplication::allWidgets())
        benennen(w);
}

} // namespace Barrierefreiheit
