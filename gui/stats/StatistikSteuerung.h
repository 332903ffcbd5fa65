#pragma once
// The handlers of the statistics: the chart buttons of every page, the digit
// charts of "Super6" and "Spiel 77" and the animation of the chart page. Each
// reads the pickers and boxes, runs its statistic in core and hands the result to
// the chart view; the last chart of the page "Diagramm" stays readable for the
// generator's pool and the Superzahl proposals.
#include "core/stats/Diagramm.h"
#include "core/stats/Statistik.h"
#include "gui/seiten/Seiten.h"
#include "gui/shared/Absichten.h"

#include <QObject>
#include <functional>

class Diagrammansicht;
class QAbstractButton;
class QTimer;
class Fensterkontext;

class StatistikSteuerung : public QObject, public Absichten::Superzahlstatistik {
    Q_OBJECT
public:
    explicit StatistikSteuerung(Fensterkontext& kontext);

    // The chart of the page "Diagramm" as it stands (bars, axis range, caption).
    const Diagramm& aktuell() const;
    // The statistic the animation redraws (the chart kind); nothing before the first.
    std::optional<Diagrammart> art() const { return m_art; }

    Diagrammansicht* chart1() const { return m_chart1; }
    Diagrammansicht* chart2() const { return m_chart2; }
    Diagrammansicht* chart3() const { return m_chart3; }

    // Each returns the chart it drew; when the database cannot be read the error is
    // shown and the chart keeps what it had.
    const Diagramm& SpeedButton2Click(); // number frequency
    const Diagramm& SpeedButton3Click(); // Superzahl frequency, chart kind unchanged
    const Diagramm& SuperseltenClick();  // chart page, Superzahl frequency as chart kind 4
    const Diagramm& Button5Click();      // overdue numbers
    const Diagramm& Button8Click();      // overdue Superzahl
    const Diagramm& Button2Click();      // pairs
    const Diagramm& Button3Click();      // triples
    const Diagramm& Button4Click();      // quads
    const Diagramm& SpeedButton9Click(); // cross sums
    const Diagramm& Label88Click();      // chart page, then cross sums
    const Diagramm& Button9Click();      // primes per drawing
    const Diagramm& Button10Click();     // odd numbers per drawing
    const Diagramm& Button11Click();     // even numbers per drawing
    const Diagramm& Button6Click();      // tip distribution
    const Diagramm& BeliebtheitClick();  // the fitted popularity of the numbers
    const Diagramm& KalibrierungClick(); // predicted against actual winners, held out
    void Verteilung(int position);       // Super 6 digits, 7 = all positions
    void Verteilung77(int position);     // Spiel 77 digits, 8 = all positions

    // The print run's Superzahl proposal: SpeedButton3Click and Button8Click.
    const Diagramm* haeufigkeit() override { return &SpeedButton3Click(); }
    const Diagramm* ausstehend() override { return &Button8Click(); }

    // The animation.
    void BitBtn20Click();
    void BitBtn21Click();
    void Timer1Timer();

    void diagrammseiteZeigen();
    // Ends the animation where it is (a page change does).
    void animationAnhalten();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    using Rechnung =
        std::function<Diagramm(Statistik::Ziehungen, const Ziehungsfenster&, const Meldungen&)>;
    // What chance alone gives a chart (drawn on top of its bars).
    enum class Zufall { Keiner, Zahlen, Zehn, LueckeZahlen, LueckeSuperzahl, LueckeZiffern };
    // Reads the database and draws on Chart1; false when the database failed.
    bool zeichnen(const Rechnung& rechnung, bool seiteZeigen, Zufall zufall = Zufall::Keiner);
    void zufallZeigen(Diagrammansicht* chart, Zufall zufall, const std::vector<TZiehung>& alle,
                      int stellen = 1);
    void ziffern(Statistik::Zusatzspiel spiel, int position);
    bool beliebtheitZeichnen();
    void knopf(QAbstractButton* b, std::function<void()> handler);

    Fensterkontext& fk;
    const Seiten& s;
    Diagrammansicht* m_chart1 = nullptr;
    Diagrammansicht* m_chart2 = nullptr;
    Diagrammansicht* m_chart3 = nullptr;
    QTimer* m_timer = nullptr;
    std::optional<Diagrammart> m_art;
    // What each chart shows, to draw it again in another language.
    std::function<void()> m_neuZeichnen1, m_neuZeichnen2, m_neuZeichnen3;
    double AnimationsEnde = 0;
};
