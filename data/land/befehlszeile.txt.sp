mostrar esta ayuda y salir
mostrar la versión y salir
opción desconocida "%1"
%1 espera un valor
%1 no admite valor
No se puede escribir la salida: %1
"%1" muestra el uso.
Órdenes
SINOPSIS
DESCRIPCIÓN
OPCIONES
ÓRDENES
VÉASE TAMBIÉN
Lea primero los datos de los sorteos
update no espera argumentos
la respuesta fue:
rebuild-pages no espera argumentos
upload no espera argumentos
el servidor de datos no aceptó %1 de %2 sorteos
%1 espera un entero de %2 a %3, no "%4"
%1 espera yes, no o grey, no "%2"
--pos espera EditN=Texto con N de 1 a 23, no "%1"
losnr search espera un número de boleto de siete cifras
"%1" no es un número de boleto de siete cifras
losnr espera new o search CIFRAS
--seed espera un número de 0 a 4294967295, no "%1"
Uso: settings %1
settings get: %1 no está guardado
settings set: falta el nombre
settings set: TYPE es flag, integer, text, date o style, no "%1"
settings delete: %1 no está guardado
Uso: settings list | get NOMBRE | set NOMBRE TIPO VALOR | delete NOMBRE
list|get NOMBRE|set NOMBRE TIPO VALOR|delete NOMBRE
Lee y cambia los ajustes guardados del programa (--settings ARCHIVO, si no los del usuario). list muestra NOMBRE;TIPO;VALOR por línea, get TIPO;VALOR de un nombre; TIPO es flag, integer, text, date o style. Un valor que empieza por "-" va tras "--".
%1 hechos, %2/s
%1 de %2
%1 de %2, %3/s, quedan %4 s
falta --seed N (el número de la suerte)
--seed N [--pool]
Calcula apuestas como el generador; muestra row;K;... por fila, status y attempts.
N
el número de la suerte de la ejecución
mostrar solo el grupo de números, entry;N por entrada
--seed N [--threads N]
El análisis histórico de los parámetros (el informe de Test.txt).
el número de la suerte
tantos hilos (por defecto: uno por núcleo)
[--threshold N]
La similitud de los sorteos (el informe de Test.rtf).
el umbral (por defecto 6)
Sábado
Miércoles
Spiel 77
Super 6
GlücksSpirale
[--server URL] [--rebuild-from FECHA]
Carga los sorteos del servidor de datos hasta --today; muestra drawing;... por sorteo y end;today.
URL
el servidor de datos (por defecto: el del programa)
FECHA
crear de nuevo la base de datos a partir de la fecha
[--pages URL]
Reconstruye toda la base de datos a partir de las páginas de resultados.
las páginas de resultados
[--server URL]
Envía todos los sorteos al servidor de datos; muestra uploaded;N y rejected;N.
el servidor de datos
[--sa] [--mi] [--spiel77] [--super6] [--glueck] [--base URL] [--linkserver URL]
Muestra los enlaces del portal de las apuestas (su número: --set UpDown8=N).
el enlace base, sin preguntar al servidor de enlaces
el servidor de enlaces
PLANTILLA [--sa] [--mi] [--spiel77] [--super6] [--glueck]
Muestra el Click-Script rellenado de la PLANTILLA.
--to DIRECCIÓN [OPCIONES]
Envía el correo de las apuestas. Con --user la contraseña viene de la entrada estándar. Estado 3: enviado, pero se rechazó un destinatario.
DIRECCIÓN
el destinatario
el remitente (por defecto: el destinatario)
HOST:PORT
el servidor SMTP (por defecto localhost)
NAME
el usuario en el servidor
ARCHIVO
una autoridad de certificación adicional
adjuntar un archivo; repetible
enviar también como HTML
[OPCIONES]
Muestra las cruces del boleto, una etiqueta por línea, luego cost;... (las apuestas como en check). Cada opción parte del valor guardado.
K
el diseño de boleto K
0|1
la estructura básica
el desplazamiento hacia abajo, 0 a 200
el desplazamiento a la derecha, 0 a 200
marcar sábado
marcar miércoles
yes|no|grey
EditN=TEXT
un campo del posicionamiento para el diseño 15; repetible
0,20
la tasa para un día de sorteo
la tasa para ambos días de sorteo
imprimir también la imagen del boleto
escribir la página como archivo PDF
new [--level 0..4] [--seed N] [--end D] | search CIFRAS
Crea un número de boleto (new) o busca uno de siete cifras (search).
0..4
el rigor de la búsqueda (por defecto: el guardado)
la semilla del azar (por defecto: el reloj)
D
la última cifra
el servidor de enlaces envió un aviso
--base: "%1" no es un enlace http o https sin espacios, comillas ni corchetes angulares
script espera una plantilla
mail espera --to DIRECCIÓN
--attach: "%1" no existe
--user: falta la contraseña en la entrada estándar
popularity espera "holdout --until DD.MM.AAAA" o "calibration --until DD.MM.AAAA"
falta --until DD.MM.AAAA
La previsión para el %1, categoría %2, no es un número finito; las cuotas no sirven para ello.
la apuesta no se valora.
--jackpot solo vale con --coming
--jackpot: no es un importe en euros: "%1"
El valor esperado de la fila %1 no es un número finito; las cuotas no sirven para ello.
holdout|calibration --until FECHA [--uniform]
Ajusta el modelo de popularidad hasta la fecha y lo prueba con los sorteos posteriores; muestra winners;FECHA;CATEGORÍA;GANADORES;ESPERADO por sorteo y categoría.
el final del ajuste
para comparar: cada fila igual de popular
[--uniform] [--coming [--jackpot EURO]] [--relative]
Muestra el valor esperado de cada fila rellenada: value;FILA;EURO;PORCENTAJE de la apuesta.
también el valor en el próximo sorteo con su bote: primero drawing;FECHA;BOTE;FORZADO, luego coming;FILA;EUR;PORCENTAJE
EURO
el bote anunciado del próximo sorteo (en lugar del calculado a partir de las cuotas)
también el múltiplo de una apuesta aleatoria: relative;FILA;FACTOR (con --coming también coming-relative), pattern;FILA;PATRÓN para una fila que juegan muchos
stats %1: demasiados argumentos
stats %1 espera la posición 1..%2 (%2 = todas)
stats %1: la posición "%2" no es 1..%3
stats %1: "%2" no es ni wieoft ni ausstehend
demasiados pocos sorteos para la prueba de chi cuadrado: %1 en el periodo, se necesitan al menos %2 (%3 esperados por barra, al menos %4)
stats espera una estadística (--help las muestra todas)
stats %1: --test existe para frequency y superzahl
stats tips espera --sheet ARCHIVO.ktp
stats: estadística desconocida "%1" (--help las muestra todas)
TIPO [POSICIÓN [wieoft|ausstehend]]
Muestra una estadística como barras, una por línea como x;y;color, luego axis, title, kind (0 = sin cambio) y start. TIPO: frequency, superzahl, overdue, overdue-superzahl, pairs, triples, quads, crosssums, primes, odd, even; super6 con POSICIÓN 1..7 y spiel77 con POSICIÓN 1..8 (la última: todas), además wieoft o ausstehend (por defecto); tips con --sheet ARCHIVO.
con frequency y superzahl: la prueba chi-cuadrado de uniformidad (test;CHI2;GL;P) en lugar de las barras
la apuesta no se comprueba.
--threshold espera un entero, no "%1"
[--spiel77ja] [--super6ja]
Comprueba las apuestas contra el sorteo de --to. Las apuestas vienen de las opciones globales --sheet, --row, --lock y --losnr; muestra drawing, row;K;..., stat, losnummer y max.
Spiel 77 participa
Super 6 participa
Busca las apuestas en la base de datos; muestra stop;FECHA;FILA por hallazgo.
los aciertos de un hallazgo (por defecto 6)
Muestra las líneas de Tipp.txt.
%1: "%2" no es una apuesta 1..14 (en "%3")
--row espera K=a,b,c,d,e,f (seis campos, se permiten vacíos), no "%1"
ningún sorteo en %1
demasiados argumentos
Los sorteos están guardados (las líneas de arriba), las cuotas no: %1
import espera exactamente un archivo
%1 sorteos figuraban varias veces en el archivo y se tomaron una vez
export no espera argumentos
espera exactamente una fecha (DD.MM.AAAA o AAAA-MM-DD)
[--merge] ARCHIVO
Reconstruye el archivo de sorteos a partir de ARCHIVO. ARCHIVO es un CSV (cabecera date,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl,spiel77,super6, separado por "," o ";", campos también entre comillas), una exportación de resultados de las loterías o un Zahlen08.dat, reconocido por su contenido; "-" lee la entrada estándar. Muestra imported;N. Un archivo con una línea errónea se rechaza con el número de línea; el archivo de sorteos queda como estaba.
añadir los sorteos al archivo existente; después siguen added;N, replaced;N y unchanged;N
Muestra el archivo de sorteos como CSV, en la forma que lee import.
[FECHA]
Muestra el sorteo de la fecha (por defecto: --to). Como "Gehe zu Datum": el primer sorteo en la fecha o después, si no el último; muestra drawing;... e index;N.
Muestra el sorteo posterior al de la fecha, en los días de --days.
Muestra el sorteo anterior al de la fecha, en los días de --days.
CARPETA
la carpeta del programa (por defecto: la del programa, instalado $XDG_DATA_HOME/kugelwerk)
el archivo de sorteos (por defecto: Zahlen08.dat en la carpeta del programa)
inicio del periodo (por defecto: el guardado, al principio 09.10.1955)
fin del periodo y fecha de "Gehe zu Datum" (por defecto: hoy)
sa,mi|sa|mi
los días que cuentan (por defecto: ambos)
NOMBRE=VALOR
un ajuste, p. ej. CheckBox8=1 o UpDown3=2; repetible
la fecha que se toma como hoy
el archivo de ajustes (por defecto: $XDG_CONFIG_HOME/kugelwerk/kugelwerk.reg)
apuestas: cargar un archivo de apuestas (.ktp) como el botón Cargar
K=a,b,c,d,e,f
apuestas: fijar los seis campos de la fila K
2,5
apuestas: bloquear filas
TEXT
apuestas: el número de boleto
Las reglas del programa Velmars Kugelwerk sin ventana: leer y escribir la base de sorteos, mostrar sorteos, calcular estadísticas, calcular y comprobar apuestas, los análisis históricos, completar la base desde el servidor de datos, el boleto y la entrega de las apuestas. La salida es texto, una entrada por línea, los campos separados por ";".\n\nUna orden parte de donde queda la ventana tras arrancar: con los ajustes guardados, las apuestas y el número de boleto; las opciones lo cambian. FECHA es DD.MM.AAAA o AAAA-MM-DD. Donde se lee un archivo, "-" es la entrada estándar. Cada opción con valor lo toma como "--nombre VALOR" o "--nombre=VALOR".
los sorteos, estadísticas y apuestas de Velmars Kugelwerk desde el shell
[OPCIONES] ORDEN [ARGUMENTOS]
help [ORDEN]
[ORDEN]
mostrar la ayuda, con ORDEN la de la orden (como ORDEN --help).
ESTADO DE SALIDA
  0  éxito\n  1  un fallo durante el trabajo (falta un archivo, el servidor no responde, ...)\n  2  llamada incorrecta: orden desconocida, opción desconocida, falta un valor, un argumento de menos o de más\n  3  mail: enviado, pero se rechazó un destinatario
ARCHIVOS
  $XDG_CONFIG_HOME/kugelwerk/kugelwerk.reg  los ajustes, que también lee la ventana\n  Zahlen08.dat  el archivo de sorteos en la carpeta del programa
Uso:
help ORDEN
Opciones:
Órdenes:
"kugelwerk-cli help ORDEN" o "kugelwerk-cli ORDEN --help" muestra la ayuda de una orden.
Uso: %1 [OPCIONES] %2 %3
Además las opciones globales (kugelwerk-cli --help).
--set espera Nombre=Número, no "%1"
--set: opción desconocida "%1"
falta la orden
help espera una orden, no "%1"
orden desconocida "%1"
--days espera sa,mi o sa o mi, no "%1"
"%1" necesita kugelwerk-cli-erweiterung.so junto a kugelwerk-cli o en lib/kugelwerk, que falta
%1 (falta %2)
%1 no espera argumentos, no "%2"
la entrada estándar
no se puede guardar temporalmente la entrada estándar: %1
(entrada estándar)
La orden en sí se ha ejecutado; solo falta su salida. Ejecutarla de nuevo la repetiría.
el servidor de datos, enlaces y scripts de Velmars Kugelwerk
--data ARCHIVO [--bind DIRECCIÓN] [--port N] [--adresse URL] [--scripts CARPETA] [--mitteilung TEXTO] [--verbindungen N] [--je-adresse N] [--port-teilen]
--data ARCHIVO export CARPETA
escribe cada respuesta como archivo en CARPETA y termina; nginx sirve el árbol con /usr/share/doc/kugelwerk/examples/nginx-kugelwerk.conf (u otro servidor web).
Sirve los sorteos de ARCHIVO a Velmars Kugelwerk: para "Datenbank aktualisieren" y "Datenbank neu anlegen" (servidor de datos) y para "Datenbank komplett neu aufbauen" (páginas de resultados). ARCHIVO es un Zahlen08.dat, un CSV de "kugelwerk-cli export" o una exportación de resultados de las loterías, reconocido por su contenido. Si el archivo cambia, el servidor lo vuelve a leer. También sirve la entrega de las apuestas: el servidor de enlaces, el portal, la evaluación y las plantillas Click-Script. Nunca cambia lo que sirve: los envíos van a un archivo de revisión; si no puede guardarlos, lo dice al arrancar. Un puerto ocupado termina el arranque con estado 1.\n\nEn cuanto acepta conexiones, escribe una línea "listening;DIRECCIÓN;PUERTO". En el programa, http://DIRECCIÓN:PUERTO va en los campos del servidor de datos y de las páginas de resultados de la página "Internet-Optionen". SIGTERM y SIGINT lo terminan.
los sorteos que sirve el servidor
la dirección en la que escucha (por defecto 127.0.0.1: solo este equipo; 0.0.0.0 para todas las redes)
el puerto (por defecto 8049; 0 elige uno libre)
cómo llegan los jugadores al servidor (por defecto http://DIRECCIÓN:PUERTO); los enlaces del servidor de enlaces apuntan allí
las plantillas Click-Script del servidor de scripts (por defecto: la carpeta Script junto al programa)
el servidor de enlaces responde con este aviso (estado 503)
como máximo tantas conexiones a la vez (por defecto 10000)
como máximo tantas desde una dirección (por defecto 256); por encima responde 503
otros servidores pueden escuchar en el mismo puerto (SO_REUSEPORT); si no, el inicio termina en un puerto ocupado
PETICIONES
  /zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=AAAAMMDD\n      los sorteos del día, una línea por sorteo; 500 si no hay ninguno\n  /zahlen/VevezIZ_eintragen.asp?Programm=VevezIZ&Datum=...&Zahl1=...\n      un sorteo enviado; solo va al archivo de revisión\n      ARCHIVO-eingereicht.csv junto a ARCHIVO (si ARCHIVO está bajo /usr:\n      en $XDG_DATA_HOME/kugelwerk)\n  /layer.php?content=statistik/gwz_lotto.php&nr=N\n      la página de resultados del N-ésimo sorteo\n  /lotto/lotto.asp?Spiel=Ridar&Wo=Lottohelden&Tipps=N\n      el enlace base al portal de este servidor (servidor de enlaces)\n  /partner/klick?...&diurl=...\n      hacia la página del portal\n  /lotto/in-den-warenkorb-legen?...\n      lo que recibió el portal\n  /auswerten.asp?Z1_1=...&Z14_6=...\n      los aciertos de las apuestas en los últimos sorteos\n  /scripts/NAME.kks.txt\n      la plantilla Click-Script NAME.kks
  0  terminado por SIGTERM o SIGINT\n  1  ARCHIVO ilegible o la dirección no disponible\n  2  llamada incorrecta
Orden:
Peticiones:
SIGHUP, los datos se comprueban de nuevo
export espera una CARPETA
argumento inesperado "%1"
%1 espera un número de 1 a 1000000
--port espera un número de 0 a 65535
falta --data ARCHIVO
No se puede leer %1: %2
%1 respuestas escritas en %2
no puede escuchar en %1: %2
%1 sorteos de %2; envíos a %3
Scripts de clic: %1 no es una carpeta; /scripts/ responde 404
No se pueden guardar los envíos: %1 no se puede escribir
con D: escribir la página en este archivo PDF en lugar de imprimir
estadística, generador de apuestas y comprobación de premios para Lotto 6 aus 49
[--folder CARPETA]
[--folder CARPETA] [--pdf ARCHIVO] D ARCHIVOAPUESTAS
Velmars Kugelwerk mantiene una base de todos los sorteos de "6 aus 49" desde 1955 (los sorteos hasta la entrega vienen con el programa), muestra estadísticas sobre un periodo de la historia, calcula y comprueba apuestas, imprime boletos y entrega las apuestas en línea.\n\nSin argumentos abre la ventana principal. "D ARCHIVOAPUESTAS" imprime el archivo de apuestas (.ktp) en la impresora guardada y termina sin abrir ninguna ventana.
  0  éxito\n  1  la impresión falló\n  2  llamada incorrecta
  $XDG_CONFIG_HOME/kugelwerk/kugelwerk.reg  los ajustes\n  $XDG_DATA_HOME/kugelwerk  la carpeta de un programa instalado
D espera un archivo de apuestas.
No se puede leer la entrada estándar.
D espera un archivo de apuestas
D espera un archivo de apuestas, no "%1"
Ya hay una ventana abierta para %1; pasa al frente.
Ya hay una ventana abierta para %1 (%2), pero no responde.
