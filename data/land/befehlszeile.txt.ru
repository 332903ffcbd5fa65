показать эту справку и выйти
показать версию и выйти
неизвестный параметр «%1»
%1 ожидает значение
%1 не принимает значения
Не удаётся записать вывод: %1
«%1» показывает использование.
Команды
ОБЗОР
ОПИСАНИЕ
ПАРАМЕТРЫ
КОМАНДЫ
СМОТРИТЕ ТАКЖЕ
Сначала загрузите данные тиражей
update не ожидает аргументов
ответ был:
rebuild-pages не ожидает аргументов
upload не ожидает аргументов
сервер данных не принял %1 из %2 тиражей
[--server URL] [--rebuild-from ДАТА]
Загружает тиражи с сервера данных до --today; выводит drawing;... на тираж и end;today.
URL
сервер данных (по умолчанию: сервер программы)
ДАТА
создать базу заново начиная с даты
[--pages URL]
Полностью перестраивает базу по страницам результатов.
страницы результатов
[--server URL]
Отправляет все тиражи на сервер данных; выводит uploaded;N и rejected;N.
сервер данных
%1 ожидает целое число от %2 до %3, а не «%4»
%1 ожидает yes, no или grey, а не «%2»
--pos ожидает EditN=Текст с N от 1 до 23, а не «%1»
losnr search ожидает семизначный номер билета
«%1» — не семизначный номер билета
losnr ожидает new или search ЦИФРЫ
--seed ожидает число от 0 до 4294967295, а не «%1»
[ПАРАМЕТРЫ]
Выводит кресты билета, по метке в строке, затем cost;... (ставки как у check). Каждый выбор начинается с сохранённого значения.
K
макет билета K
0|1
базовая структура
N
сдвиг вниз, от 0 до 200
сдвиг вправо, от 0 до 200
отметить субботу
отметить среду
yes|no|grey
Spiel 77
Super 6
GlücksSpirale
EditN=TEXT
поле позиционирования для макета 15; можно несколько раз
0,20
сбор за один день тиража
сбор за оба дня тиража
печатать и изображение билета
ФАЙЛ
записать страницу в PDF-файл
new [--level 0..4] [--seed N] [--end D] | search ЦИФРЫ
Создаёт номер билета (new) или ищет семизначный (search).
0..4
строгость поиска (по умолчанию: сохранённая)
начальное значение случайности (по умолчанию: часы)
D
последняя цифра
Использование: settings %1
settings get: %1 не сохранено
settings set: не указано имя
settings set: TYPE — flag, integer, text, date или style, а не «%1»
settings delete: %1 не сохранено
Использование: settings list | get ИМЯ | set ИМЯ ТИП ЗНАЧЕНИЕ | delete ИМЯ
list|get ИМЯ|set ИМЯ ТИП ЗНАЧЕНИЕ|delete ИМЯ
Liest und ändert die gespeicherten Einstellungen des Programms (--settings DATEI, sonst die des Benutzers). list gibt NAME;TYP;WERT je Zeile aus, get TYP;WERT eines Namens; TYP ist flag, integer, text, date oder style. Ein Wert, der mit "-" beginnt, steht nach "--".
%1 готово, %2/с
%1 из %2
%1 из %2, %3/с, осталось %4 с
не указан --seed N (счастливое число)
--seed N [--pool]
Рассчитывает ставки как генератор; выводит row;K;... по ряду, status и attempts.
счастливое число прогона
вывести только пул чисел, entry;N на запись
--seed N [--threads N]
Исторический анализ параметров (отчёт Test.txt).
счастливое число
столько потоков (по умолчанию: по одному на ядро)
[--threshold N]
Сходство тиражей (отчёт Test.rtf).
порог (по умолчанию 6)
сервер ссылок прислал сообщение
--base: «%1» — не ссылка http или https без пробелов, кавычек и угловых скобок
script ожидает шаблон
mail ожидает --to АДРЕС
--attach: «%1» не существует
--user: на стандартном вводе нет пароля
Суббота
Среда
[--sa] [--mi] [--spiel77] [--super6] [--glueck] [--base URL] [--linkserver URL]
Выводит ссылки портала для ставок (число ставок: --set UpDown8=N).
базовая ссылка без запроса к серверу ссылок
сервер ссылок
ШАБЛОН [--sa] [--mi] [--spiel77] [--super6] [--glueck]
Выводит заполненный Click-Script ШАБЛОНА.
--to АДРЕС [ПАРАМЕТРЫ]
Отправляет письмо со ставками. С --user пароль берётся со стандартного ввода. Статус 3: отправлено, но один получатель отклонён.
АДРЕС
получатель
отправитель (по умолчанию: получатель)
HOST:PORT
SMTP-сервер (по умолчанию localhost)
NAME
логин на сервере
дополнительный удостоверяющий центр
приложить файл; можно несколько раз
отправить также как HTML
popularity ожидает «holdout --until ДД.ММ.ГГГГ»
не указан --until ДД.ММ.ГГГГ
holdout --until ДАТА [--uniform]
Подгоняет модель популярности до даты и проверяет на более поздних тиражах; выводит winners;ДАТА;КЛАСС;ВЫИГРАВШИЕ;ОЖИДАЕМО на тираж и класс.
конец подгонки
для сравнения: каждый ряд одинаково популярен
[--uniform]
Выводит ожидаемый выигрыш каждого заполненного ряда: value;РЯД;ЕВРО;ПРОЦЕНТ ставки.
stats %1: слишком много аргументов
stats %1 ожидает разряд 1..%2 (%2 = все)
stats %1: разряд «%2» — не 1..%3
stats %1: «%2» — ни wieoft, ни ausstehend
stats ожидает статистику (--help показывает все)
stats %1: --test есть для frequency и superzahl
stats tips ожидает --sheet ФАЙЛ.ktp
stats: неизвестная статистика «%1» (--help показывает все)
ВИД [РАЗРЯД [wieoft|ausstehend]]
Gibt eine Statistik als Balken aus, einen je Zeile als x;y;Farbe, dann axis, title, kind (0 = unverändert) und start. ART: frequency, superzahl, overdue, overdue-superzahl, pairs, triples, quads, crosssums, primes, odd, even; super6 mit STELLE 1..7 und spiel77 mit STELLE 1..8 (die letzte: alle), dazu wieoft oder ausstehend (Vorgabe); tips mit --sheet DATEI.
для frequency и superzahl: критерий хи-квадрат на равномерность (test;CHI2;СС;P) вместо столбцов
--threshold ожидает целое число, а не «%1»
[--spiel77ja] [--super6ja]
Prüft den Tippschein gegen die Ziehung zu --to. Der Tippschein kommt aus den globalen Optionen --sheet, --row, --lock und --losnr; gibt drawing, row;K;..., stat, losnummer und max aus.
Spiel 77 участвует
Super 6 участвует
Ищет ставки в базе; выводит stop;ДАТА;РЯД на находку.
совпадения находки (по умолчанию 6)
Выводит строки Tipp.txt.
%1: «%2» — не ряд 1..14 (в «%3»)
--row ожидает K=a,b,c,d,e,f (шесть полей, пустые допустимы), а не «%1»
нет тиражей в %1
слишком много аргументов
import ожидает ровно один файл
%1 тиражей встречались в файле несколько раз и взяты один раз
export не ожидает аргументов
ожидает ровно одну дату (ДД.ММ.ГГГГ или ГГГГ-ММ-ДД)
[--merge] ФАЙЛ
Baut die Ziehungsdatei aus DATEI neu auf. DATEI ist eine CSV-Datei (Kopfzeile date,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl,spiel77,super6, getrennt durch "," oder ";", Felder auch in Anführungszeichen), ein Ergebnisexport der Lottogesellschaften oder eine Zahlen08.dat, erkannt am Inhalt; "-" liest die Standardeingabe. Gibt imported;N aus. Eine Datei mit einer fehlerhaften Zeile wird mit der Zeilennummer abgelehnt; die Ziehungsdatei bleibt, wie sie war.
добавить тиражи в имеющийся файл; затем следуют added;N, replaced;N и unchanged;N
Выводит файл тиражей как CSV в том виде, который читает import.
[ДАТА]
Показывает тираж даты (по умолчанию: --to). Как «Gehe zu Datum»: первый тираж в эту дату или позже, иначе последний; выводит drawing;... и index;N.
Показывает тираж после тиража даты, в дни из --days.
Показывает тираж перед тиражом даты, в дни из --days.
ПАПКА
папка программы (по умолчанию: папка программы, при установке $XDG_DATA_HOME/kugelwerk)
файл тиражей (по умолчанию: Zahlen08.dat в папке программы)
начало периода (по умолчанию: сохранённое, сначала 09.10.1955)
конец периода и дата «Gehe zu Datum» (по умолчанию: сегодня)
sa,mi|sa|mi
учитываемые дни недели (по умолчанию: оба)
ИМЯ=ЗНАЧЕНИЕ
параметр, напр. CheckBox8=1 или UpDown3=2; можно несколько раз
дата, которая считается сегодняшней
файл настроек (по умолчанию: $XDG_CONFIG_HOME/kugelwerk/kugelwerk.reg)
ставки: загрузить файл ставок (.ktp), как кнопка «Загрузить»
K=a,b,c,d,e,f
ставки: задать шесть полей ряда K
2,5
ставки: заблокировать ряды
TEXT
ставки: номер билета
Die Regeln des Programms Velmars Kugelwerk ohne Fenster: die Ziehungsdatenbank einlesen und ausgeben, Ziehungen zeigen, Statistiken rechnen, Tipps berechnen und prüfen, die historischen Analysen, die Datenbank vom Datenserver ergänzen, den Lottoschein und die Abgabe der Tipps. Die Ausgabe ist Text, ein Eintrag je Zeile, die Felder durch ";" getrennt.\n\nEin Befehl beginnt, wo das Fenster nach dem Start steht: mit den gespeicherten Einstellungen, dem Tippschein und der Losnummer; die Optionen ändern das. DATUM ist TT.MM.JJJJ oder JJJJ-MM-TT. Wo eine Datei gelesen wird, steht "-" für die Standardeingabe. Jede Option mit Wert nimmt ihn als "--name WERT" oder "--name=WERT".
тиражи, статистика и ставки Velmars Kugelwerk из командной строки
[ПАРАМЕТРЫ] КОМАНДА [АРГУМЕНТЫ]
help [КОМАНДА]
[КОМАНДА]
показать справку, с КОМАНДА — справку команды (как КОМАНДА --help).
КОД ВОЗВРАТА
  0  успешно\n  1  ошибка во время работы (нет файла, сервер не отвечает, ...)\n  2  неверный вызов: неизвестная команда, неизвестный параметр, нет значения, аргументом меньше или больше\n  3  mail: отправлено, но один получатель отклонён
ФАЙЛЫ
  $XDG_CONFIG_HOME/kugelwerk/kugelwerk.reg  настройки, которые читает и окно\n  Zahlen08.dat  файл тиражей в папке программы
Использование:
help КОМАНДА
Параметры:
Команды:
«kugelwerk-cli help КОМАНДА» или «kugelwerk-cli КОМАНДА --help» показывает справку по команде.
Использование: %1 [ПАРАМЕТРЫ] %2 %3
А также общие параметры (kugelwerk-cli --help).
--set ожидает Имя=Число, а не «%1»
--set: неизвестный параметр «%1»
не указана команда
help ожидает команду, а не «%1»
«%1» требует kugelwerk-cli-erweiterung.so рядом с kugelwerk-cli или в lib/kugelwerk, но его нет
неизвестная команда «%1»
--days ожидает sa,mi, sa или mi, а не «%1»
%1 (нет %2)
%1 не ожидает аргументов, а не «%2»
не удаётся прочитать стандартный ввод
стандартный ввод больше %1 байт
не удаётся буферизовать стандартный ввод: %1
(стандартный ввод)
сервер данных, ссылок и скриптов Velmars Kugelwerk
--data ФАЙЛ [--bind АДРЕС] [--port N] [--adresse URL] [--scripts ПАПКА] [--mitteilung ТЕКСТ] [--verbindungen N] [--je-adresse N] [--port-teilen]
--data ФАЙЛ export ПАПКА
записывает каждый ответ как файл в ПАПКУ и завершается; nginx отдаёт дерево с /usr/share/doc/kugelwerk/examples/nginx-kugelwerk.conf (или другой веб-сервер).
Stellt die Ziehungen aus DATEI für Velmars Kugelwerk bereit: für "Datenbank aktualisieren" und "Datenbank neu anlegen" (Datenserver) und für "Datenbank komplett neu aufbauen" (Ergebnisseiten). DATEI ist eine Zahlen08.dat, eine CSV-Datei von "kugelwerk-cli export" oder ein Ergebnisexport der Lottogesellschaften; die Form wird am Inhalt erkannt. Ändert sich die Datei, liest der Server sie neu. Dazu bedient er die Abgabe der Tipps: den Link-Server, das Portal, die Auswertung und die Click-Script-Vorlagen. Was er nicht ausliefert, ändert er nie: Einsendungen kommen in eine Prüfdatei; kann er sie nicht speichern, sagt er es beim Start. Ein belegter Port beendet den Start mit Status 1.\n\nSobald er Verbindungen annimmt, schreibt er eine Zeile "listening;ADRESSE;PORT". Im Programm gehört http://ADRESSE:PORT auf der Seite "Internet-Optionen" in die Felder für den Datenserver und die Ergebnisseiten. SIGTERM und SIGINT beenden ihn.
тиражи, которые отдаёт сервер
адрес, на котором он слушает (по умолчанию 127.0.0.1: только этот компьютер; 0.0.0.0 для всех сетей)
порт (по умолчанию 8049; 0 выбирает свободный)
как игроки достигают сервера (по умолчанию http://АДРЕС:ПОРТ); ссылки сервера ссылок ведут туда
шаблоны Click-Script сервера скриптов (по умолчанию: папка Script рядом с программой)
сервер ссылок отвечает этим сообщением (статус 503)
не больше стольких соединений одновременно (по умолчанию 10000)
не больше стольких с одного адреса (по умолчанию 256); сверх того отвечает 503
другие серверы могут слушать тот же порт (SO_REUSEPORT); иначе запуск на занятом порту завершается
ЗАПРОСЫ
  /zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=JJJJMMTT\n      die Ziehungen des Tages, eine Zeile je Ziehung; 500, wenn es keine gibt\n  /zahlen/VevezIZ_eintragen.asp?Programm=VevezIZ&Datum=...&Zahl1=...\n      eine eingesandte Ziehung; sie kommt nur in die Prüfdatei\n      DATEI-eingereicht.csv neben DATEI (liegt DATEI unter /usr: in\n      $XDG_DATA_HOME/kugelwerk)\n  /layer.php?content=statistik/gwz_lotto.php&nr=N\n      die Ergebnisseite der N-ten Ausspielung\n  /lotto/lotto.asp?Spiel=Ridar&Wo=Lottohelden&Tipps=N\n      der Basislink zum Portal dieses Servers (Link-Server)\n  /partner/klick?...&diurl=...\n      weiter zur Portalseite\n  /lotto/in-den-warenkorb-legen?...\n      was das Portal erhalten hat\n  /auswerten.asp?Z1_1=...&Z14_6=...\n      Treffer der Tipps in den neuesten Ziehungen\n  /scripts/NAME.kks.txt\n      die Click-Script-Vorlage NAME.kks
  0  завершён по SIGTERM или SIGINT\n  1  ФАЙЛ не читается или адрес недоступен\n  2  неверный вызов
Команда:
Запросы:
export ожидает ПАПКУ
неожиданный аргумент «%1»
%1 ожидает число от 1 до 1000000
--port ожидает число от 0 до 65535
не указан --data ФАЙЛ
Не удаётся прочитать %1: %2
%1 ответов записано в %2
не удаётся слушать на %1: %2
%1 тиражей из %2; присланные — в %3
Присланные тиражи нельзя сохранить: %1 недоступен для записи
с D: записать страницу в этот PDF-файл вместо печати
статистика, генератор ставок и проверка выигрышей для Lotto 6 aus 49
[--folder ПАПКА]
[--folder ПАПКА] [--pdf ФАЙЛ] D ФАЙЛСТАВОК
Velmars Kugelwerk führt eine Datenbank aller Ziehungen von "6 aus 49" seit 1955 (die Ziehungen bis zur Auslieferung kommen mit dem Programm), zeigt Statistiken über einen Zeitraum der Geschichte, berechnet und prüft Tipps, druckt Lottoscheine und gibt die Tipps online ab.\n\nOhne Argumente öffnet es das Hauptfenster. "D TIPPDATEI" druckt die Tippdatei (.ktp) auf dem gespeicherten Drucker und endet, ohne ein Fenster zu öffnen.
  0  успешно\n  1  печать не удалась\n  2  неверный вызов
  $XDG_CONFIG_HOME/kugelwerk/kugelwerk.reg  настройки\n  $XDG_DATA_HOME/kugelwerk  папка установленной программы
D ожидает файл ставок.
Не удаётся прочитать стандартный ввод.
D ожидает файл ставок
D ожидает файл ставок, а не «%1»
Для %1 уже открыто окно; оно выводится на передний план.
Для %1 уже открыто окно (%2), но оно не отвечает.
