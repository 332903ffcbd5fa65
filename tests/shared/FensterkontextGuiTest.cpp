// Handlers built on their own: a plain window with the real pages and a window
// context, no main window. Each handler works through the context alone; what it
// asks of another handler goes to whichever provider the context was handed.
#include "core/model/Tippschein.h"
#include "desktop/Dialoge.h"
#include "gui/draws/NavigationsSteuerung.h"
#include "gui/generator/TippscheinSteuerung.h"
#include "gui/seiten/Seiten.h"
#include "gui/seiten/Steuerelemente.h"
#include "gui/shared/Fensterkontext.h"
#include "gui/shared/Jobkoordinator.h"
#include "gui/shared/Losnummeranzeige.h"
#include "gui/shared/Spielstand.h"
#include "gui/shared/Tippscheinmodell.h"
#include "gui/shared/Ziehungsanzeige.h"
#include "gui/stats/StatistikSteuerung.h"
#include "gui/widgets/Diagrammansicht.h"
#include "gui/widgets/Statusfeld.h"
#include "tests/Hilfen.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

QString q(const char* s) {
    return QString::fromUtf8(s);
}

// The pages, two status panels and the context in a plain widget.
struct Rahmen {
    QTemporaryDir dir;
    QWidget fenster;
    Seiten seiten;
    Statusfeld* links = nullptr;
    Statusfeld* rechts = nullptr;
    std::unique_ptr<Fensterkontext> k;
    std::unique_ptr<Ziehungsanzeige> anzeige;

    Rahmen() {
        Hilfe::datenbankSchreiben(
            dir.filePath(q("Zahlen08.dat")),
            {Hilfe::ziehung("01.05.2013", {1, 2, 3, 4, 5, 6}, 7, 0),
             Hilfe::ziehung("04.05.2013", {8, 15, 22, 30, 40, 41}, 0, 7, "9234567", "000000"),
             Hilfe::ziehung("08.05.2013", {1, 9, 10, 11, 12, 13}, 0, 3)});
        Dialoge::naechsteAntworten({});
        Dialoge::gezeigteMeldungen();
        auto* reiter = new QTabWidget(&fenster);
        seiten = seitenBauen(reiter);
        links = new Statusfeld(q("StatusPanel1"), 150, &fenster);
        rechts = new Statusfeld(q("StatusPanel2"), 50, &fenster);
        auto* l = new QVBoxLayout(&fenster);
        l->addWidget(reiter);
        l->addWidget(links);
        l->addWidget(rechts);
        k = std::make_unique<Fensterkontext>(
            &fenster, Programmordner::bestimmen(dir.path(), dir.path()), seiten, links, rechts,
            Fensterkontext::Dienste{new Spielstand(&fenster), new Tippscheinmodell(&fenster),
                                    new Jobkoordinator(
                                        seiten.lottotipp.SpeedButton8,
                                        [this](const QString& t) { k->panel2(t); }, &fenster)});
        anzeige = std::make_unique<Ziehungsanzeige>(
            Ziehungsanzeige::Labels{seiten.datenbank.Label29, seiten.lottotipp.Label35,
                                    seiten.lottotipp.Label13, seiten.super6.ziffern,
                                    seiten.spiel77.ziffern},
            &k->meldungen());
        k->einsetzen(anzeige.get());
        k->einsetzen(new Losnummeranzeige(*k, seiten.lottotipp.Losnummer));
    }
};

struct Zaehler : Absichten::Scheinpruefung {
    int n = 0;
    int pruefen() override { return ++n, 0; }
};

} // namespace

TEST(Fensterkontext, NavigationUndStatistikOhneHauptfenster) {
    Rahmen r;
    NavigationsSteuerung navigation(*r.k);
    StatistikSteuerung statistik(*r.k);
    Zaehler pruefung;
    r.k->anbieten(&pruefung);

    // Go to date shows the drawing of the end date and asks for the sheet's check.
    r.seiten.datenbank.DateTimePicker1->setDate(QDate(2013, 5, 9));
    r.seiten.datenbank.SpeedButton5->click();
    EXPECT_EQ(r.k->stand().aktuell().AktIndex, 2);
    EXPECT_EQ(r.seiten.datenbank.DateTimePicker1->date(), QDate(2013, 5, 8));
    EXPECT_EQ(pruefung.n, 1);
    // The other handlers reach the same through the context's intent.
    r.k->anbieten(&navigation);
    r.k->ziehungswahl().schritt(Richtung::Zurueck, false);
    EXPECT_EQ(r.k->stand().aktuell().AktIndex, 1);
    EXPECT_EQ(pruefung.n, 1) << "a step without the check";
    EXPECT_TRUE(Dialoge::gezeigteMeldungen().isEmpty());

    // A chart of the toolbar over the drawings of the date window, which now ends
    // with the drawing the step reached.
    r.seiten.diagramm.DateTimePicker2->setDate(QDate(2013, 1, 1));
    r.seiten.diagramm.SpeedButton200->click();
    const Diagramm& d = r.seiten.diagramm.Chart1->diagramm();
    ASSERT_EQ(d.balken.size(), 49u);
    EXPECT_EQ(d.wert(1), 1);
    EXPECT_EQ(d.wert(8), 1);
    EXPECT_EQ(d.wert(9), 0);
}

TEST(Fensterkontext, TippfelderZeigenDasModell) {
    Rahmen r;
    Tippscheinmodell& modell = r.k->tippschein();
    modell.setzeText(2, 3, q("17"));
    TippscheinSteuerung tippschein(*r.k);
    QLineEdit* feld = r.seiten.lottotipp.tipps.felder[1][2];
    EXPECT_EQ(feld->text(), q("17")) << "the fields start from the model";

    // The model's changes show in the field, and the field's text is the model's,
    // as the field handling leaves it.
    modell.setzeText(2, 3, q("23"));
    EXPECT_EQ(feld->text(), q("23"));
    feld->setText(q("07"));
    EXPECT_EQ(feld->text(), q("7"));
    EXPECT_EQ(modell.text(2, 3), q("7"));
    feld->setText(q("50"));
    EXPECT_EQ(modell.text(2, 3), QString());

    // A lock set in the model turns the row label red and protects the row when
    // the sheet is cleared.
    modell.setzeReihe(1, {q("1"), q("2"), q("3"), q("4"), q("5"), q("6")});
    modell.setzeReihe(2, {q("7"), q("8"), q("9"), q("10"), q("11"), q("12")});
    modell.setzeGesperrt(1, true);
    EXPECT_TRUE(tippschein.gesperrt(1));
    EXPECT_EQ(r.seiten.lottotipp.tipps.reihenLabel[0]->palette().color(QPalette::WindowText),
              QColor(255, 0, 0));
    r.k->anbieten(&tippschein);
    r.k->scheinpruefung().leeren();
    EXPECT_EQ(modell.text(1, 6), q("6"));
    EXPECT_EQ(modell.text(2, 1), QString());
    EXPECT_EQ(feld->text(), QString());
}
