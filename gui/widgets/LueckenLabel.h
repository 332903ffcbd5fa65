#pragma once
// A label whose caption has gaps of blanks into which fields are set, as in
// "Quersummen von        bis        im Tipp zulassen". The caption stays one text
// (a language file may replace it); each run of three or more blanks takes the next
// field, widened where the field needs more room than the blanks give.
#include <QLabel>
#include <QList>
#include <initializer_list>

class QPainter;

class LueckenLabel : public QLabel {
public:
    LueckenLabel(const QString& name, const QString& text, std::initializer_list<QWidget*> felder,
                 QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The caption's text before the gap of feld, which names the field for a screen reader.
    QString vorLuecke(const QWidget* feld) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Lays the caption out from x = 0; places the fields when asked. Returns the width.
    int anordnen(QPainter* maler, bool felderSetzen);

    QList<QWidget*> m_felder;
    int m_breite = -1;
};
