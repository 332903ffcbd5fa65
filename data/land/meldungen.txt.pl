Rozkład liczb
Losowania
Suma liczb
Ile razy padła każda Superzahl?
Przy ilu zgodnych liczbach zatrzymać?
Test zakładów
Trafienie znalezione dnia:
Kontynuować?
Znaleziono losowanie
Pary
znaleziono
Trójki
Kupon nr 
Rozkład sum
Suma liczb
Czwórki
Zatrzymaj
Obliczanie: 
pary
trójki
czwórki
zaległe liczby
liczby sąsiednie z ostatniego losowania
Początek obliczania zakładów
Zakład
Zmień parametry, aby obliczyć 12 zakładów
Zakłady zostały przeliczone

Która liczba jest zaległa, czyli od ilu losowań nie padła?
Rozkład liczb w zakładach
Twoja szczęśliwa liczba
Wpisz swoją szczęśliwą liczbę dla generatora losowego!

Obecne ustawienia dały dla sob. / śr.
Nieprawidłowa szczęśliwa liczba

Wybierz liczby do obliczeń
Zakład kuponu online
Która Superzahl nie padła najdłużej?
Porównanie z wynikami losowań
Trafienia w losowaniach z bazy
Jak często następne losowanie miało podobne liczby
Jak często losowanie po następnym miało podobne liczby
Jak często trzecie kolejne losowanie miało podobne liczby
Liczba liczb pierwszych na zakład w
było pierwszych
Liczba nieparzystych na zakład w
było nieparzystych
Liczba parzystych na zakład w
było parzystych
Usunąć wszystkie zakłady?
Usunąć wszystkie zakłady?


Numer kuponu?

Wczytywanie
Wczytywanie losowania %1
Suma: 
Velmar Kugelwerk typ z dnia %1
Link do oceny online:
Oczekiwane przy czystym przypadku: %1 na liczbę (95 %: od %2 do %3)
Oczekiwane przy czystym przypadku: %1 na Superzahl (95 %: od %2 do %3)
Oczekiwane przy czystym przypadku: %1 na cyfrę (95 %: od %2 do %3)
Oczekiwane przy czystym przypadku: %1 na liczbę
Oczekiwane przy czystym przypadku: %1 na Superzahl
Oczekiwane przy czystym przypadku: %1 na cyfrę
Chi² %1 przy %2 stopniach swobody, p = %3
zgodne z czystym przypadkiem
niezgodne z czystym przypadkiem
za mało losowań do testu
Oczekiwane przy czystym przypadku: średnio %1 losowań od ostatniego razu
Popularność liczb (100 = średnia, na czerwono: powyżej 31)
Oszacowane z wygranych: jak często gracze typują każdą liczbę
Popularność
Popularność liczb: jak często gracze typują każdą liczbę, oszacowana z wygranych
Preferuj rzadkie kombinacje
Spośród typów spełniających wszystkie reguły ten o najwyższej oczekiwanej wypłacie: liczby typowane przez niewielu graczy dzielą wygraną z mniejszą liczbą współzwycięzców
Zwrot
Oczekiwana wypłata zakładu w procentach stawki, a nie szansa wygranej: ta jest dla każdego zakładu taka sama
%1%
Oczekiwana wypłata: %1 € na zakład, %2 % stawki %3 €
Przyjęto Superzahl %1 (ostatnia cyfra numeru kuponu)
Bez numeru kuponu: średnia ze wszystkich dziesięciu Superzahlen
Każdy zakład ma taką samą szansę wygranej; wartość to bardzo długoterminowa średnia tego, co wypłacają jego wygrane.
Stopień %1: %2 €
brak kwot
brak danych
Brak wartości: modelowi popularności brakuje danych o wygranych. Przynosi je eksport wyników spółek loteryjnych („Importuj losowania…” na stronie „Baza danych”).
Brak wartości: baza nie zawiera czytelnych losowań.
Zakład %1, liczba %2
Zakład %1: wybierz liczby
×%1 chybkiego zakładu
Zakres z danych (każda połowa dopasowana): od %1 do %2 %
Wzór: gra go wielu
Gdyby wielu innych grało ten sam zakład (jak wiersz kuponu): %1 %
W najbliższym losowaniu (%1, kumulacja %2 €): %3 %
W najbliższym losowaniu (%1, kumulacja %2 € bez przeniesionej, której kursy nie podają): %3 %
Baza nie zawiera jeszcze żadnego losowania. Pobierz losowania przyciskiem „Aktualizuj bazę” lub „Importuj losowania…” na stronie „Baza danych”.
