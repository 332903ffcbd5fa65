// The page "Super6": the distribution of the six Super 6 digits.
#include "gui/seiten/Seiten.h"
#include "gui/seiten/Ziffernseite.h"

#include <array>

SeiteZiffern baueSeiteSuper6() {
    static constexpr std::array<Ziffernknopf, 7> knoepfe = {{{"BitBtn33", "1xxxxx"},
                                                             {"BitBtn34", "x1xxxx"},
                                                             {"BitBtn32", "xx1xxx"},
                                                             {"BitBtn31", "xxx1xx"},
                                                             {"BitBtn30", "xxxx1x"},
                                                             {"BitBtn10", "xxxxx1"},
                                                             {"BitBtn35", "123456"}}};
    return baueZiffernseite({"SeiteSuper6", "Panel4", "SpeedButton30", "Label77", "SpeedButton18",
                             "RadioGroup3", "Chart2", "Series3", knoepfe});
}
