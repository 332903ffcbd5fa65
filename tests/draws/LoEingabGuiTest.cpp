// The entry dialog TForm3: what its fields allow for the date of the drawing.
#include "core/basis/Datum.h"
#include "gui/draws/TForm3.h"
#include "tests/Hilfen.h"

#include <QDateEdit>
#include <QSpinBox>
#include <gtest/gtest.h>

TEST(LoEingab, ZusatzzahlFolgtDemDatum) {
    TForm3 d;
    auto* zusatz = d.findChild<QSpinBox*>(QStringLiteral("UpDown7"));
    auto* datum = d.findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"));
    ASSERT_TRUE(zusatz && datum);

    // An old drawing keeps its Zusatzzahl 1..49; 1 is a number, not "none".
    d.vorbelegen(Hilfe::ziehung("27.04.2013", {1, 2, 3, 4, 5, 49}, 12, 0));
    EXPECT_EQ(zusatz->value(), 12);
    EXPECT_EQ(zusatz->minimum(), 1);
    zusatz->setValue(1);
    EXPECT_EQ(zusatz->text(), QStringLiteral("1"));
    EXPECT_EQ(d.ziehung().Zusatzzahl, 1);

    // From 04.05.2013 on there is none: 0, shown as "–", and nothing else to choose.
    datum->setDate(QDate(2013, 5, 4));
    EXPECT_EQ(zusatz->value(), 0);
    EXPECT_EQ(zusatz->maximum(), 0);
    EXPECT_EQ(zusatz->text(), QString::fromUtf8("–"));
    EXPECT_EQ(d.ziehung().Zusatzzahl, 0);

    // Back before the change the field holds a number again.
    datum->setDate(QDate(2013, 5, 1));
    EXPECT_GE(d.ziehung().Zusatzzahl, 1);
    d.vorbelegen(Hilfe::ziehung("11.05.2013", {1, 2, 3, 4, 5, 6}, 0, 3));
    EXPECT_EQ(d.ziehung().Zusatzzahl, 0);
}
