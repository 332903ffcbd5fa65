// The print dialog, the positioning dialog and the print run in the main window,
// and kugelwerk D as a player starts it.
#include "app/TForm1.h"
#include "desktop/Dialoge.h"
#include "gui/generator/TippscheinSteuerung.h"
#include "gui/printing/DruckSteuerung.h"
#include "gui/printing/TForm5.h"
#include "gui/printing/TForm8.h"
#include "gui/widgets/RadioGroup.h"
#include "platform/Einstellungsdatei.h"
#include "tests/Hilfen.h"
#include "tests/Testfenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString q(const char* s) {
    return QString::fromUtf8(s);
}

struct Druckfenster {
    Hilfe::Testfenster f{{.ziehungen = std::vector{Hilfe::ziehung(
                              "04.05.2013", {8, 15, 22, 30, 40, 41}, 0, 7, "9234567", "234567")}}};
    DruckSteuerung* druck = nullptr;
    TForm5* d = nullptr;
    TForm8* p = nullptr;
    int ausgaben = 0;

    Druckfenster() {
        druck = f->findChild<DruckSteuerung*>();
        d = druck->form5();
        p = druck->form8();
        druck->setAusgabe([this](QPrinter&, const Scheinseite&, const Druckschrift&,
                                 const QImage&) { ++ausgaben; });
        Dialoge::gezeigteMeldungen();
    }
    void reihe(int k, const QString& zahlen) {
        const auto z = zahlen.split(QLatin1Char(','));
        for (int s = 1; s <= 6; ++s) {
            auto* e = f->ctl<QLineEdit>(q("Edit%1").arg(Tippschein::feld(k, s)));
            e->setText(z.value(s - 1));
            e->editingFinished();
        }
    }
    template <class T> T* im(const char* name) const { return d->findChild<T*>(q(name)); }
    // Runs the print run; `handlung` acts in the open dialog.
    void drucken(const std::function<void()>& handlung) {
        QTimer::singleShot(0, d, [handlung] { handlung(); });
        druck->SpeedButton12Click();
    }
};

TEST(DruckDialog, LotteriewahlUndKosten) {
    Druckfenster w;
    w.drucken([&] {
        auto* oben = w.im<QSpinBox>("UpDown1");
        auto* links = w.im<QSpinBox>("UpDown2");
        w.im<QRadioButton>("RadioGroup1Item8")->click(); // Hessen
        EXPECT_EQ(oben->value(), 37);
        EXPECT_EQ(links->value(), 77);
        EXPECT_FALSE(w.im<QPushButton>("anpassen")->isEnabled());
        w.p->setzeGrundstruktur(1);
        w.im<QRadioButton>("RadioGroup1Item15")->click(); // the user's own: offset stays
        EXPECT_EQ(oben->value(), 37);
        EXPECT_TRUE(w.im<QPushButton>("anpassen")->isEnabled());
        EXPECT_EQ(w.p->Grundstruktur(), 0);
        w.p->setzeGrundstruktur(1);
        w.im<QRadioButton>("RadioGroup1Item1")->click(); // Brandenburg keeps the structure
        EXPECT_EQ(w.p->Grundstruktur(), 1);

        // No rows: the cost is the fee; no day costs nothing.
        w.im<QCheckBox>("CheckBox1")->setChecked(true);
        w.im<QCheckBox>("CheckBox2")->setChecked(false);
        w.im<QCheckBox>("CheckBox3")->setCheckState(Qt::Checked);
        EXPECT_EQ(w.im<QLabel>("Label4")->text(), q("2,70 \u20ac"));
        w.im<QCheckBox>("CheckBox1")->setChecked(false);
        EXPECT_EQ(w.im<QLabel>("Label4")->text(), q("0,00 \u20ac"));
        // Without a printer "PDF-Datei" is there, with its papers and their sizes.
        auto* papier = w.im<QComboBox>("ComboBox1");
        EXPECT_GE(papier->findText(q("A4")), 0);
        papier->setCurrentText(q("A5"));
        EXPECT_EQ(w.im<QLabel>("Label6")->text(), q("148 x 210 mm"));
        EXPECT_EQ(w.d->auswahl().papier.breite, 148);
        papier->setCurrentText(q("A4"));
        EXPECT_EQ(w.im<QLabel>("Label6")->text(), q("210 x 297 mm"));
        EXPECT_TRUE(w.druck->drucker().drucker().contains(q("PDF-Datei")));

        // The window's close box aborts: nothing is printed or handed over.
        w.d->close();
    });
    EXPECT_EQ(w.d->auswahl().ergebnis, TForm5::Abgebrochen);
    EXPECT_EQ(w.ausgaben, 0);
    EXPECT_TRUE(w.f->stand().spiel77Ja()); // the game choices are remembered anyway
}

TEST(DruckDialog, DruckmodusStelltAllesWiederHer) {
    Druckfenster w;
    const QString druckTitel = w.d->windowTitle();
    EXPECT_EQ(druckTitel, q("Druckeeinstellungen für den Lottoschein"));
    w.d->Abgabemodus();
    EXPECT_EQ(w.d->windowTitle(), q("Lottoschein Online Abgabe"));
    EXPECT_FALSE(w.im<QCheckBox>("CheckBox3")->isTristate());
    EXPECT_TRUE(w.im<QCheckBox>("CheckBox6")->isTristate());
    EXPECT_FALSE(w.im<QPushButton>("BitBtn2")->isVisibleTo(w.d));
    EXPECT_TRUE(w.im<QPushButton>("BitBtn3")->isVisibleTo(w.d));
    w.d->Druckmodus();
    EXPECT_EQ(w.d->windowTitle(), druckTitel);
    EXPECT_TRUE(w.im<QCheckBox>("CheckBox3")->isTristate());
    EXPECT_TRUE(w.im<QCheckBox>("CheckBox4")->isTristate());
    EXPECT_FALSE(w.im<QCheckBox>("CheckBox7")->isVisibleTo(w.d));

    // "Warenkorb" in the print dialog chooses the portal, which hides the
    // Glücksspirale; the next print dialog shows it again.
    struct Abgabe : Absichten::Tippabgabe {
        int weg = -1;
        void uebergeben(int w, const Abgabeauswahl&) override { weg = w; }
    } abgabe;
    w.f->kontext().anbieten(&abgabe);
    w.drucken([&] { w.im<QPushButton>("InWarenkorb")->click(); });
    EXPECT_EQ(abgabe.weg, 1) << "the dialog hands the tip over to the portal link";
    EXPECT_EQ(w.d->auswahl().portal, 1);
    EXPECT_EQ(w.ausgaben, 0);
    w.d->Druckmodus();
    EXPECT_TRUE(w.im<QCheckBox>("CheckBox6")->isVisibleTo(w.d));
}

TEST(DruckLauf, DruckenSchreibtDasLayoutZurueck) {
    Druckfenster w;
    w.reihe(1, q("1,2,3,4,5,6"));
    w.reihe(2, q("10,11,12,13,14,15"));
    w.drucken([&] {
        w.im<QRadioButton>("RadioGroup1Item8")->click(); // Hessen
        w.im<QCheckBox>("CheckBox1")->setChecked(true);
        w.im<QCheckBox>("CheckBox2")->setChecked(false);
        w.im<QPushButton>("BitBtn2")->click();
    });
    ASSERT_EQ(w.ausgaben, 1);
    const auto& seite = *w.druck->letzteSeite();
    EXPECT_EQ(seite.kreuze[6].name, q("QRLabel7"));
    EXPECT_EQ(seite.kreuze[6].links, 105); // row 2, number 10
    EXPECT_EQ(seite.kreuze[6].oben, 169);
    EXPECT_EQ(w.druck->werte().NeuerSchein, 8);
    EXPECT_EQ(w.druck->werte().TippTop, 37);
    EXPECT_EQ(w.p->edit(2)->text(), q("14"));
    EXPECT_EQ(w.p->edit(1)->text(), q("16"));
    EXPECT_EQ(w.p->edit(3)->text(), q("-4"));
    EXPECT_EQ(w.p->edit(4)->text(), q("8"));
    EXPECT_EQ(w.p->edit(19)->text(), q("168")); // Saturday, Links
    const QString losnr = w.d->auswahl().GewaehlteLosnr;
    EXPECT_EQ(losnr.size(), 7);
    EXPECT_EQ(w.f->stand().losnr(), losnr);
    EXPECT_EQ(w.f->ctl<QLabel>(q("Losnummer"))->text(), w.f->meldung(12) + q(": ") + losnr);

    // Schleswig Holstein leaves the positioning fields alone.
    w.p->edit(2)->setText(q("99"));
    w.drucken([&] {
        w.im<QRadioButton>("RadioGroup1Item13")->click();
        w.im<QPushButton>("BitBtn2")->click();
    });
    EXPECT_EQ(w.ausgaben, 2);
    EXPECT_EQ(w.p->edit(2)->text(), q("99"));

    // The user's own layout with a field that holds no integer: refused, naming
    // the field, and nothing printed.
    w.p->edit(7)->setText(q("abc"));
    w.drucken([&] {
        w.im<QRadioButton>("RadioGroup1Item15")->click();
        w.im<QPushButton>("BitBtn2")->click();
    });
    EXPECT_EQ(w.ausgaben, 2);
    const QStringList meldungen = Dialoge::gezeigteMeldungen();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(q("Spiel 77  Nein: Oben:"))) << meldungen[0].toStdString();
}

TEST(DruckLauf, ErsterDruckNimmtDenVersatzDesVorgewaehltenLayouts) {
    // A fresh setup preselects layout 0 ("Sachsen"), whose base offset is Oben 50, Links 52
    // (the defaults are 39/47).
    const Punkt sachsen = *lotterieWaehlen(0).grundversatz;
    ASSERT_EQ(sachsen, (Punkt{52, 50}));
    std::vector<Beschriftung> erste;
    {
        Druckfenster w;
        w.reihe(1, q("1,2,3,4,5,6"));
        w.drucken([&] {
            EXPECT_EQ(w.d->auswahl().lotterie, 0);
            EXPECT_EQ(w.d->auswahl().grundversatz, sachsen);
            w.im<QPushButton>("BitBtn2")->click();
        });
        ASSERT_EQ(w.ausgaben, 1);
        erste = w.druck->letzteSeite()->kreuze;
        // The same crosses as with the layout chosen by hand.
        w.drucken([&] {
            w.im<QRadioButton>("RadioGroup1Item3")->click();
            w.im<QRadioButton>("RadioGroup1Item0")->click();
            w.im<QPushButton>("BitBtn2")->click();
        });
        ASSERT_EQ(w.ausgaben, 2);
        const auto& zweite = w.druck->letzteSeite()->kreuze;
        ASSERT_EQ(zweite.size(), erste.size());
        for (std::size_t i = 0; i < erste.size(); ++i)
            EXPECT_EQ(std::pair(erste[i].links, erste[i].oben),
                      std::pair(zweite[i].links, zweite[i].oben))
                << erste[i].name.toStdString();
        w.f->close();
    }
    // Shut-down stored them; from now on the offsets are the user's own.
    Einstellungsdatei datei(Einstellungsdatei::benutzerpfad());
    Einstellungsschluessel ridar(datei, Einstellungen::Ridar);
    EXPECT_EQ(ridar.ganzzahl(q("TippTop")), 50);
    EXPECT_EQ(ridar.ganzzahl(q("TippLeft")), 52);
    ridar.ganzzahlSchreiben(q("TippTop"), 30);
    ridar.ganzzahlSchreiben(q("TippLeft"), 70);
    Druckfenster w;
    w.drucken([&] {
        EXPECT_EQ(w.d->auswahl().grundversatz, (Punkt{70, 30}));
        w.d->close();
    });
}

TEST(DruckLauf, LosnummerKnoepfe) {
    Druckfenster w;
    // "Losnummer noch nie gezogen": the strictness the dialog is handed.
    w.f->ctl<RadioGroup>(q("RadioGroup2"))->setItemIndex(1);
    w.drucken([&] {
        w.im<QSpinBox>("UpDown9")->setValue(5);
        w.im<QAbstractButton>("SpeedButton2")->click();
        EXPECT_EQ(w.d->ziffern()[6], 5);
        w.d->setzeZiffern({9, 2, 3, 4, 5, 6, 7}); // Super 6 of the one drawing
        w.im<QAbstractButton>("SpeedButton3")->click();
        w.im<QPushButton>("BitBtn1")->click();
    });
    const QStringList m = Dialoge::gezeigteMeldungen();
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0], q("LosNr. wurde am 04.05.2013 bei der Super 6 gezogen"));
}

TEST(DruckLauf, KommandozeileDruckt) {
    QTemporaryDir dir;
    const QString ktp = dir.filePath(q("t.ktp"));
    QFile f(ktp);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1,2,3,4,5,6\r\n,,,,,\r\n7,8,9,10,11,49\r\n");
    for (int k = 4; k <= 12; ++k)
        f.write(",,,,,\r\n");
    f.write("1234567\r\n");
    f.close();
    const QString pdf = dir.filePath(q("d.pdf"));
    QProcess p;
    p.start(q(KUGELWERK_BUILD_DIR "/kugelwerk"), {q("--pdf"), pdf, q("D"), ktp});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(pdf));
    // The same page as the command-line tool draws for the sheet.
    const QString cli = dir.filePath(q("c.pdf"));
    ASSERT_EQ(Hilfe::cli({q("ticket"), q("--sheet"), ktp, q("--pdf"), cli}).status, 0);
    auto woerter = [](const QString& datei) {
        QProcess t;
        t.start(q("pdftotext"), {q("-bbox"), datei, q("-")});
        t.waitForFinished(30000);
        QStringList w;
        for (const auto& z : QString::fromUtf8(t.readAllStandardOutput()).split(QLatin1Char('\n')))
            if (z.contains(q("<word"))) w << z.trimmed();
        return w;
    };
    if (!QStandardPaths::findExecutable(q("pdftotext")).isEmpty()) {
        EXPECT_EQ(woerter(pdf).size(), 12 + 4);
        EXPECT_EQ(woerter(pdf), woerter(cli));
    }

    QFile b(dir.filePath(q("b.ktp")));
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write("1,2,3,4,5,6\r\n1,2,3,4,0,6\r\n");
    b.close();
    const QString keins = dir.filePath(q("keins.pdf"));
    p.start(q(KUGELWERK_BUILD_DIR "/kugelwerk"), {q("--pdf"), keins, q("D"), b.fileName()});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    const QStringList fehler =
        QString::fromUtf8(p.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_TRUE(fehler[0].contains(q("Tippreihe 2"))) << fehler[0].toStdString();
    EXPECT_FALSE(QFile::exists(keins));
}

} // namespace

TEST(DruckLauf, MenueeintragStehtBeiDenBefehlenUndOeffnetDenDialog) {
    Druckfenster w;
    auto* datei = w.f->menuBar()->findChild<QMenu*>(q("Datei1"));
    ASSERT_TRUE(datei);
    QStringList namen;
    for (const QAction* a : datei->actions())
        namen << (a->isSeparator() ? q("-") : a->objectName());
    EXPECT_EQ(namen, (QStringList{q("Aktualisieren1"), q("Berechnen1"), q("Abgeben1"),
                                  q("Drucken1"), q("Systemspiel1"), q("-"), q("Schliessen1")}));
    QAction* drucken = datei->findChild<QAction*>(q("Drucken1"));
    ASSERT_TRUE(drucken);
    EXPECT_EQ(drucken->text(), q("Schein &drucken"));
    EXPECT_EQ(drucken->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

    bool gezeigt = false;
    QTimer::singleShot(0, w.d, [&] {
        gezeigt = w.d->isVisible();
        w.d->close(); // the close box aborts
    });
    drucken->trigger();
    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(w.d->auswahl().ergebnis, TForm5::Abgebrochen);
    EXPECT_EQ(w.ausgaben, 0);
}

TEST(DruckDialog, SpielkaestchenErstJaDannGrau) {
    Druckfenster w;
    w.d->show();
    QApplication::processEvents();
    for (const char* name : {"CheckBox3", "CheckBox4", "CheckBox6"}) {
        SCOPED_TRACE(name);
        auto* b = w.im<QCheckBox>(name);
        b->setCheckState(Qt::Unchecked);
        QList<Qt::CheckState> folge;
        for (int i = 0; i < 3; ++i) {
            b->click();
            folge << b->checkState();
        }
        EXPECT_EQ(folge, (QList<Qt::CheckState>{Qt::Checked, Qt::PartiallyChecked, Qt::Unchecked}));
        // Each state looks different from the others.
        QList<QImage> bilder;
        for (const Qt::CheckState s : {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked}) {
            b->setCheckState(s);
            bilder << b->grab().toImage();
        }
        EXPECT_NE(bilder[0], bilder[1]);
        EXPECT_NE(bilder[1], bilder[2]);
        EXPECT_NE(bilder[0], bilder[2]);
    }
    w.d->hide();
}
