#pragma once
// A push button that keeps the width of its widest caption: a run turns "Tipps
// &berechnen" into "Stoppen" and back, and the controls beside it must not move.
#include <QPushButton>
#include <QStringList>

class Knopf : public QPushButton {
public:
    Knopf(const QString& name, const QString& caption, QWidget* parent = nullptr);

    // Every caption the button shows at times, in the language in force (a
    // language switch hands the new ones); its width is that of the widest.
    void beschriftungen(const QStringList& captions);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QStringList m_reserviert;
};
