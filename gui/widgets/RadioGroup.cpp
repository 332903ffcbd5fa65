#include "gui/widgets/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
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
