#include "stats/StatistikSteuerung.h"

#include "app/TForm1.h"
#include "basis/Datum.h"
#include "basis/Fehler.h"
#include "draws/Ziehungsdatei.h"
#include "generator/Tippschein.h"
#include "platform/Dialoge.h"
#include "stats/Diagrammansicht.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

namespace {

// The wait cursor for as long as a statistic runs.
struct Wartecursor {
    Wartecursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Wartecursor() { QApplication::restoreOverrideCursor(); }
    Wartecursor(const Wartecursor&) = delete;
    Wartecursor& operator=(const Wartecursor&) = delete;
};

const char* const klickLabels[] = {"Label88", "Label89", "Label91", "Label90"};

} // namespace

StatistikSteuerung::StatistikSteuerung(TForm1* form) : QObject(form), f(form) {
    setObjectName(QStringLiteral("StatistikSteuerung"));
    m_chart1 = ersetzen("Chart1", "Series2");
    m_chart2 = ersetzen("Chart2", "Series3");
    m_chart3 = ersetzen("Chart3", "BarSeries1");
    const QStringList onlineHinweis = {
        QString::fromUtf8(
            "Beim Online-Tipp können Sie so eine Losnummer wählen noch nie gezogen wurde. "),
        QString::fromUtf8("Mehr Optionen unter \"Berechnung=>Allgemein\"")};
    for (auto* c : {m_chart2, m_chart3})
        if (c) c->setKopfzeilen(onlineHinweis);

    // A direct child of the window, where the page change finds it to stop it.
    m_timer = new QTimer(f);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(150);
    connect(m_timer, &QTimer::timeout, this, &StatistikSteuerung::Timer1Timer);

    // The chart page's toolbar.
    knopf("SpeedButton200", [this] { SpeedButton2Click(); });
    knopf("SpeedButton900", [this] { SpeedButton9Click(); });
    knopf("SpeedButton33", [this] { SuperseltenClick(); });
    knopf("SpeedButton34", [this] { Button8Click(); });
    knopf("BitBtn20", [this] { BitBtn20Click(); });
    knopf("BitBtn21", [this] { BitBtn21Click(); });
    // The same statistics from the pages "Berechnung", "Datenbank" and "Lottotipp".
    knopf("SpeedButton26", [this] {
        SpeedButton2Click();
        diagrammseiteZeigen();
    });
    knopf("Superselten", [this] { SuperseltenClick(); });
    knopf("SuperAus", [this] { Button8Click(); });
    knopf("Button8", [this] { Button8Click(); });
    knopf("SpeedButton17", [this] { Label88Click(); });
    for (const char* n : {"SpeedButton9", "Button5", "SpeedButton22"})
        knopf(n, [this] { Button5Click(); });
    for (const char* n : {"SpeedButton1", "Button2", "SpeedButton21", "SpeedButton23"})
        knopf(n, [this] { Button2Click(); });
    for (const char* n : {"SpeedButton3", "Button3", "SpeedButton27", "SpeedButton24"})
        knopf(n, [this] { Button3Click(); });
    for (const char* n : {"SpeedButton2", "Button4", "SpeedButton28", "SpeedButton25"})
        knopf(n, [this] { Button4Click(); });
    for (const char* n : {"Button9", "SpeedButton29"})
        knopf(n, [this] { Button9Click(); });
    for (const char* n : {"Button10", "SpeedButton32"})
        knopf(n, [this] { Button10Click(); });
    for (const char* n : {"Button11", "SpeedButton31"})
        knopf(n, [this] { Button11Click(); });
    knopf("Button6", [this] { Button6Click(); });

    // Position buttons of the digit pages, left to right, then "all".
    const char* const super6[] = {"BitBtn33", "BitBtn34", "BitBtn32", "BitBtn31",
                                  "BitBtn30", "BitBtn10", "BitBtn35"};
    for (int i = 0; i < 7; ++i)
        knopf(super6[i], [this, i] { Verteilung(i + 1); });
    const char* const spiel77[] = {"BitBtn14", "BitBtn15", "BitBtn13", "BitBtn12",
                                   "BitBtn11", "BitBtn17", "BitBtn18", "BitBtn16"};
    for (int i = 0; i < 8; ++i)
        knopf(spiel77[i], [this, i] { Verteilung77(i + 1); });

    for (const char* name : klickLabels)
        if (auto* l = f->ctl<QLabel>(QString::fromLatin1(name))) {
            l->installEventFilter(this);
            l->setCursor(Qt::PointingHandCursor);
        }
}

Diagrammansicht* StatistikSteuerung::ersetzen(const char* platz, const char* serie) {
    QWidget* alt = f->ctl(QString::fromLatin1(platz));
    if (!alt) return nullptr;
    if (auto* schon = qobject_cast<Diagrammansicht*>(alt)) return schon;
    QWidget* eltern = alt->parentWidget();
    auto* neu = new Diagrammansicht(QString::fromLatin1(platz), QString::fromLatin1(serie), eltern);
    if (eltern && eltern->layout()) {
        delete eltern->layout()->replaceWidget(alt, neu);
    } else {
        neu->setGeometry(alt->geometry());
    }
    delete alt;
    neu->show();
    return neu;
}

void StatistikSteuerung::knopf(const char* name, std::function<void()> handler) {
    if (auto* b = f->ctl<QAbstractButton>(QString::fromLatin1(name)))
        connect(b, &QAbstractButton::clicked, this, [h = std::move(handler)] { h(); });
}

bool StatistikSteuerung::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        const QString n = o->objectName();
        if (n == QLatin1String("Label88"))
            Label88Click();
        else if (n == QLatin1String("Label89")) {
            diagrammseiteZeigen();
            Button2Click();
        } else if (n == QLatin1String("Label91")) {
            diagrammseiteZeigen();
            Button3Click();
        } else if (n == QLatin1String("Label90")) {
            diagrammseiteZeigen();
            Button4Click();
        }
    }
    return QObject::eventFilter(o, e);
}

const Diagramm& StatistikSteuerung::aktuell() const {
    return m_chart1 ? m_chart1->diagramm() : m_leer;
}

void StatistikSteuerung::diagrammseiteZeigen() {
    auto* seiten = f->ctl<QTabWidget>(QStringLiteral("PageControl1"));
    if (!seiten || !m_chart1) return;
    for (int i = 0; i < seiten->count(); ++i)
        if (seiten->widget(i)->isAncestorOf(m_chart1)) seiten->setCurrentIndex(i);
}

bool StatistikSteuerung::zeichnen(const Rechnung& rechnung, bool seiteZeigen) {
    if (!m_chart1) return false;
    Wartecursor warten;
    // A running animation would repeat an error every tick: it ends first.
    const auto gelesen = f->ziehungenLesen();
    if (!gelesen) {
        if (m_timer->isActive()) animationBeenden();
        return false;
    }
    const Ziehungsliste alle = *gelesen;
    const Diagramm d = rechnung(*alle, f->fenster(), f->meldungen());
    if (d.art) {
        m_art = d.art;
        if (auto* start = f->ctl(QStringLiteral("BitBtn20")))
            start->setProperty("Tag", static_cast<int>(*d.art));
    }
    m_chart1->zeigen(d);
    if (seiteZeigen) diagrammseiteZeigen();
    return true;
}

const Diagramm& StatistikSteuerung::SpeedButton2Click() {
    zeichnen(Statistik::zahlenhaeufigkeit, false);
    return aktuell();
}

const Diagramm& StatistikSteuerung::SpeedButton3Click() {
    zeichnen(Statistik::superzahlhaeufigkeit, false);
    return aktuell();
}

const Diagramm& StatistikSteuerung::SuperseltenClick() {
    diagrammseiteZeigen();
    zeichnen(
        [](auto z, const auto& w, const auto& m) {
            return Statistik::nachArt(Diagrammart::Superzahlhaeufigkeit, z, w, m);
        },
        false);
    return aktuell();
}

const Diagramm& StatistikSteuerung::Button5Click() {
    zeichnen(Statistik::ueberfaelligeZahlen, true);
    return aktuell();
}

const Diagramm& StatistikSteuerung::Button8Click() {
    zeichnen(Statistik::ueberfaelligeSuperzahl, true);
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

const Diagramm& StatistikSteuerung::Button6Click() {
    if (!m_chart1) return aktuell();
    Wartecursor warten;
    std::array<Statistik::Tippfelder, Tippschein::Reihen> reihen;
    for (int k = 1; k <= Tippschein::Reihen; ++k)
        for (int s = 1; s <= Tippschein::Felder; ++s)
            if (const auto* e =
                    f->ctl<QLineEdit>(QStringLiteral("Edit%1").arg(Tippschein::feld(k, s))))
                reihen[k - 1][s - 1] = e->text();
    m_chart1->zeigen(Statistik::tippverteilung(reihen, f->meldungen()));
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
    if (!chart) return;
    Wartecursor warten;
    const auto gelesen = f->ziehungenLesen();
    if (!gelesen) return;
    const Ziehungsliste alle = *gelesen;
    const auto* gruppe =
        f->ctl<QObject>(QString::fromLatin1(super6 ? "RadioGroup3" : "RadioGroup4"));
    const auto modus = gruppe && gruppe->property("itemIndex").toInt() == 1
                           ? Statistik::Ziffernmodus::Ausstehend
                           : Statistik::Ziffernmodus::WieOft;
    const Diagramm d =
        Statistik::ziffernverteilung(*alle, f->fenster(), spiel, position, modus, f->meldungen());
    if (d.neuesStartdatum)
        if (auto* p = f->ctl<QDateEdit>(QStringLiteral("DateTimePicker2")))
            p->setDate(Datum::zuQDate(*d.neuesStartdatum));
    chart->zeigen(d);
}

void StatistikSteuerung::BitBtn20Click() {
    AnimationsEnde = f->enddatum();
    f->setEnddatum(f->startdatum());
    m_timer->start();
    if (auto* w = f->ctl(QStringLiteral("BitBtn20"))) w->hide();
    if (auto* w = f->ctl(QStringLiteral("BitBtn21"))) w->show();
}

void StatistikSteuerung::BitBtn21Click() {
    f->setEnddatum(AnimationsEnde);
    animationBeenden();
}

void StatistikSteuerung::animationBeenden() {
    m_timer->stop();
    if (auto* w = f->ctl(QStringLiteral("BitBtn20"))) w->show();
    if (auto* w = f->ctl(QStringLiteral("BitBtn21"))) w->hide();
}

void StatistikSteuerung::Timer1Timer() {
    if (f->enddatum() == AnimationsEnde) {
        animationBeenden();
        return;
    }
    f->setEnddatum(f->enddatum() + 1);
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
