#pragma once
// The handler of "Systemspiel" on the page "Lottotipp" (and in the menu): opens the dialog,
// built when first needed.
#include <QObject>

class Fensterkontext;
class TSystemspiel;

class SystemSteuerung : public QObject {
    Q_OBJECT
public:
    explicit SystemSteuerung(Fensterkontext& kontext);
    TSystemspiel* dialog();
    void SystemspielClick();

private:
    Fensterkontext& fk;
    TSystemspiel* m_dialog = nullptr;
};
