#include "gui/seiten/Spaeteseiten.h"

#include <QLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Spaeteseiten {

namespace {

constexpr const char* Inhalt = "kugelwerkSpaeterInhalt";

// Puts a page's waiting contents into the page, once.
void auslegen(QWidget* seite) {
    auto* inhalt = qobject_cast<QWidget*>(seite->property(Inhalt).value<QObject*>());
    if (!inhalt) return;
    seite->setProperty(Inhalt, QVariant());
    auto* l = new QVBoxLayout(seite);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(inhalt);
    // Laid out at once, at the page's size: a scroll area inside must not first meet
    // the contents at the size they had outside any layout.
    l->activate();
}

} // namespace

void aufschieben(QTabWidget* reiter) {
    for (int i = 0; i < reiter->count(); ++i) {
        QWidget* seite = reiter->widget(i);
        if (i == reiter->currentIndex() || !seite->layout()) continue;
        // The page's layout with its controls moves onto a widget of its own that is no
        // part of any layout yet, so nothing measures it; the controls stay in the page
        // and show with it.
        auto* inhalt = new QWidget(seite);
        inhalt->setLayout(seite->layout());
        seite->setProperty(Inhalt, QVariant::fromValue<QObject*>(inhalt));
    }
    QObject::connect(reiter, &QTabWidget::currentChanged, reiter, [reiter](int index) {
        if (QWidget* seite = reiter->widget(index)) auslegen(seite);
    });
}

} // namespace Spaeteseiten
