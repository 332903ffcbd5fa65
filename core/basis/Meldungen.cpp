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
        QStringLiteral("Loading"),                                                          // 56
        QStringLiteral("Loading Ausspielung %1"),                                           // 57
        QStringLiteral("QS: "),                                                             // 58
        QStringLiteral("Velmar Kugelwerk Tipp vom %1"),                                     // 59
        QStringLiteral("Web-Link für Online Auswertung:"),                                  // 60
        QString::fromUtf8("Erwartet bei reinem Zufall: %1 je Zahl (95 %: %2 bis %3)"),      // 61
        QString::fromUtf8("Erwartet bei reinem Zufall: %1 je Superzahl (95 %: %2 bis %3)"), // 62
        QString::fromUtf8("Erwartet bei reinem Zufall: %1 je Ziffer (95 %: %2 bis %3)"),    // 63
        QString::fromUtf8("Erwartet bei reinem Zufall: %1 je Zahl"),                        // 64
        QString::fromUtf8("Erwartet bei reinem Zufall: %1 je Superzahl"),                   // 65
        QString::fromUtf8("Erwartet bei reinem Zufall: %1 je Ziffer"),                      // 66
        QString::fromUtf8("Chi² %1 bei %2 Freiheitsgraden, p = %3"),                        // 67
        QString::fromUtf8("verträglich mit reinem Zufall"),                                 // 68
        QString::fromUtf8("nicht verträglich mit reinem Zufall"),                           // 69
        QString::fromUtf8("zu wenige Ziehungen für einen Test"),                            // 70
        QString::fromUtf8(
            "Erwartet bei reinem Zufall: im Mittel %1 Ziehungen seit dem letzten Mal"), // 71
        QString::fromUtf8("Beliebtheit der Zahlen (100 = Durchschnitt, rot: über 31)"), // 72
        QString::fromUtf8(
            "Geschätzt aus den Gewinnquoten: wie oft die Spieler jede Zahl tippen"), // 73
        QString::fromUtf8("Beliebtheit"),                                            // 74
        QString::fromUtf8("Beliebtheit der Zahlen: wie oft die Spieler jede Zahl tippen, geschätzt "
                          "aus den Gewinnquoten"),             // 75
        QString::fromUtf8("Seltene Kombinationen bevorzugen"), // 76
        QString::fromUtf8("Unter den Tipps, die alle Regeln erfüllen, die mit der höchsten "
                          "erwarteten Auszahlung: Zahlen, die wenige Spieler tippen, teilen einen "
                          "Gewinn mit weniger Mitgewinnern"), // 77
        QString::fromUtf8("Wert"),                            // 78
        QString::fromUtf8("Erwartete Auszahlung der Reihe in Prozent ihres Einsatzes, keine "
                          "Gewinnchance: die ist für jede Reihe gleich"),                      // 79
        QString::fromUtf8("%1\u202f%"),                                                        // 80
        QString::fromUtf8("Erwartete Auszahlung: %1 € je Reihe, %2 % des Einsatzes von %3 €"), // 81
        QString::fromUtf8("Superzahl %1 angenommen (letzte Ziffer der Scheinnummer)"),         // 82
        QString::fromUtf8("Ohne Scheinnummer: Mittel über alle zehn Superzahlen"),             // 83
        QString::fromUtf8("Jede Reihe hat dieselbe Gewinnchance; der Wert ist das sehr lange "
                          "Mittel dessen, was ihre Gewinne auszahlen."), // 84
        QString::fromUtf8("Klasse %1: %2 €"),                            // 85
        QString::fromUtf8("keine Quoten"),                               // 86
        QString::fromUtf8("keine Daten"),                                // 87
        QString::fromUtf8("Kein Wert: Für das Beliebtheitsmodell fehlen Gewinnquoten. Der "
                          "Ergebnisexport der Lottogesellschaften bringt sie mit („Ziehungen "
                          "importieren…“ auf der Seite „Datenbank“)."),               // 88
        QString::fromUtf8("Kein Wert: Die Datenbank hält keine lesbaren Ziehungen."), // 89
        // What a screen reader announces for the tip sheet's fields and row buttons.
        QStringLiteral("Tipp %1, Zahl %2"),          // 90
        QString::fromUtf8("Tipp %1: Zahlen wählen"), // 91
        // The value tooltip's further lines.
        QString::fromUtf8("×%1 einer Quicktipp-Reihe"),                             // 92
        QString::fromUtf8("Spanne aus den Daten (je halb angepasst): %1 bis %2 %"), // 93
        QString::fromUtf8("Muster: wird von vielen gespielt"),                      // 94
        QString::fromUtf8(
            "Spielen viele andere dieselbe Reihe (wie eine Zeile des Scheins): %1 %"), // 95
        QString::fromUtf8("In der kommenden Ziehung (%1, Jackpot %2 €): %3 %"),        // 96
        QString::fromUtf8("In der kommenden Ziehung (%1, Jackpot %2 € ohne den übertragenen, den "
                          "die Gewinnquoten nicht nennen): %3 %"), // 97
        // A start without any database file: what to do about it.
        QString::fromUtf8(
            "Die Datenbank enthält noch keine Ziehung. Holen Sie die Ziehungen mit „Datenbank "
            "aktualisieren“ oder „Ziehungen importieren…“ auf der Seite „Datenbank“."), // 98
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
