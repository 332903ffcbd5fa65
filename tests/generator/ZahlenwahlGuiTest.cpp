// The number chooser dialog TForm6 with real widgets.
#include "core/basis/Zufall.h"
#include "desktop/Dialoge.h"
#include "gui/generator/TForm6.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString q(const char* s) {
    return QString::fromUtf8(s);
}

void rechtsklick(QWidget* w) {
    const QPointF mitte(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent druck(QEvent::MouseButtonPress, mitte, w->mapToGlobal(mitte), Qt::RightButton,
                      Qt::RightButton, {});
    QMouseEvent los(QEvent::MouseButtonRelease, mitte, w->mapToGlobal(mitte), Qt::RightButton,
                    Qt::NoButton, {});
    QApplication::sendEvent(w, &druck);
    QApplication::sendEvent(w, &los);
}

QPushButton* knopf(TForm6& f, const char* name) {
    return f.findChild<QPushButton*>(QString::fromLatin1(name));
}

} // namespace

TEST(ZahlenwahlDialog, RasterUndGewichte) {
    TForm6 f;
    auto* raster = f.findChild<QGridLayout*>(QStringLiteral("Raster"));
    ASSERT_TRUE(raster);
    for (const int n : {1, 7, 8, 49}) {
        int zeile, spalte, hoch, breit;
        raster->getItemPosition(raster->indexOf(f.box(n)), &zeile, &spalte, &hoch, &breit);
        EXPECT_EQ(zeile, (n - 1) / 7) << n;
        EXPECT_EQ(spalte, (n - 1) % 7) << n;
        EXPECT_EQ(f.box(n)->text(), QString::number(n));
        EXPECT_TRUE(f.istAn(n)) << "all checked in a fresh dialog";
    }

    // List mode: weight 3, left-clicked twice (uncheck, check), has weight 4.
    f.setzeGewicht(12, q("3"));
    f.box(12)->click();
    EXPECT_FALSE(f.istAn(12));
    EXPECT_EQ(f.gewicht(12), q("3"));
    f.box(12)->click();
    EXPECT_TRUE(f.istAn(12));
    EXPECT_EQ(f.gewicht(12), q("4"));
    EXPECT_EQ(f.box(12)->toolTip(), q("4"));
    EXPECT_EQ(f.statustext(), q("Die Zahl 12 geht mit der Gewichtung 4 in die Berechnung ein"));

    // A right click lowers it and unchecks at 0.
    f.setzeGewicht(20, q("1"));
    rechtsklick(f.box(20));
    EXPECT_FALSE(f.istAn(20));
    EXPECT_EQ(f.gewicht(20), q("0"));
    // A fresh box (no weight yet) can be chosen by a click.
    f.box(30)->click();
    f.box(30)->click();
    EXPECT_TRUE(f.istAn(30));
    EXPECT_EQ(f.gewicht(30), q("1"));
    // Text that is no number: the click step makes it 0 and unchecks.
    f.setzeGewicht(31, q("viel"));
    f.box(31)->click();
    f.box(31)->click();
    EXPECT_FALSE(f.istAn(31));
    EXPECT_EQ(f.gewicht(31), q("0"));
}

TEST(ZahlenwahlDialog, WertelisteSpeichernUndLaden) {
    QTemporaryDir dir;
    TForm6 f;
    for (int n = 1; n <= 49; ++n)
        f.setzeAn(n, n == 7 || n == 3);
    f.setzeGewicht(3, q("5"));
    const QString pfad = dir.filePath(QStringLiteral("liste")); // the extension is added
    Dialoge::naechsteAntworten({pfad});
    f.SpeedButton1Click();
    EXPECT_EQ(f.gewicht(7), q("1")) << "the empty weight was saved as 1";
    QFile datei(pfad + QStringLiteral(".kwl"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(),
              QByteArray("\r\n\r\n5\r\n\r\n\r\n\r\n1\r\n") + QByteArray("\r\n").repeated(42));

    TForm6 g;
    Dialoge::naechsteAntworten({pfad + QStringLiteral(".kwl")});
    g.SpeedButton2Click();
    EXPECT_EQ(g.liste().an, f.liste().an);
    EXPECT_EQ(g.gewicht(3), q("5"));
    EXPECT_EQ(g.gewicht(4), q("1"));

    // A file that cannot be read: a message, the dialog keeps its state.
    Dialoge::naechsteAntworten({dir.filePath(QStringLiteral("fehlt.kwl"))});
    g.SpeedButton2Click();
    EXPECT_EQ(Dialoge::gezeigteMeldungen().size(), 1);
    EXPECT_EQ(g.gewicht(3), q("5"));
    Dialoge::naechsteAntworten({});
}

TEST(ZahlenwahlDialog, ZufallUndErgebnisse) {
    TForm6 f;
    EXPECT_FALSE(f.imWahlmodus());
    EXPECT_TRUE(knopf(f, "BitBtn3")->isVisibleTo(&f));
    f.wahlmodus(6);
    EXPECT_TRUE(knopf(f, "BitBtn4")->isVisibleTo(&f));
    EXPECT_FALSE(knopf(f, "BitBtn3")->isVisibleTo(&f));
    EXPECT_TRUE(knopf(f, "BitBtn1")->isVisibleTo(&f));

    Zufall::programm().setzen(4711);
    knopf(f, "BitBtn4")->click();
    f.Timer1Timer();
    EXPECT_EQ(knopf(f, "BitBtn4")->text(), q("1 Stopp"));
    auto gezeigt = [&f] {
        std::vector<int> an;
        for (int n = 1; n <= 49; ++n)
            if (f.istAn(n)) {
                an.push_back(n);
                EXPECT_EQ(f.farbe(n), TForm6::gelb()) << n;
            } else {
                EXPECT_EQ(f.farbe(n), f.neutral()) << n;
            }
        return an;
    };
    EXPECT_EQ(gezeigt().size(), 6u);
    for (int i = 0; i < 5; ++i)
        knopf(f, "BitBtn4")->click();
    f.Timer1Timer();
    EXPECT_EQ(knopf(f, "BitBtn4")->text(), q("6 Stopp"));
    knopf(f, "BitBtn4")->click();
    EXPECT_EQ(knopf(f, "BitBtn4")->text(), q("Zufall"));
    const auto fest = gezeigt();
    EXPECT_EQ(fest.size(), 6u);
    f.Timer1Timer();
    EXPECT_EQ(gezeigt(), fest) << "stopped: the numbers stay";

    const struct {
        const char* knopf;
        int ergebnis;
    } faelle[] = {
        {"BitBtn1", TForm6::Ok}, {"BitBtn2", TForm6::Abbruch}, {"BitBtn3", TForm6::Rechnen}};
    for (const auto& fall : faelle) {
        f.open();
        knopf(f, fall.knopf)->click();
        EXPECT_EQ(f.result(), fall.ergebnis) << fall.knopf;
        EXPECT_FALSE(f.isVisible());
    }
}
