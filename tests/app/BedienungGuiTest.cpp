// What a keyboard and a screen reader need of the main window: a name for every
// control without a text of its own, Ctrl+Q for "Schließen", and a tab order that
// reaches the commands beside the tip sheet before its last row.
#include "app/TForm1.h"
#include "gui/programm/Barrierefreiheit.h"
#include "gui/seiten/Seiten.h"
#include "tests/Testfenster.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QString q(const char* text) {
    return QString::fromUtf8(text);
}

QString angesagt(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QString();
}

struct Einmal {
    Einmal() { Barrierefreiheit::einrichten(*qApp); }
};

} // namespace

TEST(Bedienung, SteuerelementeOhneTextHeissenWieIhrHinweis) {
    static Einmal einmal;
    QWidget fenster;
    auto* symbol = new QToolButton(&fenster);
    symbol->setIcon(fenster.style()->standardIcon(QStyle::SP_MediaPlay));
    symbol->setToolTip(q("Entwicklung des Diagramms am <b>Ablauf</b>"));
    auto* beschriftet = new QToolButton(&fenster);
    beschriftet->setText(q("&Berechnen"));
    beschriftet->setToolTip(q("Berechnet die Tipps"));
    auto* feld = new QLineEdit(&fenster);
    feld->setToolTip(q("Losnummer"));
    auto* benannt = new QLineEdit(&fenster);
    benannt->setToolTip(q("Hinweis"));
    benannt->setAccessibleName(q("Eigener Name"));
    fenster.show();
    QApplication::processEvents();

    EXPECT_EQ(angesagt(symbol), q("Entwicklung des Diagramms am Ablauf"));
    EXPECT_EQ(angesagt(beschriftet), q("Berechnen"));
    EXPECT_EQ(angesagt(feld), q("Losnummer"));
    EXPECT_EQ(angesagt(benannt), q("Eigener Name"));

    // A language switch changes the hints: the names follow, a given one stays.
    symbol->setToolTip(q("Chart development over time"));
    benannt->setToolTip(q("Hint"));
    EXPECT_EQ(angesagt(symbol), q("Chart development over time"));
    EXPECT_EQ(angesagt(benannt), q("Eigener Name"));
}

TEST(Bedienung, HauptfensterTastaturUndNamen) {
    static Einmal einmal;
    Hilfe::Testfenster f;

    // Every control that a screen reader stops at has a name.
    for (QWidget* w : f->findChildren<QWidget*>()) {
        const bool bedienbar =
            qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
            qobject_cast<QComboBox*>(w) ||
            (qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget()) &&
             !qobject_cast<QComboBox*>(w->parentWidget()));
        if (!bedienbar || w->toolTip().isEmpty()) continue;
        EXPECT_FALSE(angesagt(w).trimmed().isEmpty()) << w->objectName().toStdString();
    }
    for (const char* name : {"BitBtn20", "SpeedButton14", "SpeedButton15", "SpeedButton16"})
        EXPECT_FALSE(angesagt(f->ctl<QWidget>(q(name))).isEmpty()) << name;

    // Alt and a letter: each page and each menu its own.
    QStringList buchstaben;
    auto mnemonik = [&buchstaben](const QString& text) {
        const auto i = text.indexOf(QLatin1Char('&'));
        EXPECT_GE(i, 0) << text.toStdString();
        if (i >= 0) buchstaben << text.mid(i + 1, 1).toLower();
    };
    auto* seiten = f->ctl<QTabWidget>(q("PageControl1"));
    ASSERT_TRUE(seiten);
    EXPECT_EQ(seiten->count(), 7);
    for (int i = 0; i < seiten->count(); ++i)
        mnemonik(seiten->tabText(i));
    for (QAction* menue : f->menuBar()->actions())
        mnemonik(menue->text());
    EXPECT_EQ(buchstaben.size(), 10);
    EXPECT_EQ(QStringList(buchstaben).size(), [&] {
        QStringList u = buchstaben;
        u.removeDuplicates();
        return u.size();
    }()) << buchstaben.join(' ').toStdString();

    // ... and no button of a page takes one of these letters ("&Datenbank aktualisieren"
    // took Alt+D from "Datei").
    QList<QKeySequence> belegt;
    for (int i = 0; i < seiten->count(); ++i)
        belegt << QKeySequence::mnemonic(seiten->tabText(i));
    for (QAction* menue : f->menuBar()->actions())
        belegt << QKeySequence::mnemonic(menue->text());
    for (int i = 0; i < seiten->count(); ++i)
        for (QAbstractButton* b : seiten->widget(i)->findChildren<QAbstractButton*>()) {
            const QKeySequence m = QKeySequence::mnemonic(b->text());
            EXPECT_TRUE(m.isEmpty() || !belegt.contains(m))
                << b->objectName().toStdString() << " " << b->text().toStdString();
        }
    // F1 opens the manual.
    QAction* hilfe = f->menuBar()->findChild<QAction*>(q("Dokumentationanzeigen1"));
    ASSERT_TRUE(hilfe);
    EXPECT_EQ(hilfe->shortcut(), QKeySequence(Qt::Key_F1));

    QAction* schliessen = f->menuBar()->findChild<QAction*>(q("Schliessen1"));
    ASSERT_TRUE(schliessen);
    EXPECT_EQ(schliessen->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

TEST(Bedienung, TabErreichtDieBefehleVorDerLetztenReihe) {
    QWidget fenster;
    SeiteLottotipp s = baueSeiteLottotipp();
    s.seite->setParent(&fenster);
    // From the first control of the page (the drawing bar) on, as Tab goes.
    QList<QWidget*> reihe;
    QWidget* w = s.SpeedButton6;
    for (int i = 0; i < 2000 && !reihe.contains(w); ++i) {
        if (w->focusPolicy() & Qt::TabFocus) reihe << w;
        w = w->nextInFocusChain();
    }
    const auto letzteReihe = reihe.indexOf(s.tipps.felder[13][0]);
    ASSERT_GT(letzteReihe, 0);
    for (QAbstractButton* knopf :
         {s.SpeedButton12, s.SpeedButton13, s.OnlineTipp, s.SpeedButton14, s.SpeedButton4}) {
        ASSERT_TRUE(knopf);
        const auto i = reihe.indexOf(knopf);
        EXPECT_GE(i, 0) << knopf->objectName().toStdString();
        EXPECT_LT(i, letzteReihe) << knopf->objectName().toStdString();
    }
    // The rows still follow each other field by field.
    EXPECT_LT(reihe.indexOf(s.tipps.felder[0][0]), reihe.indexOf(s.tipps.felder[0][5]));
    EXPECT_LT(reihe.indexOf(s.tipps.felder[0][5]), reihe.indexOf(s.tipps.felder[1][0]));
}
