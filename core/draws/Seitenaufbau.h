#pragma once
// "Datenbank komplett neu aufbauen": reads the results pages 1, 2, 3, ... until the
// server says there is no such page (its end marker, or 404) and then replaces the
// database with what they held; any other page without a drawing is malformed. The
// database stays as it was when the rebuild is stopped or a page fails. The job
// holds the database's lock from start to end. A page whose date lies before the
// first drawing or after today, and more pages than there can have been drawings
// since 1955, end it as malformed: an endless or lying server cannot fill memory.
// A page dated on the day of the page before contradicts it and ends the rebuild
// the same way. The pages carry no Spiel 77 and Super 6 digits: a drawing whose
// date and numbers match a stored drawing keeps that drawing's digits; every other
// drawing gets zero digits.
#include "core/basis/Job.h"
#include "core/draws/Abruf.h"
#include "core/draws/TZiehung.h"
#include "core/draws/Ziehungsdatei.h"

#include <QObject>
#include <optional>
#include <vector>

class Seitenaufbau : public Job {
    Q_OBJECT
public:
    Seitenaufbau(Abrufer& abrufer, Ziehungsdatei datei, QString basis, QObject* parent = nullptr);

    void starten() override;
    void stoppen() override;
    // The day the page dates are checked against (default: the computer's today).
    void setzeHeute(double heute) { m_heute = heute; }
    // What a rebuild replaces, for the question before it (starting with a blank
    // line): the pages carry no Spiel 77 and Super 6, so only the drawings they
    // confirm keep their digits.
    static QString ersetzt(const Ziehungsdatei& datei);
    // The most pages a rebuild reads up to heute.
    static int hoechstSeiten(double heute);
    bool laeuft() const { return m_laeuft; }
    int gelesen() const { return static_cast<int>(m_neu.size()); }
    // Drawings of the new database that kept the Spiel 77 and Super 6 digits of the
    // old one (their date and numbers confirmed by the pages).
    int ziffernBehalten() const { return m_ziffernBehalten; }

signals:
    // Which results page is being loaded.
    void abrufstand(const QString& text);
    void ziehungGelesen(const TZiehung& z);
    void beendet(Ladeende ende, const QString& meldung);

private:
    void weiter();
    void seite(const Abrufergebnis& r);
    void beenden(Ladeende ende, QString meldung = {});

    Abrufer& m_abrufer;
    Abrufreihe m_reihe{m_abrufer}; // the pages from m_nummer on, several under way
    Ziehungsdatei m_datei;
    QString m_basis;
    int m_nummer = 1;
    bool m_laeuft = false;
    bool m_stopp = false;
    std::vector<TZiehung> m_neu;
    double m_heute;
    int m_ziffernBehalten = 0;
    std::optional<Ziehungsdatei::Sperre> m_sperre;
};
