#pragma once
// "Export nach Text": sends every stored drawing to the data server, one request
// each, in file order. The server's answers do not change anything here; the job
// only counts what was accepted.
#include "core/basis/Job.h"
#include "core/draws/Abruf.h"
#include "core/draws/TZiehung.h"

#include <QObject>
#include <vector>

class Hochladelauf : public Job {
    Q_OBJECT
public:
    Hochladelauf(Abrufer& abrufer, QString basis, std::vector<TZiehung> ziehungen,
                 QObject* parent = nullptr);

    void starten() override;
    void stoppen() override;
    bool laeuft() const { return m_laeuft; }

signals:
    void fortschritt(int gesendet, int gesamt);
    // angenommen: answered with 200; abgelehnt: any other answer or none.
    void beendet(int angenommen, int abgelehnt, bool gestoppt);

private:
    void weiter();

    Abrufer& m_abrufer;
    QString m_basis;
    std::vector<TZiehung> m_ziehungen;
    std::size_t m_naechste = 0;
    int m_angenommen = 0;
    int m_abgelehnt = 0;
    bool m_laeuft = false;
    bool m_stopp = false;
};
