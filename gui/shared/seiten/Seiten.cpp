#include "gui/shared/seiten/Seiten.h"

#include <QTabWidget>

Seiten seitenBauen(QTabWidget* reiter) {
    Seiten s;
    reiter->setObjectName(QStringLiteral("PageControl1"));
    s.PageControl1 = reiter;
    s.lottotipp = baueSeiteLottotipp();
    s.berechnung = baueSeiteBerechnung();
    s.diagramm = baueSeiteDiagramm();
    s.datenbank = baueSeiteDatenbank();
    s.super6 = baueSeiteSuper6();
    s.spiel77 = baueSeiteSpiel77();
    s.internet = baueSeiteInternet();
    reiter->addTab(s.lottotipp.seite, QStringLiteral("Lottotipp"));
    reiter->addTab(s.berechnung.seite, QStringLiteral("Berechnung"));
    reiter->addTab(s.diagramm.seite, QStringLiteral("Diagramm"));
    reiter->addTab(s.datenbank.seite, QStringLiteral("Datenbank"));
    reiter->addTab(s.super6.seite, QStringLiteral("Super6"));
    reiter->addTab(s.spiel77.seite, QStringLiteral("Spiel 77"));
    reiter->addTab(s.internet.seite, QStringLiteral("Internet-Optionen"));
    return s;
}
