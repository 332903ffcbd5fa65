// The page "Spiel 77": the distribution of the seven Spiel 77 digits.
#include "gui/seiten/Seiten.h"
#include "gui/seiten/Ziffernseite.h"

#include <array>

SeiteZiffern baueSeiteSpiel77() {
    static constexpr std::array<Ziffernknopf, 8> knoepfe = {{{"BitBtn14", "1xxxxxx"},
                                                             {"BitBtn15", "x1xxxxx"},
                                                             {"BitBtn13", "xx1xxxx"},
                                                             {"BitBtn12", "xxx1xxx"},
                                                             {"BitBtn11", "xxxx1xx"},
                                                             {"BitBtn17", "xxxxx1x"},
                                                             {"BitBtn18", "xxxxxx1"},
                                                             {"BitBtn16", "1234567"}}};
    return baueZiffernseite({"SeiteSpiel77", "Panel5", "SpeedButton19", "Label79", "SpeedButton20",
                             "RadioGroup4", "Chart3", "BarSeries1", knoepfe});
}
