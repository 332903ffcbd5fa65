#include "core/basis/Meldungen.h"

const QStringList& Meldungen::deutsch() {
    // The places of texts that no operation shows stay empty, so that all other
    // indexes keep their numbers.
    static const QStringList tabelle = {
        QStringLiteral("Zahlenverteilung"),                                  // 0
        QStringLiteral("Ziehungen"),                                         // 1
        QStringLiteral("Quersumme"),                                         // 2
        QStringLiteral("Wie oft wurden die einzelnen Superzahlen gezogen?"), // 3
        QStringLiteral("Bei wievielen Zahlen Übereinstellung stoppen?"),     // 4
        QStringLiteral("Tipp-Test"),                                         // 5
        QStringLiteral("Ein Treffer gefunden am :"),                         // 6
        QStringLiteral("Weiter?"),                                           // 7
        QStringLiteral("Ziehung gefunden"),                                  // 8
        QStringLiteral("Paare"),                                             // 9
        QStringLiteral("gefunden"),                                          // 10
        QStringLiteral("Dreier"),                                            // 11
        QStringLiteral("Schein Nr "),                                        // 12
        QStringLiteral("Quersummenverteilung"),                              // 13
        QStringLiteral("Quersumme"),                                         // 14
        QStringLiteral("Vierer"),                                            // 15
        QStringLiteral("Stoppen"),                                           // 16
        QStringLiteral("Berechnung der "),                                   // 17
        QStringLiteral("Paarbildung"),                                       // 18
        QStringLiteral("Dreiergruppenbildung"),                              // 19
        QStringLiteral("Vierergruppenbildung"),                              // 20
        QStringLiteral("aussehenden Zahlen"),                                // 21
        QStringLiteral("benachbarten Zahlen der letzten Ziehung"),           // 22
        QStringLiteral("Beginn der Tippberechnung"),                         // 23
        QStringLiteral("Tipp"),                                              // 24
        QStringLiteral("Ändern Sie die Parameter um 12 Tipps zuberechnen"),  // 25
        QStringLiteral("Tipps wurden neu berechnet"),                        // 26
        QString(),                                                           // 27
        QStringLiteral(
            "Welche Zahl ist überfällig, wurde also seit wievielen Ziehungen nicht gezogen?"), // 28
        QStringLiteral("Zahlenverteilung des Tippes"),                                         // 29
        QStringLiteral("Ihre Glückszahl"),                                                     // 30
        QStringLiteral("Geben Sie Ihre Glückszahl für den Zufallsgenerator ein!"),             // 31
        QString(),                                                                             // 32
        QStringLiteral("Aktuelle Einstellung brachten für Sa. bzw. Mi."),                      // 33
        QStringLiteral("Fehler bei Eingabe der Zufallszahl"),                                  // 34
        QString(),                                                                             // 35
        QStringLiteral("Zahlen für Berechnung wählen"),                                        // 36
        QStringLiteral("Lottoschein Online Abgabe"),                                           // 37
        QStringLiteral("Welche Superzahl wurde am längsten nicht gezogen?"),                   // 38
        QStringLiteral("Ziehungsergebnis vergleichen"),                                        // 39
        QStringLiteral("Treffer von Ziehungen in der Datenbank"),                              // 40
        QStringLiteral("Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen"),             // 41
        QStringLiteral("Wie oft gab es bei der übernächsten Ziehung ähnliche Zahlen"),         // 42
        QStringLiteral("Wie oft gab es bei der überübernächsten Ziehung ähnliche Zahlen"),     // 43
        QStringLiteral("Anzahl der Primzahlen pro Tipp bei"),                                  // 44
        QStringLiteral("waren Primzahlen"),                                                    // 45
        QStringLiteral("Anzahl der ungeraden Zahlen pro Tipp bei"),                            // 46
        QStringLiteral("waren Ungerade"),                                                      // 47
        QStringLiteral("Anzahl der geraden Zahlen pro Tipp bei"),                              // 48
        QStringLiteral("waren Gerade"),                                                        // 49
        QStringLiteral("Sollen alle Tipps gelöscht werden??"),                                 // 50
        QStringLiteral("Alle Tipps löschen?"),                                                 // 51
        QString(),                                                                             // 52
        QString(),                                                                             // 53
        QStringLiteral("Scheinnummer?"),                                                       // 54
        QString(),                                                                             // 55
        // Texts that came later keep every earlier index; a message file written
        // before them simply does not reach them, and they stay German.
        QStringLiteral("Loading"),                                                       // 56
        QStringLiteral("Loading Ausspielung %1"),                                        // 57
        QStringLiteral("QS: "),                                                          // 58
        QStringLiteral("Velmar Kugelwerk Tipp vom %1"),                                  // 59
        QStringLiteral("Web-Link für Online Auswertung:"),                               // 60
        QStringLiteral("Wählen Sie 7 bis 16 Zahlen für ein Vollsystem."),                // 61
        QStringLiteral("Wählen Sie 7 bis 49 Zahlen für ein Rad."),                       // 62
        QStringLiteral("Bewiesen für alle %1 Teilmengen"),                               // 63
        QStringLiteral("In der Suchzeit wurde kein Rad gefunden. Geben Sie mehr Zeit."), // 64
        QStringLiteral("%1 Tippscheine gespeichert in %2"),                              // 65
        QStringLiteral("davon geschätzt: %1 €"),                                         // 66
        QStringLiteral("Suche läuft: %1 Reihen"),                                        // 67
    };
    return tabelle;
}

Meldungen::Meldungen() : m_zeilen(deutsch()) {}

QString Meldungen::abrufstand(const QString& text) const {
    static const QString laden = QStringLiteral("Loading");
    static const QString ausspielung = QStringLiteral("Loading Ausspielung ");
    if (text == laden) return this->text(Meldung::Laden);
    if (text.startsWith(ausspielung))
        return this->text(Meldung::LadenAusspielung).arg(text.mid(ausspielung.size()));
    return text;
}

QString Meldungen::text(int n) const {
    if (n < 0 || n >= m_zeilen.size()) return {};
    return m_zeilen.at(n);
}
