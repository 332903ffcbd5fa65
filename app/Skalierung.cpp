#include "app/Skalierung.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLayout>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace {

// Names of the designed values kept on each object.
constexpr const char* Schrift = "kw_basisSchrift";
constexpr const char* SchriftPixel = "kw_basisSchriftPixel";
constexpr const char* Minimum = "kw_basisMinimum";
constexpr const char* Maximum = "kw_basisMaximum";
constexpr const char* Symbol = "kw_basisSymbol";
constexpr const char* Raender = "kw_basisRaender";
constexpr const char* Abstand = "kw_basisAbstand";

int mal(int wert, double faktor) {
    return static_cast<int>(std::lround(wert * faktor));
}

QSize mal(const QSize& s, double faktor) {
    return {mal(s.width(), faktor), mal(s.height(), faktor)};
}

// A limit set by hand scales; the free values (0 and Qt's largest) stay free.
int grenze(int wert, double faktor) {
    return wert <= 0 || wert >= QWIDGETSIZE_MAX ? wert
                                                : std::min(mal(wert, faktor), QWIDGETSIZE_MAX);
}

template <class T> T basis(QObject* o, const char* name, const T& jetzt) {
    const QVariant v = o->property(name);
    if (v.isValid()) return v.value<T>();
    o->setProperty(name, QVariant::fromValue(jetzt));
    return jetzt;
}

void layoutAnwenden(QLayout* l, double faktor) {
    const QMargins r = basis(l, Raender, l->contentsMargins());
    l->setContentsMargins(mal(r.left(), faktor), mal(r.top(), faktor), mal(r.right(), faktor),
                          mal(r.bottom(), faktor));
    if (auto* g = qobject_cast<QGridLayout*>(l)) {
        const QSize a = basis(l, Abstand, QSize(g->horizontalSpacing(), g->verticalSpacing()));
        if (a.width() >= 0) g->setHorizontalSpacing(mal(a.width(), faktor));
        if (a.height() >= 0) g->setVerticalSpacing(mal(a.height(), faktor));
        return;
    }
    // A spacing the style gives (none set) reads as that number.
    const int a = basis(l, Abstand, l->spacing());
    if (a >= 0) l->setSpacing(mal(a, faktor));
}

// Keeps the designed values of w unless it has them already.
void merken(QWidget* w) {
    basis(w, Schrift, w->font().pointSizeF());
    basis(w, SchriftPixel, w->font().pixelSize());
    basis(w, Minimum, w->minimumSize());
    basis(w, Maximum, w->maximumSize());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) basis(w, Symbol, b->iconSize());
}

void setzen(QWidget* w, double faktor) {
    QFont f = w->font();
    if (const double pt = w->property(Schrift).toDouble(); pt > 0) {
        f.setPointSizeF(std::max(4.0, pt * faktor));
    } else if (const int px = w->property(SchriftPixel).toInt(); px > 0) {
        f.setPixelSize(std::max(6, mal(px, faktor)));
    }
    w->setFont(f);

    const QSize min = w->property(Minimum).toSize();
    const QSize max = w->property(Maximum).toSize();
    w->setMinimumSize(grenze(min.width(), faktor), grenze(min.height(), faktor));
    w->setMaximumSize(grenze(max.width(), faktor), grenze(max.height(), faktor));
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setIconSize(mal(w->property(Symbol).toSize(), faktor));
    if (QLayout* l = w->layout()) layoutAnwenden(l, faktor);
}

} // namespace

namespace Skalierung {

void widgetAnwenden(QWidget* w, double faktor) {
    if (w->property(Schrift).isValid()) return; // scaled with the rest already
    // A widget that appears in a scaled window inherits its parent's scaled font:
    // its designed font is then the parent's designed one.
    QWidget* eltern = w->parentWidget();
    if (!w->property(Schrift).isValid() && eltern && eltern->property(Schrift).isValid() &&
        w->font() == eltern->font()) {
        w->setProperty(Schrift, eltern->property(Schrift));
        w->setProperty(SchriftPixel, eltern->property(SchriftPixel));
    }
    merken(w);
    setzen(w, faktor);
}

void anwenden(QWidget* wurzel, double faktor) {
    QList<QWidget*> alle = wurzel->findChildren<QWidget*>();
    alle.prepend(wurzel);
    // First every designed value, before a parent's new font reaches its children.
    for (QWidget* w : alle)
        merken(w);
    for (QWidget* w : alle)
        setzen(w, faktor);
    // Layouts nested in layouts belong to no widget of their own.
    for (QLayout* l : wurzel->findChildren<QLayout*>())
        layoutAnwenden(l, faktor);
}

} // namespace Skalierung
