// A page not shown yet keeps its controls (every name is found, the order is kept) but
// nothing measures them until the page is first shown; then it is laid out at its size.
#include "gui/seiten/Spaeteseiten.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

QWidget* seite(const char* name, const char* text) {
    auto* s = new QWidget;
    s->setObjectName(QString::fromLatin1(name));
    auto* l = new QVBoxLayout(s);
    auto* label = new QLabel(QString::fromLatin1(text));
    label->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
    l->addWidget(label);
    return s;
}

} // namespace

TEST(Spaeteseiten, ErstBeimErstenZeigenAusgelegt) {
    QTabWidget reiter;
    reiter.addTab(seite("Eins", "erste Seite"), QStringLiteral("1"));
    reiter.addTab(seite("Zwei", "eine sehr lange Beschriftung der zweiten Seite"),
                  QStringLiteral("2"));
    Spaeteseiten::aufschieben(&reiter);
    QWidget* zwei = reiter.widget(1);
    auto* label = reiter.findChild<QLabel*>(QStringLiteral("ZweiLabel"));
    ASSERT_TRUE(label) << "the controls stay in the page, found by name";
    EXPECT_TRUE(zwei->isAncestorOf(label));
    EXPECT_EQ(zwei->layout(), nullptr) << "nothing measures the page before it is shown";
    EXPECT_TRUE(reiter.widget(0)->layout()) << "the current page keeps its layout";

    reiter.resize(400, 200);
    reiter.show();
    QApplication::processEvents();
    EXPECT_FALSE(label->isVisible());

    reiter.setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_TRUE(zwei->layout());
    EXPECT_TRUE(label->isVisible());
    EXPECT_GT(label->width(), 0);
    EXPECT_LE(label->geometry().right(), zwei->width()) << "laid out at the page's size";
}
