po prostu losowo
numer kuponu nigdy nie padł
ostatnie 6 cyfr numeru nigdy nie padło
ostatnie 5 cyfr numeru nigdy nie padło
ostatnie 4 cyfry numeru nigdy nie padły
