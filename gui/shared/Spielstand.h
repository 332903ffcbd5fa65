#pragma once
// The state of the running program that several subsystems share: the current
// drawing, the ticket number, the games the player takes part in and whether the
// start-up has applied the settings. Handlers read it here and change it only
// through the setters; nothing else keeps a copy. What a view shows of it follows
// its signal (the ticket number).
#include "core/draws/Navigation.h"

#include <QObject>
#include <QString>

class Spielstand : public QObject {
    Q_OBJECT
public:
    explicit Spielstand(QObject* parent = nullptr) : QObject(parent) {}

    // The drawing the tip sheet is checked against.
    const AktuelleZiehung& aktuell() const { return m_aktuell; }
    void setzeAktuell(const AktuelleZiehung& a);
    // Makes record index of the database current.
    void uebernehmen(const TZiehung& z, int index);

    // The ticket number (Losnr); empty while the player has none.
    const QString& losnr() const { return m_losnr; }
    void setzeLosnr(const QString& losnr);

    // The player takes part in Spiel 77 / Super 6 / the Glücksspirale (as chosen in
    // the print or submission dialog).
    bool spiel77Ja() const { return m_spiel77; }
    bool super6Ja() const { return m_super6; }
    bool glueckJa() const { return m_glueck; }
    void setzeSpiele(bool spiel77, bool super6, bool glueck);

    // False while the start-up applies the stored settings: the sheet is not checked
    // while its fields are being filled.
    bool einstellungenGeladen() const { return m_geladen; }
    void setzeEinstellungenGeladen(bool an);

signals:
    // The ticket-number label and the row values follow the ticket number.
    void losnrGeaendert(const QString& losnr);

private:
    AktuelleZiehung m_aktuell;
    QString m_losnr;
    bool m_spiel77 = false;
    bool m_super6 = false;
    bool m_glueck = false;
    bool m_geladen = false;
};
