// Language switching on the live main window: the menu, the loader on crafted files,
// Englisch → Deutsch with the delivered files, and the key file against the windows.
#include "app/Laufzeitfenster.h"
#include "app/TForm1.h"
#include "desktop/Dialoge.h"
#include "gui/generator/TForm6.h"
#include "gui/generator/TippscheinSteuerung.h"
#include "gui/online/OnlineSteuerung.h"
#include "gui/online/THKSForm.h"
#include "gui/online/TMailerForm.h"
#include "gui/printing/DruckSteuerung.h"
#include "gui/printing/TForm5.h"
#include "gui/printing/TForm8.h"
#include "gui/programm/Sprachumschaltung.h"
#include "gui/programm/Sprachwahl.h"
#include "tests/Testfenster.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString buildLand = QStringLiteral(KUGELWERK_BUILD_DIR "/land/");

struct Fenster {
    // The program folder is a fresh folder; delivered files come from the build tree.
    Hilfe::Testfenster f{{.programm = QStringLiteral(KUGELWERK_BUILD_DIR)}};

    QString pfad(const char* name) const { return f.pfad(name); }
    QString text(const char* label) const { return f.text(label); }
};

void schreiben(const QString& pfad, const QString& text) {
    QFile d(pfad);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.write("\xEF\xBB\xBF");
    d.write(text.toUtf8());
}

// One five-line record of a key file.
QString satz(const char* fenster, const char* name, const char* caption, const char* hint = "",
             const char* zeichensatz = "0") {
    return QStringLiteral("%1\r\n%2\r\n%3\r\n%4\r\n%5\r\n")
        .arg(QString::fromLatin1(fenster), QString::fromLatin1(name), QString::fromUtf8(caption),
             QString::fromUtf8(hint), QString::fromLatin1(zeichensatz));
}

} // namespace

TEST(Sprachen, MenueInDerGegebenenFolgeMitEinemHaken) {
    Fenster w;
    QMenu* menue = w.f->menuBar()->findChild<QMenu*>(QStringLiteral("Sprache1"));
    ASSERT_NE(menue, nullptr);
    EXPECT_EQ(menue->title(), QStringLiteral("&Sprache/Language/Langue"));
    QStringList texte;
    for (QAction* a : menue->actions())
        texte << a->text();
    // Each language in its own name, in every language.
    const QStringList eigene{
        QStringLiteral("Deutsch"),    QStringLiteral("English"),    QString::fromUtf8("Français"),
        QString::fromUtf8("Español"), QString::fromUtf8("Türkçe"),  QString::fromUtf8("Русский"),
        QStringLiteral("Polski"),     QString::fromUtf8("Čeština"), QStringLiteral("Nederlands")};
    EXPECT_EQ(texte, eigene);
    const auto haken = [&] {
        QStringList an;
        for (QAction* a : menue->actions())
            if (a->isChecked()) an << a->objectName();
        return an;
    };
    EXPECT_EQ(haken(), QStringList{QStringLiteral("Deutsch1")});
    menue->findChild<QAction*>(QStringLiteral("Tschechisch1"))->trigger();
    EXPECT_EQ(w.f->sprachwahl()->sprache(), 7);
    EXPECT_EQ(haken(), QStringList{QStringLiteral("Tschechisch1")});
    texte.clear();
    for (QAction* a : menue->actions())
        texte << a->text();
    EXPECT_EQ(texte, eigene);
    // The menu keeps its key (Alt+S) in every language; no other title of the menu bar
    // takes it.
    for (int i = 0; i < Sprachdateien::AnzahlSprachen; ++i) {
        w.f->sprachwahl()->waehlen(i);
        EXPECT_EQ(menue->title(), QStringLiteral("&Sprache/Language/Langue")) << i;
        for (QAction* titel : w.f->menuBar()->actions())
            if (titel->menu() != menue) {
                EXPECT_NE(QKeySequence::mnemonic(titel->text()), QKeySequence(Qt::ALT | Qt::Key_S))
                    << i << " " << titel->text().toStdString();
            }
    }
    w.f->sprachwahl()->waehlen(7);
    // An index start-up cannot use switches nothing.
    w.f->sprachwahl()->waehlen(9);
    EXPECT_EQ(w.f->sprachwahl()->sprache(), 7);
    EXPECT_EQ(haken(), QStringList{QStringLiteral("Tschechisch1")});
}

TEST(Sprachen, SuchgrenzeZeichensatzUndTippfelder) {
    Fenster w;
    const QString k = w.pfad("bezeich.txt");
    const auto nirgends = [](int n) {
        QString s;
        for (int i = 0; i < n; ++i)
            s += satz("Form1", "Nirgends", "-");
        return s;
    };
    auto* edit1 = w.f->ctl<QLineEdit>(QStringLiteral("Edit1"));
    edit1->setText(QStringLiteral("7"));
    const QString hint1 = edit1->toolTip();

    // Ten records after the cursor are in reach, eleven are not. Edit1 is a tip number
    // (it carries a tag): no record changes it.
    schreiben(k,
              satz("Form1", "Edit1", "99", "x") + nirgends(9) + satz("Form1", "Label42", "Hits"));
    w.f->sprachwahl()->DateiLaden1Click(k, QStringLiteral("xx")); // no translation file
    EXPECT_EQ(w.text("Label42"), QStringLiteral("Hits"));
    EXPECT_EQ(edit1->text(), QStringLiteral("7"));
    EXPECT_EQ(edit1->toolTip(), hint1);
    EXPECT_EQ(w.f->ctl<QLabel>(QStringLiteral("Label42"))->property("zeichensatz"), 0);

    schreiben(k, satz("Form1", "Edit1", "99", "x") + nirgends(10) +
                     satz("Form1", "Label42", "Treffer") + satz("Form1", "Label43", "Summe"));
    w.f->sprachwahl()->DateiLaden1Click(k, QStringLiteral("xx"));
    EXPECT_EQ(w.text("Label42"), QStringLiteral("Hits"));
    EXPECT_EQ(w.text("Label43"), QStringLiteral("QS")); // the cursor did not move for Label42
    EXPECT_EQ(edit1->text(), QStringLiteral("7"));

    // A character-set line with letters still lets caption and hint through.
    auto* sa = w.f->ctl<QCheckBox>(QStringLiteral("CheckBox16"));
    const QVariant satzVorher = sa->property("zeichensatz");
    schreiben(k, satz("Form1", "CheckBox16", "Sa", "Samstag", "abc"));
    w.f->sprachwahl()->DateiLaden1Click(k, QStringLiteral("xx"));
    EXPECT_EQ(sa->text(), QStringLiteral("Sa"));
    EXPECT_EQ(sa->toolTip(), QStringLiteral("Samstag"));
    EXPECT_EQ(sa->property("zeichensatz"), satzVorher);
}

TEST(Sprachen, KurzeUndKaputteDateien) {
    Fenster w;
    const QString k = w.pfad("bezeich.txt");
    // A translation shorter than the key file and a message file of 13 lines.
    schreiben(k, satz("Form1", "Label42", "Treffer") + satz("Form1", "Label43", "QS"));
    schreiben(k + QStringLiteral(".en"), QStringLiteral("Hits\r\n\r\n"));
    QString meldungen;
    for (int i = 0; i < 13; ++i)
        meldungen += QStringLiteral("E%1\r\n").arg(i);
    schreiben(w.pfad("meldungen.txt.en"), meldungen);
    w.f->sprachwahl()->DateiLaden1Click(k, QStringLiteral("en"));
    EXPECT_EQ(w.text("Label42"), QStringLiteral("Hits"));
    EXPECT_EQ(w.text("Label43"), QStringLiteral("QS"));
    EXPECT_EQ(w.f->meldung(12), QStringLiteral("E12"));
    EXPECT_EQ(w.f->meldung(54), QStringLiteral("Scheinnummer?"));
    EXPECT_EQ(w.text("Losnummer"), QStringLiteral("Scheinnummer?"));

    // Junk as a translation: one error box, and the texts stay.
    QFile junk(k + QStringLiteral(".tr"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray("\0\x01\x02\xFF\xFE\0garbage\n\0", 14));
    junk.close();
    Dialoge::gezeigteMeldungen();
    w.f->sprachwahl()->DateiLaden1Click(k, QStringLiteral("tr"));
    EXPECT_EQ(w.text("Label42"), QStringLiteral("Hits"));
    EXPECT_EQ(Dialoge::gezeigteMeldungen().size(), 1);

    // Through the menu, a key file of junk keeps the language and its check mark.
    ASSERT_TRUE(QDir(w.f.ordner()).mkdir(QStringLiteral("land")));
    ASSERT_TRUE(QFile::copy(junk.fileName(), w.pfad("land/bezeich.txt")));
    w.f->sprachwahl()->waehlen(2);
    EXPECT_EQ(w.f->sprachwahl()->sprache(), 0);
    EXPECT_TRUE(w.f->menuBar()->findChild<QAction*>(QStringLiteral("Deutsch1"))->isChecked());
    EXPECT_EQ(Dialoge::gezeigteMeldungen().size(), 1);
}

TEST(Sprachen, SchluesseldateiFolgtDenFenstern) {
    // The windows as they are built, before start-up fills anything in.
    Hilfe::Testfenster f({.zeigen = false});
    // The dialogs built on first use too, as --write-language-keys builds them.
    f->kontext().alleBauen();
    QList<QWidget*> alle = Sprachumschaltung::fensterVon(f.get());
    std::vector<std::unique_ptr<QWidget>> laufzeit;
    for (const auto& l : Laufzeitfenster::alle()) {
        laufzeit.emplace_back(l.bauen());
        alle.append(laufzeit.back().get());
    }
    QFile geliefert(QStringLiteral(KUGELWERK_SOURCE_DIR "/data/land/bezeich.txt"));
    ASSERT_TRUE(geliefert.open(QIODevice::ReadOnly));
    const QString land = QStringLiteral(KUGELWERK_SOURCE_DIR "/data/land/");
    EXPECT_TRUE(geliefert.readAll() == Sprachumschaltung::schluesseldatei(alle))
        << "data/land/bezeich.txt is stale: build the target sprachschluessel and commit it";
    for (const auto& [name, inhalt] : Sprachumschaltung::deutscheDateien(f->kontext())) {
        QFile d(land + name);
        ASSERT_TRUE(d.open(QIODevice::ReadOnly)) << qPrintable(name);
        EXPECT_TRUE(d.readAll() == inhalt) << qPrintable(name) << " is stale";
    }
}

// The number chooser, the print, positioning and mail dialogs are built when first needed: built
// after a switch they carry the same texts as when they were there before it.
TEST(Sprachen, SpaeterGebauteDialogeInDerGewaehltenSprache) {
    const auto texte = [](bool vorher) {
        Fenster w;
        if (vorher) w.f->kontext().alleBauen();
        EXPECT_EQ(w.f->findChild<TForm5*>() != nullptr, vorher);
        w.f->menuBar()->findChild<QAction*>(QStringLiteral("Englisch1"))->trigger();
        QList<QWidget*> dialoge = {w.f->findChild<TippscheinSteuerung*>()->zahlenwahl(),
                                   w.f->findChild<DruckSteuerung*>()->form8(),
                                   w.f->findChild<DruckSteuerung*>()->form5(),
                                   w.f->findChild<OnlineSteuerung*>()->mailfenster()};
        return Sprachumschaltung::schluesseldatei(dialoge);
    };
    const QByteArray nachher = texte(false);
    EXPECT_FALSE(nachher.contains("Positionierung des Scheindruckes"));
    EXPECT_TRUE(nachher == texte(true));
}

TEST(Sprachen, EnglischUndZurueckZuDeutsch) {
    Fenster w;
    const QString losnr = w.text("Losnummer");
    const QStringList items =
        w.f->ctl<QObject>(QStringLiteral("RadioGroup2"))->property("items").toStringList();
    const auto meldungen = [&] {
        QStringList m;
        for (int n = 0; n < Meldungen::Anzahl; ++n)
            m << w.f->meldung(n);
        return m;
    };
    ASSERT_EQ(meldungen(), Meldungen::deutsch());

    // The hint line showed a German hint: the switch does not leave it standing.
    w.f->panel2(w.f->ctl<QWidget>(QStringLiteral("BitBtn4"))->toolTip());
    w.f->menuBar()->findChild<QAction*>(QStringLiteral("Englisch1"))->trigger();
    EXPECT_EQ(w.f->findChild<QLabel*>(QStringLiteral("StatusPanel2"))->text(), QString());
    EXPECT_EQ(w.f->meldung(12), QStringLiteral("Ticket no "));
    EXPECT_EQ(w.text("Losnummer"), QStringLiteral("Ticket number?"));
    EXPECT_EQ(w.text("Label42"), QStringLiteral("Hits"));
    // Texts composed at run time: the cross sum shown, the mail window's presets.
    EXPECT_TRUE(w.text("Label13").startsWith(QStringLiteral("Sum: ")))
        << w.text("Label13").toStdString();
    TMailerForm* mail = w.f->findChild<OnlineSteuerung*>()->mailfenster();
    QTimer::singleShot(0, mail, [mail] { mail->reject(); });
    w.f->ctl<QAbstractButton>(QStringLiteral("SpeedButton16"))->click();
    EXPECT_TRUE(mail->findChild<QLineEdit*>(QStringLiteral("EditSubject"))
                    ->text()
                    .startsWith(QStringLiteral("Velmar Kugelwerk tip of ")));
    EXPECT_TRUE(mail->findChild<QPlainTextEdit*>(QStringLiteral("MemoText"))
                    ->toPlainText()
                    .contains(QStringLiteral("Web link for the online evaluation:")));
    EXPECT_EQ(Dialoge::frageknoepfe(),
              (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));
    EXPECT_NE(w.f->ctl<QObject>(QStringLiteral("RadioGroup2"))->property("items"), items);

    w.f->menuBar()->findChild<QAction*>(QStringLiteral("Deutsch1"))->trigger();
    EXPECT_EQ(meldungen(), Meldungen::deutsch());
    EXPECT_EQ(w.text("Losnummer"), losnr);
    EXPECT_TRUE(w.text("Label13").startsWith(QStringLiteral("QS: ")));
    EXPECT_EQ(w.text("Label42"), QStringLiteral("Treffer"));
    EXPECT_EQ(w.f->ctl<QObject>(QStringLiteral("RadioGroup2"))->property("items").toStringList(),
              items);
    EXPECT_EQ(w.f->sprachwahl()->sprache(), 0);
    EXPECT_EQ(Dialoge::frageknoepfe(),
              (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
}

TEST(Sprachen, JedeSpracheAendertNurTexteUndKeineTippzahl) {
    Fenster w;
    auto* edit1 = w.f->ctl<QLineEdit>(QStringLiteral("Edit1"));
    edit1->setText(QStringLiteral("13"));
    // The print dialog's cost and paper size are the program's own values.
    TForm5* druck = w.f->findChild<DruckSteuerung*>()->form5();
    TForm5::Eingabe vier;
    vier.Reihenzahl = 4;
    vier.tage = {true, false};
    druck->vorbereiten(vier);
    const auto label = [druck](const char* name) {
        return druck->findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    const QString kosten = label("Label4"), papier = label("Label6");
    ASSERT_NE(kosten, QStringLiteral("0,00 \u20ac"));
    Dialoge::gezeigteMeldungen(); // start-up's note about the missing database
    for (int i = 1; i < Sprachdateien::AnzahlSprachen; ++i) {
        w.f->sprachwahl()->waehlen(i);
        EXPECT_EQ(edit1->text(), QStringLiteral("13")) << i;
        EXPECT_NE(w.text("Label42"), QStringLiteral("Treffer")) << i;
        EXPECT_EQ(label("Label4"), kosten) << i;
        EXPECT_EQ(label("Label6"), papier) << i;
        EXPECT_NE(label("Label1"), QStringLiteral("Oben:")) << i;
        // The online form and back: both captions in the chosen language.
        const QString drucktitel = druck->windowTitle();
        EXPECT_NE(drucktitel, QStringLiteral("Druckeeinstellungen für den Lottoschein")) << i;
        druck->Abgabemodus();
        EXPECT_EQ(druck->windowTitle(), w.f->meldung(37)) << i;
        druck->Druckmodus();
        EXPECT_EQ(druck->windowTitle(), drucktitel) << i;
        // The script choice is built when it is needed and takes the language on showing.
        THKSForm skript(w.f.ordner(), w.f.get());
        skript.show();
        EXPECT_NE(skript.windowTitle(), QStringLiteral("Script für Zahlenübergabe auswählen!"))
            << i;
        EXPECT_TRUE(Dialoge::gezeigteMeldungen().isEmpty()) << i;
    }
}

TEST(Sprachen, GewaehlteSpracheGiltNachDemNeustart) {
    {
        Fenster w;
        w.f->menuBar()->findChild<QAction*>(QStringLiteral("Russisch1"))->trigger();
        w.f->close();
    }
    Fenster w;
    EXPECT_EQ(w.f->sprachwahl()->sprache(), 5);
    EXPECT_TRUE(w.f->menuBar()->findChild<QAction*>(QStringLiteral("Russisch1"))->isChecked());
    EXPECT_EQ(w.f->meldung(54), QString::fromUtf8("Номер билета?"));
    EXPECT_EQ(w.text("Losnummer"), QString::fromUtf8("Номер билета?"));
    // What a screen reader announces follows the stored language from the start.
    const Tippfelder& t = w.f->seiten().lottotipp.tipps;
    EXPECT_EQ(t.felder[2][1]->accessibleName(), QString::fromUtf8("Ставка 3, число 2"));
    EXPECT_EQ(t.bearbeiten[13]->accessibleName(), QString::fromUtf8("Ставка 14: выбрать числа"));
    // Back to German for whoever starts the next window in this process.
    w.f->menuBar()->findChild<QAction*>(QStringLiteral("Deutsch1"))->trigger();
    w.f->close();
}

namespace {

// Every translatable text of the main window and its dialogs, by window and control.
QMap<QString, QString> alleTexte(TForm1& f) {
    QMap<QString, QString> texte;
    for (QWidget* w : Sprachumschaltung::fensterVon(&f))
        Sprachumschaltung::besuchen(w, [&](const Sprachumschaltung::Element& e) {
            texte.insert(e.fenster + QLatin1Char('.') + e.name, Sprachumschaltung::caption(e) +
                                                                    QLatin1Char('|') +
                                                                    Sprachumschaltung::hint(e));
        });
    return texte;
}

// Shows every page of every tab control once, as a player looking round would.
void jedeSeiteZeigen(QWidget* fenster) {
    for (QTabWidget* t : fenster->findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i) {
            t->setCurrentIndex(i);
            QApplication::processEvents();
        }
}

void sprache(TForm1& f, const char* eintrag) {
    f.menuBar()->findChild<QAction*>(QString::fromLatin1(eintrag))->trigger();
}

} // namespace

TEST(Sprachen, UmschaltenGibtNachJederSeiteDasselbeFenster) {
    Fenster frisch;
    const QMap<QString, QString> deutsch = alleTexte(*frisch.f);
    sprache(*frisch.f, "Englisch1");
    const QMap<QString, QString> englisch = alleTexte(*frisch.f);
    sprache(*frisch.f, "Deutsch1");
    frisch.f->close();

    Fenster w;
    jedeSeiteZeigen(w.f.get());
    sprache(*w.f, "Englisch1");
    const QMap<QString, QString> nachEnglisch = alleTexte(*w.f);
    EXPECT_EQ(w.f->menuBar()->findChild<QMenu*>(QStringLiteral("Datei1"))->title(),
              QStringLiteral("&File"));
    jedeSeiteZeigen(w.f.get());
    sprache(*w.f, "Deutsch1");
    const QMap<QString, QString> zurueck = alleTexte(*w.f);
    for (auto it = englisch.cbegin(); it != englisch.cend(); ++it)
        EXPECT_EQ(nachEnglisch.value(it.key()).toStdString(), it.value().toStdString())
            << qPrintable(it.key());
    for (auto it = deutsch.cbegin(); it != deutsch.cend(); ++it)
        EXPECT_EQ(zurueck.value(it.key()).toStdString(), it.value().toStdString())
            << qPrintable(it.key());
    EXPECT_EQ(zurueck.size(), deutsch.size());
    w.f->close();
}

TEST(Sprachen, KeineSeiteWirdInDerKleinstenGroesseBreiterAlsDasFenster) {
    Fenster w;
    w.f->resize(TForm1::MinBreite, TForm1::MinHoehe);
    auto* seiten = w.f->ctl<QTabWidget>(QStringLiteral("PageControl1"));
    for (int i = 0; i < Sprachdateien::AnzahlSprachen; ++i) {
        w.f->sprachwahl()->waehlen(i);
        for (int s = 0; s < seiten->count(); ++s) {
            seiten->setCurrentIndex(s);
            QApplication::processEvents();
            QList<QScrollArea*> rollen = seiten->widget(s)->findChildren<QScrollArea*>();
            rollen << qobject_cast<QScrollArea*>(seiten->widget(s));
            for (QScrollArea* rolle : std::as_const(rollen))
                if (rolle && rolle->isVisible()) {
                    EXPECT_EQ(rolle->horizontalScrollBar()->maximum(), 0)
                        << Sprachdateien::sprache(i)->code << ": "
                        << qPrintable(rolle->objectName()) << " is wider than the window";
                }
        }
    }
    w.f->sprachwahl()->waehlen(0);
    seiten->setCurrentIndex(0);
}

TEST(Sprachen, MeldungImFortschrittsfeldFolgtDerSprache) {
    Fenster w;
    w.f->panel1(w.f->meldung(Meldung::TippsNeuBerechnet));
    w.f->menuBar()->findChild<QAction*>(QStringLiteral("Englisch1"))->trigger();
    auto* panel1 = w.f->findChild<QLabel*>(QStringLiteral("StatusPanel1"));
    EXPECT_EQ(panel1->text(), w.f->meldung(Meldung::TippsNeuBerechnet));
    EXPECT_NE(panel1->text(), Meldungen::deutsch().at(Meldung::TippsNeuBerechnet));
    // A text of its own (a file name, a count) stays as it is.
    w.f->panel1(QStringLiteral("12345 Ziehungen"));
    w.f->menuBar()->findChild<QAction*>(QStringLiteral("Deutsch1"))->trigger();
    EXPECT_EQ(panel1->text(), QStringLiteral("12345 Ziehungen"));
}
