#include "app/seiten/Ziffernseite.h"

#include "app/seiten/Steuerelemente.h"

#include <QFrame>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Steuerelemente;

QWidget* baueZiffernseite(const Ziffernseite& s) {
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
    kopf->addWidget(zurueck);
    kopf->addWidget(ziffern);
    kopf->addWidget(vor);
    kopf->addStretch(1);
    l->addWidget(p);

    auto* mitte = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    links->addWidget(new RadioGroup(QString::fromLatin1(s.modus), u("Auswertung"),
                                    {u("wie oft"), u("ausstehend")}, 1));
    for (const Ziffernknopf& k : s.knoepfe)
        links->addWidget(knopf(QString::fromLatin1(k.name), QString::fromLatin1(k.caption)));
    links->addStretch(1);
    mitte->addLayout(links);
    mitte->addWidget(diagrammPlatz(QString::fromLatin1(s.diagramm)), 1);
    l->addLayout(mitte, 1);
    return seite;
}
