// "Tipp abgeben" in the main window against a real kugelwerk-server: the portal
// link through the link page, the second link after a countdown that can be
// stopped, the notice, and the click script with its robot arguments.
#include "gui/printing/TForm5.h"
#include "tests/server/Serverprozess.h"

#include "app/TForm1.h"
#include "core/online/Portallink.h"
#include "desktop/Dialoge.h"
#include "desktop/Geheimnisse.h"
#include "gui/online/OnlineSteuerung.h"
#include "platform/Einstellungsdatei.h"
#include "tests/Hilfen.h"
#include "tests/Testfenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void warten(const std::function<bool()>& bis, int ms = 10000) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bis() && uhr.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

struct Fenster {
    Hilfe::Testfenster f;
    OnlineSteuerung* online = nullptr;
    QList<QUrl> geoeffnet;
    Abgabeeingabe eingabe;

    // exeOrdner: where the program's own delivered files are (the program folder itself
    // when empty).
    explicit Fenster(const QString& exeOrdner = {})
        : f({.ziehungen = std::vector{Hilfe::ziehung("04.05.2013", {3, 15, 21, 26, 33, 45}, 0, 7)},
             .programm = exeOrdner}) {
        online = f->findChild<OnlineSteuerung*>(QStringLiteral("OnlineSteuerung"));
        online->setOeffner([this](const QUrl& u) { geoeffnet << u; });
        online->setAbgabedialog([this](const Abgabeeingabe&) { return eingabe; });
        online->setWartezeit(1);
        for (int r = 1; r <= 14; ++r)
            for (int k = 1; k <= 6; ++k)
                feld(QStringLiteral("Edit%1").arg(Tippschein::feld(r, k)))
                    ->setText(QString::number((r * 3 + k * 7) % 49 + 1));
    }
    QLineEdit* feld(const QString& name) const { return f->ctl<QLineEdit>(name); }
    Tippschein schein() const {
        Tippschein s;
        for (int r = 1; r <= 14; ++r)
            for (int k = 1; k <= 6; ++k)
                s.setzeText(r, k,
                            feld(QStringLiteral("Edit%1").arg(Tippschein::feld(r, k)))->text());
        return s;
    }
    // The link as tipp.htm carries it in its script line.
    static QString linkAusSeite(const QUrl& datei) {
        QFile f(datei.toLocalFile());
        if (!f.open(QIODevice::ReadOnly)) return {};
        const QString zeile = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n")).value(5);
        return zeile.mid(22, zeile.size() - 22 - 3);
    }
};

namespace {
// No desktop session here: the secret store keeps nothing.
struct Ohnegeheimnisse {
    Ohnegeheimnisse() { Geheimnisse::abschalten(true); }
    ~Ohnegeheimnisse() { Geheimnisse::abschalten(false); }
};
} // namespace

TEST(AbgabeGui, PortalLinkThroughTheLinkPageAndTheSecondLink) {
    if (!Serverprozess::vorhanden()) GTEST_SKIP();
    Fenster w;
    Serverprozess s(w.f.pfad(QStringLiteral("Zahlen08.dat")));
    ASSERT_TRUE(s.laeuft());
    w.feld(QStringLiteral("LinkserverEdit"))->setText(s.basis());
    w.f->ctl<QSpinBox>(QStringLiteral("UpDown8"))->setValue(14);
    w.f->ctl<QCheckBox>(QStringLiteral("CheckBox21"))->setChecked(true);
    w.eingabe = {{true, true, true, false, true, QStringLiteral("7654321")}, 1};
    w.f->ctl<QAbstractButton>(QStringLiteral("OnlineTipp"))->click();
    warten([&] { return !w.geoeffnet.isEmpty(); });
    ASSERT_EQ(w.geoeffnet.size(), 1);
    const QString erster = Fenster::linkAusSeite(w.geoeffnet[0]);
    EXPECT_TRUE(w.online->zweiterLinkWartet());
    EXPECT_TRUE(w.f->findChild<QLabel*>(QStringLiteral("StatusPanel1"))
                    ->text()
                    .contains(QStringLiteral("Zweiter Link")));
    warten([&] { return w.geoeffnet.size() == 2; });
    ASSERT_EQ(w.geoeffnet.size(), 2);
    EXPECT_EQ(w.f->stand().losnr(), QStringLiteral("7654321"));

    Partnerlink p;
    p.host = p.portal = s.basis();
    const QStringList erwartet =
        Portallink::links(p.basislink(), w.schein(), 14, w.eingabe.auswahl, p.partnernummer);
    EXPECT_EQ(erster, erwartet[0]);
    EXPECT_EQ(Fenster::linkAusSeite(w.geoeffnet[1]), erwartet[1]);
}

TEST(AbgabeGui, StopCancelsTheSecondLinkAndDirectOpeningHints) {
    if (!Serverprozess::vorhanden()) GTEST_SKIP();
    Fenster w;
    Serverprozess s(w.f.pfad(QStringLiteral("Zahlen08.dat")));
    ASSERT_TRUE(s.laeuft());
    w.online->setWartezeit(30);
    w.feld(QStringLiteral("LinkserverEdit"))->setText(s.basis());
    w.f->ctl<QSpinBox>(QStringLiteral("UpDown8"))->setValue(13);
    w.eingabe = {{true, false, false, false, false, QStringLiteral("1234567")}, 1};
    w.f->ctl<QAbstractButton>(QStringLiteral("OnlineTipp"))->click();
    warten([&] { return !w.geoeffnet.isEmpty(); });
    ASSERT_EQ(w.geoeffnet.size(), 1);
    EXPECT_TRUE(w.geoeffnet[0].scheme().startsWith(QStringLiteral("http")));
    EXPECT_TRUE(w.f->findChild<QLabel*>(QStringLiteral("StatusPanel2"))
                    ->text()
                    .contains(QStringLiteral("Linkseite aktivieren")));
    ASSERT_TRUE(w.online->zweiterLinkWartet());
    w.f->ctl<QAbstractButton>(QStringLiteral("SpeedButton8"))->click();
    warten([&] { return !w.online->zweiterLinkWartet(); });
    EXPECT_FALSE(w.online->zweiterLinkWartet());
    QApplication::processEvents();
    EXPECT_EQ(w.geoeffnet.size(), 1);
}

TEST(AbgabeGui, ThroughThePrintDialogInItsOnlineLayout) {
    if (!Serverprozess::vorhanden()) GTEST_SKIP();
    Fenster w;
    w.online->setAbgabedialog({}); // the real print dialog
    Serverprozess s(w.f.pfad(QStringLiteral("Zahlen08.dat")));
    ASSERT_TRUE(s.laeuft());
    w.feld(QStringLiteral("LinkserverEdit"))->setText(s.basis());
    w.f->ctl<QSpinBox>(QStringLiteral("UpDown8"))->setValue(5);
    QString titel;
    int endziffer = -1;
    QTimer::singleShot(300, w.f.get(), [&] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_TRUE(d);
        titel = d->windowTitle();
        if (auto* t5 = qobject_cast<TForm5*>(d)) endziffer = t5->ziffern()[6];
        d->findChild<QAbstractButton*>(QStringLiteral("InWarenkorb"))->click();
    });
    w.f->ctl<QAbstractButton>(QStringLiteral("OnlineTipp"))->click();
    warten([&] { return !w.geoeffnet.isEmpty(); });
    EXPECT_EQ(titel, QStringLiteral("Lottoschein Online Abgabe"));
    ASSERT_EQ(w.geoeffnet.size(), 1);
    const QString link = w.geoeffnet[0].toString(QUrl::FullyEncoded);
    EXPECT_TRUE(link.contains(QStringLiteral("%26spielscheinnummer%3D") + w.f->stand().losnr()))
        << link.toStdString();
    EXPECT_EQ(w.f->stand().losnr().size(), 7);
    // A new number was made around the proposed Superzahl before the dialog showed.
    EXPECT_EQ(w.f->stand().losnr().right(1), QString::number(endziffer));
    EXPECT_NE(w.f->stand().losnr().left(6), QStringLiteral("000000"));
    EXPECT_TRUE(
        w.f->ctl<QLabel>(QStringLiteral("Losnummer"))->text().endsWith(w.f->stand().losnr()));
}

TEST(AbgabeGui, NoticeShownAsPlainText) {
    if (!Serverprozess::vorhanden()) GTEST_SKIP();
    Fenster w;
    Serverprozess s(w.f.pfad(QStringLiteral("Zahlen08.dat")),
                    {QStringLiteral("--mitteilung"), QStringLiteral("Wartung <script>x</script>")});
    ASSERT_TRUE(s.laeuft());
    w.feld(QStringLiteral("LinkserverEdit"))->setText(s.basis());
    w.eingabe = {{true, true, false, false, false, QStringLiteral("1234567")}, 1};
    w.f->ctl<QAbstractButton>(QStringLiteral("OnlineTipp"))->click();
    QPlainTextEdit* text = nullptr;
    warten(
        [&] { return (text = w.f->findChild<QPlainTextEdit*>(QStringLiteral("MitteilungText"))); });
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Wartung <script>x</script>")));
    EXPECT_TRUE(w.geoeffnet.isEmpty());
    EXPECT_FALSE(QFile::exists(w.f.pfad(QStringLiteral("Meldung.htm"))));
}

TEST(AbgabeGui, ClickScriptStartsTheRobotWithAnArgumentList) {
    const Ohnegeheimnisse ohne;
    Fenster w;
    EinstellungenImSpeicher speicher;
    EinstellungenImSpeicher system;
    w.online->setSpeicher([&]() -> Einstellungsspeicher& { return speicher; },
                          [&]() -> const Einstellungsspeicher& { return system; });
    QDir(w.f.ordner()).mkpath(QStringLiteral("robot"));
    QDir(w.f.ordner()).mkpath(QStringLiteral("Script"));
    const QString exe = w.f.pfad(QStringLiteral("robot/TastomatExe.exe"));
    QFile(exe).open(QIODevice::WriteOnly);
    QFile v(w.f.pfad(QStringLiteral("Script/Lotto_de_lotto.kks")));
    ASSERT_TRUE(v.open(QIODevice::WriteOnly));
    v.write("TIPP [Z1_1] [z6_1]\r\nDATEI [TIPPDATEI]\r\n[SA][MI]\r\n");
    v.close();
    // No robot known: the install question, nothing written.
    Dialoge::naechsteAntworten({QStringLiteral("Nein")});
    w.eingabe = {{true, false, false, false, false, QStringLiteral("1234567")}, 2};
    w.f->ctl<QAbstractButton>(QStringLiteral("OnlineTipp"))->click();
    EXPECT_TRUE(QDir(w.f.pfad(QStringLiteral("Tipps")))
                    .entryList({QStringLiteral("*.kks"), QStringLiteral("*.ktp")}, QDir::Files)
                    .isEmpty());

    Einstellungsschluessel(speicher, Einstellungen::TastomatSettings)
        .textSchreiben(QStringLiteral("Path"), w.f.pfad(QStringLiteral("robot")));
    QString programm;
    QStringList argumente;
    w.online->setRoboterstart([&](const QString& p, const QStringList& a) {
        programm = p;
        argumente = a;
        return true;
    });
    // The dialog: hostile parameters, then OK.
    QTimer::singleShot(200, w.f.get(), [&] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Script für Zahlenübergabe auswählen!"));
        d->findChild<QLineEdit*>(QStringLiteral("Edit1"))
            ->setText(QStringLiteral("\"; rm -rf ~ #"));
        d->findChild<QLineEdit*>(QStringLiteral("Edit3"))->setText(QStringLiteral("a b $(id) `x`"));
        d->findChild<QLineEdit*>(QStringLiteral("Edit4"))->setText(QStringLiteral("'quote' & | >"));
        d->findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();
    });
    w.f->ctl<QAbstractButton>(QStringLiteral("OnlineTipp"))->click();
    warten([&] { return !programm.isEmpty(); });
    EXPECT_EQ(programm, exe);
    ASSERT_EQ(argumente.size(), 6);
    EXPECT_EQ(argumente[0], QStringLiteral("START"));
    EXPECT_EQ(argumente.mid(2),
              QStringList({"\"; rm -rf ~ #", "a b $(id) `x`", "", "'quote' & | >"}));
    QFile skript(argumente[1]);
    ASSERT_TRUE(skript.open(QIODevice::ReadOnly));
    const QString inhalt = QString::fromUtf8(skript.readAll());
    EXPECT_TRUE(inhalt.startsWith(
        QStringLiteral("TIPP %1 %2\r\nDATEI ").arg(w.schein().text(1, 1), w.schein().text(1, 6))));
    EXPECT_TRUE(inhalt.contains(QStringLiteral("JANEIN")));
    // The values went back to the robot's key, the empty ZAHL2 as empty; the texts (a
    // portal login) never go into the settings, only into the secret store.
    const auto werte = Klickskript::roboterwerteLesen(speicher);
    EXPECT_EQ(werte.zahl1, QStringLiteral("\"; rm -rf ~ #"));
    EXPECT_EQ(werte.zahl2, QString());
    EXPECT_EQ(werte.text1, QString());
    EXPECT_EQ(werte.text2, QString());
}

// Texts an older version stored in the clear are taken once and leave the settings.
TEST(AbgabeGui, KlartexteDesRobotersVerlassenDieEinstellungen) {
    const Ohnegeheimnisse ohne;
    Fenster w;
    EinstellungenImSpeicher speicher;
    EinstellungenImSpeicher system;
    w.online->setSpeicher([&]() -> Einstellungsspeicher& { return speicher; },
                          [&]() -> const Einstellungsspeicher& { return system; });
    QDir(w.f.ordner()).mkpath(QStringLiteral("robot"));
    QDir(w.f.ordner()).mkpath(QStringLiteral("Script"));
    QFile(w.f.pfad(QStringLiteral("robot/TastomatExe.exe"))).open(QIODevice::WriteOnly);
    QFile v(w.f.pfad(QStringLiteral("Script/Lotto_de_lotto.kks")));
    ASSERT_TRUE(v.open(QIODevice::WriteOnly));
    v.write("TIPP [Z1_1]\r\n");
    v.close();
    Einstellungsschluessel(speicher, Einstellungen::TastomatSettings)
        .textSchreiben(QStringLiteral("Path"), w.f.pfad(QStringLiteral("robot")));
    Einstellungsschluessel alt(speicher, Einstellungen::Tastomat);
    alt.textSchreiben(QStringLiteral("LottoZahl1"), QStringLiteral("4711"));
    alt.textSchreiben(QStringLiteral("LottoText1"), QStringLiteral("Geheim-1"));
    alt.textSchreiben(QStringLiteral("LottoText2"), QStringLiteral("Geheim-2"));
    QStringList argumente;
    w.online->setRoboterstart([&](const QString&, const QStringList& a) {
        argumente = a;
        return true;
    });
    QString text1;
    QTimer::singleShot(200, w.f.get(), [&] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_TRUE(d);
        text1 = d->findChild<QLineEdit*>(QStringLiteral("Edit3"))->text();
        d->findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();
    });
    w.eingabe = {{true, false, false, false, false, QStringLiteral("1234567")}, 2};
    w.f->ctl<QAbstractButton>(QStringLiteral("OnlineTipp"))->click();
    warten([&] { return !argumente.isEmpty(); });
    EXPECT_EQ(text1, QStringLiteral("Geheim-1"));
    ASSERT_EQ(argumente.size(), 6);
    EXPECT_EQ(argumente.mid(2), QStringList({"4711", "Geheim-1", "", "Geheim-2"}));
    const Einstellungsschluessel k(speicher, Einstellungen::Tastomat);
    EXPECT_EQ(k.text(QStringLiteral("LottoZahl1")), QStringLiteral("4711"));
    EXPECT_FALSE(k.text(QStringLiteral("LottoText1")));
    EXPECT_FALSE(k.text(QStringLiteral("LottoText2")));
}

TEST(AbgabeGui, ClickScriptOffersTheDeliveredTemplateWithThePortalAddress) {
    // A new program folder has no folder "Script": the delivered template is proposed.
    Fenster w(QStringLiteral(KUGELWERK_BUILD_DIR));
    EinstellungenImSpeicher speicher;
    EinstellungenImSpeicher system;
    w.online->setSpeicher([&]() -> Einstellungsspeicher& { return speicher; },
                          [&]() -> const Einstellungsspeicher& { return system; });
    QDir(w.f.ordner()).mkpath(QStringLiteral("robot"));
    QFile(w.f.pfad(QStringLiteral("robot/TastomatExe.exe"))).open(QIODevice::WriteOnly);
    Einstellungsschluessel(speicher, Einstellungen::TastomatSettings)
        .textSchreiben(QStringLiteral("Path"), w.f.pfad(QStringLiteral("robot")));
    w.feld(QStringLiteral("PortalEdit"))->setText(QStringLiteral("https://portal.example/"));
    QStringList argumente;
    w.online->setRoboterstart([&](const QString&, const QStringList& a) {
        argumente = a;
        return true;
    });
    const QString geliefert = QDir(QStringLiteral(KUGELWERK_BUILD_DIR "/Script"))
                                  .absoluteFilePath(QStringLiteral("Lotto_de_lotto.kks"));
    QString vorgeschlagen;
    QStringList angeboten;
    QTimer::singleShot(200, w.f.get(), [&] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_TRUE(d);
        auto* liste = d->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        vorgeschlagen = liste->currentText();
        for (int i = 0; i < liste->count(); ++i)
            angeboten << liste->itemText(i);
        d->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("4711"));
        d->findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();
    });
    w.eingabe = {{true, false, false, false, false, QStringLiteral("1234567")}, 2};
    w.f->ctl<QAbstractButton>(QStringLiteral("OnlineTipp"))->click();
    warten([&] { return !argumente.isEmpty(); });
    EXPECT_EQ(vorgeschlagen, geliefert);
    EXPECT_TRUE(angeboten.contains(geliefert)) << angeboten.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(Dialoge::gezeigteMeldungen().isEmpty());
    ASSERT_EQ(argumente.size(), 6);
    EXPECT_EQ(argumente.mid(2), QStringList({"4711", "", "", ""}));
    QFile skript(argumente[1]);
    ASSERT_TRUE(skript.open(QIODevice::ReadOnly));
    const QString inhalt = QString::fromUtf8(skript.readAll());
    EXPECT_TRUE(inhalt.contains(
        QStringLiteral("\r\nOEFFNE https://portal.example/lotto/in-den-warenkorb-legen\r\n")))
        << inhalt.toStdString();
    EXPECT_FALSE(inhalt.contains(QStringLiteral("127.0.0.1")));
}

} // namespace

// The hand-over stores the ticket number and the three game choices at once: a
// window that ends without closing (a crash, a power cut) does not lose them.
TEST(AbgabeGui, HandOverStoresItsChoicesAtOnce) {
    Fenster w;
    w.eingabe = {{true, false, true, false, true, QStringLiteral("2468135")}, 0};
    w.f->ctl<QAbstractButton>(QStringLiteral("OnlineTipp"))->click();
    Einstellungsdatei gespeichert(Einstellungsdatei::benutzerpfad());
    Einstellungsschluessel k(gespeichert, Einstellungen::Ridar);
    EXPECT_EQ(k.text(QStringLiteral("Losnummer")), QStringLiteral("2468135"));
    EXPECT_EQ(k.flag(QStringLiteral("Spiel77Ja")), true);
    EXPECT_EQ(k.flag(QStringLiteral("Super6Ja")), false);
    EXPECT_EQ(k.flag(QStringLiteral("GlueckJa")), true);
}
