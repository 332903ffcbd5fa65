#pragma once
// The bar chart of the pages "Diagramm", "Super6" and "Spiel 77". It only draws a
// Diagramm: one bar per category in the bar's colour, no legend, no value marks,
// the value axis over the statistic's range, the statistic's caption under the
// category axis and an optional title above. Painted by hand so that a redraw of
// the animation costs next to nothing and the bars stay sharp at any size.
#include "core/stats/Diagramm.h"

#include <QStringList>
#include <QWidget>
#include <optional>

class Diagrammansicht : public QWidget {
    Q_OBJECT
public:
    // name: the chart's object name (Chart1...), serie: the name of its bar series.
    Diagrammansicht(const QString& name, const QString& serie, QWidget* parent = nullptr);

    // Draws the statistic. A Diagramm without a caption leaves the caption shown.
    void zeigen(const Diagramm& d);

    // What is drawn now; its titel is the caption shown.
    const Diagramm& diagramm() const { return m_diagramm; }
    QString achsentitel() const { return m_diagramm.titel.value_or(QString()); }
    const QString& serie() const { return m_serie; }

    // What chance alone gives, drawn on top of the bars: the expected value as a dashed
    // line, the 95 % band (when unten < oben) as dotted lines, a note in the top left
    // corner. A new statistic (zeigen) clears it.
    struct Bezug {
        double erwartet = 0;
        double unten = 0, oben = 0;
        QString text;
    };
    void setBezug(std::optional<Bezug> bezug);
    const std::optional<Bezug>& bezug() const { return m_bezug; }

    // Title lines above the chart.
    void setKopfzeilen(const QStringList& zeilen);
    const QStringList& kopfzeilen() const { return m_kopf; }

    // The value range the axis shows: exactly the statistic's range, or for an
    // automatic axis the bars' range with 0 in it; widened to hold what chance alone
    // gives (the expected line and its band).
    std::pair<int, int> sichtbarerBereich() const;

    QSize sizeHint() const override { return {480, 300}; }
    QSize minimumSizeHint() const override { return {200, 150}; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Diagramm m_diagramm;
    QString m_serie;
    QStringList m_kopf;
    std::optional<Bezug> m_bezug;
};
