Velmars Kugelwerk  6 aus 49 Alemania

&Opciones de Internet

Proxy

Servidor proxy



Puerto proxy



Costes

Tasa de tramitación:

Para un sorteo:



Para un sorteo sáb. y miér.:



Fuentes de datos

Dirección del servidor de datos (actualizar, crear de nuevo, exportar) y de las páginas de resultados (reconstruir por completo). Vacío = http://127.0.0.1:8049, un kugelwerk-server en este ordenador.

Servidor de datos



Páginas de resultados



Apuesta en línea

Apuesta en línea a través de una página de enlaces, necesaria si el acceso directo no funciona

Usar página de enlaces

Servidor de enlaces



Enlace de socio



Parámetros de socio



Portal



Evaluación en línea



Servidor de scripts



Enlaces

Los últimos sorteos y premios se encuentran en:

https://www.lotto.de/lotto-6aus49/lottozahlen

Novedades y actualizaciones de Velmars Kugelwerk en:

http://www.velmar-software.de/kugelwerk

Otros programas de Velmar-Software:

http://www.velmar-software.de

http://www.velmar-software.de/klickmeister

Spiel &77




mostrar el sorteo anterior

mostrar el sorteo siguiente
Evaluación

1xxxxxx

x1xxxxx

xx1xxxx

xxx1xxx

xxxx1xx

xxxxx1x

xxxxxx1

1234567

S&uper6




mostrar el sorteo anterior

mostrar el sorteo siguiente
Evaluación

1xxxxx

x1xxxx

xx1xxx

xxx1xx

xxxx1x

xxxxx1

123456

Base de &datos

Sorteo




Evaluar las apuestas con el sorteo de la fecha elegida
Datos de sorteos

Actualizar &base de datos
Actualiza los números sorteados desde el servidor de Velmar-Software
Crear base de nuevo
Al crear la base de nuevo, la lectura empieza en la fecha ajustada. Es posible una fecha hasta 1956.
Reconstruir toda la base

Introducir
Introducción manual de los datos del sorteo.
Borrar
Borrar el sorteo mostrado
Exportar a texto

Importar sorteos…
Añadir sorteos desde un archivo CSV o la exportación de resultados
Exportar sorteos…
Guardar todos los sorteos como archivo CSV
Estadísticas

Buscar pares
Crea el gráfico de pares de números
Buscar tríos
Crea el gráfico de tríos de números
Buscar cuartetos
Crea el gráfico de cuartetos de números
Atrasados
Crea el gráfico de los números atrasados
Superzahl atrasada

Primos por apuesta

Impares por apuesta

Pares por apuesta

Análisis histórico

Análisis histórico de los parámetros desde la fecha elegida arriba
Cálculo y aciertos desde la fecha elegida arriba
Recalcular solo tras 3 aciertos

Análisis histórico desde la fecha elegida arriba
Cálculo y aciertos desde la fecha elegida arriba
&Gráfico


Distribución de los números sorteados
Suma

Pares

Tríos

Cuartetos

Atrasados

Superzahl

Super atrasada
cuánto tiempo lleva sin salir cada Superzahl
Calibración
Ganadores previstos y reales por categoría en sorteos que el modelo no conocía

Esta fecha es el inicio del periodo estadístico; los sorteos anteriores no se cuentan

Animar la evolución del gráfico en el tiempo

Animar la evolución del gráfico en el tiempo
&Cálculo

General

Opciones generales de cálculo

Mostrar / editar la lista de números para las apuestas

¡usar solo números preferidos en las apuestas!

Máx. intentos de cálculo



mil

Puede aumentar los intentos de cálculo si con sus ajustes no se pudieron calcular todas las apuestas. 

Impresión del boleto y apuesta en línea

Solo juego los sábados (sábado preseleccionado)

Superzahl

Opción Superzahl


¿Cuántas veces salió cada Superzahl?

¿Qué Superzahl lleva más tiempo sin salir?
No usar la Superzahl de los últimos sorteos



Opción Super6 y Spiel77

Matemático

Estas condiciones se aplican a cada apuesta

Pares, tríos y cuartetos

Los pares suelen surgir solos, pero aquí también puede forzarlos.


Crea el gráfico de pares de números
forzar un par por apuesta

Tríos, 

cuartetos ... (3-4-5 o 28-29-30-31) son bastante raros y aquí pueden excluirse


Crea el gráfico de tríos de números

Crea el gráfico de cuartetos de números
sin tríos, cuartetos... consecutivos

Suma de números

Permitir sumas de                  a                     por apuesta





Limitando la suma puede evitar apuestas como 1-2-3-4-5-6 o 39-41-43-46-47-49

Para premios mayores, elija sumas superiores a 130 (pocos jugadores de fechas).

La distribución de sumas de los sorteos pasados está en el gráfico, en Suma  


Distribución de sumas
Primos, pares e impares

número mínimo de primos por apuesta




Gráfico de primos por apuesta
número mínimo de pares por apuesta




Gráfico de pares por apuesta
número mínimo de impares por apuesta




Gráfico de impares por apuesta
Optimización del boleto

Optimización de las apuestas del boleto entre sí 

coincidencias máx. con otras apuestas



coincidencias mín. con otras apuestas



Aplicar mín/máx entre cada apuesta y cada otra

Optimización de las apuestas respecto a sorteos pasados

máx. de números del último sorteo 
Coincidencia con números de un sorteo anterior

Coincidencia con números de un sorteo anterior
máx. de números del penúltimo sorteo 
Coincidencia con números de un sorteo anterior

Coincidencia con números de un sorteo anterior
máx. de números del antepenúltimo sorteo 
Coincidencia con números de un sorteo anterior

Coincidencia con números de un sorteo anterior
La apuesta no da
La apuesta no debe haber acertado X números en ningún sorteo de la base, desde la fecha de la página Gráfico

Ponga el valor en 4 o 5 si elige un número muy grande de sorteos
aciertos en los últimos


Aquí puede excluir, por ejemplo, 3 o 4 aciertos en los últimos sorteos
sorteos

La apuesta no da 
La apuesta no debe haber acertado X números en ningún sorteo de la base, desde la fecha de la página Gráfico

Ponga el valor en 4 o 5 si elige un número muy grande de sorteos
aciertos en los últimos


Aquí puede excluir, por ejemplo, 3 o 4 aciertos en los últimos sorteos
sorteos

La apuesta no coincide con ningún sorteo con 
La apuesta no debe haber acertado X números en ningún sorteo de la base, desde la fecha de la página Gráfico

Ponga el valor en 5 o 6 si usa la base de datos completa
aciertos

Contar el Zusatzzahl como acierto 

Estadístico

Preferir números según las estadísticas

Pares, tríos y cuartetos

Preferir números que suelen formar pares

más raros


Crea el gráfico de pares de números
Preferir números que suelen formar tríos

más raros


Crea el gráfico de tríos de números
Preferir números que suelen formar cuartetos

más raros


Crea el gráfico de cuartetos de números
Frecuencia

El cálculo usa en cada caso el primer x % (p. ej. hasta el 30 % del máximo).

Preferir los números que más han salido
Preferir el primer X % de los números que más han salido

El primer X por ciento recibe una probabilidad mayor
%


Distribución de los números sorteados
Preferir los números que menos han salido
preferir el primer X % de los números que menos han salido


%

Números atrasados desde hace más tiempo
preferir el primer X % de los números más atrasados


%


¿Qué número está atrasado, es decir, cuántos sorteos lleva sin salir?
preferir los vecinos de los números del último sorteo

Premios más altos

Para premios mayores, algunos números pueden «penalizarse»

evitar los números 1-12 (meses, muy jugados como fechas) 

reducir el peso de los números 1-31 (fechas) - menos presentes en las apuestas

En «General» puede indicar que solo se usen estos números para el cálculo

Apuesta &Lotto




mostrar el sorteo anterior

mostrar el sorteo siguiente
N.º boleto
haga clic aquí para introducir el número de boleto 

Actualiza los números sorteados desde el servidor de Velmar-Software

Detiene la lectura
Sorteos del sábado

Sorteos del miércoles

Boleto

Aciertos

Suma

Apuesta 1
Si «Apuesta» está en rojo, esta apuesta no se recalcula.
...

Apuesta 2
Si «Apuesta» está en rojo, esta apuesta no se recalcula.
...

Apuesta 3
Si «Apuesta» está en rojo, esta apuesta no se recalcula.
...

Apuesta 4
Si «Apuesta» está en rojo, esta apuesta no se recalcula.
...

Apuesta 5
Si «Apuesta» está en rojo, esta apuesta no se recalcula.
...

Apuesta 6
Si «Apuesta» está en rojo, esta apuesta no se recalcula.
...

Apuesta 7
Si «Apuesta» está en rojo, esta apuesta no se recalcula.
...

Apuesta 8
Si «Apuesta» está en rojo, esta apuesta no se recalcula.
...

Apuesta 9
Si «Apuesta» está en rojo, esta apuesta no se recalcula.
...

Apuesta 10
Si «Apuesta» está en rojo, esta apuesta no se recalcula.
...

Apuesta 11
Si «Apuesta» está en rojo, esta apuesta no se recalcula.
...

Apuesta 12
Si «Apuesta» está en rojo, esta apuesta no se recalcula.
...

Apuesta 13
Si «Apuesta» está en rojo, esta apuesta no se recalcula.
...

Apuesta 14
Si «Apuesta» está en rojo, esta apuesta no se recalcula.
...

Apuestas

&Calcular
Calcula el número de apuestas elegido con los parámetros ajustados


Número de la suerte
Ayude un poco al azar y genere una apuesta realmente suya
Imprimir
Si ya tiene un boleto, imprima aquí las apuestas directamente en él o juegue en línea
&Jugar en línea
Juegue aquí sus apuestas en línea

Envíe sus apuestas por correo, con un enlace para comprobarlas en línea

Guardar las apuestas

Cargar apuestas desde un archivo

Borrar todas las apuestas
Buscar en la base
Busque si estas apuestas ya salieron alguna vez
Distribución

Apuesta

Bote (€)
El bote anunciado del próximo sorteo en euros; vacío: calculado a partir de los datos de premios

El bote anunciado del próximo sorteo en euros; vacío: calculado a partir de los datos de premios

Kugelwerk es un programa de Velmar-Software
www.velmar-software.de
Kugelwerk es un programa de Velmar-Software

La última actualización está siempre en la web
Kugelwerk  6 aus 49  V 0.1
La última actualización está siempre en la web
&Archivo

&Actualizar

&Calcular

&Jugar en línea

&Cerrar

&Imprimir boleto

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

A&yuda

Mostrar manual (alemán)

Qué números para el cálculo






Guardar la lista

Cargar una lista
&Azar

OK

&Calcular

&Cancelar

Posición de la impresión en el boleto















































Alto de casilla:

Ancho de casilla:

Corrección izquierda:

Corrección 2.ª fila:

Spiel 77 sí:

Arriba:

Izquierda:

Spiel 77 no:

Arriba:

Izquierda:

Super 6 sí:

Arriba:

Izquierda:

Super 6 no:

Arriba:

Izquierda:

Glücksspirale sí:

Arriba:

Izquierda:

Glücksspirale no:

Arriba:

Izquierda:

Miércoles:

Arriba:

Izquierda:

Sábado:

Arriba:

Izquierda:

Sáb/Mié:

Arriba:

Izquierda:

Imagen del boleto (jpg)

Estructura básica 6x2 o 1x12

Apuestas en bloques de 7x7

Números de una apuesta en fila 49x1

OK

Ajustes de impresión del boleto

Sábado

Miércoles

Spiel 77

Super 6

Glücksspirale

Extra

Mostrar también el boleto (prueba)

Coste:
















Generar un nuevo número de boleto que nunca ha salido

Buscar si este número de boleto ya ha salido
Selección de la lotería regional 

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

Posición personalizada

Ajustar





Arriba:

Izquierda

Fuente


Configurar la impresora
Cancelar

Imprimir

Cesta

Klickmeister

Entregar el boleto en...

Solo archivo de apuestas

Portal de lotería

Script de clics

«Klickmeister» envía la apuesta mediante un script de clics, «Cesta» la añade a la cesta del portal de lotería.

Cliente de correo Velmars Kugelwerk







No verificar el certificado
Solo para un servidor propio con certificado autofirmado: la conexión sigue cifrada, pero no se comprueba quién está al otro lado.
Host (servidor SMTP)

Usuario

Contraseña













De (correo)

De (nombre)

Para (correo)

Para (nombre)

CC  ...  copia a

CCO  ...  copia oculta a



Asunto

Confirmación de lectura

Copiar texto a HTML

Texto

HTML

Elija los archivos que se enviarán como adjuntos

...

Enviar

Introducir los números del sorteo













































OK

Cancelar

¡Elija el script para transferir los números!

Archivo de script de clics Velmars

...

Parámetros 









OK

Cancelar

