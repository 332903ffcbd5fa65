#include "core/online/Mime.h"

#include "Mimepruefung.h"
#include "core/basis/Fehler.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class MimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (Mimepruefung::python().isEmpty()) GTEST_SKIP() << "kein python3";
    }
    QString datei(const char* name, const QByteArray& inhalt) {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return f.fileName();
    }
    static Mail grundmail() {
        Mail m;
        m.von = {QStringLiteral("Velmar Software"), QStringLiteral("ich@example.org")};
        m.an = {QStringLiteral("Spielgemeinschaft Müller"), QStringLiteral("du@example.org")};
        m.betreff = QStringLiteral("Velmar Kugelwerk Tipp vom 24.12.2026");
        return m;
    }
    // "depth:type" of every part in document order.
    static QStringList baum(const QJsonObject& o) {
        QStringList l;
        for (const auto& t : o[QStringLiteral("teile")].toArray())
            l << QString::number(t[QStringLiteral("tiefe")].toInt()) + QLatin1Char(':') +
                     t[QStringLiteral("art")].toString();
        return l;
    }
    QTemporaryDir dir;
};

TEST_F(MimeTest, TreesOfTheMailKinds) {
    const QString pdf = datei("Tipp 1.pdf", "%PDF-1.4 x");
    const QString ktp = datei("20261224.ktp", "1,2,3,4,5,6\r\n");
    const QString png = datei("bild.png", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));
    struct Fall {
        const char* name;
        const char* text;
        const char* html;
        QStringList anhaenge;
        QStringList baum;
    };
    const Fall faelle[] = {
        {"only text", "1,2,3,4,5,6\n", "", {}, {"0:multipart/alternative", "1:text/plain"}},
        {"text and HTML",
         "a",
         "<b>a</b>",
         {},
         {"0:multipart/alternative", "1:text/plain", "1:text/html"}},
        {"both bodies and an attachment",
         "a",
         "<b>a</b>",
         {pdf},
         {"0:multipart/mixed", "1:multipart/alternative", "2:text/plain", "2:text/html",
          "1:application/pdf"}},
        {"text and two attachments",
         "a",
         "",
         {ktp, png},
         {"0:multipart/mixed", "1:text/plain", "1:application/octet-stream", "1:image/png"}},
        {"nothing but an attachment", "", "", {png}, {"0:multipart/mixed", "1:image/png"}},
        {"no bodies at all", "", "", {}, {"0:multipart/alternative", "1:text/plain"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Mail m = grundmail();
        m.text = QString::fromUtf8(f.text);
        m.html = QString::fromUtf8(f.html);
        m.anhaenge = f.anhaenge;
        const auto o = Mimepruefung::lesen(Mime::bauen(m, QDateTime::currentDateTime()).daten);
        EXPECT_EQ(baum(o), f.baum);
        EXPECT_TRUE(o[QStringLiteral("defekte")].toArray().isEmpty());
    }
}

TEST_F(MimeTest, HeadersBodiesAndAttachmentsReadBack) {
    Mail m = grundmail();
    m.cc = QStringLiteral("a@example.org; \"B, C\" <b@example.org>");
    m.bcc = QStringLiteral("geheim@example.org");
    m.betreff = QStringLiteral("Grüße – Tipp");
    m.text = QStringLiteral("Zeile 1\nÄ & <b>\n.\n") + QString(1200, QLatin1Char('x'));
    m.html = QStringLiteral("<html>ü</html>");
    m.empfangsbestaetigung = true;
    const QString anhang = datei("Schein ä.pdf", QByteArray("%PDF\0\xff", 6));
    m.anhaenge = {anhang, dir.filePath(QStringLiteral("weg.txt")), QString()};
    const auto n = Mime::bauen(m, QDateTime::currentDateTime());
    EXPECT_EQ(n.absender, QStringLiteral("ich@example.org"));
    EXPECT_EQ(n.empfaenger, QStringList({"du@example.org", "a@example.org", "b@example.org",
                                         "geheim@example.org"}));
    EXPECT_EQ(n.fehlendeAnhaenge, QStringList{dir.filePath(QStringLiteral("weg.txt"))});
    EXPECT_FALSE(n.daten.contains("geheim@example.org"));

    const auto o = Mimepruefung::lesen(n.daten);
    const auto kopf = o[QStringLiteral("kopf")].toObject();
    EXPECT_EQ(kopf[QStringLiteral("Subject")].toString(), m.betreff);
    EXPECT_EQ(kopf[QStringLiteral("X-Mailer")].toString(), QStringLiteral("Velmar Software"));
    EXPECT_EQ(kopf[QStringLiteral("To")].toString(),
              QStringLiteral("Spielgemeinschaft Müller <du@example.org>"));
    EXPECT_EQ(kopf[QStringLiteral("Disposition-Notification-To")].toString(),
              QStringLiteral("\"Velmar Software\" <ich@example.org>"));
    EXPECT_EQ(kopf[QStringLiteral("Cc")].toString(),
              QStringLiteral("a@example.org, \"B, C\" <b@example.org>"));
    EXPECT_FALSE(kopf.contains(QStringLiteral("Bcc")));
    const auto teile = o[QStringLiteral("teile")].toArray();
    ASSERT_EQ(teile.size(), 5);
    const auto text = teile[2].toObject();
    EXPECT_EQ(text[QStringLiteral("zeichensatz")].toString(), QStringLiteral("utf-8"));
    // The long line cannot go 8bit; the text arrives unchanged all the same.
    EXPECT_EQ(text[QStringLiteral("inhalt")].toString().toStdString(), m.text.toStdString());
    EXPECT_EQ(teile[3].toObject()[QStringLiteral("kodierung")].toString(), QStringLiteral("8bit"));
    const auto pdf = teile[4].toObject();
    EXPECT_EQ(pdf[QStringLiteral("dateiname")].toString(), QStringLiteral("Schein ä.pdf"));
    EXPECT_EQ(pdf[QStringLiteral("verwendung")].toString(), QStringLiteral("attachment"));
    EXPECT_EQ(pdf[QStringLiteral("inhalt")].toString(), QStringLiteral("2550444600ff"));
}

TEST_F(MimeTest, NoHeaderInjection) {
    struct Fall {
        const char* name;
        void (*setzen)(Mail&);
    };
    const Fall faelle[] = {
        {"To-Email",
         [](Mail& m) { m.an.adresse = QStringLiteral("du@example.org\r\nBcc: x@y.z"); }},
        {"From-Email", [](Mail& m) { m.von.adresse = QStringLiteral("ich@example.org\nX: y"); }},
        {"CC", [](Mail& m) { m.cc = QStringLiteral("a@example.org\r\nBcc: x@y.z"); }},
        {"Betreff", [](Mail& m) { m.betreff = QStringLiteral("Tipp\r\nBcc: x@y.z"); }},
        {"From-Name", [](Mail& m) { m.von.name = QStringLiteral("V\nBcc: x@y.z"); }},
        {"address with blank", [](Mail& m) { m.an.adresse = QStringLiteral("a b@example.org"); }},
        {"no address", [](Mail& m) { m.an.adresse = QString(); }},
        {"two at signs", [](Mail& m) { m.cc = QStringLiteral("a@b@example.org"); }},
        {"angle bracket", [](Mail& m) { m.an.adresse = QStringLiteral("a>@example.org"); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Mail m = grundmail();
        f.setzen(m);
        EXPECT_THROW(Mime::bauen(m, QDateTime::currentDateTime()), Fehler);
    }
    // A quote or a line break in the display name of an address list stays inside it.
    Mail m = grundmail();
    m.an.name = QStringLiteral("Er \"sagt\" Hallo");
    const auto o = Mimepruefung::lesen(Mime::bauen(m, QDateTime::currentDateTime()).daten);
    EXPECT_EQ(o[QStringLiteral("kopf")].toObject()[QStringLiteral("To")].toString(),
              QStringLiteral("\"Er \\\"sagt\\\" Hallo\" <du@example.org>"));
}

TEST_F(MimeTest, UnreadableAttachmentStopsTheMail) {
    // A file whose read fails for every user, root included: the process's own memory has
    // no page at offset 0.
    const QString gesperrt = QStringLiteral("/proc/self/mem");
    Mail m = grundmail();
    m.text = QStringLiteral("a");
    m.anhaenge = {gesperrt};
    EXPECT_THROW(Mime::bauen(m, QDateTime::currentDateTime()), Fehler);
}

} // namespace
