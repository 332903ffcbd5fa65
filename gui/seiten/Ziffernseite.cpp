#include "gui/seiten/Ziffernseite.h"

#include "gui/seiten/Steuerelemente.h"
#include "gui/widgets/Diagrammansicht.h"
#include "gui/widgets/MusterLabel.h"
#include "gui/widgets/RadioGroup.h"

#include <QFrame>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Steuerelemente;

SeiteZiffern baueZiffernseite(const Ziffernseite& s) {
    SeiteZiffern z;
    auto* seite = new QWidget;
    seite->setObjectName(QString::fromLatin1(s.seite));
    auto* l = new QVBoxLayout(seite);
    l->setContentsMargins(4, 4, 4, 4);

    QHBoxLayout* kopf = nullptr;
    QFrame* p = panel(QString::fromLatin1(s.kopf), &kopf);
    QToolButton* zurueck =
        speedButton(QString::fromLatin1(s.zurueck), {}, u("vorhergehende Ziehung anzeigen"));
    zurueck->setArrowType(Qt::LeftArrow);
    QToolButton* vor = speedButton(QString::fromLatin1(s.vor), {}, u("nächste Ziehung anzeigen"));
    vor->setArrowType(Qt::RightArrow);
    auto* ziffern =
        new MusterLabel(QString::fromLatin1(s.ziffern), u("Mi. 30.09.15    8  8  8  8  8  8  8"));
    QFont fett;
    fett.setBold(true);
    ziffern->setFont(fett);
    z.zurueck = zurueck;
    z.vor = vor;
    z.ziffern = ziffern;
    kopf->addWidget(zurueck);
    kopf->addWidget(ziffern);
    kopf->addWidget(vor);
    kopf->addStretch(1);
    l->addWidget(p);

    auto* mitte = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    z.modus = new RadioGroup(QString::fromLatin1(s.modus), u("Auswertung"),
                             {u("wie oft"), u("ausstehend")}, 1);
    links->addWidget(z.modus);
    for (const Ziffernknopf& k : s.knoepfe) {
        z.knoepfe.push_back(knopf(QString::fromLatin1(k.name), QString::fromLatin1(k.caption)));
        links->addWidget(z.knoepfe.back());
    }
    links->addStretch(1);
    mitte->addLayout(links);
    z.diagramm = diagramm(QString::fromLatin1(s.diagramm), QString::fromLatin1(s.serie));
    mitte->addWidget(z.diagramm, 1);
    l->addLayout(mitte, 1);
    z.seite = seite;
    return z;
}
