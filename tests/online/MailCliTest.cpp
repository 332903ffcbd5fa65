// kugelwerk-cli mail against a real SMTP server (aiosmtpd) on 127.0.0.1: with and
// without TLS, with a login, a refused recipient and a dropped connection.
#include "Mimepruefung.h"
#include "Smtpserver.h"

#include "platform/Smtp.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Lauf {
    int status = -1;
    QString aus;
    QString fehler;
};

Lauf mail(const QStringList& argumente, const QByteArray& eingabe = {}) {
    QProcess p;
    p.start(QStringLiteral(KUGELWERK_CLI),
            QStringList{QStringLiteral("--row"), QStringLiteral("1=3,11,19,27,35,43"),
                        QStringLiteral("--row"), QStringLiteral("3=1,2,3,4,5,6"),
                        QStringLiteral("--today"), QStringLiteral("24.12.2026"),
                        QStringLiteral("mail")} +
                argumente);
    p.write(eingabe);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000)) p.kill();
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

class MailCli : public ::testing::Test {
protected:
    void SetUp() override {
        if (!aiosmtpdDa()) GTEST_SKIP() << "python3-aiosmtpd fehlt";
    }
    QTemporaryDir dir;
};

TEST_F(MailCli, StarttlsWithLoginAndAttachment) {
    Smtpserver s(dir.path(), {QStringLiteral("--starttls"), QStringLiteral("--auth"),
                              QStringLiteral("spieler:Geheim-123")});
    ASSERT_GT(s.port(), 0);
    const QString anhang = dir.filePath(QStringLiteral("Tipp.pdf"));
    QFile f(anhang);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4");
    f.close();
    const Lauf l =
        mail({"--to", "du@example.org", "--from", "ich@example.org", "--server", s.host(), "--user",
              "spieler", "--cacert", s.ca(), "--attach", anhang, "--html"},
             "Geheim-123\n");
    ASSERT_EQ(l.status, 0) << l.aus.toStdString() << l.fehler.toStdString();
    EXPECT_TRUE(l.aus.contains(QStringLiteral("Status: Schalte auf TLS um (STARTTLS)")));
    EXPECT_TRUE(l.aus.contains(QStringLiteral("Status: Angemeldet")));
    EXPECT_TRUE(l.aus.contains(QStringLiteral("Status: Mail gesendet")));
    // Neither the password nor its base64 form shows up anywhere.
    for (const QString& geheim :
         {QStringLiteral("Geheim-123"),
          QString::fromLatin1(QByteArray("\0spieler\0Geheim-123", 19).toBase64())})
        EXPECT_FALSE((l.aus + l.fehler).contains(geheim));

    const auto u = s.umschlag();
    EXPECT_TRUE(u[QStringLiteral("tls")].toBool());
    EXPECT_EQ(u[QStringLiteral("to")].toArray().first().toString(),
              QStringLiteral("du@example.org"));
    const auto o = Mimepruefung::lesenDatei(s.post(QStringLiteral("1.eml")));
    const auto kopf = o[QStringLiteral("kopf")].toObject();
    EXPECT_EQ(kopf[QStringLiteral("Subject")].toString(),
              QStringLiteral("Velmar Kugelwerk Tipp vom 24.12.2026"));
    EXPECT_EQ(kopf[QStringLiteral("X-Mailer")].toString(), QStringLiteral("Velmar Software"));
    // The day the tool counts as today (--today), not the computer's.
    EXPECT_TRUE(
        kopf[QStringLiteral("Date")].toString().startsWith(QStringLiteral("Thu, 24 Dec 2026 ")))
        << kopf[QStringLiteral("Date")].toString().toStdString();
    const auto teile = o[QStringLiteral("teile")].toArray();
    ASSERT_EQ(teile.size(), 5);
    EXPECT_EQ(teile[0].toObject()[QStringLiteral("art")].toString(),
              QStringLiteral("multipart/mixed"));
    EXPECT_EQ(teile[4].toObject()[QStringLiteral("art")].toString(),
              QStringLiteral("application/pdf"));
    const QString text = teile[2].toObject()[QStringLiteral("inhalt")].toString();
    EXPECT_TRUE(text.startsWith(QStringLiteral(
        "3,11,19,27,35,43\n1,2,3,4,5,6\n \n \nWeb-Link für Online Auswertung:\nhttp://")));
    EXPECT_TRUE(text.contains(QStringLiteral("/auswerten.asp?Z1_1=3&Z1_2=11&")));
}

TEST_F(MailCli, PlainServerWithoutLogin) {
    Smtpserver s(dir.path(), {});
    ASSERT_GT(s.port(), 0);
    const Lauf l = mail({"--to", "du@example.org", "--server", s.host()});
    ASSERT_EQ(l.status, 0) << l.aus.toStdString() << l.fehler.toStdString();
    EXPECT_FALSE(s.umschlag()[QStringLiteral("tls")].toBool());
    EXPECT_EQ(s.umschlag()[QStringLiteral("from")].toString(), QStringLiteral("du@example.org"));
}

TEST_F(MailCli, FailuresEndWithAClearMessage) {
    struct Fall {
        const char* name;
        QStringList server;
        QStringList argumente;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"login offered without TLS: refused before the password goes out",
         {"--auth", "spieler:Geheim-123", "--auth-plain"},
         {"--user", "spieler"},
         "nie unverschlüsselt"},
        {"certificate of an unknown CA", {"--starttls"}, {}, "nicht vertrauenswürdig"},
        {"refused recipient",
         {"--refuse", "du@example.org"},
         {},
         "ERROR:550 5.1.1 <du@example.org>"},
        {"connection dropped during the mail", {"--drop"}, {}, "unterbrochen"},
        // A refusal is said with the server's answer, not as a broken connection.
        {"sender refused", {"--refuse-mail"}, {}, "hat den Absender abgelehnt: 550 5.7.1"},
        {"every recipient refused",
         {"--refuse", "du@example.org"},
         {},
         "hat alle Empfänger abgelehnt: 550 5.1.1"},
        {"mail refused after its end",
         {"--reject-data"},
         {},
         "hat die gesendete Nachricht abgelehnt: 554 5.6.0"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir d;
        Smtpserver s(d.path(), f.server);
        ASSERT_GT(s.port(), 0);
        const Lauf l =
            mail(QStringList{"--to", "du@example.org", "--server", s.host()} + f.argumente,
                 "Geheim-123\n");
        EXPECT_EQ(l.status, 1);
        EXPECT_TRUE((l.aus + l.fehler).contains(QString::fromUtf8(f.meldung)))
            << l.aus.toStdString() << l.fehler.toStdString();
        EXPECT_FALSE(QFile::exists(s.post(QStringLiteral("1.eml"))));
        EXPECT_FALSE(QFile::exists(s.post(QStringLiteral("auth.log"))));
    }
}

TEST_F(MailCli, BadInputIsRefusedBeforeConnecting) {
    struct Fall {
        QStringList argumente;
        const char* meldung;
    };
    const Fall faelle[] = {
        {{"--to", "du@example.org\r\nBcc: x@y.z"}, "keine gültige E-Mail-Adresse (Feld \"--to\")"},
        {{"--to", "du@example.org", "--from", "ich bin"}, "(Feld \"--from\")"},
        {{"--to", "du@example.org", "--server", "host/pfad@x"}, "ist kein SMTP-Server"},
        {{"--to", "du@example.org", "--server", "127.0.0.1:70000"}, "ist kein SMTP-Server"},
        {{"--to", "du@example.org", "--user", "spieler"}, "Passwort fehlt"},
        {{"--to", "du@example.org", "--attach", "/gibt/es/nicht.pdf"}, "gibt es nicht"},
        {{"--to", "du@example.org", "--server", "127.0.0.1:1"}, "Keine Verbindung"},
    };
    for (const auto& f : faelle) {
        const Lauf l = mail(f.argumente);
        EXPECT_EQ(l.status, 1) << f.meldung;
        EXPECT_TRUE((l.aus + l.fehler).contains(QString::fromUtf8(f.meldung)))
            << l.aus.toStdString() << l.fehler.toStdString();
    }
}

} // namespace

// A server that falls silent after the end of the mail is given up after the stated
// silence, once: its goodbye is not waited for as long again.
TEST_F(MailCli, StilleNachDemEndeEinmal) {
    Smtpserver s(dir.path(), {QStringLiteral("--slow"), QStringLiteral("3600")});
    ASSERT_GT(s.port(), 0);
    SmtpZugang z;
    z.host = s.host();
    z.stillezeitSek = 3;
    Mime::Nachricht n;
    n.daten = "Subject: x\r\n\r\nHallo\r\n";
    n.absender = QStringLiteral("ich@example.org");
    n.empfaenger = {QStringLiteral("du@example.org")};
    QElapsedTimer uhr;
    uhr.start();
    const SmtpErgebnis e = Smtp::senden(z, n, {});
    const qint64 dauer = uhr.elapsed();
    EXPECT_FALSE(e.gesendet);
    EXPECT_TRUE(e.fehler.contains(QStringLiteral("Zeitüberschreitung"))) << e.fehler.toStdString();
    // Twice the silence is what waiting for the goodbye as well took.
    EXPECT_LT(dauer, 2 * z.stillezeitSek * 1000 - 500);
}
