#pragma once
// The handlers of the two historical analyses on the page "Datenbank": the
// generator replay (BitBtn9) and the similarity analysis (BitBtn19). Each runs in
// core on a worker through the window's job coordinator; meanwhile its button reads
// "Stoppen" and ends it, and the dates reached show in the status bar. The report
// is written and opened with the system's default program.
#include "gui/seiten/Seiten.h"
#include "gui/shared/Rechenjob.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QAbstractButton;
class Fensterkontext;

class AnalyseSteuerung : public QObject {
    Q_OBJECT
public:
    explicit AnalyseSteuerung(Fensterkontext& kontext);

    void BitBtn9Click();  // generator replay, report "Test.txt" in the current folder
    void BitBtn19Click(); // similarity analysis, report "Test.rtf" in the program folder
    bool laeuft() const { return m_job != nullptr; }

    // How a written report is opened; tests replace it.
    void setOeffner(std::function<void(const QString&)> oeffner) { m_oeffnen = std::move(oeffner); }

private:
    void zurZiehung(int index, double datum);
    // The button of the analysis when it may start now; nothing otherwise.
    QAbstractButton* startknopf(QAbstractButton* knopf);
    // Starts job as the analysis of knopf; false when the coordinator refused it.
    bool beginnen(Rechenjob* job, QAbstractButton* knopf);

    Fensterkontext& fk;
    const Seiten& s;
    QPointer<Rechenjob> m_job;
    std::function<void(const QString&)> m_oeffnen;
};
