elegir simplemente al azar
usar la Superzahl que menos ha salido
usar la Superzahl más atrasada
