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
Wybierz od 7 do 16 liczb dla systemu pełnego.
Wybierz od 7 do 49 liczb dla systemu skróconego.
Udowodniono dla wszystkich %1 podzbiorów
W czasie szukania nie znaleziono systemu. Daj więcej czasu.
Zapisano %1 kuponów w %2
w tym szacowane: %1 €
Szukanie: %1 zakładów
