#pragma once
// The update from the data server: one request per drawing day from the first
// drawing day after the newest stored drawing up to today; each drawing of an
// answer is appended to the database at once and reported for the display.
//
// The rebuild ("Datenbank neu anlegen") runs the same requests from a chosen date
// but collects the drawings and replaces the database only when it reaches today;
// a stopped or failed rebuild leaves the old database as it was.
#include "core/basis/Job.h"
#include "core/draws/Abruf.h"
#include "core/draws/TZiehung.h"
#include "core/draws/Ziehungsdatei.h"

#include <QObject>
#include <optional>
#include <vector>

class Aktualisierungslauf : public Job {
    Q_OBJECT
public:
    enum class Modus { Ergaenzen, Neuaufbau };
    struct Auftrag {
        QString basis; // the data server's checked base address
        double startdatum =
            0; // DateTimePicker1: the start when no drawing is stored (always for a rebuild)
        double heute = 0;
        Modus modus = Modus::Ergaenzen;
    };

    Aktualisierungslauf(Abrufer& abrufer, Ziehungsdatei datei, Auftrag auftrag,
                        QObject* parent = nullptr);

    // Takes the database's lock for the whole job; when another program holds it,
    // or the database holds damaged records (an update would append behind them),
    // the job ends at once as Dateifehler.
    void starten() override;
    // Cancels the running request; the job ends without asking for another day.
    void stoppen() override;

    bool laeuft() const { return m_laeuft; }
    // The next day the job would have asked for (the end position of DateTimePicker1).
    double datum() const { return m_datum; }
    int eingelesen() const { return m_eingelesen; }
    // A rebuild: whether it replaced the database (only when it reached today with drawings).
    bool ersetzt() const { return m_ersetzt; }

signals:
    // Where the request for the day stands ("Loading", the bytes received, a day not
    // yet drawn, a failed request).
    void abrufstand(const QString& text);
    // What to know about the answer: the status of a failed request, or that the
    // numbers come without guarantee.
    void hinweis(const QString& text);
    void ziehungEingelesen(const TZiehung& z, const QString& spiel77Text,
                           const QString& super6Text);
    // A day the server had no drawing for (500) or answered with another status.
    void tagAusgelassen(double datum, int status, const QString& statustext);
    // An answer with a line that cannot be read: the reason and the whole answer.
    void antwortFehlerhaft(const QString& grund, const QString& antwort);
    void beendet(Ladeende ende, const QString& meldung);

private:
    void weiter();
    void antwort(const Abrufergebnis& r);
    void beenden(Ladeende ende, QString meldung = {});

    Abrufer& m_abrufer;
    Abrufreihe m_reihe{m_abrufer}; // the days from m_datum on, several under way
    Ziehungsdatei m_datei;
    Auftrag m_auftrag;
    double m_datum = 0;
    bool m_laeuft = false;
    bool m_stopp = false;
    bool m_ersetzt = false;
    int m_eingelesen = 0;
    std::vector<TZiehung> m_neu; // a rebuild's drawings
    // Held from the start to the end of the job: no other writer meanwhile.
    std::optional<Ziehungsdatei::Sperre> m_sperre;
    // Days answered with a status other than 200 and 500: the job did not get
    // everything, and says so at its end.
    int m_uebersprungen = 0;
    QString m_letzterStatus;
};

// A rebuild that received nothing keeps a database that holds drawings: a wrong
// address must not cost the player the history. True when the list was written.
// Raises Fehler for a drawing the database does not take (Ziehungsregel).
bool neuaufbauSchreiben(const Ziehungsdatei& datei, const std::vector<TZiehung>& neu, double heute);
