#include "gui/seiten/Seiten.h"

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
    reiter->addTab(s.lottotipp.seite, QStringLiteral("&Lottotipp"));
    reiter->addTab(s.berechnung.seite, QStringLiteral("Be&rechnung"));
    reiter->addTab(s.diagramm.seite, QStringLiteral("D&iagramm"));
    reiter->addTab(s.datenbank.seite, QStringLiteral("Da&tenbank"));
    reiter->addTab(s.super6.seite, QStringLiteral("S&uper6"));
    reiter->addTab(s.spiel77.seite, QStringLiteral("Spiel &77"));
    reiter->addTab(s.internet.seite, QStringLiteral("I&nternet-Optionen"));
    return s;
}
