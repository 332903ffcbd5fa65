#pragma once
// The handlers of the two historical analyses on the page "Datenbank": the
// generator replay (BitBtn9) and the similarity analysis (BitBtn19). While one runs
// its button reads "Stoppen" and ends it; the dates reached show in the status bar.
// The report is written and opened with the system's default program.
#include <QObject>
#include <functional>

class QAbstractButton;
class TForm1;
class TippscheinSteuerung;

class AnalyseSteuerung : public QObject {
    Q_OBJECT
public:
    explicit AnalyseSteuerung(TForm1* form);

    void BitBtn9Click();  // generator replay, report "Test.txt" in the current folder
    void BitBtn19Click(); // similarity analysis, report "Test.rtf" in the program folder
    bool laeuft() const { return m_knopf != nullptr; }

    // How a written report is opened; tests replace it.
    std::function<void(const QString&)> oeffnen;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend class Analysefortschritt;
    // Turns knopf into the stop button and keeps the other long jobs' buttons off
    // while the analysis runs.
    void beginnen(QAbstractButton* knopf);
    void beenden();
    void zurZiehung(int index, double datum);
    TippscheinSteuerung* tippschein() const;
    // The button of the analysis when it may start now; nothing otherwise.
    QAbstractButton* startknopf(const char* name);

    TForm1* f;
    QAbstractButton* m_knopf = nullptr; // the button of the running analysis
    QString m_beschriftung;
    QList<QAbstractButton*> m_gesperrt;
    bool m_stopp = false;
};
