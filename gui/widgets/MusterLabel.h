#pragma once
// A label that keeps room for a sample text, so a row does not jump when the label
// is filled at run time. The room follows the font (the window scales fonts).
#include <QLabel>

class MusterLabel : public QLabel {
public:
    MusterLabel(const QString& name, const QString& muster, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    QString m_muster;
};
