#pragma once
// Where long work stands, for a person at a terminal: one line on standard error
// ("120 of 278 drawing days, 45/s, 4 s left") rewritten in place and gone when the work
// ends. Only when standard error is a terminal; piped, nothing of it is written. The
// machine lines go out through zeile(), which writes each at once (flushed, so that a
// script reading the pipe sees it as it happens) and keeps the progress line below it.
#include <QElapsedTimer>
#include <QString>
#include <QTextStream>

class Fortschrittszeile {
public:
    // aus: the command's standard output.
    explicit Fortschrittszeile(QTextStream& aus);
    ~Fortschrittszeile();
    Fortschrittszeile(const Fortschrittszeile&) = delete;
    Fortschrittszeile& operator=(const Fortschrittszeile&) = delete;

    // The total once it is known (0: unknown, only the count and the rate are shown).
    void gesamtSetzen(qint64 gesamt) { m_gesamt = gesamt; }
    // One more step done.
    void schritt();
    // Writes one line of standard output now.
    void zeile(const QString& text);
    // Takes the progress line away (the work has ended).
    void beenden();

    bool aktiv() const { return m_terminal; }
    // The text of the line for fertig of gesamt steps after ms milliseconds.
    static QString text(qint64 fertig, qint64 gesamt, qint64 ms);

private:
    void zeigen(bool sofort);
    void wegnehmen();

    QTextStream& m_aus;
    bool m_terminal = false;
    bool m_selbesTerminal = false;
    bool m_sichtbar = false;
    qint64 m_fertig = 0;
    qint64 m_gesamt = 0;
    qint64 m_zuletzt = -1'000'000; // ms of the last drawing
    QElapsedTimer m_uhr;
};
