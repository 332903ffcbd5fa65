#pragma once
// The run-time texts of the program, by index (German by default). A language
// switch replaces the whole table; every other text composed at run time is
// taken from here so that it follows the language.
#include <QString>
#include <QStringList>

class Meldungen {
public:
    static constexpr int Anzahl = 99;

    Meldungen(); // the German table

    // Message n, or the empty text beyond the last line.
    QString text(int n) const;
    void ersetzen(const QStringList& zeilen) { m_zeilen = zeilen; }
    const QStringList& zeilen() const { return m_zeilen; }

    static const QStringList& deutsch();

    // Where a request of an update stands, as its job says it in the designed words
    // ("Loading", "Loading Ausspielung N"), in this table's language; any other text
    // comes back as it is.
    QString abrufstand(const QString& text) const;

private:
    QStringList m_zeilen;
};

// User texts outside the table that several places show.
namespace Texte {
// A database that is missing or holds no drawing.
inline constexpr const char* ErstZiehungenLesen = "Lesen Sie zuerst die Daten der Ziehungen ein";
// An entry that is not a whole number, as the option values and the analysis threshold
// report it.
inline QString keinIntegerwert(const QString& text) {
    return QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text);
}
} // namespace Texte

// The indexes of the message table the program addresses, by name (the table's
// German text beside each).
namespace Meldung {
inline constexpr int Zahlenverteilung = 0;      // Zahlenverteilung
inline constexpr int Ziehungen = 1;             // Ziehungen
inline constexpr int Quersumme = 2;             // Quersumme
inline constexpr int SuperzahlenWieOft = 3;     // Wie oft wurden die einzelnen Superzahlen gezogen?
inline constexpr int SchwelleFrage = 4;         // Bei wievielen Zahlen Übereinstellung stoppen?
inline constexpr int TippTest = 5;              // Tipp-Test
inline constexpr int TrefferGefundenAm = 6;     // Ein Treffer gefunden am :
inline constexpr int Weiter = 7;                // Weiter?
inline constexpr int ZiehungGefunden = 8;       // Ziehung gefunden
inline constexpr int Gefunden = 10;             // gefunden
inline constexpr int ScheinNr = 12;             // Schein Nr
inline constexpr int Quersummenverteilung = 13; // Quersummenverteilung
inline constexpr int QuersummeAchse = 14;       // Quersumme
inline constexpr int Stoppen = 16;              // Stoppen
inline constexpr int BerechnungDer = 17;        // Berechnung der
inline constexpr int BeginnTippberechnung = 23; // Beginn der Tippberechnung
inline constexpr int Tipp = 24;                 // Tipp
inline constexpr int ParameterAendern = 25;     // Ändern Sie die Parameter um 12 Tipps zuberechnen
inline constexpr int TippsNeuBerechnet = 26;    // Tipps wurden neu berechnet
inline constexpr int UeberfaelligeZahlen =
    28; // Welche Zahl ist überfällig, wurde also seit wievielen Ziehun
inline constexpr int ZahlenverteilungTipp = 29; // Zahlenverteilung des Tippes
inline constexpr int Glueckszahl = 30;          // Ihre Glückszahl
inline constexpr int GlueckszahlEingeben =
    31; // Geben Sie Ihre Glückszahl für den Zufallsgenerator ein!
inline constexpr int EinstellungBrachte = 33; // Aktuelle Einstellung brachten für Sa. bzw. Mi.
inline constexpr int FehlerZufallszahl = 34;  // Fehler bei Eingabe der Zufallszahl
inline constexpr int ZahlenWaehlen = 36;      // Zahlen für Berechnung wählen
inline constexpr int SuperzahlUeberfaellig =
    38;                                       // Welche Superzahl wurde am längsten nicht gezogen?
inline constexpr int Ziehungsergebnis = 39;   // Ziehungsergebnis vergleichen
inline constexpr int TippsLoeschenFrage = 50; // Sollen alle Tipps gelöscht werden??
inline constexpr int TippsLoeschen = 51;      // Alle Tipps löschen?
inline constexpr int Scheinnummer = 54;       // Scheinnummer?
inline constexpr int Laden = 56;              // Loading
inline constexpr int LadenAusspielung = 57;   // Loading Ausspielung %1
inline constexpr int QsPraefix = 58;          // QS:
inline constexpr int Mailbetreff = 59;        // Velmar Kugelwerk Tipp vom %1
inline constexpr int MailLinkzeile = 60;      // Web-Link für Online Auswertung:
// The window's texts added later: the chance lines of the charts, the chart and switches
// of the popularity model, the value column of the tip sheet.
inline constexpr int ZufallZahl = 61;
inline constexpr int ZufallSuperzahl = 62;
inline constexpr int ZufallZiffer = 63;
inline constexpr int ZufallZahlOhneBand = 64;
inline constexpr int ZufallSuperzahlOhneBand = 65;
inline constexpr int ZufallZifferOhneBand = 66;
inline constexpr int ChiQuadrat = 67;
inline constexpr int Vertraeglich = 68;
inline constexpr int NichtVertraeglich = 69;
inline constexpr int ZuWenigeFuerTest = 70;
inline constexpr int ZufallLuecke = 71;
inline constexpr int BeliebtheitTitel = 72;
inline constexpr int BeliebtheitNotiz = 73;
inline constexpr int BeliebtheitKnopf = 74;
inline constexpr int BeliebtheitHinweis = 75;
inline constexpr int SelteneKombinationen = 76;
inline constexpr int SelteneKombinationenHinweis = 77;
inline constexpr int WertKopf = 78;
inline constexpr int WertKopfHinweis = 79;
inline constexpr int WertZelle = 80;
inline constexpr int WertAuszahlung = 81;
inline constexpr int WertSuperzahl = 82;
inline constexpr int WertOhneLosnummer = 83;
inline constexpr int WertGleicheChance = 84;
inline constexpr int WertKlasse = 85;
inline constexpr int OhneQuoten = 86;
inline constexpr int OhneDaten = 87;
inline constexpr int OhneQuotenGrund = 88;
inline constexpr int OhneDatenGrund = 89;
inline constexpr int FeldName = 90;        // Tipp %1, Zahl %2
inline constexpr int ReihenknopfName = 91; // Tipp %1: Zahlen wählen
inline constexpr int WertQuicktipp = 92;
inline constexpr int WertSpanne = 93;
inline constexpr int WertMuster = 94;
inline constexpr int WertAlsMuster = 95;
inline constexpr int WertKommend = 96;
inline constexpr int WertKommendOhneUebertrag = 97;
// A start without any database file: what to do about it.
inline constexpr int DatenbankLeer = 98;
} // namespace Meldung
