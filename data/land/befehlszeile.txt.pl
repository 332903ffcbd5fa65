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
update nie oczekuje argumentów
odpowiedź brzmiała:
rebuild-pages nie oczekuje argumentów
upload nie oczekuje argumentów
serwer danych nie przyjął %1 z %2 losowań
%1 oczekuje liczby całkowitej od %2 do %3, nie „%4”
%1 oczekuje yes, no lub grey, nie „%2”
--pos oczekuje EditN=Tekst z N od 1 do 23, nie „%1”
losnr search oczekuje siedmiocyfrowego numeru losu
„%1” nie jest siedmiocyfrowym numerem losu
losnr oczekuje new lub search CYFRY
--seed oczekuje liczby od 0 do 4294967295, nie „%1”
Użycie: settings %1
settings get: %1 nie jest zapisane
settings set: brak nazwy
settings set: TYPE to flag, integer, text, date lub style, nie „%1”
settings delete: %1 nie jest zapisane
Użycie: settings list | get NAZWA | set NAZWA TYP WARTOŚĆ | delete NAZWA
list|get NAZWA|set NAZWA TYP WARTOŚĆ|delete NAZWA
Czyta i zmienia zapisane ustawienia programu (--settings PLIK, inaczej ustawienia użytkownika). list wypisuje NAZWA;TYP;WARTOŚĆ na wiersz, get TYP;WARTOŚĆ jednej nazwy; TYP to flag, integer, text, date lub style. Wartość zaczynająca się od „-” stoi po „--”.
%1 gotowe, %2/s
%1 z %2
%1 z %2, %3/s, zostało %4 s
brak --seed N (szczęśliwa liczba)
--seed N [--pool]
Oblicza typy jak generator; wypisuje row;K;... na rząd, status i attempts.
N
szczęśliwa liczba przebiegu
wypisz tylko pulę liczb, entry;N na wpis
--seed N [--threads N]
Analiza historyczna parametrów (raport Test.txt).
szczęśliwa liczba
tyle wątków (domyślnie: jeden na rdzeń)
[--threshold N]
Podobieństwo losowań (raport Test.rtf).
próg (domyślnie 6)
Sobota
Środa
Spiel 77
Super 6
GlücksSpirale
[--server URL] [--rebuild-from DATA]
Pobiera losowania z serwera danych do --today; wypisuje drawing;... na losowanie i end;today.
URL
serwer danych (domyślnie: ten z programu)
DATA
utwórz bazę od nowa od daty
[--pages URL]
Buduje bazę od nowa ze stron z wynikami.
strony z wynikami
[--server URL]
Wysyła wszystkie losowania do serwera danych; wypisuje uploaded;N i rejected;N.
serwer danych
[--sa] [--mi] [--spiel77] [--super6] [--glueck] [--base URL] [--linkserver URL]
Wypisuje linki portalu dla typów (liczba typów: --set UpDown8=N).
link bazowy bez pytania serwera linków
serwer linków
SZABLON [--sa] [--mi] [--spiel77] [--super6] [--glueck]
Wypisuje wypełniony Click-Script SZABLONU.
--to ADRES [OPCJE]
Wysyła e-mail z typami. Z --user hasło pochodzi ze standardowego wejścia. Status 3: wysłano, ale odbiorca został odrzucony.
ADRES
odbiorca
nadawca (domyślnie: odbiorca)
HOST:PORT
serwer SMTP (domyślnie localhost)
NAME
login na serwerze
PLIK
dodatkowy urząd certyfikacji
dołącz plik; powtarzalne
wyślij także jako HTML
[OPCJE]
Wypisuje krzyżyki kuponu, jedną etykietę na wiersz, potem cost;... (typy jak przy check). Każdy wybór zaczyna od zapisanej wartości.
K
układ kuponu K
0|1
struktura podstawowa
przesunięcie w dół, 0 do 200
przesunięcie w prawo, 0 do 200
zaznacz sobotę
zaznacz środę
yes|no|grey
EditN=TEXT
pole pozycjonowania dla układu 15; powtarzalne
0,20
opłata za jeden dzień losowania
opłata za oba dni losowania
drukuj też obraz kuponu
zapisz stronę jako plik PDF
new [--level 0..4] [--seed N] [--end D] | search CYFRY
Tworzy numer losu (new) lub szuka siedmiocyfrowego (search).
0..4
ścisłość wyszukiwania (domyślnie: zapisana)
ziarno losowości (domyślnie: zegar)
D
ostatnia cyfra
serwer linków przysłał komunikat
--base: „%1” nie jest linkiem http ani https bez spacji, cudzysłowów i nawiasów ostrych
script oczekuje szablonu
mail oczekuje --to ADRES
--attach: „%1” nie istnieje
--user: brak hasła na standardowym wejściu
popularity oczekuje „holdout --until DD.MM.RRRR” lub „calibration --until DD.MM.RRRR”
brak --until DD.MM.RRRR
Prognoza na %1, klasa %2, nie jest liczbą skończoną; wygrane się do tego nie nadają.
typ nie jest wyceniany.
--jackpot działa tylko z --coming
--jackpot: to nie kwota w euro: „%1”
Wartość oczekiwana rzędu %1 nie jest liczbą skończoną; wygrane się do tego nie nadają.
holdout|calibration --until DATA [--uniform]
Dopasowuje model popularności do daty i sprawdza go na późniejszych losowaniach; wypisuje winners;DATA;KLASA;WYGRANI;OCZEKIWANE na losowanie i klasę.
koniec dopasowania
dla porównania: każdy rząd równie popularny
[--uniform] [--coming [--jackpot EURO]] [--relative]
Wypisuje wartość oczekiwaną każdego wypełnionego rzędu: value;RZĄD;EURO;PROCENT stawki.
także wartość w najbliższym losowaniu z jego kumulacją: najpierw drawing;DATA;KUMULACJA;WYMUSZONA, potem coming;ZAKŁAD;EURO;PROCENT
EURO
zapowiedziana kumulacja najbliższego losowania (zamiast wyliczonej z kursów)
także wielokrotność chybkiego zakładu: relative;ZAKŁAD;CZYNNIK (z --coming także coming-relative), pattern;ZAKŁAD;WZÓR dla zakładu, który gra wielu
stats %1: za dużo argumentów
stats %1 oczekuje pozycji 1..%2 (%2 = wszystkie)
stats %1: pozycja „%2” to nie 1..%3
stats %1: „%2” to ani wieoft, ani ausstehend
za mało losowań do testu chi-kwadrat: %1 w okresie, potrzeba co najmniej %2 (oczekiwane %3 na słupek, co najmniej %4)
stats oczekuje statystyki (--help pokazuje wszystkie)
stats %1: --test jest dla frequency i superzahl
stats tips oczekuje --sheet PLIK.ktp
stats: nieznana statystyka „%1” (--help pokazuje wszystkie)
RODZAJ [POZYCJA [wieoft|ausstehend]]
Wypisuje statystykę jako słupki, jeden na wiersz jako x;y;kolor, potem axis, title, kind (0 = bez zmian) i start. RODZAJ: frequency, superzahl, overdue, overdue-superzahl, pairs, triples, quads, crosssums, primes, odd, even; super6 z POZYCJĄ 1..7 i spiel77 z POZYCJĄ 1..8 (ostatnia: wszystkie), do tego wieoft lub ausstehend (domyślnie); tips z --sheet PLIK.
przy frequency i superzahl: test chi-kwadrat równomierności (test;CHI2;SS;P) zamiast słupków
typ nie jest sprawdzany.
--threshold oczekuje liczby całkowitej, nie „%1”
[--spiel77ja] [--super6ja]
Sprawdza typy względem losowania z --to. Typy pochodzą z opcji globalnych --sheet, --row, --lock i --losnr; wypisuje drawing, row;K;..., stat, losnummer i max.
Spiel 77 bierze udział
Super 6 bierze udział
Szuka typów w bazie; wypisuje stop;DATA;RZĄD na znalezisko.
trafienia znaleziska (domyślnie 6)
Wypisuje wiersze Tipp.txt.
%1: „%2” nie jest rzędem 1..14 (w „%3”)
--row oczekuje K=a,b,c,d,e,f (sześć pól, puste dozwolone), nie „%1”
brak losowań w %1
za dużo argumentów
Losowania są zapisane (wiersze powyżej), wygrane nie: %1
import oczekuje dokładnie jednego pliku
%1 losowań wystąpiło w pliku kilka razy i przejęto je raz
export nie oczekuje argumentów
oczekuje dokładnie jednej daty (DD.MM.RRRR lub RRRR-MM-DD)
[--merge] PLIK
Buduje plik losowań od nowa z PLIKU. PLIK to CSV (nagłówek date,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl,spiel77,super6, oddzielany „,” lub „;”, pola także w cudzysłowach), eksport wyników spółek loteryjnych lub Zahlen08.dat, rozpoznawany po treści; „-” czyta standardowe wejście. Wypisuje imported;N. Plik z błędnym wierszem jest odrzucany z numerem wiersza; plik losowań pozostaje bez zmian.
dołącz losowania do istniejącego pliku; potem następują added;N, replaced;N i unchanged;N
Wypisuje plik losowań jako CSV w postaci, którą czyta import.
[DATA]
Pokazuje losowanie z daty (domyślnie: --to). Jak „Gehe zu Datum”: pierwsze losowanie w dniu lub po nim, inaczej ostatnie; wypisuje drawing;... i index;N.
Pokazuje losowanie po losowaniu z daty, w dni z --days.
Pokazuje losowanie przed losowaniem z daty, w dni z --days.
FOLDER
folder programu (domyślnie: folder programu, zainstalowany $XDG_DATA_HOME/kugelwerk)
plik losowań (domyślnie: Zahlen08.dat w folderze programu)
początek okresu (domyślnie: zapisany, najpierw 09.10.1955)
koniec okresu i data „Gehe zu Datum” (domyślnie: dziś)
sa,mi|sa|mi
dni tygodnia, które się liczą (domyślnie: oba)
NAZWA=WARTOŚĆ
opcja, np. CheckBox8=1 lub UpDown3=2; powtarzalna
data traktowana jako dzisiejsza
plik ustawień (domyślnie: $XDG_CONFIG_HOME/kugelwerk/kugelwerk.reg)
typy: wczytaj plik typów (.ktp) jak przycisk Wczytaj
K=a,b,c,d,e,f
typy: ustaw sześć pól rzędu K
2,5
typy: zablokuj rzędy
TEXT
typy: numer losu
Reguły programu Velmars Kugelwerk bez okna: wczytywanie i wypisywanie bazy losowań, pokazywanie losowań, obliczanie statystyk, obliczanie i sprawdzanie typów, analizy historyczne, uzupełnianie bazy z serwera danych, kupon i oddawanie typów. Wyjście to tekst, jeden wpis na wiersz, pola oddzielone „;”.\n\nPolecenie zaczyna tam, gdzie stoi okno po uruchomieniu: z zapisanymi ustawieniami, typami i numerem losu; opcje to zmieniają. DATA to DD.MM.RRRR lub RRRR-MM-DD. Tam, gdzie czytany jest plik, „-” oznacza standardowe wejście. Każda opcja z wartością przyjmuje ją jako „--nazwa WARTOŚĆ” lub „--nazwa=WARTOŚĆ”.
losowania, statystyki i typy Velmars Kugelwerk z powłoki
[OPCJE] POLECENIE [ARGUMENTY]
help [POLECENIE]
[POLECENIE]
wypisz pomoc, z POLECENIE pomoc polecenia (jak POLECENIE --help).
KOD WYJŚCIA
  0  sukces\n  1  błąd podczas pracy (brak pliku, serwer nie odpowiada, ...)\n  2  błędne wywołanie: nieznane polecenie, nieznana opcja, brak wartości, o argument za mało lub za dużo\n  3  mail: wysłano, ale odbiorca został odrzucony
PLIKI
  $XDG_CONFIG_HOME/kugelwerk/kugelwerk.reg  ustawienia, które czyta też okno\n  Zahlen08.dat  plik losowań w folderze programu
Użycie:
help POLECENIE
Opcje:
Polecenia:
„kugelwerk-cli help POLECENIE” lub „kugelwerk-cli POLECENIE --help” pokazuje pomoc do polecenia.
Użycie: %1 [OPCJE] %2 %3
Do tego opcje globalne (kugelwerk-cli --help).
--set oczekuje Nazwa=Liczba, nie „%1”
--set: nieznana opcja „%1”
brak polecenia
help oczekuje polecenia, nie „%1”
nieznane polecenie „%1”
--days oczekuje sa,mi lub sa lub mi, nie „%1”
„%1” wymaga kugelwerk-cli-erweiterung.so obok kugelwerk-cli lub w lib/kugelwerk, którego brakuje
%1 (brak %2)
%1 nie oczekuje argumentów, nie „%2”
standardowe wejście
nie można buforować standardowego wejścia: %1
(standardowe wejście)
Samo polecenie zostało wykonane; brakuje tylko jego wyjścia. Ponowne uruchomienie powtórzy je.
serwer danych, linków i skryptów Velmars Kugelwerk
--data PLIK [--bind ADRES] [--port N] [--adresse URL] [--scripts FOLDER] [--mitteilung TEKST] [--verbindungen N] [--je-adresse N] [--port-teilen]
--data PLIK export FOLDER
zapisuje każdą odpowiedź jako plik do FOLDERU i kończy; nginx udostępnia drzewo z /usr/share/doc/kugelwerk/examples/nginx-kugelwerk.conf (lub inny serwer WWW).
Udostępnia losowania z PLIKU dla Velmars Kugelwerk: dla „Datenbank aktualisieren” i „Datenbank neu anlegen” (serwer danych) oraz dla „Datenbank komplett neu aufbauen” (strony z wynikami). PLIK to Zahlen08.dat, CSV z „kugelwerk-cli export” lub eksport wyników spółek loteryjnych; postać rozpoznawana jest po treści. Gdy plik się zmienia, serwer czyta go ponownie. Obsługuje też oddawanie typów: serwer linków, portal, ocenę i szablony Click-Script. Tego, co udostępnia, nigdy nie zmienia: nadesłane trafiają do pliku do sprawdzenia; jeśli nie może ich zapisać, mówi to przy starcie. Zajęty port kończy start ze statusem 1.\n\nGdy tylko przyjmuje połączenia, wypisuje wiersz „listening;ADRES;PORT”. W programie http://ADRES:PORT wpisuje się na stronie „Internet-Optionen” w pola serwera danych i stron z wynikami. SIGTERM i SIGINT go kończą.
losowania, które udostępnia serwer
adres, na którym nasłuchuje (domyślnie 127.0.0.1: tylko ten komputer; 0.0.0.0 dla wszystkich sieci)
port (domyślnie 8049; 0 wybiera wolny)
jak gracze docierają do serwera (domyślnie http://ADRES:PORT); linki serwera linków prowadzą tam
szablony Click-Script serwera skryptów (domyślnie: folder Script obok programu)
serwer linków odpowiada tym komunikatem (status 503)
najwyżej tyle połączeń naraz (domyślnie 10000)
najwyżej tyle z jednego adresu (domyślnie 256); powyżej odpowiada 503
inne serwery mogą nasłuchiwać na tym samym porcie (SO_REUSEPORT); inaczej start kończy się na zajętym porcie
ŻĄDANIA
  /zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=RRRRMMDD\n      losowania dnia, jeden wiersz na losowanie; 500, gdy nie ma żadnego\n  /zahlen/VevezIZ_eintragen.asp?Programm=VevezIZ&Datum=...&Zahl1=...\n      nadesłane losowanie; trafia tylko do pliku do sprawdzenia\n      PLIK-eingereicht.csv obok PLIKU (gdy PLIK leży pod /usr:\n      w $XDG_DATA_HOME/kugelwerk)\n  /layer.php?content=statistik/gwz_lotto.php&nr=N\n      strona wyników N-tego losowania\n  /lotto/lotto.asp?Spiel=Ridar&Wo=Lottohelden&Tipps=N\n      link bazowy do portalu tego serwera (serwer linków)\n  /partner/klick?...&diurl=...\n      dalej do strony portalu\n  /lotto/in-den-warenkorb-legen?...\n      co otrzymał portal\n  /auswerten.asp?Z1_1=...&Z14_6=...\n      trafienia typów w najnowszych losowaniach\n  /scripts/NAME.kks.txt\n      szablon Click-Script NAME.kks
  0  zakończony przez SIGTERM lub SIGINT\n  1  PLIK nieczytelny lub adres niedostępny\n  2  błędne wywołanie
Polecenie:
Żądania:
SIGHUP, dane są ponownie sprawdzane
export oczekuje FOLDERU
nieoczekiwany argument „%1”
%1 oczekuje liczby od 1 do 1000000
--port oczekuje liczby od 0 do 65535
brak --data PLIK
Nie można odczytać %1: %2
%1 odpowiedzi zapisano do %2
nie można nasłuchiwać na %1: %2
%1 losowań z %2; nadesłane do %3
Skrypty kliknięć: %1 nie jest folderem; /scripts/ odpowiada 404
Nie można zapisać nadesłanych: %1 nie jest zapisywalny
z D: zapisz stronę do tego pliku PDF zamiast drukować
statystyka, generator typów i sprawdzanie wygranych dla Lotto 6 aus 49
[--folder FOLDER]
[--folder FOLDER] [--pdf PLIK] D PLIKTYPÓW
Velmars Kugelwerk prowadzi bazę wszystkich losowań „6 aus 49” od 1955 roku (losowania do dostawy przychodzą z programem), pokazuje statystyki za okres historii, oblicza i sprawdza typy, drukuje kupony i oddaje typy online.\n\nBez argumentów otwiera okno główne. „D PLIKTYPÓW” drukuje plik typów (.ktp) na zapisanej drukarce i kończy, nie otwierając okna.
  0  sukces\n  1  drukowanie nie powiodło się\n  2  błędne wywołanie
  $XDG_CONFIG_HOME/kugelwerk/kugelwerk.reg  ustawienia\n  $XDG_DATA_HOME/kugelwerk  folder zainstalowanego programu
D oczekuje pliku typów.
Nie można odczytać standardowego wejścia.
D oczekuje pliku typów
D oczekuje pliku typów, nie „%1”
Dla %1 jest już otwarte okno; zostaje wysunięte na wierzch.
Dla %1 jest już otwarte okno (%2), ale nie odpowiada.
