// The hand-over pages of kugelwerk-server and the caching headers of every page.
#include "tests/server/Serverprozess.h"

#include "core/online/Portallink.h"
#include "core/online/Tippmail.h"
#include "tests/Hilfen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <httplib.h>

using Hilfe::ziehung;

namespace {

class Abgabeseiten : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Serverprozess::vorhanden()) GTEST_SKIP() << "kugelwerk-server not built";
        db = dir.filePath(QStringLiteral("Zahlen08.dat"));
        Hilfe::datenbankSchreiben(db, {
                                          ziehung("03.10.2015", {7, 11, 12, 25, 28, 33}, 0, 4),
                                          ziehung("07.10.2015", {1, 2, 3, 4, 5, 6}, 0, 9),
                                      });
        QDir(dir.path()).mkdir(QStringLiteral("Script"));
        datei(QStringLiteral("Script/Lotto_de_lotto.kks"), "Klick [Z1_1]\r\n");
        datei(QStringLiteral("Script/binaer.kks"), QByteArray("MZ\0\0", 4));
        datei(QStringLiteral("geheim.kks"), "nicht im Script-Ordner\r\n");
    }
    void datei(const QString& name, const QByteArray& inhalt) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    std::unique_ptr<Serverprozess> starten(const QStringList& weitere = {}) {
        auto s = std::make_unique<Serverprozess>(
            db, QStringList{QStringLiteral("--scripts"), dir.filePath(QStringLiteral("Script"))} +
                    weitere);
        EXPECT_TRUE(s->laeuft());
        return s;
    }
    static httplib::Result holen(int port, const std::string& ziel,
                                 const httplib::Headers& kopf = {}) {
        httplib::Client c("127.0.0.1", port);
        c.set_connection_timeout(5);
        return c.Get(ziel, kopf);
    }
    QTemporaryDir dir;
    QString db;
};

TEST_F(Abgabeseiten, PortalLinkEndToEnd) {
    auto s = starten();
    const auto basis = holen(s->port(), Portallink::linkserverPfad(14).toStdString());
    ASSERT_TRUE(basis);
    ASSERT_EQ(basis->status, 200);
    const auto basislink = Portallink::basislinkPruefen(QString::fromStdString(basis->body));
    ASSERT_TRUE(basislink);
    EXPECT_TRUE(basislink->startsWith(s->basis() + QStringLiteral("/partner/klick?")));

    Tippschein schein;
    schein.setzeReihe(1, {"3", "11", "19", "27", "35", "43"});
    schein.setzeReihe(2, {"1", "2", "3", "4", "5", "5"});
    schein.setzeReihe(13, {"13", "14", "15", "16", "17", "18"});
    const Abgabeauswahl a{true, false, true, false, true, QStringLiteral("7654321")};
    const auto links = Portallink::links(*basislink, schein, 14, a, QStringLiteral("4711"));
    ASSERT_EQ(links.size(), 2);

    // The click hop sends the browser on to a path of this server, the portal page.
    const QUrl erster(links[0]);
    const auto hop = holen(
        s->port(), erster.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority).toStdString());
    ASSERT_TRUE(hop);
    ASSERT_EQ(hop->status, 302);
    const std::string ort = hop->get_header_value("Location");
    ASSERT_EQ(ort.rfind("/lotto/in-den-warenkorb-legen?", 0), 0u) << ort;
    const auto seite = holen(s->port(), ort);
    ASSERT_TRUE(seite);
    EXPECT_EQ(seite->status, 200);
    EXPECT_EQ(seite->get_header_value("Cache-Control"), "no-store");
    const QString html = QString::fromStdString(seite->body);
    EXPECT_TRUE(html.contains(QStringLiteral("<td>Samstag</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("7654321")));
    EXPECT_TRUE(html.contains(QStringLiteral(
        "<td>3</td><td>11</td><td>19</td><td>27</td><td>35</td><td>43</td><td>gültig")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td>5</td><td>5</td><td>ungültig")));
    EXPECT_TRUE(html.contains(QStringLiteral("2 Tipp(s) im Warenkorb")));

    // The hop goes to nowhere else, whatever diurl says.
    for (const char* fremd :
         {"/partner/klick?diurl=https%3A%2F%2Fboese.example%2F",
          "/partner/klick?diurl=%2F%2Fboese.example%2Flotto", "/partner/klick"}) {
        const auto r = holen(s->port(), fremd);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 400) << fremd;
        EXPECT_FALSE(r->has_header("Location"));
    }
}

TEST_F(Abgabeseiten, EveryPageEscapesWhatItEchoes) {
    auto s =
        starten({QStringLiteral("--mitteilung"), QStringLiteral("Wartung <b>heute</b> & morgen")});
    const auto notiz = holen(s->port(), Portallink::linkserverPfad(5).toStdString());
    ASSERT_TRUE(notiz);
    EXPECT_GE(notiz->status, 400);
    EXPECT_NE(notiz->body.find("Mitteilung"), std::string::npos);
    EXPECT_NE(notiz->body.find("Wartung &lt;b&gt;heute&lt;/b&gt; &amp; morgen"), std::string::npos);
    for (const char* ziel : {"/lotto/in-den-warenkorb-legen?kasten1=%3Cscript%3Ealert(1)%3C/"
                             "script%3E&tag_teilnahme=%3Cx%3E"
                             "&spielscheinnummer=%22%3E%3Cimg%3E",
                             "/auswerten.asp?Z1_1=%3Cscript%3E&Z1_2=2"}) {
        const auto r = holen(s->port(), ziel);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->body.find("<script>"), std::string::npos) << ziel;
        EXPECT_EQ(r->body.find("<img>"), std::string::npos) << ziel;
        EXPECT_EQ(r->body.find("<x>"), std::string::npos) << ziel;
    }
}

TEST_F(Abgabeseiten, EvaluationOfTheMailLink) {
    auto s = starten();
    Tippschein schein;
    schein.setzeReihe(1, {"1", "2", "3", "7", "11", "40"});
    schein.setzeReihe(3, {"4", "5", "6", "12", "25", "49"});
    schein.setzeReihe(4, {"", "5", "6", "12", "25", "49"}); // not complete: named, not evaluated
    const QUrl link(
        Tippmail::auswertungslink(s->basis() + QStringLiteral("/auswerten.asp"), schein));
    const auto r =
        holen(s->port(), link.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority).toStdString());
    ASSERT_TRUE(r);
    ASSERT_EQ(r->status, 200);
    EXPECT_EQ(r->get_header_value("Cache-Control"), "no-store");
    const QString html = QString::fromStdString(r->body);
    // Newest drawing first: 07.10.2015 (1..6), then 03.10.2015 (7 11 12 25 28 33).
    const auto neu = html.indexOf(QStringLiteral("07.10.15"));
    const auto alt = html.indexOf(QStringLiteral("03.10.15"));
    ASSERT_GE(neu, 0);
    ASSERT_GT(alt, neu);
    const QString ersteZiehung = html.mid(neu, alt - neu);
    const QString zweiteZiehung = html.mid(alt);
    EXPECT_TRUE(ersteZiehung.contains(
        QStringLiteral("1. Tipp</th><td class=\"t\">1</td><td class=\"t\">2</td><td "
                       "class=\"t\">3</td><td>7</td><td>11</td><td>40</td><td>3 Richtige")));
    EXPECT_TRUE(ersteZiehung.contains(QStringLiteral("3. Tipp</th><td class=\"t\">4</td>")));
    EXPECT_TRUE(
        zweiteZiehung.contains(QStringLiteral("<td>2 Richtige</td></tr>\n<tr><th>3. Tipp")));
    EXPECT_TRUE(
        zweiteZiehung.contains(QStringLiteral("<td class=\"t\">25</td><td>49</td><td>2 Richtige")));
    EXPECT_TRUE(
        html.contains(QStringLiteral("Nicht ausgewertet (unvollständig oder ungültig): Tipp 4")));
}

TEST_F(Abgabeseiten, ScriptServerHandsOutPlainTemplatesOnly) {
    auto s = starten();
    const auto gut = holen(s->port(), "/scripts/Lotto_de_lotto.kks.txt");
    ASSERT_TRUE(gut);
    EXPECT_EQ(gut->status, 200);
    EXPECT_EQ(gut->body, "Klick [Z1_1]\r\n");
    EXPECT_TRUE(gut->has_header("Last-Modified"));
    EXPECT_TRUE(gut->has_header("ETag"));
    for (const char* schlecht :
         {"/scripts/binaer.kks.txt", "/scripts/..%2Fgeheim.kks.txt", "/scripts/../geheim.kks.txt",
          "/scripts/fehlt.kks.txt", "/scripts/Lotto_de_lotto.kks"}) {
        const auto r = holen(s->port(), schlecht);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 404) << schlecht;
        EXPECT_EQ(r->body.find("nicht im Script-Ordner"), std::string::npos) << schlecht;
    }
    const auto nochmal = holen(s->port(), "/scripts/Lotto_de_lotto.kks.txt",
                               {{"If-Modified-Since", gut->get_header_value("Last-Modified")}});
    ASSERT_TRUE(nochmal);
    EXPECT_EQ(nochmal->status, 304);
    EXPECT_TRUE(nochmal->body.empty());
}

TEST_F(Abgabeseiten, CachingHeaders) {
    auto s = starten();
    struct Fall {
        const char* ziel;
        int status;
        const char* cache;
        bool etag;
    };
    const Fall faelle[] = {
        {"/zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=20151003", 200,
         "public, max-age=31536000, immutable", true},
        {"/zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=20151007", 200, "public, max-age=300", true},
        {"/zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=20151010", 500, "public, max-age=60", false},
        {"/layer.php?content=statistik/gwz_lotto.php&nr=1", 200,
         "public, max-age=31536000, immutable", true},
        {"/layer.php?content=statistik/gwz_lotto.php&nr=2", 200, "public, max-age=300", true},
        {"/layer.php?content=statistik/gwz_lotto.php&nr=3", 200, "public, max-age=60", true},
        {"/zahlen/VevezIZ_eintragen.asp?Programm=VevezIZ", 400, "no-store", false},
        {"/zahlen/lotto_neu.asp?Programm=x", 400, "no-store", false},
        {"/auswerten.asp?Z1_1=1", 200, "no-store", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ziel);
        const auto r = holen(s->port(), f.ziel);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, f.status);
        EXPECT_EQ(r->get_header_value("Cache-Control"), f.cache);
        EXPECT_EQ(r->has_header("ETag"), f.etag);
        if (!f.etag) continue;
        const std::string tag = r->get_header_value("ETag");
        const auto frisch = holen(s->port(), f.ziel, {{"If-None-Match", tag}});
        ASSERT_TRUE(frisch);
        EXPECT_EQ(frisch->status, 304);
        EXPECT_EQ(frisch->get_header_value("ETag"), tag);
        const auto veraltet = holen(s->port(), f.ziel, {{"If-None-Match", "\"anders\""}});
        ASSERT_TRUE(veraltet);
        EXPECT_EQ(veraltet->status, 200);
        EXPECT_EQ(veraltet->body, r->body);
    }
}

} // namespace

// Installed (bin/ beside share/kugelwerk), the server serves the delivered click scripts;
// where it finds none, it says so at start.
TEST_F(Abgabeseiten, InstallierterServerFindetSeineSkripte) {
    const struct {
        const char* was;
        bool mitSkripten;
        int status;
    } faelle[] = {{"installed", true, 200}, {"without scripts", false, 404}};
    for (const auto& f : faelle) {
        QTemporaryDir wurzel;
        ASSERT_TRUE(QDir().mkpath(wurzel.filePath(QStringLiteral("bin"))));
        const QString programm = wurzel.filePath(QStringLiteral("bin/kugelwerk-server"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KUGELWERK_SERVER), programm));
        const QString skripte = wurzel.filePath(QStringLiteral("share/kugelwerk/Script"));
        if (f.mitSkripten) {
            ASSERT_TRUE(QDir().mkpath(skripte));
            ASSERT_TRUE(
                QFile::copy(QStringLiteral(KUGELWERK_SOURCE_DIR "/data/Script/Lotto_de_lotto.kks"),
                            skripte + QStringLiteral("/Lotto_de_lotto.kks")));
        }
        Serverprozess s(db, {}, programm);
        ASSERT_TRUE(s.laeuft()) << f.was;
        const auto r = holen(s.port(), "/scripts/Lotto_de_lotto.kks.txt");
        ASSERT_TRUE(r) << f.was;
        EXPECT_EQ(r->status, f.status) << f.was;
        // Both lines are written before the server listens.
        const QString meldungen = s.warteAufMeldung(
            f.mitSkripten ? QStringLiteral("Einsendungen nach") : QStringLiteral("Klick-Skripte"));
        EXPECT_EQ(meldungen.contains(QStringLiteral("Klick-Skripte")), !f.mitSkripten) << f.was;
    }
}
