#pragma once
class QWidget;
class TForm1;
QWidget* baueSeiteLottotipp(TForm1* form);  // tab "Lottotipp"
QWidget* baueSeiteBerechnung(TForm1* form); // tab "Berechnung"
QWidget* baueSeiteDiagramm(TForm1* form);   // tab "Diagramm"
QWidget* baueSeiteDatenbank(TForm1* form);  // tab "Datenbank"
QWidget* baueSeiteSuper6(TForm1* form);     // tab "Super6"
QWidget* baueSeiteSpiel77(TForm1* form);    // tab "Spiel 77"
QWidget* baueSeiteInternet(TForm1* form);   // tab "Internet-Optionen"
