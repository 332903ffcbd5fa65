wypisz tę pomoc i zakończ
wypisz wersję i zakończ
nieznana opcja „%1”
%1 oczekuje wartości
%1 nie przyjmuje wartości
Nie można zapisać wyjścia: %1
„%1” pokazuje sposób użycia.
Polecenia
SKŁADNIA
OPIS
OPCJE
POLECENIA
ZOBACZ TAKŻE
Najpierw wczytaj dane losowań
[--server URL] [--rebuild-from DATUM]
Lädt die Ziehungen vom Datenserver bis --today nach; gibt drawing;... je Ziehung und end;today aus.
URL
der Datenserver (Vorgabe: der des Programms)
DATA
die Datenbank ab dem Datum neu anlegen
[--pages URL]
Baut die Datenbank aus den Ergebnisseiten komplett neu auf.
die Ergebnisseiten
[--server URL]
Sendet alle Ziehungen an den Datenserver; gibt uploaded;N und rejected;N aus.
der Datenserver
[OPTIONEN]
Gibt die Kreuze des Lottoscheins aus, eine Beschriftung je Zeile, dann cost;... (der Tippschein wie bei check). Jede Wahl beginnt beim gespeicherten Wert.
K
das Scheinlayout K
0|1
die Grundstruktur
N
der Versatz nach unten, 0 bis 200
der Versatz nach rechts, 0 bis 200
Samstag ankreuzen
Mittwoch ankreuzen
yes|no|grey
Spiel 77
Super 6
GlücksSpirale
EditN=TEXT
ein Feld der Positionierung für Layout 15; mehrfach
0,20
die Gebühr für einen Ziehungstag
die Gebühr für beide Ziehungstage
das Bild des Scheins mit drucken
PLIK
die Seite als PDF-Datei schreiben
--pdf DATEI TIPPDATEI...
Drukuje pliki typów każdy na jednym kuponie, stronę na kupon, do jednego pliku PDF (kupony systemu); podaje page;K;PLIK i cost;...
plik PDF
new [--level 0..4] [--seed N] [--end D] | search ZIFFERN
Erzeugt eine Losnummer (new) oder sucht eine siebenstellige (search).
0..4
die Strenge der Suche (Vorgabe: die gespeicherte)
der Startwert des Zufalls (Vorgabe: die Uhr)
D
die Endziffer
list|get NAME|set NAME TYP WERT|delete NAME
Liest und ändert die gespeicherten Einstellungen des Programms (--settings DATEI, sonst die des Benutzers). list gibt NAME;TYP;WERT je Zeile aus, get TYP;WERT eines Namens; TYP ist flag, integer, text, date oder style. Ein Wert, der mit "-" beginnt, steht nach "--".
%1 gotowe, %2/s
%1 z %2
%1 z %2, %3/s, zostało %4 s
--seed N [--pool]
Berechnet Tipps wie der Generator; gibt row;K;... je Reihe, status und attempts aus.
die Glückszahl des Laufs
nur den Zahlenpool ausgeben, entry;N je Eintrag
--seed N [--threads N]
Die historische Analyse der Parameter (der Bericht von Test.txt).
die Glückszahl
so viele Threads (Vorgabe: einer je Prozessorkern)
[--threshold N]
Die Ähnlichkeit der Ziehungen (der Bericht von Test.rtf).
die Schwelle (Vorgabe 6)
Sobota
Środa
[--sa] [--mi] [--spiel77] [--super6] [--glueck] [--base URL] [--linkserver URL]
Gibt die Portal-Links des Tippscheins aus (die Tippzahl: --set UpDown8=N).
der Basislink, ohne den Link-Server zu fragen
der Link-Server
VORLAGE [--sa] [--mi] [--spiel77] [--super6] [--glueck]
Gibt das gefüllte Click-Script der VORLAGE aus.
--to ADRESSE [OPTIONEN]
Sendet die Tipp-Mail. Mit --user kommt das Passwort von der Standardeingabe. Status 3: gesendet, aber ein Empfänger wurde abgelehnt.
ADRESSE
der Empfänger
der Absender (Vorgabe: der Empfänger)
HOST:PORT
der SMTP-Server (Vorgabe localhost)
NAME
die Anmeldung am Server
eine weitere Zertifizierungsstelle
eine Datei anhängen; mehrfach
auch als HTML senden
holdout --until DATUM [--uniform]
Passt das Beliebtheitsmodell bis zum Datum an und prüft es an den späteren Ziehungen; gibt winners;DATUM;KLASSE;GEWINNER;ERWARTET je Ziehung und Klasse aus.
das Ende der Anpassung
zum Vergleich: jede Reihe gleich beliebt
[--uniform]
Gibt den Erwartungswert jeder ausgefüllten Reihe aus: value;REIHE;EURO;PROZENT des Einsatzes.
ART [STELLE [wieoft|ausstehend]]
Gibt eine Statistik als Balken aus, einen je Zeile als x;y;Farbe, dann axis, title, kind (0 = unverändert) und start. ART: frequency, superzahl, overdue, overdue-superzahl, pairs, triples, quads, crosssums, primes, odd, even; super6 mit STELLE 1..7 und spiel77 mit STELLE 1..8 (die letzte: alle), dazu wieoft oder ausstehend (Vorgabe); tips mit --sheet DATEI.
bei frequency und superzahl: der Chi-Quadrat-Test auf Gleichverteilung (test;CHI2;FG;P) statt der Balken
full|wheel|table|check|value|sheets [--numbers LISTA] [--guarantee TifP] [--seconds S] [--out FOLDER]
Gra systemami pełnymi 007-016 i systemami skróconymi z udowodnioną gwarancją. full i wheel podają zakłady i ich koszt, table tabelę wygranych, check co zakłady wygrałyby w --from..--to, value ich wartość oczekiwaną i szansę każdej klasy, sheets zakłady jako pliki typów z plikiem systemu; bez --numbers liczą się zakłady kuponu.
LISTA
wybrane liczby, np. 3,7,12,19,24,28,33
TifP
gwarancja systemu, np. 3if6
S
tak długo wheel najwyżej szuka (domyślnie 10)
szukać dalej także przy zapisanym systemie
FOLDER
gdzie sheets zapisuje pliki typów (domyślnie Tipps)
[--spiel77ja] [--super6ja]
Prüft den Tippschein gegen die Ziehung zu --to. Der Tippschein kommt aus den globalen Optionen --sheet, --row, --lock und --losnr; gibt drawing, row;K;..., stat, losnummer und max aus.
Spiel 77 nimmt teil
Super 6 nimmt teil
Sucht die Tipps des Tippscheins in der Datenbank; gibt stop;DATUM;REIHE je Fund aus.
die Treffer eines Funds (Vorgabe 6)
Gibt die Zeilen von Tipp.txt aus.
[--merge] DATEI
Baut die Ziehungsdatei aus DATEI neu auf. DATEI ist eine CSV-Datei (Kopfzeile date,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl,spiel77,super6, getrennt durch "," oder ";", Felder auch in Anführungszeichen), ein Ergebnisexport der Lottogesellschaften oder eine Zahlen08.dat, erkannt am Inhalt; "-" liest die Standardeingabe. Gibt imported;N aus. Eine Datei mit einer fehlerhaften Zeile wird mit der Zeilennummer abgelehnt; die Ziehungsdatei bleibt, wie sie war.
die Ziehungen in die vorhandene Datei einfügen; danach folgen added;N, replaced;N und unchanged;N
Gibt die Ziehungsdatei als CSV-Datei aus, in der Form, die import liest.
[DATUM]
Zeigt die Ziehung zum Datum (Vorgabe: --to). Wie "Gehe zu Datum": die erste Ziehung an oder nach dem Datum, sonst die letzte; gibt drawing;... und index;N aus.
Zeigt die Ziehung nach der zum Datum, an den Wochentagen von --days.
Zeigt die Ziehung vor der zum Datum, an den Wochentagen von --days.
der Programmordner (Vorgabe: der Ordner des Programms, installiert $XDG_DATA_HOME/kugelwerk)
die Ziehungsdatei (Vorgabe: Zahlen08.dat im Programmordner)
Beginn des Zeitraums (Vorgabe: der gespeicherte, zuerst 09.10.1955)
Ende des Zeitraums und das Datum von "Gehe zu Datum" (Vorgabe: heute)
sa,mi|sa|mi
die Wochentage, die zählen (Vorgabe: beide)
NAME=WERT
ein Optionsschalter, z. B. CheckBox8=1 oder UpDown3=2; mehrfach erlaubt
das Datum, das als heute gilt
die Einstellungsdatei (Vorgabe: $XDG_CONFIG_HOME/kugelwerk/kugelwerk.reg)
Tippschein: eine Tippdatei (.ktp) laden wie der Laden-Knopf
K=a,b,c,d,e,f
Tippschein: die sechs Felder der Reihe K setzen
2,5
Tippschein: Reihen sperren
TEXT
Tippschein: die Losnummer
Die Regeln des Programms Velmars Kugelwerk ohne Fenster: die Ziehungsdatenbank einlesen und ausgeben, Ziehungen zeigen, Statistiken rechnen, Tipps berechnen und prüfen, die historischen Analysen, die Datenbank vom Datenserver ergänzen, den Lottoschein und die Abgabe der Tipps. Die Ausgabe ist Text, ein Eintrag je Zeile, die Felder durch ";" getrennt.\n\nEin Befehl beginnt, wo das Fenster nach dem Start steht: mit den gespeicherten Einstellungen, dem Tippschein und der Losnummer; die Optionen ändern das. DATUM ist TT.MM.JJJJ oder JJJJ-MM-TT. Wo eine Datei gelesen wird, steht "-" für die Standardeingabe. Jede Option mit Wert nimmt ihn als "--name WERT" oder "--name=WERT".
die Ziehungen, Statistiken und Tipps von Velmars Kugelwerk aus der Shell
[OPTIONEN] BEFEHL [ARGUMENTE]
help [BEFEHL]
[BEFEHL]
die Hilfe ausgeben, mit BEFEHL die des Befehls (wie BEFEHL --help).
KOD WYJŚCIA
  0  erfolgreich\n  1  ein Fehler bei der Arbeit (Datei fehlt, Server antwortet nicht, ...)\n  2  falscher Aufruf: unbekannter Befehl, unbekannte Option, fehlender Wert, ein Argument zu wenig oder zu viel\n  3  mail: gesendet, aber ein Empfänger wurde abgelehnt
PLIKI
  $XDG_CONFIG_HOME/kugelwerk/kugelwerk.reg  die Einstellungen, die auch das Fenster liest\n  Zahlen08.dat  die Ziehungsdatei im Programmordner
Użycie:
help BEFEHL
Opcje:
Polecenia:
"kugelwerk-cli help BEFEHL" oder "kugelwerk-cli BEFEHL --help" zeigt die Hilfe eines Befehls.
Aufruf: %1 [OPTIONEN] %2 %3
Dazu die globalen Optionen (kugelwerk-cli --help).
--set erwartet Name=Zahl, nicht "%1"
--set: unbekannte Option "%1"
brak polecenia
help oczekuje polecenia, nie „%1”
"%1" braucht kugelwerk-cli-erweiterung.so neben kugelwerk-cli oder in lib/kugelwerk, die fehlt
nieznane polecenie „%1”
--days erwartet sa,mi oder sa oder mi, nicht "%1"
%1 (%2 fehlt)
%1 nie oczekuje argumentów, nie „%2”
standardowe wejście
die Standardeingabe kann nicht zwischengespeichert werden: %1
(Standardeingabe)
Samo polecenie zostało wykonane; brakuje tylko jego wyjścia. Ponowne uruchomienie powtórzy je.
der Daten-, Link- und Script-Server von Velmars Kugelwerk
--data DATEI [--bind ADRESSE] [--port N] [--adresse URL] [--scripts ORDNER] [--mitteilung TEXT] [--verbindungen N] [--je-adresse N] [--port-teilen]
--data DATEI export ORDNER
schreibt jede Antwort als Datei nach ORDNER und endet; nginx liefert den Baum mit /usr/share/doc/kugelwerk/examples/nginx-kugelwerk.conf aus (oder ein anderer Webserver).
Stellt die Ziehungen aus DATEI für Velmars Kugelwerk bereit: für "Datenbank aktualisieren" und "Datenbank neu anlegen" (Datenserver) und für "Datenbank komplett neu aufbauen" (Ergebnisseiten). DATEI ist eine Zahlen08.dat, eine CSV-Datei von "kugelwerk-cli export" oder ein Ergebnisexport der Lottogesellschaften; die Form wird am Inhalt erkannt. Ändert sich die Datei, liest der Server sie neu. Dazu bedient er die Abgabe der Tipps: den Link-Server, das Portal, die Auswertung und die Click-Script-Vorlagen. Was er nicht ausliefert, ändert er nie: Einsendungen kommen in eine Prüfdatei; kann er sie nicht speichern, sagt er es beim Start. Ein belegter Port beendet den Start mit Status 1.\n\nSobald er Verbindungen annimmt, schreibt er eine Zeile "listening;ADRESSE;PORT". Im Programm gehört http://ADRESSE:PORT auf der Seite "Internet-Optionen" in die Felder für den Datenserver und die Ergebnisseiten. SIGTERM und SIGINT beenden ihn.
die Ziehungen, die der Server ausliefert
die Adresse, an der er lauscht (Vorgabe 127.0.0.1: nur dieser Rechner; 0.0.0.0 für alle Netze)
der Port (Vorgabe 8049; 0 wählt einen freien)
wie Spieler den Server erreichen (Vorgabe http://ADRESSE:PORT); die Links des Link-Servers zeigen dorthin
die Click-Script-Vorlagen des Script-Servers (Vorgabe: der Ordner Script neben dem Programm)
der Link-Server antwortet mit dieser Mitteilung (Status 503)
höchstens so viele Verbindungen zugleich (Vorgabe 10000)
höchstens so viele von einer Adresse (Vorgabe 256); darüber antwortet er 503
weitere Server dürfen am selben Port lauschen (SO_REUSEPORT); sonst endet der Start an einem belegten Port
ŻĄDANIA
  /zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=JJJJMMTT\n      die Ziehungen des Tages, eine Zeile je Ziehung; 500, wenn es keine gibt\n  /zahlen/VevezIZ_eintragen.asp?Programm=VevezIZ&Datum=...&Zahl1=...\n      eine eingesandte Ziehung; sie kommt nur in die Prüfdatei\n      DATEI-eingereicht.csv neben DATEI (liegt DATEI unter /usr: in\n      $XDG_DATA_HOME/kugelwerk)\n  /layer.php?content=statistik/gwz_lotto.php&nr=N\n      die Ergebnisseite der N-ten Ausspielung\n  /lotto/lotto.asp?Spiel=Ridar&Wo=Lottohelden&Tipps=N\n      der Basislink zum Portal dieses Servers (Link-Server)\n  /partner/klick?...&diurl=...\n      weiter zur Portalseite\n  /lotto/in-den-warenkorb-legen?...\n      was das Portal erhalten hat\n  /auswerten.asp?Z1_1=...&Z14_6=...\n      Treffer der Tipps in den neuesten Ziehungen\n  /scripts/NAME.kks.txt\n      die Click-Script-Vorlage NAME.kks
  0  beendet durch SIGTERM oder SIGINT\n  1  DATEI nicht lesbar oder die Adresse nicht verfügbar\n  2  falscher Aufruf
Polecenie:
Żądania:
SIGHUP, dane są ponownie sprawdzane
export erwartet einen ORDNER
nieoczekiwany argument „%1”
%1 erwartet eine Zahl von 1 bis 1000000
--port erwartet eine Zahl von 0 bis 65535
--data DATEI fehlt
%1 kann nicht gelesen werden: %2
%1 Antworten nach %2 geschrieben
kann nicht an %1 lauschen: %2
%1 Ziehungen aus %2; Einsendungen nach %3
Skrypty kliknięć: %1 nie jest folderem; /scripts/ odpowiada 404
Einsendungen können nicht gespeichert werden: %1 ist nicht beschreibbar
mit D: die Seite in diese PDF-Datei schreiben statt drucken
Statistik, Tippgenerator und Gewinnprüfung für Lotto 6 aus 49
[--folder ORDNER]
[--folder ORDNER] [--pdf DATEI] D TIPPDATEI
Velmars Kugelwerk führt eine Datenbank aller Ziehungen von "6 aus 49" seit 1955 (die Ziehungen bis zur Auslieferung kommen mit dem Programm), zeigt Statistiken über einen Zeitraum der Geschichte, berechnet und prüft Tipps, druckt Lottoscheine und gibt die Tipps online ab.\n\nOhne Argumente öffnet es das Hauptfenster. "D TIPPDATEI" druckt die Tippdatei (.ktp) auf dem gespeicherten Drucker und endet, ohne ein Fenster zu öffnen.
  0  erfolgreich\n  1  der Druck ist misslungen\n  2  falscher Aufruf
  $XDG_CONFIG_HOME/kugelwerk/kugelwerk.reg  die Einstellungen\n  $XDG_DATA_HOME/kugelwerk  der Programmordner eines installierten Programms
D erwartet eine Tippdatei.
Die Standardeingabe kann nicht gelesen werden.
D erwartet eine Tippdatei
D erwartet eine Tippdatei, nicht "%1"
Für %1 ist schon ein Fenster offen; es kommt nach vorn.
Für %1 ist schon ein Fenster offen (%2), es antwortet aber nicht.
