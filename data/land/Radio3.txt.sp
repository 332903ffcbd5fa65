frecuencia
atrasados
