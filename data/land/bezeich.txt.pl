Velmars Kugelwerk  6 aus 49 Niemcy

Opcje i&nternetowe

Proxy

Serwer proxy



Port proxy



Koszty

Opłata manipulacyjna:

Za jedno losowanie:



Za losowanie sob. i śr.:



Źródła danych

Adres serwera danych (aktualizacja, utworzenie od nowa, eksport) i stron z wynikami (pełna odbudowa). Puste = http://127.0.0.1:8049, kugelwerk-server na tym komputerze.

Serwer danych



Strony wyników



Zakład online

Zakład online przez stronę z linkami, potrzebny, gdy bezpośrednie otwarcie nie działa

Użyj strony z linkami

Serwer linków



Link partnera



Parametry partnera



Portal



Analiza online



Serwer skryptów



Linki

Aktualne losowania i wygrane znajdziesz na:

https://www.lotto.de/lotto-6aus49/lottozahlen

Nowości i aktualizacje Velmars Kugelwerk znajdziesz na:

http://www.velmar-software.de/kugelwerk

Inne programy Velmar-Software:

http://www.velmar-software.de

http://www.velmar-software.de/klickmeister

Spiel &77




pokaż poprzednie losowanie

pokaż następne losowanie
Analiza

1xxxxxx

x1xxxxx

xx1xxxx

xxx1xxx

xxxx1xx

xxxxx1x

xxxxxx1

1234567

S&uper6




pokaż poprzednie losowanie

pokaż następne losowanie
Analiza

1xxxxx

x1xxxx

xx1xxx

xxx1xx

xxxx1x

xxxxx1

123456

&Baza danych

Losowanie




Sprawdź zakłady dla losowania z wybranej daty
Dane losowań

&Aktualizuj bazę
Aktualizuje wylosowane liczby z serwera Velmar-Software
Utwórz bazę od nowa
Przy tworzeniu bazy od nowa wczytywanie zaczyna się od ustawionej daty. Możliwa jest data aż do 1956 roku.
Całkowicie odbuduj bazę

Wprowadź
Ręczne wprowadzanie danych losowania.
Usuń
Usuń wyświetlane losowanie
Eksport do tekstu

Importuj losowania…
Dodaj losowania z pliku CSV lub eksportu wyników
Eksportuj losowania…
Zapisz wszystkie losowania jako plik CSV
Statystyki

Szukaj par
Tworzy wykres par liczb
Szukaj trójek
Tworzy wykres trójek liczb
Szukaj czwórek
Tworzy wykres czwórek liczb
Zaległe
Tworzy wykres zaległych liczb
Zaległa Superzahl

Pierwsze na zakład

Nieparzyste na zakład

Parzyste na zakład

Analiza historyczna

Analiza historyczna parametrów od wybranej powyżej daty
Obliczenie i skuteczność od wybranej powyżej daty
Przelicz tylko po trafieniu 3

Analiza historyczna od wybranej powyżej daty
Obliczenie i skuteczność od wybranej powyżej daty
&Wykres


Rozkład wylosowanych liczb
Suma

Pary

Trójki

Czwórki

Zaległe

Superzahl

Super zaległa
jak długo każda Superzahl nie padła
Kalibracja
Przewidywani i rzeczywiści zwycięzcy według klas w losowaniach, których model nie znał

Od tej daty zaczyna się okres statystyki; wcześniejsze losowania nie są liczone

Animuj rozwój wykresu w czasie

Animuj rozwój wykresu w czasie
&Obliczenia

Ogólne

Ogólne opcje obliczeń

Pokaż / edytuj listę liczb do tworzenia zakładów

używaj w zakładach tylko preferowanych liczb!

Maks. liczba prób



tysięcy

Jeśli przy Twoich ustawieniach nie udało się obliczyć wszystkich zakładów, spróbuj zwiększyć liczbę prób. 

Druk kuponu i zakład online

Gram tylko w soboty (sobota wybrana domyślnie)

Superzahl

Opcja Superzahl


Ile razy padła każda Superzahl?

Która Superzahl nie padła najdłużej?
Nie używaj Superzahl z ostatnich losowań



Opcja Super6 i Spiel77

Matematyczne

Te warunki dotyczą każdego zakładu

Pary, trójki i czwórki

Pary zwykle powstają same, ale tutaj możesz je też wymusić.


Tworzy wykres par liczb
wymuś jedną parę na zakład

Trójki, 

czwórki ... (3-4-5 lub 28-29-30-31) są dość rzadkie i można je tu wykluczyć


Tworzy wykres trójek liczb

Tworzy wykres czwórek liczb
bez kolejnych trójek, czwórek...

Suma liczb

Dopuszczaj sumy od                  do                     w zakładzie





Ograniczając sumę, wykluczysz zakłady takie jak 1-2-3-4-5-6 lub 39-41-43-46-47-49

Dla wyższych wygranych wybierz sumę powyżej 130 (mało graczy dat).

Rozkład sum poprzednich losowań jest na wykresie pod Suma  


Rozkład sum
Liczby pierwsze, parzyste i nieparzyste

minimalna liczba liczb pierwszych




Wykres liczb pierwszych na zakład
minimalna liczba parzystych




Wykres liczb parzystych na zakład
minimalna liczba nieparzystych




Wykres liczb nieparzystych na zakład
Optymalizacja kuponu

Optymalizacja zakładów na kuponie względem siebie 

maks. zgodności z innymi zakładami



min. zgodności z innymi zakładami



Stosuj min/maks do każdej pary zakładów

Optymalizacja zakładów względem poprzednich losowań

maks. liczb z ostatniego losowania 
Zgodność z liczbami poprzedniego losowania

Zgodność z liczbami poprzedniego losowania
maks. liczb z przedostatniego losowania 
Zgodność z liczbami poprzedniego losowania

Zgodność z liczbami poprzedniego losowania
maks. liczb z trzeciego od końca losowania 
Zgodność z liczbami poprzedniego losowania

Zgodność z liczbami poprzedniego losowania
Zakład nie daje
Zakład nie może mieć X trafień w żadnym losowaniu z bazy, począwszy od daty ze strony Wykres

Ustaw 4 lub 5, jeśli wybierasz bardzo dużo losowań
trafień w ostatnich


Tutaj możesz wykluczyć np. 3 lub 4 trafienia w ostatnich losowaniach
losowaniach

Zakład nie daje 
Zakład nie może mieć X trafień w żadnym losowaniu z bazy, począwszy od daty ze strony Wykres

Ustaw 4 lub 5, jeśli wybierasz bardzo dużo losowań
trafień w ostatnich


Tutaj możesz wykluczyć np. 3 lub 4 trafienia w ostatnich losowaniach
losowaniach

Zakład nie pokrywa się z żadnym losowaniem w 
Zakład nie może mieć X trafień w żadnym losowaniu z bazy, począwszy od daty ze strony Wykres

Ustaw 5 lub 6, jeśli używasz całej bazy
liczbach

Licz Zusatzzahl jako trafienie 

Statystyczne

Preferuj liczby według statystyki

Pary, trójki i czwórki

Preferuj liczby często tworzące pary

najrzadsze


Tworzy wykres par liczb
Preferuj liczby często tworzące trójki

najrzadsze


Tworzy wykres trójek liczb
Preferuj liczby często tworzące czwórki

najrzadsze


Tworzy wykres czwórek liczb
Częstość

Do obliczeń używa się zawsze pierwszych x% (np. do 30% maksimum).

Preferuj liczby losowane szczególnie często
Preferuj pierwsze X% najczęściej losowanych liczb

Pierwsze X procent otrzymuje wyższe prawdopodobieństwo
%


Rozkład wylosowanych liczb
Preferuj liczby losowane szczególnie rzadko
preferuj pierwsze X% najrzadziej losowanych liczb


%

Liczby najdłużej zaległe
preferuj pierwsze X% najdłużej zaległych liczb


%


Która liczba jest zaległa, czyli od ilu losowań nie padła?
preferuj liczby sąsiednie z ostatniego losowania

Wyższe wygrane

Dla wyższych wygranych niektóre liczby można „osłabić”

unikaj liczb 1-12 (miesiące, często typowane jako daty) 

zmniejsz wagę liczb 1-31 (daty) - rzadziej w zakładach

W zakładce „Ogólne” można ustawić, by do obliczeń używać tylko tych liczb

&Zakład Lotto




pokaż poprzednie losowanie

pokaż następne losowanie
Nr kuponu
kliknij tutaj, aby wpisać numer kuponu 

Aktualizuje wylosowane liczby z serwera Velmar-Software

Zatrzymuje wczytywanie
Losowania sobotnie

Losowania środowe

Kupon

Trafienia

Suma

Zakład 1
Jeśli „Zakład” jest czerwony, ten zakład nie jest przeliczany!
...

Zakład 2
Jeśli „Zakład” jest czerwony, ten zakład nie jest przeliczany!
...

Zakład 3
Jeśli „Zakład” jest czerwony, ten zakład nie jest przeliczany!
...

Zakład 4
Jeśli „Zakład” jest czerwony, ten zakład nie jest przeliczany!
...

Zakład 5
Jeśli „Zakład” jest czerwony, ten zakład nie jest przeliczany!
...

Zakład 6
Jeśli „Zakład” jest czerwony, ten zakład nie jest przeliczany!
...

Zakład 7
Jeśli „Zakład” jest czerwony, ten zakład nie jest przeliczany!
...

Zakład 8
Jeśli „Zakład” jest czerwony, ten zakład nie jest przeliczany!
...

Zakład 9
Jeśli „Zakład” jest czerwony, ten zakład nie jest przeliczany!
...

Zakład 10
Jeśli „Zakład” jest czerwony, ten zakład nie jest przeliczany!
...

Zakład 11
Jeśli „Zakład” jest czerwony, ten zakład nie jest przeliczany!
...

Zakład 12
Jeśli „Zakład” jest czerwony, ten zakład nie jest przeliczany!
...

Zakład 13
Jeśli „Zakład” jest czerwony, ten zakład nie jest przeliczany!
...

Zakład 14
Jeśli „Zakład” jest czerwony, ten zakład nie jest przeliczany!
...

Zakłady

&Oblicz zakłady
Oblicza ustawioną liczbę zakładów według wybranych parametrów


Szczęśliwa liczba
Pomóż trochę losowi i wygeneruj naprawdę swój zakład
Drukuj kupon
Jeśli masz już kupon, wydrukuj zakłady bezpośrednio na nim lub zagraj online
&Zagraj online
Tutaj zagrasz zakłady online

Wyślij zakłady e-mailem, z linkiem do sprawdzenia online

Zapisz zakłady

Wczytaj zakłady z pliku

Usuń wszystkie zakłady
Szukaj w bazie
Sprawdź, czy te zakłady już kiedyś padły
Rozkład zakładów

Zakład

Kumulacja (€)
Ogłoszona kumulacja najbliższego losowania w euro; puste: wyliczona z danych o wygranych

Ogłoszona kumulacja najbliższego losowania w euro; puste: wyliczona z danych o wygranych

Kugelwerk to program firmy Velmar-Software
www.velmar-software.de
Kugelwerk to program firmy Velmar-Software

Najnowsza aktualizacja jest zawsze na stronie
Kugelwerk  6 aus 49  V 0.1
Najnowsza aktualizacja jest zawsze na stronie
&Plik

&Aktualizuj

&Oblicz

&Zagraj online

&Zamknij

&Drukuj kupon

&Sprache/Language/Langue

Deutsch

English

Français

Español

Türkçe

Русский

Polski

Čeština

Nederlands

Po&moc

Pokaż instrukcję (po niemiecku)

Które liczby do obliczeń






Zapisz listę

Wczytaj listę
&Losowo

OK

&Oblicz

&Anuluj

Położenie wydruku na kuponie















































Wysokość kratki:

Szerokość kratki:

Korekta z lewej:

Korekta 2. rzędu:

Spiel 77 tak:

Od góry:

Od lewej:

Spiel 77 nie:

Od góry:

Od lewej:

Super 6 tak:

Od góry:

Od lewej:

Super 6 nie:

Od góry:

Od lewej:

Glücksspirale tak:

Od góry:

Od lewej:

Glücksspirale nie:

Od góry:

Od lewej:

Środa:

Od góry:

Od lewej:

Sobota:

Od góry:

Od lewej:

Sob/Śr:

Od góry:

Od lewej:

Plik obrazu kuponu (jpg)

Struktura podstawowa 6x2 lub 1x12

Zakłady w blokach 7x7

Liczby zakładu poziomo 49x1

OK

Ustawienia wydruku kuponu

Sobota

Środa

Spiel 77

Super 6

Glücksspirale

Extra

Pokaż też kupon (test)

Koszt:
















Utwórz nowy numer kuponu, który jeszcze nie padł

Sprawdź, czy ten numer kuponu już padł
Wybór loterii regionalnej 

Sachsen ... 

Brandenburg 

Baden-Württemberg

Mecklenburg-Vorpommern

Nordrhein-Westfalen

Berlin

Saarland

Niedersachsen

Hessen

Sachsen-Anhalt

Bayern

Rheinland-Pfalz

Hamburg

Schleswig Holstein

Luxenburg

Własne położenie

Dopasuj





Od góry:

Od lewej

Czcionka


Ustawienia drukarki
Anuluj

Drukuj

Koszyk

Klickmeister

Złóż kupon przez...

Tylko plik zakładów

Portal lotto

Skrypt kliknięć

„Klickmeister” składa zakład skryptem kliknięć, „Koszyk” dodaje go do koszyka portalu lotto.

Klient e-mail Velmars Kugelwerk







Nie sprawdzaj certyfikatu
Tylko dla własnego serwera z certyfikatem samopodpisanym: połączenie pozostaje szyfrowane, ale nie jest sprawdzane, kto jest po drugiej stronie.
Host (serwer SMTP)

Nazwa użytkownika

Hasło













Od (e-mail)

Od (nazwa)

Do (e-mail)

Do (nazwa)

DW  ...  kopia

UDW  ...  ukryta kopia



Temat

Potwierdzenie przeczytania

Przenieś tekst do HTML

Tekst

HTML

Wybierz pliki do wysłania jako załączniki e-maila

...

Wyślij

Wprowadź liczby losowania













































OK

Anuluj

Wybierz skrypt do przekazania liczb!

Plik skryptu kliknięć Velmars

...

Parametry 









OK

Anuluj

