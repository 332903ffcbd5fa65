// The mail window against a real SMTP server: fields, sending off the window
// thread, the ini file beside the program and the password that never lands in it.
#include "Mimepruefung.h"
#include "Smtpserver.h"

#include "app/TForm1.h"
#include "core/basis/Uhr.h"
#include "desktop/Dialoge.h"
#include "desktop/Geheimnisse.h"
#include "gui/online/OnlineSteuerung.h"
#include "gui/online/TMailerForm.h"
#include "tests/Testfenster.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The outcome of the next send of the window, waiting for it with the event loop running.
struct Ende {
    explicit Ende(TMailerForm& f) {
        QObject::connect(&f, &TMailerForm::sendungBeendet, &f, [this](bool g) { gesendet = g; });
    }
    bool warten(int ms) {
        QElapsedTimer uhr;
        uhr.start();
        while (!gesendet && uhr.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return gesendet.has_value();
    }
    std::optional<bool> gesendet;
};

void warten(int ms) {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

class MailerGui : public ::testing::Test {
protected:
    void SetUp() override {
        if (!aiosmtpdDa()) GTEST_SKIP() << "python3-aiosmtpd fehlt";
        Geheimnisse::abschalten(true); // no desktop session here: nothing is kept
        ini = dir.filePath(QStringLiteral("kugelwerk.ini"));
    }
    void TearDown() override { Geheimnisse::abschalten(false); }
    template <class T> static T* c(QWidget& w, const char* name) {
        return w.findChild<T*>(QString::fromLatin1(name));
    }
    // Fills the fields, sends and waits for the end of the send.
    static bool senden(TMailerForm& f) {
        Ende ende(f);
        c<QPushButton>(f, "ButtonSend")->click();
        EXPECT_TRUE(f.sendetGerade());
        EXPECT_TRUE(ende.warten(30000));
        return ende.gesendet.value_or(false);
    }
    QTemporaryDir dir;
    QString ini;
};

TEST_F(MailerGui, SendsOverStarttlsAndKeepsNoPassword) {
    Smtpserver s(dir.path(), {QStringLiteral("--starttls"), QStringLiteral("--auth"),
                              QStringLiteral("spieler:Geheim-123")});
    ASSERT_GT(s.port(), 0);
    Uhr::festsetzen(QDate(2026, 12, 24));
    {
        // A missing ini gives empty fields.
        TMailerForm f(ini);
        EXPECT_TRUE(c<QLineEdit>(f, "EditHost")->text().isEmpty());
        EXPECT_TRUE(c<QLineEdit>(f, "EditUser")->text().isEmpty());
        Tippschein schein;
        schein.setzeReihe(1, {"1", "2", "3", "4", "5", "6"});
        f.tippmail(schein, QStringLiteral("http://127.0.0.1:8049/auswerten.asp"),
                   QDate(2026, 12, 24));
        EXPECT_EQ(c<QLineEdit>(f, "EditSubject")->text(),
                  QStringLiteral("Velmar Kugelwerk Tipp vom 24.12.2026"));
        c<QLineEdit>(f, "EditHost")->setText(s.host());
        c<QLineEdit>(f, "EditUser")->setText(QStringLiteral("spieler"));
        c<QLineEdit>(f, "EditPass")->setText(QStringLiteral("Geheim-123"));
        c<QLineEdit>(f, "EditFrom")->setText(QStringLiteral("ich@example.org"));
        c<QLineEdit>(f, "EditTo")->setText(QStringLiteral("du@example.org"));
        c<QLineEdit>(f, "EditCC")->setText(QStringLiteral("kopie@example.org"));
        c<QPushButton>(f, "Button1")->click();
        EXPECT_TRUE(c<QPlainTextEdit>(f, "MemoHtml")
                        ->toPlainText()
                        .startsWith(QStringLiteral("<html><body>1,2,3")));

        // The certificate of the throw-away CA is not trusted: refused, window stays.
        f.show();
        EXPECT_FALSE(senden(f));
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(c<QPlainTextEdit>(f, "MemoStatus")
                        ->toPlainText()
                        .startsWith(QStringLiteral("ERROR: ")));
        EXPECT_EQ(Dialoge::gezeigteMeldungen().size(), 1);

        // For one's own server: the box, and the mail goes out; the window closes.
        c<QCheckBox>(f, "CheckBoxZertifikat")->setChecked(true);
        EXPECT_TRUE(senden(f));
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(c<QPlainTextEdit>(f, "MemoStatus")
                        ->toPlainText()
                        .contains(QStringLiteral("Status: Mail gesendet")));
    }
    EXPECT_EQ(s.umschlag()[QStringLiteral("to")].toArray().size(), 2);
    // Sent on the day the program counts as today.
    const QString datum = Mimepruefung::lesenDatei(s.post(
        QStringLiteral("1.eml")))[QStringLiteral("kopf")][QStringLiteral("Date")]
                              .toString();
    EXPECT_TRUE(datum.startsWith(QStringLiteral("Thu, 24 Dec 2026 "))) << datum.toStdString();
    QSettings gelesen(ini, QSettings::IniFormat);
    EXPECT_EQ(gelesen.value(QStringLiteral("SMTP/Host")).toString(), s.host());
    EXPECT_EQ(gelesen.value(QStringLiteral("SMTP/User")).toString(), QStringLiteral("spieler"));
    EXPECT_EQ(gelesen.value(QStringLiteral("MAIL/CC")).toString(),
              QStringLiteral("kopie@example.org"));
    EXPECT_FALSE(gelesen.contains(QStringLiteral("SMTP/Pass")));
    // The password stands in no file the window wrote.
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("Geheim-123"));
}

TEST_F(MailerGui, OldPlainPasswordLeavesTheIni) {
    {
        QSettings alt(ini, QSettings::IniFormat);
        alt.setValue(QStringLiteral("SMTP/Host"), QStringLiteral("mail.example.org"));
        alt.setValue(QStringLiteral("SMTP/Pass"), QStringLiteral("Klartext-1"));
    }
    {
        TMailerForm f(ini);
        EXPECT_EQ(c<QLineEdit>(f, "EditHost")->text(), QStringLiteral("mail.example.org"));
        f.close();
    }
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("Klartext-1"));
}

TEST_F(MailerGui, CancelWhileTheServerIsSlow) {
    Smtpserver s(dir.path(), {QStringLiteral("--slow"), QStringLiteral("60")});
    ASSERT_GT(s.port(), 0);
    TMailerForm f(ini);
    c<QLineEdit>(f, "EditHost")->setText(s.host());
    c<QLineEdit>(f, "EditFrom")->setText(QStringLiteral("ich@example.org"));
    c<QLineEdit>(f, "EditTo")->setText(QStringLiteral("du@example.org"));
    c<QPlainTextEdit>(f, "MemoText")->setPlainText(QStringLiteral("a"));
    f.show();
    // The caption a language file gave the button comes back after the send.
    c<QPushButton>(f, "ButtonSend")->setText(QStringLiteral("Envoyer"));
    Ende ende(f);
    QElapsedTimer uhr;
    uhr.start();
    c<QPushButton>(f, "ButtonSend")->click();
    EXPECT_EQ(c<QPushButton>(f, "ButtonSend")->text(), QStringLiteral("Abbrechen"));
    warten(1500); // the window keeps running its events meanwhile
    c<QPushButton>(f, "ButtonSend")->click();
    ASSERT_TRUE(ende.warten(10000));
    EXPECT_FALSE(*ende.gesendet);
    EXPECT_EQ(c<QPushButton>(f, "ButtonSend")->text(), QStringLiteral("Envoyer"));
    EXPECT_LT(uhr.elapsed(), 15000);
    EXPECT_TRUE(
        c<QPlainTextEdit>(f, "MemoStatus")->toPlainText().contains(QStringLiteral("Abgebrochen")));
    EXPECT_FALSE(QFile::exists(s.post(QStringLiteral("1.eml"))));
    Dialoge::gezeigteMeldungen();
}

TEST_F(MailerGui, DasHauptfensterSagtDassDieMailGesendetIst) {
    Smtpserver s(dir.path(), {});
    ASSERT_GT(s.port(), 0);
    Hilfe::Testfenster haupt({.ordner = dir.path()});
    TMailerForm* f = haupt->findChild<OnlineSteuerung*>()->mailfenster();
    ASSERT_TRUE(f);
    std::optional<bool> gesendet;
    QObject::connect(f, &TMailerForm::sendungBeendet, f, [&](bool g) { gesendet = g; });
    QTimer::singleShot(0, f, [&] {
        c<QLineEdit>(*f, "EditHost")->setText(s.host());
        c<QLineEdit>(*f, "EditFrom")->setText(QStringLiteral("ich@example.org"));
        c<QLineEdit>(*f, "EditTo")->setText(QStringLiteral("du@example.org"));
        c<QPushButton>(*f, "ButtonSend")->click();
    });
    // The mail button opens the window modally; a sent mail closes it.
    haupt->ctl<QAbstractButton>(QStringLiteral("SpeedButton16"))->click();
    ASSERT_TRUE(gesendet.has_value());
    EXPECT_TRUE(*gesendet);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(haupt->findChild<QLabel*>(QStringLiteral("StatusPanel1"))->text(),
              QStringLiteral("Die E-Mail an du@example.org wurde gesendet."));
    Dialoge::gezeigteMeldungen();
}

} // namespace
