Distribución de números
Sorteos
Suma de números
¿Cuántas veces salió cada Superzahl?
¿Parar con cuántos números coincidentes?
Prueba de apuestas
Acierto encontrado el:
¿Continuar?
Sorteo encontrado
Pares
encontrados
Tríos
Boleto n.º 
Distribución de sumas
Suma de números
Cuartetos
Detener
Cálculo: 
pares
tríos
cuartetos
números atrasados
vecinos del último sorteo
Inicio del cálculo de apuestas
Apuesta
Cambie los parámetros para calcular 12 apuestas
Las apuestas se han recalculado

¿Qué número está atrasado, es decir, cuántos sorteos lleva sin salir?
Distribución de números de las apuestas
Su número de la suerte
¡Introduzca su número de la suerte para el generador aleatorio!

Los ajustes actuales dieron para sáb. / miér.
Número de la suerte no válido

Elegir números para el cálculo
Apuesta del boleto en línea
¿Qué Superzahl lleva más tiempo sin salir?
Comparar con los resultados
Aciertos en los sorteos de la base
Cuántas veces el sorteo siguiente tuvo números parecidos
Cuántas veces el sorteo tras el siguiente tuvo números parecidos
Cuántas veces el tercer sorteo siguiente tuvo números parecidos
Número de primos por apuesta en
eran primos
Número de impares por apuesta en
eran impares
Número de pares por apuesta en
eran pares
¿Borrar todas las apuestas?
¿Borrar todas las apuestas?


¿Número de boleto?

Cargando
Cargando sorteo %1
Suma: 
Velmar Kugelwerk apuesta del %1
Enlace web para la evaluación en línea:
Esperado por puro azar: %1 por número (95 %: %2 a %3)
Esperado por puro azar: %1 por Superzahl (95 %: %2 a %3)
Esperado por puro azar: %1 por cifra (95 %: %2 a %3)
Esperado por puro azar: %1 por número
Esperado por puro azar: %1 por Superzahl
Esperado por puro azar: %1 por cifra
Chi² %1 con %2 grados de libertad, p = %3
compatible con el puro azar
no compatible con el puro azar
demasiado pocos sorteos para una prueba
Esperado por puro azar: de media %1 sorteos desde la última vez
Popularidad de los números (100 = media, rojo: por encima de 31)
Estimado a partir de los premios: con qué frecuencia los jugadores eligen cada número
Popularidad
Popularidad de los números: con qué frecuencia los jugadores eligen cada número, estimada a partir de los premios
Preferir combinaciones raras
Entre las apuestas que cumplen todas las reglas, la de mayor pago esperado: los números que pocos jugadores eligen reparten un premio con menos ganadores
Valor
Pago esperado de la apuesta en porcentaje de su importe, no una probabilidad de ganar: esa es igual para todas
%1 %
Pago esperado: %1 € por apuesta, %2 % del importe de %3 €
Superzahl %1 supuesto (última cifra del número del boleto)
Sin número de boleto: media de las diez Superzahlen
Todas las apuestas tienen la misma probabilidad de ganar; el valor es la media a muy largo plazo de lo que pagan sus premios.
Categoría %1: %2 €
sin premios
sin datos
Sin valor: al modelo de popularidad le faltan los premios. La exportación de resultados de las loterías los trae («Importar sorteos…» en la página «Base de datos»).
Sin valor: la base de datos no contiene sorteos legibles.
Apuesta %1, número %2
Apuesta %1: elegir números
×%1 de una apuesta aleatoria
Margen según los datos (cada mitad ajustada): %1 a %2 %
Patrón: lo juegan muchos
Si muchos otros jugaran la misma apuesta (como una fila del boleto): %1 %
En el próximo sorteo (%1, bote %2 €): %3 %
En el próximo sorteo (%1, bote %2 € sin el acumulado que las cuotas no indican): %3 %
La base de datos aún no contiene ningún sorteo. Obtenga los sorteos con «Actualizar base de datos» o «Importar sorteos…» en la página «Base de datos».
