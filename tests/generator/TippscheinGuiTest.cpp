// The tip sheet on the page "Lottotipp" as a player uses it: typing, leaving a
// field, locks, clearing, the row chooser, the lucky number, files and the search.
#include "app/TForm1.h"
#include "core/basis/Datum.h"
#include "core/basis/Zufall.h"
#include "desktop/Dialoge.h"
#include "desktop/Klang.h"
#include "gui/generator/TForm6.h"
#include "gui/generator/TippscheinSteuerung.h"
#include "gui/widgets/Diagrammansicht.h"
#include "tests/Hilfen.h"
#include "tests/Testfenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString q(const char* s) {
    return QString::fromUtf8(s);
}
[[maybe_unused]] void PrintTo(const QStringList& l, std::ostream* os) {
    *os << l.join(QLatin1Char('|')).toStdString();
}
const QColor Rot(255, 0, 0);

struct Blatt {
    Hilfe::Testfenster f{
        {.ziehungen = std::vector{
             Hilfe::ziehung("01.05.2013", {1, 2, 3, 4, 5, 6}, 7, 0),
             Hilfe::ziehung("03.05.2013", {8, 15, 22, 30, 40, 41}), // a Friday
             Hilfe::ziehung("04.05.2013", {8, 15, 22, 30, 40, 41}, 0, 7, "9234567", "000000")}}};
    TippscheinSteuerung* t = f->findChild<TippscheinSteuerung*>();

    Blatt() { Dialoge::gezeigteMeldungen(); }
    QLineEdit* feld(int k, int s) const {
        return f->ctl<QLineEdit>(q("Edit%1").arg(Tippschein::feld(k, s)));
    }
    QLabel* label(int nr) const { return f->ctl<QLabel>(q("Label%1").arg(nr)); }
    QLabel* treffer(int k) const { return label(Tippschein::reihen[k - 1].trefferLabel); }
    QLabel* quersumme(int k) const { return label(Tippschein::reihen[k - 1].quersummenLabel); }
    QStringList reihe(int k) const {
        QStringList r;
        for (int s = 1; s <= 6; ++s)
            r << feld(k, s)->text();
        return r;
    }
    void reiheTippen(int k, const QStringList& zahlen) const {
        for (int s = 1; s <= 6; ++s)
            tippen(feld(k, s), zahlen[s - 1]);
    }
    static void tippen(QLineEdit* e, const QString& text) {
        e->setFocus();
        for (const QChar c : text) {
            QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(e, &druck);
        }
    }
    static void verlassen(QLineEdit* e) {
        QFocusEvent raus(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(e, &raus);
    }
    void klick(const char* knopf) const {
        f->ctl<QAbstractButton>(QString::fromLatin1(knopf))->click();
    }
    void labelKlick(int k) const {
        QLabel* l = label(Tippschein::reihen[k - 1].reihenLabel);
        QMouseEvent los(QEvent::MouseButtonRelease, QPointF(2, 2), l->mapToGlobal(QPointF(2, 2)),
                        Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(l, &los);
    }
    bool rot(QWidget* w) const { return w->palette().color(QPalette::WindowText) == Rot; }
    QColor grund(QLineEdit* e) const { return e->palette().color(QPalette::Base); }
};

} // namespace

TEST(TippscheinGui, TippenUndVerlassenZeigtTrefferUndFarben) {
    Blatt b;
    ASSERT_TRUE(b.t) << "the main window creates the tip sheet handlers";
    QLineEdit* e = b.feld(1, 1);
    Blatt::tippen(e, q("0"));
    EXPECT_EQ(e->text(), q("")) << "a leading 0 cannot be typed";
    Blatt::tippen(e, q("49"));
    EXPECT_EQ(e->text(), q("49"));
    e->clear();
    Blatt::tippen(e, q("50"));
    EXPECT_EQ(e->text(), q(""));
    e->setText(q("007"));
    EXPECT_EQ(e->text(), q("7")) << "pasting 007 leaves 7";
    e->clear();

    const int vorher = Klang::angefordert();
    b.reiheTippen(1, {q("36"), q("3"), q("29"), q("8"), q("22"), q("15")});
    b.reiheTippen(2, {q("1"), q("2"), q(""), q("4"), q("5"), q("6")});
    Blatt::verlassen(b.feld(2, 6));

    EXPECT_EQ(b.reihe(1), (QStringList{q("3"), q("8"), q("15"), q("22"), q("29"), q("36")}));
    const QColor gruen(0, 255, 0);
    for (int s = 1; s <= 6; ++s)
        EXPECT_EQ(b.grund(b.feld(1, s)) == gruen, s >= 2 && s <= 4) << s;
    EXPECT_EQ(b.grund(b.feld(1, 1)), QApplication::palette().color(QPalette::Base));
    EXPECT_EQ(b.treffer(1)->text(), q("3"));
    EXPECT_TRUE(b.rot(b.treffer(1)));
    EXPECT_EQ(b.quersumme(1)->text(), q("113"));
    EXPECT_GT(Klang::angefordert(), vorher) << "a winning row plays the sound";
    EXPECT_TRUE(Klang::letzteDatei().endsWith(q("yippee.wav")));

    EXPECT_EQ(b.reihe(2), (QStringList{q("1"), q("2"), q(""), q("4"), q("5"), q("6")}))
        << "incomplete: typed order";
    EXPECT_EQ(b.treffer(2)->text(), q(""));
    EXPECT_EQ(b.quersumme(2)->text(), q(""));

    // A ticket number with the Superzahl and a Spiel 77 game taking part.
    b.f->stand().setzeLosnr(q("1234567"));
    b.f->stand().setzeSpiele(true, false, false);
    b.reiheTippen(3, {q("8"), q("15"), q("1"), q("2"), q("3"), q("4")});
    Blatt::verlassen(b.feld(3, 6));
    EXPECT_EQ(b.treffer(3)->text(), q("2 + S"));
    EXPECT_TRUE(b.rot(b.treffer(3)));
    EXPECT_EQ(b.f->ctl<QLabel>(q("Losnummer"))->text(), q("Spiel77: -234567"));
    EXPECT_EQ(b.t->Trefferstatistik()[3][0], 1);
    EXPECT_EQ(b.t->Trefferstatistik()[2][0], 1);

    // Going to the drawing before the change re-evaluates: the Zusatzzahl counts.
    b.f->setEnddatum(*Datum::lesen(q("01.05.2013")));
    b.klick("SpeedButton5");
    EXPECT_EQ(b.treffer(3)->text(), q("4")) << "Superzahl 0 is not the ticket's 7";
    EXPECT_EQ(b.treffer(1)->text(), q("1"));
}

TEST(TippscheinGui, SperrenLoeschenUndWaehlen) {
    Blatt b;
    ASSERT_TRUE(b.t);
    for (int k = 1; k <= 14; ++k)
        b.reiheTippen(k, {q("1"), q("2"), q("3"), q("4"), q("5"), q("6")});
    Blatt::verlassen(b.feld(14, 6));
    b.labelKlick(2);
    b.labelKlick(5);
    b.labelKlick(7);
    b.labelKlick(7);
    EXPECT_TRUE(b.t->gesperrt(2));
    EXPECT_FALSE(b.t->gesperrt(7)) << "a second click unlocks";

    Dialoge::naechsteAntworten({q("Nein")});
    b.klick("SpeedButton11");
    EXPECT_EQ(b.reihe(1).value(0), q("1"));
    Dialoge::naechsteAntworten({q("Ja")});
    b.klick("SpeedButton11");
    EXPECT_EQ(Dialoge::gezeigteMeldungen().value(1), q("Sollen alle Tipps gelöscht werden??"));
    for (int k = 1; k <= 14; ++k) {
        const bool bleibt = k == 2 || k == 5;
        EXPECT_EQ(b.reihe(k).value(5), bleibt ? q("6") : q("")) << k;
        EXPECT_EQ(b.treffer(k)->text().isEmpty(), !bleibt) << k;
        EXPECT_EQ(b.quersumme(k)->text().isEmpty(), !bleibt) << k;
    }

    // The chooser for row 13: eight checked -> the six smallest; then four checked ->
    // four written, the last two fields kept.
    auto waehlen = [&b](std::vector<int> zahlen) {
        QTimer::singleShot(0, b.t->zahlenwahl(), [&b, zahlen] {
            TForm6* d = b.t->zahlenwahl();
            EXPECT_TRUE(d->imWahlmodus());
            EXPECT_EQ(d->windowTitle(), q("13. Tipp"));
            d->alleLeeren();
            for (const int n : zahlen)
                d->setzeAn(n, true);
            d->findChild<QAbstractButton*>(q("BitBtn1"))->click();
        });
        b.klick("Tipp13Edit");
    };
    waehlen({44, 3, 17, 9, 33, 5, 48, 21});
    EXPECT_EQ(b.reihe(13), (QStringList{q("3"), q("5"), q("9"), q("17"), q("21"), q("33")}));
    waehlen({40, 10, 30, 20});
    EXPECT_EQ(b.reihe(13), (QStringList{q("10"), q("20"), q("30"), q("40"), q("21"), q("33")}));
    EXPECT_FALSE(b.t->zahlenwahl()->imWahlmodus());
    EXPECT_EQ(b.t->zahlenwahl()->windowTitle(), q("Zahlen für Berechnung wählen"));

    // The chooser opens with the row's numbers marked, up to the first empty field.
    b.feld(13, 3)->clear();
    QTimer::singleShot(0, b.t->zahlenwahl(), [&b] {
        TForm6* d = b.t->zahlenwahl();
        std::vector<int> an;
        for (int n = 1; n <= 49; ++n)
            if (d->istAn(n)) an.push_back(n);
        EXPECT_EQ(an, (std::vector<int>{10, 20}));
        EXPECT_EQ(d->farbe(10), TForm6::gelb());
        d->findChild<QAbstractButton*>(q("BitBtn2"))->click();
    });
    b.klick("Tipp13Edit");
    EXPECT_EQ(b.reihe(13).value(3), q("40")) << "Abort leaves the row";
}

TEST(TippscheinGui, Glueckszahl) {
    Blatt b;
    Zufall::programm().setzen(1);
    Dialoge::naechsteAntworten({q("4711")});
    b.klick("SpeedButton13");
    EXPECT_EQ(Zufall::programm().stand(), 4711u);

    // Cancelling reseeds with the proposal.
    Zufall vorschlag(4711);
    const auto erwartet = vorschlag.zahl(99999);
    Dialoge::naechsteAntworten({q("<abbrechen>")});
    b.klick("SpeedButton13");
    EXPECT_EQ(Zufall::programm().stand(), erwartet);

    // A bad entry: message 34, the random sequence not reseeded (only the proposal was drawn).
    Zufall danach(erwartet);
    danach.zahl(99999);
    Dialoge::naechsteAntworten({q("viel Glück")});
    b.klick("SpeedButton13");
    EXPECT_EQ(Dialoge::gezeigteMeldungen(), QStringList{q("Fehler bei Eingabe der Zufallszahl")});
    EXPECT_EQ(Zufall::programm().stand(), danach.stand());
    Dialoge::naechsteAntworten({q("-1")});
    b.klick("SpeedButton13");
    EXPECT_EQ(Zufall::programm().stand(), 0xFFFFFFFFu) << "taken as a 32-bit pattern";
}

TEST(TippscheinGui, DateienTextbogenUndSuche) {
    Blatt b;
    b.reiheTippen(1, {q("8"), q("15"), q("22"), q("30"), q("40"), q("41")});
    b.reiheTippen(4, {q("1"), q("2"), q("3"), q("4"), q("5"), q("6")});
    b.f->stand().setzeLosnr(q("7654321"));
    const QString pfad = b.f.pfad(q("tipps"));
    Dialoge::naechsteAntworten({pfad});
    b.klick("SpeedButton14");
    QFile datei(pfad + q(".ktp"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        datei.readAll().startsWith("8,15,22,30,40,41\r\n,,,,,\r\n,,,,,\r\n1,2,3,4,5,6\r\n"));

    b.labelKlick(4);
    b.reiheTippen(2, {q("9"), q("9"), q("9"), q("9"), q("9"), q("9")});
    b.reiheTippen(4, {q("7"), q("7"), q("7"), q("7"), q("7"), q("7")});
    b.f->stand().setzeLosnr({});
    // The load dialog starts inside "Tipps", which the start set up (and a load sets
    // up again when it went missing since).
    const QString tipps = b.f.pfad(q("Tipps"));
    EXPECT_TRUE(QFileInfo(tipps).isDir());
    QDir(tipps).removeRecursively();
    b.f->panel1(q("Tipps wurden neu berechnet")); // said of the sheet before
    Dialoge::naechsteAntworten({pfad + q(".ktp")});
    b.klick("SpeedButton15");
    EXPECT_EQ(b.f->findChild<QLabel*>(q("StatusPanel1"))->text(), QString());
    EXPECT_TRUE(QFileInfo(tipps).isDir());
    EXPECT_EQ(QDir(Dialoge::letzterOrdner()), QDir(tipps));
    EXPECT_EQ(b.reihe(1).value(5), q("41"));
    EXPECT_EQ(b.reihe(2).value(0), q("")) << "unlocked rows cleared, then the file's empty row";
    EXPECT_EQ(b.reihe(4).value(0), q("1")) << "a locked row is overwritten by the file";
    EXPECT_EQ(b.f->stand().losnr(), q("7654321"));
    EXPECT_EQ(b.treffer(1)->text(), q("6")) << "loading ends with go to date and the check";

    // A file that cannot be read: the error names it, the unlocked rows are cleared.
    Dialoge::naechsteAntworten({b.f.pfad(q("fehlt.ktp"))});
    b.klick("SpeedButton15");
    const QStringList meldungen = Dialoge::gezeigteMeldungen();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(q("fehlt.ktp")));
    EXPECT_EQ(b.reihe(1).value(0), q(""));
    EXPECT_EQ(b.reihe(4).value(0), q("1"));

    // Tipp.txt in the program folder, then opened.
    QString geoeffnet;
    b.t->setOeffner([&geoeffnet](const QString& p) { geoeffnet = p; });
    b.klick("Button1");
    EXPECT_EQ(geoeffnet, b.f->programmordner().datei(q("Tipp.txt")));
    QFile text(geoeffnet);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(text.readAll()).split(q("\r\n")).value(3),
              q(" 4. Tipp:  1    2    3    4    5    6"));

    // The search stops at row 4 on 01.05.2013 ("Ja"), skips the Friday and stops at
    // row 1 on 04.05.2013, where "Nein" ends it with that drawing shown.
    b.reiheTippen(1, {q("8"), q("15"), q("22"), q("30"), q("40"), q("41")});
    Dialoge::naechsteAntworten({q("x")});
    b.klick("SpeedButton4");
    EXPECT_EQ(Dialoge::gezeigteMeldungen().size(), 1) << "a threshold that is no number";
    Dialoge::naechsteAntworten({q("6"), q("Ja"), q("Nein")});
    b.f->ctl<QDateEdit>(q("DateTimePicker2"))->setDate(QDate(2013, 5, 1));
    b.f->setEnddatum(*Datum::lesen(q("01.05.2013")));
    b.klick("SpeedButton5");
    b.f->setEnddatum(*Datum::lesen(q("31.12.2013")));
    b.klick("SpeedButton4");
    EXPECT_EQ(Dialoge::gezeigteMeldungen(),
              (QStringList{q("Ein Treffer gefunden am :01.05.2013   Weiter?"),
                           q("Ein Treffer gefunden am :04.05.2013   Weiter?")}));
    EXPECT_EQ(b.f->ctl<QLabel>(q("Label35"))->text(),
              q("Sa 04.05.13    8  15  22  30  40  41    S:7"));
    EXPECT_EQ(b.treffer(1)->text(), q("6"));
    EXPECT_EQ(b.treffer(4)->text(), q("6")) << "rows after the stop still show the drawing before";
    EXPECT_EQ(b.f->stand().aktuell().AktDatum, *Datum::lesen(q("04.05.2013")));
    const auto* chart = b.f->ctl<Diagrammansicht>(q("Chart1"));
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->diagramm().balken.size(), 10u);
}
