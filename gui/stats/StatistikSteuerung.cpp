#include "gui/stats/StatistikSteuerung.h"

#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/draws/Ziehungsdatei.h"
#include "core/draws/Ziehungshistorie.h"
#include "core/model/Tippschein.h"
#include "core/quoten/Erwartungsquelle.h"
#include "core/quoten/Kalibrierkurve.h"
#include "core/stats/Zufallsvergleich.h"
#include "desktop/Dialoge.h"
#include "gui/seiten/Steuerelemente.h"
#include "gui/shared/Fensterkontext.h"
#include "gui/shared/Tippscheinmodell.h"
#include "gui/widgets/Diagrammansicht.h"
#include "gui/widgets/RadioGroup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// The wait cursor for as long as a statistic runs. The first chart is drawn while the
// window starts, before any window is on the screen: there the cursor would show nowhere,
// and reading the cursor theme for it would only delay the window.
struct Wartecursor {
    Wartecursor() {
        const auto fenster = QGuiApplication::topLevelWindows();
        m_an = std::any_of(fenster.begin(), fenster.end(),
                           [](const QWindow* w) { return w->isExposed(); });
        if (m_an) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Wartecursor() {
        if (m_an) QApplication::restoreOverrideCursor();
    }
    Wartecursor(const Wartecursor&) = delete;
    Wartecursor& operator=(const Wartecursor&) = delete;

private:
    bool m_an = false;
};

} // namespace

StatistikSteuerung::StatistikSteuerung(Fensterkontext& kontext)
    : QObject(kontext.hauptfenster()), fk(kontext), s(kontext.seiten()) {
    setObjectName(QStringLiteral("StatistikSteuerung"));
    m_chart1 = s.diagramm.Chart1;
    m_chart2 = s.super6.diagramm;
    m_chart3 = s.spiel77.diagramm;
    const QStringList onlineHinweis = {
        QString::fromUtf8(
            "Beim Online-Tipp können Sie so eine Losnummer wählen noch nie gezogen wurde. "),
        QString::fromUtf8("Mehr Optionen unter \"Berechnung=>Allgemein\"")};
    for (auto* c : {m_chart2, m_chart3})
        c->setKopfzeilen(onlineHinweis);

    // A direct child of the window, as the animation's timer always was.
    m_timer = new QTimer(fk.hauptfenster());
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(150);
    connect(m_timer, &QTimer::timeout, this, &StatistikSteuerung::Timer1Timer);

    const SeiteDiagramm& d = s.diagramm;
    const SeiteBerechnung& b = s.berechnung;
    const SeiteDatenbank& db = s.datenbank;
    // The chart page's toolbar.
    knopf(d.SpeedButton200, [this] { SpeedButton2Click(); });
    knopf(d.SpeedButton900, [this] { SpeedButton9Click(); });
    knopf(d.SpeedButton33, [this] { SuperseltenClick(); });
    knopf(d.SpeedButton34, [this] { Button8Click(); });
    knopf(d.BitBtn20, [this] { BitBtn20Click(); });
    knopf(d.BitBtn21, [this] { BitBtn21Click(); });
    knopf(d.Beliebtheit, [this] { BeliebtheitClick(); });
    knopf(d.Kalibrierung, [this] { KalibrierungClick(); });
    // The same statistics from the pages "Berechnung", "Datenbank" and "Lottotipp".
    knopf(b.SpeedButton26, [this] {
        SpeedButton2Click();
        diagrammseiteZeigen();
    });
    knopf(b.Superselten, [this] { SuperseltenClick(); });
    knopf(b.SuperAus, [this] { Button8Click(); });
    knopf(db.Button8, [this] { Button8Click(); });
    knopf(b.SpeedButton17, [this] { Label88Click(); });
    for (QAbstractButton* k : {d.SpeedButton9, db.Button5, b.SpeedButton22})
        knopf(k, [this] { Button5Click(); });
    for (QAbstractButton* k : {d.SpeedButton1, db.Button2, b.SpeedButton21, b.SpeedButton23})
        knopf(k, [this] { Button2Click(); });
    for (QAbstractButton* k : {d.SpeedButton3, db.Button3, b.SpeedButton27, b.SpeedButton24})
        knopf(k, [this] { Button3Click(); });
    for (QAbstractButton* k : {d.SpeedButton2, db.Button4, b.SpeedButton28, b.SpeedButton25})
        knopf(k, [this] { Button4Click(); });
    for (QAbstractButton* k : {db.Button9, b.SpeedButton29})
        knopf(k, [this] { Button9Click(); });
    for (QAbstractButton* k : {db.Button10, b.SpeedButton32})
        knopf(k, [this] { Button10Click(); });
    for (QAbstractButton* k : {db.Button11, b.SpeedButton31})
        knopf(k, [this] { Button11Click(); });
    knopf(s.lottotipp.Button6, [this] { Button6Click(); });

    // Position buttons of the digit pages, left to right, then "all".
    for (int i = 0; i < static_cast<int>(s.super6.knoepfe.size()); ++i)
        knopf(s.super6.knoepfe[i], [this, i] { Verteilung(i + 1); });
    for (int i = 0; i < static_cast<int>(s.spiel77.knoepfe.size()); ++i)
        knopf(s.spiel77.knoepfe[i], [this, i] { Verteilung77(i + 1); });

    // A digit page shown for the first time shows the digits of all its positions, not an
    // empty chart.
    connect(s.PageControl1, &QTabWidget::currentChanged, this, [this] {
        QWidget* seite = s.PageControl1->currentWidget();
        for (const auto& [z, chart, super6] :
             {std::tuple{&s.super6, m_chart2, true}, std::tuple{&s.spiel77, m_chart3, false}})
            if (seite && seite == z->seite && chart->diagramm().balken.empty()) {
                const int alle = static_cast<int>(z->knoepfe.size());
                super6 ? Verteilung(alle) : Verteilung77(alle);
            }
    });
    // A chart on the screen speaks the language chosen: it is drawn again after a switch.
    connect(&fk, &Fensterkontext::spracheGewechselt, this, [this] {
        for (const auto* neu : {&m_neuZeichnen1, &m_neuZeichnen2, &m_neuZeichnen3})
            if (*neu) (*neu)();
    });

    for (QLabel* l : {b.Label88, b.Label89, b.Label91, b.Label90}) {
        l->installEventFilter(this);
        l->setCursor(Qt::PointingHandCursor);
    }
}

void StatistikSteuerung::knopf(QAbstractButton* b, std::function<void()> handler) {
    connect(b, &QAbstractButton::clicked, this, [h = std::move(handler)] { h(); });
}

bool StatistikSteuerung::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        const SeiteBerechnung& b = s.berechnung;
        if (o == b.Label88)
            Label88Click();
        else if (o == b.Label89) {
            diagrammseiteZeigen();
            Button2Click();
        } else if (o == b.Label91) {
            diagrammseiteZeigen();
            Button3Click();
        } else if (o == b.Label90) {
            diagrammseiteZeigen();
            Button4Click();
        }
    }
    return QObject::eventFilter(o, e);
}

const Diagramm& StatistikSteuerung::aktuell() const {
    return m_chart1->diagramm();
}

void StatistikSteuerung::diagrammseiteZeigen() {
    QTabWidget* seiten = s.PageControl1;
    for (int i = 0; i < seiten->count(); ++i)
        if (seiten->widget(i)->isAncestorOf(m_chart1)) seiten->setCurrentIndex(i);
}

bool StatistikSteuerung::zeichnen(const Rechnung& rechnung, bool seiteZeigen, Zufall zufall) {
    Wartecursor warten;
    // A running animation would repeat an error every tick: it ends first.
    const auto gelesen = fk.ziehungenLesen();
    if (!gelesen) {
        if (m_timer->isActive()) animationAnhalten();
        return false;
    }
    const Ziehungsliste alle = *gelesen;
    // The decoded history of the database's list, kept while the file stays as it is.
    const auto historie = Ziehungshistorie::fuer(alle);
    const Diagramm d = rechnung(*historie, fk.fenster(), fk.meldungen());
    if (d.art) {
        m_art = d.art;
        s.diagramm.BitBtn20->setProperty("Tag", static_cast<int>(*d.art));
    }
    m_chart1->zeigen(d);
    zufallZeigen(m_chart1, zufall, *alle);
    m_neuZeichnen1 = [this, rechnung, zufall] { zeichnen(rechnung, false, zufall); };
    if (seiteZeigen) diagrammseiteZeigen();
    return true;
}

void StatistikSteuerung::zufallZeigen(Diagrammansicht* chart, Zufall zufall,
                                      const std::vector<TZiehung>& alle, int stellen) {
    const Diagramm& d = chart->diagramm();
    if (zufall == Zufall::Keiner || d.balken.empty()) return;
    const QLocale format = fk.zahlenformat();
    const auto zahl = [&](double w, int stellen) { return format.toString(w, 'f', stellen); };
    Diagrammansicht::Bezug b;
    // A window without a single counted value (no Superzahl before 1991) is below the
    // minimum of every test: it says so instead of a verdict.
    if (zufall == Zufall::Zahlen || zufall == Zufall::Zehn) {
        const double kugeln =
            zufall == Zufall::Zahlen ? Zufallsvergleich::kugelnJeZiehung(alle, fk.fenster()) : 0;
        const auto l = zufall == Zufall::Zahlen ? Zufallsvergleich::zahlen(d, kugeln)
                                                : Zufallsvergleich::zehn(d);
        const auto t = zufall == Zufall::Zahlen ? Zufallsvergleich::zahlentest(d, kugeln)
                                                : Zufallsvergleich::zehntest(d);
        // What one bar counts: a number, the Superzahl (on the chart page) or a digit.
        const int je = zufall == Zufall::Zahlen ? 0 : chart == m_chart1 ? 1 : 2;
        const QString sep = QString::fromUtf8(" · ");
        // Below about five expected per bar the test says nothing: no verdict, no band.
        const auto umfang = zufall == Zufall::Zahlen ? Zufallsvergleich::zahlenumfang(d, kugeln)
                                                     : Zufallsvergleich::zehnerumfang(d);
        if (!umfang.genug()) {
            b = {l.erwartet, 0, 0,
                 fk.meldung(Meldung::ZufallZahlOhneBand + je).arg(zahl(l.erwartet, 1)) + sep +
                     fk.meldung(Meldung::ZuWenigeFuerTest)};
        } else {
            const QString p = zahl(t.p, t.p >= 0.01 ? 2 : 3);
            b = {
                l.erwartet, l.unten, l.oben,
                fk.meldung(Meldung::ZufallZahl + je)
                        .arg(zahl(l.erwartet, 1), zahl(l.unten, 0), zahl(l.oben, 0)) +
                    sep +
                    fk.meldung(Meldung::ChiQuadrat).arg(zahl(t.chi2, 1), format.toString(t.df), p) +
                    QStringLiteral(": ") +
                    fk.meldung(Zufallsvergleich::vertraeglich(t) ? Meldung::Vertraeglich
                                                                 : Meldung::NichtVertraeglich)};
        }
    } else {
        const double chance = zufall == Zufall::LueckeZahlen
                                  ? Zufallsvergleich::kugelnJeZiehung(alle, fk.fenster()) / 49
                              : zufall == Zufall::LueckeSuperzahl ? 0.1
                                                                  : 1 - std::pow(0.9, stellen);
        const double e = Zufallsvergleich::erwarteteLuecke(chance);
        b = {e, 0, 0, fk.meldung(Meldung::ZufallLuecke).arg(zahl(e, 1))};
    }
    chart->setBezug(b);
}

const Diagramm& StatistikSteuerung::SpeedButton2Click() {
    zeichnen(Statistik::zahlenhaeufigkeit, false, Zufall::Zahlen);
    return aktuell();
}

const Diagramm& StatistikSteuerung::SpeedButton3Click() {
    zeichnen(Statistik::superzahlhaeufigkeit, false, Zufall::Zehn);
    return aktuell();
}

const Diagramm& StatistikSteuerung::SuperseltenClick() {
    diagrammseiteZeigen();
    zeichnen(
        [](auto z, const auto& w, const auto& m) {
            return Statistik::nachArt(Diagrammart::Superzahlhaeufigkeit, z, w, m);
        },
        false, Zufall::Zehn);
    return aktuell();
}

const Diagramm& StatistikSteuerung::Button5Click() {
    zeichnen(Statistik::ueberfaelligeZahlen, true, Zufall::LueckeZahlen);
    return aktuell();
}

const Diagramm& StatistikSteuerung::Button8Click() {
    zeichnen(Statistik::ueberfaelligeSuperzahl, true, Zufall::LueckeSuperzahl);
    return aktuell();
}

const Diagramm& StatistikSteuerung::Button2Click() {
    zeichnen([](auto z, const auto& w,
                const auto& m) { return Statistik::folgen(z, w, Statistik::Folge::Paare, m); },
             true);
    return aktuell();
}

const Diagramm& StatistikSteuerung::Button3Click() {
    zeichnen([](auto z, const auto& w,
                const auto& m) { return Statistik::folgen(z, w, Statistik::Folge::Dreier, m); },
             true);
    return aktuell();
}

const Diagramm& StatistikSteuerung::Button4Click() {
    zeichnen([](auto z, const auto& w,
                const auto& m) { return Statistik::folgen(z, w, Statistik::Folge::Vierer, m); },
             true);
    return aktuell();
}

const Diagramm& StatistikSteuerung::SpeedButton9Click() {
    zeichnen(Statistik::quersummen, false);
    return aktuell();
}

const Diagramm& StatistikSteuerung::Label88Click() {
    diagrammseiteZeigen();
    return SpeedButton9Click();
}

const Diagramm& StatistikSteuerung::Button9Click() {
    zeichnen(
        [](auto z, const auto& w, const auto& m) {
            return Statistik::proZiehung(z, w, Statistik::Merkmal::Primzahlen, m);
        },
        true);
    return aktuell();
}

const Diagramm& StatistikSteuerung::Button10Click() {
    zeichnen(
        [](auto z, const auto& w, const auto& m) {
            return Statistik::proZiehung(z, w, Statistik::Merkmal::Ungerade, m);
        },
        true);
    return aktuell();
}

const Diagramm& StatistikSteuerung::Button11Click() {
    zeichnen(
        [](auto z, const auto& w, const auto& m) {
            return Statistik::proZiehung(z, w, Statistik::Merkmal::Gerade, m);
        },
        true);
    return aktuell();
}

const Diagramm& StatistikSteuerung::BeliebtheitClick() {
    if (beliebtheitZeichnen()) diagrammseiteZeigen();
    return aktuell();
}

bool StatistikSteuerung::beliebtheitZeichnen() {
    Wartecursor warten;
    QString grund;
    const auto schaetzung = fk.erwartung().holen(fk.datenbankpfad(), fk.programmordner(), &grund);
    if (!schaetzung) {
        Dialoge::fehler(fk.dialogeltern(), fk.titel(), grund);
        return false;
    }
    // In percent of the average number: 100 is as often on the players' rows as any.
    const auto beliebt = schaetzung->modell().zahlenbeliebtheit();
    Diagramm d;
    for (int i = 1; i <= 49; ++i)
        d.balken.push_back({i, int(std::lround(100 * beliebt[std::size_t(i)])),
                            i <= 31 ? Balkenfarbe::Serie : Balkenfarbe::Rot});
    d.achseAusBalken();
    d.minimum = std::min(d.minimum, 90);
    d.titel = fk.meldung(Meldung::BeliebtheitTitel);
    m_chart1->zeigen(d);
    m_chart1->setBezug(Diagrammansicht::Bezug{100, 0, 0, fk.meldung(Meldung::BeliebtheitNotiz)});
    m_neuZeichnen1 = [this] { beliebtheitZeichnen(); };
    return true;
}

const Diagramm& StatistikSteuerung::KalibrierungClick() {
    Wartecursor warten;
    QString grund;
    const auto schaetzung = fk.erwartung().holen(fk.datenbankpfad(), fk.programmordner(), &grund);
    std::vector<Kalibrierkurve::Kurve> kurven;
    try {
        if (schaetzung) kurven = Kalibrierkurve::zurueckgehalten(schaetzung->faelle());
    } catch (const Fehler& f) {
        grund = f.text();
    }
    if (kurven.empty()) {
        Dialoge::fehler(fk.dialogeltern(), fk.titel(), grund);
        return aktuell();
    }
    // Actual in percent of predicted winners for each class and fifth, side by side.
    Diagramm d;
    for (const auto& c : kurven)
        for (int q = 0; q < 5; ++q) {
            const auto& f = c.fuenftel[std::size_t(q)];
            d.balken.push_back({10 * c.klasse + q + 1,
                                f.erwartet > 0 ? int(std::lround(100 * f.ist / f.erwartet)) : 0,
                                c.klasse % 2 ? Balkenfarbe::Rot : Balkenfarbe::Serie});
        }
    d.achseAusBalken();
    d.minimum = std::min(d.minimum, 80);
    d.maximum = std::max(d.maximum, 120);
    d.titel = QString::fromUtf8(
        "Gewinner in % der vorhergesagten; 21 bis 25: Klasse 2 in fünf Gruppen nach der "
        "Vorhersage, 31 bis 35: Klasse 3 …");
    m_chart1->zeigen(d);
    QStringList steigungen;
    for (const auto& c : kurven)
        steigungen << QString::fromUtf8("%1: %2").arg(c.klasse).arg(
            QLocale(QLocale::German).toString(c.steigung, 'f', 2));
    // The line of a perfect prediction, and how far each class's spread matches it.
    m_chart1->setBezug(Diagrammansicht::Bezug{
        100, 0, 0,
        QString::fromUtf8("100 = wie vorhergesagt, an den letzten zwei Jahren (angepasst an die "
                          "Jahre davor) · Steigung (1 = ebenso verschieden): ") +
            steigungen.join(QStringLiteral("  "))});
    diagrammseiteZeigen();
    return aktuell();
}

const Diagramm& StatistikSteuerung::Button6Click() {
    Wartecursor warten;
    std::array<Statistik::Tippfelder, Tippschein::Reihen> reihen;
    for (int k = 1; k <= Tippschein::Reihen; ++k)
        for (int j = 1; j <= Tippschein::Felder; ++j)
            reihen[k - 1][j - 1] = fk.tippschein().text(k, j);
    m_chart1->zeigen(Statistik::tippverteilung(reihen, fk.meldungen()));
    m_neuZeichnen1 = [this, reihen] {
        m_chart1->zeigen(Statistik::tippverteilung(reihen, fk.meldungen()));
    };
    diagrammseiteZeigen();
    return aktuell();
}

void StatistikSteuerung::Verteilung(int position) {
    ziffern(Statistik::Zusatzspiel::Super6, position);
}
void StatistikSteuerung::Verteilung77(int position) {
    ziffern(Statistik::Zusatzspiel::Spiel77, position);
}

void StatistikSteuerung::ziffern(Statistik::Zusatzspiel spiel, int position) {
    const bool super6 = spiel == Statistik::Zusatzspiel::Super6;
    Diagrammansicht* chart = super6 ? m_chart2 : m_chart3;
    Wartecursor warten;
    const auto gelesen = fk.ziehungenLesen();
    if (!gelesen) return;
    const Ziehungsliste alle = *gelesen;
    const RadioGroup* gruppe = super6 ? s.super6.modus : s.spiel77.modus;
    const auto modus = gruppe->itemIndex() == 1 ? Statistik::Ziffernmodus::Ausstehend
                                                : Statistik::Ziffernmodus::WieOft;
    const Diagramm d =
        Statistik::ziffernverteilung(*alle, fk.fenster(), spiel, position, modus, fk.meldungen());
    if (d.neuesStartdatum) s.diagramm.DateTimePicker2->setDate(Datum::zuQDate(*d.neuesStartdatum));
    chart->zeigen(d);
    // One position or all of them ("alle" is the last button).
    const int stellen = position == Statistik::stellen(spiel) + 1 ? Statistik::stellen(spiel) : 1;
    zufallZeigen(chart,
                 modus == Statistik::Ziffernmodus::WieOft ? Zufall::Zehn : Zufall::LueckeZiffern,
                 *alle, stellen);
    (super6 ? m_neuZeichnen2 : m_neuZeichnen3) = [this, spiel, position] {
        ziffern(spiel, position);
    };
}

void StatistikSteuerung::BitBtn20Click() {
    AnimationsEnde = fk.enddatum();
    fk.setEnddatum(fk.startdatum());
    m_timer->start();
    s.diagramm.BitBtn20->hide();
    s.diagramm.BitBtn21->show();
}

void StatistikSteuerung::BitBtn21Click() {
    fk.setEnddatum(AnimationsEnde);
    animationAnhalten();
}

void StatistikSteuerung::animationAnhalten() {
    m_timer->stop();
    s.diagramm.BitBtn20->show();
    s.diagramm.BitBtn21->hide();
}

void StatistikSteuerung::Timer1Timer() {
    if (fk.enddatum() == AnimationsEnde) {
        animationAnhalten();
        return;
    }
    fk.setEnddatum(fk.enddatum() + 1);
    if (!m_art) return;
    switch (*m_art) {
    case Diagrammart::Zahlenhaeufigkeit:
        SpeedButton2Click();
        break;
    case Diagrammart::Quersummen:
        SpeedButton9Click();
        break;
    case Diagrammart::UeberfaelligeZahlen:
        Button5Click();
        break;
    case Diagrammart::Superzahlhaeufigkeit:
        SuperseltenClick();
        break;
    case Diagrammart::UeberfaelligeSuperzahl:
        Button8Click();
        break;
    }
}
