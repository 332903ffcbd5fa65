// The page "Diagramm": the chart every statistic draws into, with the toolbar of
// statistics, the start date of the selection window and the animation that
// replays the chart day by day.
#include "gui/seiten/Seiten.h"
#include "gui/seiten/Steuerelemente.h"
#include "gui/widgets/Diagrammansicht.h"

#include <QApplication>
#include <QDateEdit>
#include <QFrame>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Steuerelemente;

SeiteDiagramm baueSeiteDiagramm() {
    auto* seite = new QWidget;
    seite->setObjectName(QStringLiteral("SeiteDiagramm"));
    auto* l = new QVBoxLayout(seite);
    l->setContentsMargins(4, 4, 4, 4);
    l->setSpacing(4);

    auto* leiste = new QHBoxLayout;
    leiste->setSpacing(2);
    leiste->addWidget(speedButton(QStringLiteral("SpeedButton200"), {},
                                  u("Verteilung der gezogenen Zahlen"), symbol(Symbol::Diagramm)));
    leiste->addWidget(speedButton(QStringLiteral("SpeedButton900"), u("QS")));
    leiste->addWidget(speedButton(QStringLiteral("SpeedButton1"), u("2er")));
    leiste->addWidget(speedButton(QStringLiteral("SpeedButton3"), u("3er")));
    leiste->addWidget(speedButton(QStringLiteral("SpeedButton2"), u("4er")));
    leiste->addWidget(speedButton(QStringLiteral("SpeedButton9"), u("Ausstehende")));
    leiste->addWidget(speedButton(QStringLiteral("SpeedButton33"), u("Superzahl")));
    leiste->addWidget(speedButton(QStringLiteral("SpeedButton34"), u("Super offen"),
                                  u("wie lange sind die einzelnen Sternzahlen überfällig")));
    leiste->addStretch(1);
    // The start date and the animation get a row of their own: with the captions of
    // some languages the statistic buttons alone fill the smallest window.
    auto* zeile2 = new QHBoxLayout;
    zeile2->setSpacing(2);
    // Added after the language files were laid out: the "tag" keeps it out of them.
    QToolButton* beliebtheit =
        speedButton(QStringLiteral("Beliebtheit"), u("Beliebtheit"),
                    u("Beliebtheit der Zahlen: wie oft die Spieler jede Zahl tippen, geschätzt "
                      "aus den Gewinnquoten"));
    beliebtheit->setProperty("tag", 1);
    zeile2->addWidget(beliebtheit);
    QToolButton* kalibrierung = speedButton(
        QStringLiteral("Kalibrierung"), u("Kalibrierung"),
        u("Vorhergesagte und tatsächliche Gewinner je Klasse an Ziehungen, die das Modell nicht "
          "kannte"));
    zeile2->addWidget(kalibrierung);
    zeile2->addStretch(1);
    zeile2->addWidget(datumswahl(
        QStringLiteral("DateTimePicker2"), QDate(1955, 10, 9),
        u("Dieses Datum gilt als ENddatum für die Berechnung, Ziehungen danach werden nicht "
          "berücksichtigt")));

    // Start and stop share one place: only one of them is visible at a time.
    const QString ablauf = u("Entwicklung des Diagramms am Ablauf");
    QStyle* stil = QApplication::style();
    QPushButton* start = knopf(QStringLiteral("BitBtn20"), {}, ablauf);
    start->setIcon(stil->standardIcon(QStyle::SP_MediaPlay));
    QPushButton* stopp = knopf(QStringLiteral("BitBtn21"), {}, ablauf);
    stopp->setIcon(stil->standardIcon(QStyle::SP_MediaStop));
    stopp->hide();
    zeile2->addWidget(start);
    zeile2->addWidget(stopp);
    l->addLayout(leiste);
    l->addLayout(zeile2);

    Diagrammansicht* chart = diagramm(QStringLiteral("Chart1"), QStringLiteral("Series2"));
    l->addWidget(chart, 1);

    SeiteDiagramm s;
    s.seite = seite;
    auto knopf = [seite](const char* name) { return eigenes<QAbstractButton>(seite, name); };
    s.SpeedButton200 = knopf("SpeedButton200");
    s.SpeedButton900 = knopf("SpeedButton900");
    s.SpeedButton1 = knopf("SpeedButton1");
    s.SpeedButton3 = knopf("SpeedButton3");
    s.SpeedButton2 = knopf("SpeedButton2");
    s.SpeedButton9 = knopf("SpeedButton9");
    s.SpeedButton33 = knopf("SpeedButton33");
    s.SpeedButton34 = knopf("SpeedButton34");
    s.Beliebtheit = beliebtheit;
    s.Kalibrierung = kalibrierung;
    s.BitBtn20 = start;
    s.BitBtn21 = stopp;
    s.DateTimePicker2 = eigenes<QDateEdit>(seite, "DateTimePicker2");
    s.Chart1 = chart;
    return s;
}
