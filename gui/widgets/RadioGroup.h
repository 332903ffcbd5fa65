#pragma once
// A titled group of radio buttons of which at most one is chosen. itemIndex is -1
// when none is; replacing the items (a language switch does) keeps the index.
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QVBoxLayout;

class RadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY itemIndexChanged)
    Q_PROPERTY(QStringList items READ items WRITE setItems)
public:
    RadioGroup(const QString& name, const QString& titel, const QStringList& items, int vorgabe,
               QWidget* parent = nullptr);

    int itemIndex() const { return m_index; }
    void setItemIndex(int index);
    QStringList items() const { return m_items; }
    void setItems(const QStringList& items);

signals:
    void itemIndexChanged(int index);

private:
    void knoepfeBauen();

    QButtonGroup* m_gruppe;
    QVBoxLayout* m_layout;
    QStringList m_items;
    int m_index = -1;
};
