// The update, the rebuilds, the entry dialog, deletion, upload and import in the
// main window, against real servers on 127.0.0.1.
#include "tests/server/Serverprozess.h"
#include "tests/server/Skriptserver.h"

#include "app/TForm1.h"
#include "core/basis/Datum.h"
#include "core/basis/Uhr.h"
#include "core/draws/Csv.h"
#include "core/draws/Datenpflege.h"
#include "core/draws/Ziehungsdatei.h"
#include "desktop/Dialoge.h"
#include "gui/draws/AktualisierungsSteuerung.h"
#include "tests/Hilfen.h"
#include "tests/Testfenster.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextDocumentFragment>
#include <QTimer>
#include <gtest/gtest.h>

using Hilfe::ziehung;

namespace {

const std::vector<TZiehung> historie = {
    ziehung("30.09.2015", {1, 8, 16, 23, 30, 42}, 0, 2, "1234567", "654321"),
    ziehung("03.10.2015", {7, 11, 12, 25, 28, 33}, 0, 4),
    ziehung("07.10.2015", {40, 2, 17, 9, 33, 5}, 0, 3, "0371524", "046771"),
    ziehung("10.10.2015", {3, 15, 21, 26, 33, 45}, 0, 7),
};

double tag(const char* text) {
    return *Datum::lesen(QString::fromLatin1(text));
}

struct Fenster {
    Hilfe::Testfenster f;
    AktualisierungsSteuerung* s = f->findChild<AktualisierungsSteuerung*>();

    explicit Fenster(const std::vector<TZiehung>& ziehungen, const QString& server = {})
        : f({.ziehungen = ziehungen}) {
        // The address fields of "Internet-Optionen", as a player fills them in: after
        // the start, which fills every field from the stored settings.
        for (const char* name : {"DatenserverEdit", "ErgebnisseitenEdit"}) {
            auto* e = f->ctl<QLineEdit>(QString::fromLatin1(name));
            if (!e) {
                e = new QLineEdit(f.get());
                e->setObjectName(QString::fromLatin1(name));
                e->hide();
            }
            e->setText(server);
        }
    }
    QString db() const { return f.pfad("Zahlen08.dat"); }
    std::vector<TZiehung> gespeichert() const { return *Ziehungsdatei(db()).lesen(); }
    QString text(const char* name) const { return f.text(name); }
    QString panel(int n) const { return f.panel(n); }
    QAbstractButton* knopf(const char* name) const { return f.knopf(name); }
    ~Fenster() { Uhr::festsetzen({}); }
    void heute(const char* datum) {
        Uhr::festsetzen(
            QDate::fromString(QString::fromLatin1(datum), QStringLiteral("dd.MM.yyyy")));
    }
    void abwarten() const {
        QElapsedTimer uhr;
        uhr.start();
        while (s->laeuft() && uhr.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_FALSE(s->laeuft());
    }
};

#define SERVER_ODER_UEBERSPRINGEN()                                                                \
    if (!Serverprozess::vorhanden()) GTEST_SKIP() << "kugelwerk-server not built"

} // namespace

TEST(AktualisierungFenster, AktualisierenBisHeute) {
    SERVER_ODER_UEBERSPRINGEN();
    QTemporaryDir daten;
    const QString csv = daten.filePath(QStringLiteral("h.csv"));
    QFile datei(csv);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(Csv::schreiben(historie));
    datei.close();
    Serverprozess server(csv);
    ASSERT_TRUE(server.laeuft());

    Fenster w({historie.begin(), historie.begin() + 2}, server.basis());
    w.heute("08.10.2015");
    w.knopf("SpeedButton10")->click();
    // Running: the buttons that change the database are off, the stop button shows.
    if (w.s->laeuft()) {
        EXPECT_FALSE(w.knopf("BitBtn1")->isEnabled());
        EXPECT_FALSE(w.knopf("BitBtn8")->isEnabled());
        EXPECT_FALSE(w.knopf("SpeedButton8")->isHidden());
    }
    w.abwarten();
    EXPECT_TRUE(w.knopf("BitBtn1")->isEnabled());
    EXPECT_TRUE(w.knopf("SpeedButton8")->isHidden());
    EXPECT_EQ(w.gespeichert(), (std::vector<TZiehung>{historie.begin(), historie.begin() + 3}));
    // The go to date at the end makes the new drawing current.
    EXPECT_EQ(w.f->stand().aktuell().AktDatum, tag("07.10.2015"));
    EXPECT_EQ(w.text("Label29"), QStringLiteral("Mi 07.10.15    40  2  17  9  33  5    S:3"));
    EXPECT_EQ(w.text("Label35"), w.text("Label29"));
    EXPECT_TRUE(w.panel(1).startsWith(QStringLiteral("Received "))) << w.panel(1).toStdString();
    EXPECT_EQ(w.panel(2), QString::fromUtf8("Keine Gewähr für die Richtigkeit der Zahlen!"));

    // The next day has no drawing yet: 500.
    w.heute("15.10.2015");
    w.knopf("BitBtn1")->click();
    w.abwarten();
    EXPECT_EQ(w.panel(1), QStringLiteral("14.10.2015 noch nicht da!"));
    EXPECT_EQ(w.gespeichert().size(), 4u);

    // Rebuild from a date: asked first, the database replaced at the end.
    w.f->setEnddatum(tag("03.10.2015"));
    Dialoge::naechsteAntworten({QStringLiteral("Ja")});
    w.knopf("BitBtn2")->click();
    w.abwarten();
    EXPECT_EQ(Dialoge::gezeigteMeldungen(),
              QStringList{QString::fromUtf8(
                  "Wollen Sie wirklich alle Ziehungsdaten löschen und dies ab dem 03.10.2015 aus "
                  "dem Internet neu aufbauen??")});
    EXPECT_EQ(w.gespeichert(), (std::vector<TZiehung>{historie.begin() + 2, historie.end()}));

    // A rebuild that cannot reach the server keeps the database.
    server.toeten();
    const auto vorher = w.gespeichert();
    w.f->setEnddatum(tag("30.09.2015"));
    Dialoge::naechsteAntworten({QStringLiteral("Ja")});
    w.knopf("BitBtn2")->click();
    w.abwarten();
    EXPECT_EQ(w.gespeichert(), vorher);
    EXPECT_TRUE(w.panel(1).contains(QStringLiteral("bisherige Datenbank")));
    Dialoge::gezeigteMeldungen();
}

TEST(AktualisierungFenster, StoppenUndFehlerhafteAntwort) {
    std::atomic<bool> loslassen{false};
    Skriptserver server([&](const std::string& datum, httplib::Response& res) {
        if (datum == "20151007") {
            for (int i = 0; i < 400 && !loslassen; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("x,1,2,3,4,5,6,7,8;;;", "text/plain");
        } else {
            res.set_content("<b>Wartung</b>", "text/html");
        }
    });
    Fenster w({historie.begin(), historie.begin() + 2}, server.basis());
    w.heute("12.10.2015");
    w.knopf("BitBtn1")->click();
    ASSERT_TRUE(w.s->laeuft());
    QTimer::singleShot(100, w.f.get(), [&] { w.knopf("SpeedButton8")->click(); });
    w.abwarten();
    loslassen = true;
    EXPECT_EQ(w.gespeichert().size(), 2u);
    EXPECT_TRUE(w.knopf("SpeedButton8")->isHidden());
    EXPECT_TRUE(w.knopf("BitBtn1")->isEnabled());

    // A later day answers with markup: shown as it came (plain text), the update ends.
    w.f->setEnddatum(tag("07.10.2015"));
    Hilfe::datenbankSchreiben(w.db(), {historie.begin(), historie.begin() + 3});
    w.knopf("BitBtn1")->click();
    w.abwarten();
    const auto meldungen = Dialoge::gezeigteMeldungen();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].endsWith(QStringLiteral("<b>Wartung</b>")))
        << meldungen[0].toStdString();
    EXPECT_EQ(w.gespeichert().size(), 3u);
}

TEST(AktualisierungFenster, SeitenNeuAufbauenUndHochladen) {
    SERVER_ODER_UEBERSPRINGEN();
    QTemporaryDir daten;
    const QString csv = daten.filePath(QStringLiteral("h.csv"));
    QFile datei(csv);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(Csv::schreiben(historie));
    datei.close();
    Serverprozess server(csv);
    ASSERT_TRUE(server.laeuft());
    Fenster w({historie[0]}, server.basis());

    Dialoge::naechsteAntworten({QStringLiteral("Nein")});
    w.knopf("Button7")->click();
    EXPECT_FALSE(w.s->laeuft());
    Dialoge::gezeigteMeldungen();
    Dialoge::naechsteAntworten({QStringLiteral("Ja")});
    w.knopf("Button7")->click();
    w.abwarten();
    // The question says what the rebuild replaces.
    const QStringList fragen = Dialoge::gezeigteMeldungen();
    ASSERT_FALSE(fragen.isEmpty());
    EXPECT_TRUE(fragen[0].startsWith(QString::fromUtf8(
        "Wollen Sie wirklich alle Ziehungsdaten löschen und dies komplett aus dem Internet neu "
        "aufbauen??\n\nDie Ergebnisseiten enthalten kein Spiel 77")))
        << fragen[0].toStdString();
    EXPECT_TRUE(fragen[0].endsWith(
        QStringLiteral("Gespeichert sind 1 Ziehungen, 1 davon mit diesen Ziffern.")))
        << fragen[0].toStdString();
    EXPECT_EQ(w.gespeichert().size(), 4u);
    // The drawing the pages confirm keeps its digits, and the status bar says so.
    EXPECT_EQ(w.gespeichert()[0], historie[0]);
    EXPECT_EQ(w.panel(1), QStringLiteral("Datenbank neu aufgebaut: 4 Ziehungen, 1 davon mit ihren "
                                         "Spiel-77- und Super-6-Ziffern."));
    EXPECT_EQ(w.gespeichert()[3].Zahlen, historie[3].Zahlen);
    EXPECT_EQ(w.text("Label29"), QStringLiteral("Sa 10.10.15     3  15  21  26  33  45    S:7"));

    w.knopf("BitBtn3")->click();
    w.abwarten();
    QFile eingang(daten.filePath(QStringLiteral("h-eingereicht.csv")));
    ASSERT_TRUE(eingang.open(QIODevice::ReadOnly));
    EXPECT_EQ(eingang.readAll().count('\n'), 5);
    EXPECT_EQ(w.panel(1), QStringLiteral("4 Ziehungen gesendet, 0 nicht angenommen"));
    Dialoge::gezeigteMeldungen();
}

TEST(AktualisierungFenster, EingebenUndLoeschen) {
    Fenster w(historie);
    auto dialogAusfuellen = [&](std::function<void(QDialog*)> tun) {
        QTimer::singleShot(0, w.f.get(), [tun] {
            for (QWidget* fenster : QApplication::topLevelWidgets())
                if (fenster->objectName() == QLatin1String("Form3") && fenster->isVisible())
                    return tun(static_cast<QDialog*>(fenster));
            ADD_FAILURE() << "no entry dialog";
        });
    };

    // The dialog starts from the shown drawing; typed numbers are stored sorted.
    w.f->setEnddatum(tag("07.10.2015"));
    dialogAusfuellen([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Zahlen der Ziehung eingeben"));
        EXPECT_EQ(d->findChild<QSpinBox*>(QStringLiteral("UpDown1"))->value(), 40);
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("S77_2"))->text(), QStringLiteral("3"));
        d->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->setDate(QDate(2015, 10, 5));
        const int zahlen[] = {40, 2, 17, 9, 33, 5};
        for (int i = 0; i < 6; ++i)
            d->findChild<QSpinBox*>(QStringLiteral("UpDown%1").arg(i + 1))->setValue(zahlen[i]);
        d->findChild<QAbstractButton*>(QStringLiteral("BitBtn2"))->click();
    });
    w.knopf("BitBtn8")->click();
    auto alle = w.gespeichert();
    ASSERT_EQ(alle.size(), 5u);
    EXPECT_EQ(alle[2].Datum, tag("05.10.2015"));
    EXPECT_EQ(alle[2].Zahlen, (std::array<std::uint8_t, 6>{2, 5, 9, 17, 33, 40}));
    EXPECT_EQ(alle[2].Spiel77, historie[2].Spiel77);
    EXPECT_EQ(w.f->stand().aktuell().AktDatum,
              tag("07.10.2015")); // back on the drawing the dialog started from

    // Twice the same number is refused; abort changes nothing.
    dialogAusfuellen([](QDialog* d) {
        d->findChild<QSpinBox*>(QStringLiteral("UpDown2"))
            ->setValue(d->findChild<QSpinBox*>(QStringLiteral("UpDown1"))->value());
        d->findChild<QAbstractButton*>(QStringLiteral("BitBtn2"))->click();
        EXPECT_TRUE(d->isVisible());
        d->findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();
    });
    w.knopf("BitBtn8")->click();
    EXPECT_EQ(Dialoge::gezeigteMeldungen().size(), 1);
    EXPECT_EQ(w.gespeichert(), alle);

    // Deleting the newest drawing makes the one before it current.
    w.f->setEnddatum(tag("31.12.2015"));
    w.knopf("SpeedButton5")->click();
    EXPECT_EQ(w.f->stand().aktuell().AktDatum, tag("10.10.2015"));
    w.knopf("BitBtn6")->click();
    EXPECT_EQ(w.gespeichert().size(), 4u);
    EXPECT_EQ(w.f->stand().aktuell().AktDatum, tag("07.10.2015"));

    // An empty database takes its first drawing through the dialog too.
    Fenster leer({});
    leer.f->setEnddatum(tag("10.10.2015"));
    dialogAusfuellen([](QDialog* d) {
        for (int i = 0; i < 6; ++i)
            d->findChild<QSpinBox*>(QStringLiteral("UpDown%1").arg(i + 1))->setValue(6 - i);
        d->findChild<QAbstractButton*>(QStringLiteral("BitBtn2"))->click();
    });
    leer.knopf("BitBtn8")->click();
    ASSERT_EQ(leer.gespeichert().size(), 1u);
    EXPECT_EQ(leer.gespeichert()[0].Datum, tag("10.10.2015"));
    EXPECT_EQ(leer.gespeichert()[0].Zahlen, (std::array<std::uint8_t, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(leer.f->stand().aktuell().AktDatum, tag("10.10.2015"));
}

TEST(AktualisierungFenster, LoeschenLaesstSichRueckgaengigMachen) {
    Fenster w(historie);
    auto* angebot = w.f->findChild<QLabel*>(QStringLiteral("LoeschenRueckgaengig"));
    ASSERT_TRUE(angebot);
    EXPECT_FALSE(angebot->isVisible());
    QFile db(w.db());
    ASSERT_TRUE(db.open(QIODevice::ReadOnly));
    const QByteArray vorher = db.readAll();
    db.close();
    // The window's Ctrl+Z.
    QAction* taste = nullptr;
    for (QAction* a : w.f->actions())
        if (a->shortcut() == QKeySequence(QKeySequence::Undo)) taste = a;
    ASSERT_TRUE(taste);
    EXPECT_EQ(taste->shortcut().toString(), QStringLiteral("Ctrl+Z"));
    const auto strgZ = [&] { taste->trigger(); };

    // The deletion asks nothing; the status bar offers the way back, Ctrl+Z takes it.
    w.f->setEnddatum(tag("07.10.2015"));
    w.knopf("SpeedButton5")->click();
    w.knopf("BitBtn6")->click();
    EXPECT_EQ(w.gespeichert().size(), 3u);
    EXPECT_TRUE(angebot->isVisible());
    EXPECT_EQ(QTextDocumentFragment::fromHtml(angebot->text()).toPlainText(),
              QString::fromUtf8("Ziehung vom 07.10.2015 gelöscht – Rückgängig"));
    strgZ();
    ASSERT_TRUE(db.open(QIODevice::ReadOnly));
    EXPECT_EQ(db.readAll(), vorher); // every byte, the Spiel 77 and Super 6 digits too
    db.close();
    EXPECT_FALSE(angebot->isVisible());
    EXPECT_EQ(w.f->stand().aktuell().AktDatum, tag("07.10.2015"));
    strgZ(); // nothing left to undo
    EXPECT_EQ(w.gespeichert().size(), 4u);

    // The link does the same; the next change of the database ends the offer.
    w.knopf("BitBtn6")->click();
    ASSERT_TRUE(angebot->isVisible());
    emit angebot->linkActivated(QStringLiteral("rueckgaengig"));
    EXPECT_EQ(w.gespeichert().size(), 4u);
    w.knopf("BitBtn6")->click();
    ASSERT_TRUE(angebot->isVisible());
    Datenpflege::eintragen(Ziehungsdatei(w.db()), ziehung("14.10.2015", {1, 2, 3, 4, 5, 6}),
                           tag("14.10.2015"));
    QElapsedTimer uhr;
    uhr.start();
    while (angebot->isVisible() && uhr.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(angebot->isVisible());
    strgZ();
    EXPECT_EQ(w.gespeichert().size(), 4u); // three left plus the new one
    EXPECT_TRUE(Dialoge::gezeigteMeldungen().isEmpty());
}

TEST(AktualisierungFenster, JedesLoeschenLaesstSichRueckgaengigMachen) {
    Fenster w(historie);
    auto* angebot = w.f->findChild<QLabel*>(QStringLiteral("LoeschenRueckgaengig"));
    ASSERT_TRUE(angebot);
    const auto inhalt = [&] {
        QFile db(w.db());
        return db.open(QIODevice::ReadOnly) ? db.readAll() : QByteArray();
    };
    const auto angebotText = [&] {
        return QTextDocumentFragment::fromHtml(angebot->text()).toPlainText();
    };
    // Three deletions in a row, each leaving the file the next one starts from.
    w.f->setEnddatum(tag("31.12.2015"));
    w.knopf("SpeedButton5")->click();
    QList<QByteArray> staende{inhalt()};
    for (const char* datum : {"10.10.2015", "07.10.2015", "03.10.2015"}) {
        ASSERT_EQ(w.f->stand().aktuell().AktDatum, tag(datum));
        w.knopf("BitBtn6")->click();
        staende << inhalt();
        EXPECT_EQ(angebotText(), QString::fromUtf8("Ziehung vom %1 gelöscht – Rückgängig")
                                     .arg(QString::fromLatin1(datum)));
    }
    EXPECT_EQ(w.gespeichert().size(), 1u);

    // Undone newest first, each to the very bytes before that deletion; the offer names
    // the deletion that is next.
    for (const char* datum : {"03.10.2015", "07.10.2015", "10.10.2015"}) {
        staende.removeLast();
        emit angebot->linkActivated(QStringLiteral("rueckgaengig"));
        EXPECT_EQ(inhalt(), staende.last()) << datum;
        EXPECT_EQ(w.f->stand().aktuell().AktDatum, tag(datum));
    }
    EXPECT_FALSE(angebot->isVisible());
    EXPECT_EQ(w.gespeichert(), historie);

    // A change between two deletions ends the way back of the first: its records no
    // longer fit what the file holds.
    w.f->setEnddatum(tag("31.12.2015"));
    w.knopf("SpeedButton5")->click();
    w.knopf("BitBtn6")->click(); // 10.10.2015
    Datenpflege::eintragen(Ziehungsdatei(w.db()), ziehung("14.10.2015", {1, 2, 3, 4, 5, 6}),
                           tag("14.10.2015"));
    w.f->setEnddatum(tag("07.10.2015"));
    w.knopf("SpeedButton5")->click();
    w.knopf("BitBtn6")->click(); // 07.10.2015
    emit angebot->linkActivated(QStringLiteral("rueckgaengig"));
    emit angebot->linkActivated(QStringLiteral("rueckgaengig"));
    const auto danach = w.gespeichert();
    EXPECT_EQ(danach.size(), 4u); // 07.10. back, 10.10. stays deleted, 14.10. kept
    EXPECT_TRUE(std::none_of(danach.begin(), danach.end(),
                             [](const TZiehung& z) { return z.Datum == tag("10.10.2015"); }));
    EXPECT_TRUE(Dialoge::gezeigteMeldungen().isEmpty());
}

TEST(AktualisierungFenster, ImportierenUndExportieren) {
    Fenster w({historie[0], historie[1]});
    const QString export_ = w.f.pfad(QStringLiteral("LOTTO_ab_2015.csv"));
    QFile datei(export_);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("     Datum; ;        Gewinnzahlen;ZZ;S;Spiel77;Super6;  Spieleinsatz\r\n"
                "03.10.2015; ; 7;11;12;25;28;33;--;--;4;0000000;000000; 1,00\r\n"
                "07.10.2015; ;40; 2;17; 9;33; 5;--;--;3;0371524;046771; 1,00\r\n");
    datei.close();
    Dialoge::naechsteAntworten({export_});
    w.s->ZiehungenImportierenClick();
    EXPECT_EQ(Dialoge::gezeigteMeldungen(),
              QStringList{QString::fromUtf8(
                  "2 Ziehungen gelesen (Ergebnisexport der Lottogesellschaften): 1 neu, 0 ersetzt, "
                  "1 unverändert.\nDie Datei enthält keine Gewinnquoten.")});
    EXPECT_EQ(w.gespeichert(), (std::vector<TZiehung>{historie.begin(), historie.begin() + 3}));

    const QString csv = w.f.pfad(QStringLiteral("aus.csv"));
    Dialoge::naechsteAntworten({csv});
    w.s->ZiehungenExportierenClick();
    QFile aus(csv);
    ASSERT_TRUE(aus.open(QIODevice::ReadOnly));
    EXPECT_EQ(aus.readAll(), Csv::schreiben(w.gespeichert()));
}
