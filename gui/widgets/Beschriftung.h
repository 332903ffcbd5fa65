#pragma once
// Which visible text names a field that has no label of its own for a screen reader: the
// check box whose value the field sets, or the label with gaps the field sits in. The page
// builders say it once; the accessibility names (gui/programm) follow that text.
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace Beschriftung {

inline constexpr const char* Eigenschaft = "kugelwerkBeschriftung";

inline void setzen(QWidget* feld, QWidget* quelle) {
    feld->setProperty(Eigenschaft, QVariant::fromValue(static_cast<QObject*>(quelle)));
}

inline QWidget* von(const QWidget* feld) {
    return qobject_cast<QWidget*>(feld->property(Eigenschaft).value<QObject*>());
}

} // namespace Beschriftung
