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
Elija de 7 a 16 números para un sistema completo.
Elija de 7 a 49 números para una reducción.
Demostrado para los %1 subconjuntos
No se encontró ninguna reducción en el tiempo de búsqueda. Dé más tiempo.
%1 boletos guardados en %2
de ello estimado: %1 €
Buscando: %1 filas
