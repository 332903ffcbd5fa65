#include "app/Laufzeitfenster.h"

#include "gui/draws/TForm3.h"
#include "gui/online/THKSForm.h"

const QList<Laufzeitfenster>& Laufzeitfenster::alle() {
    static const QList<Laufzeitfenster> liste = {
        {"Form3", [] { return static_cast<QWidget*>(new TForm3); }},
        {"HKSForm", [] { return static_cast<QWidget*>(new THKSForm(QString())); }},
    };
    return liste;
}
