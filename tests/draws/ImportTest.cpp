// Reading drawings from our CSV, the lottery companies' results export and a
// database file, told apart by content.
#include "core/draws/Import.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/draws/Csv.h"
#include "core/draws/Ziehungsdatei.h"
#include "tests/Hilfen.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <map>

namespace {

// A results export as the official pages deliver it: Latin-1, CR LF, padded fields,
// a header per year, "--" for empty fields, payouts, footer lines.
QByteArray ergebnisexport(const char* zeilen) {
    const QByteArray kopf = "     Datum; ;        Gewinnzahlen;ZZ;S;Spiel77;Super6;  "
                            "Spieleinsatz;Anz. Kl. 1;  Quote Kl. 1\r\n";
    QByteArray text = kopf + QByteArray(zeilen).replace("\n", "\r\n");
    text += "\r\nSpieleins\xE4tze und Quoten in EUR\r\n\r\nAlle Angaben ohne Gew\xE4hr";
    return text;
}

} // namespace

TEST(Import, ErgebnisexportLesen) {
    const QByteArray datei =
        ergebnisexport("23.02.2013; ;49;35;26;17;46;44;--;47;2;2169907;704292; 49.597.813,50;   "
                       "Jackpot; 2.761.358,50\n"
                       "     Datum; ;        Gewinnzahlen;ZZ;S;Spiel77;Super6;  Spieleinsatz;Anz. "
                       "Kl. 1;  Quote Kl. 1\n"
                       "03.01.2018; ;45;10;34;31;15;35;--;--;8;8977180;373159; 22.909.485,00;   "
                       "Jackpot; 6.803.818,90\n"
                       "06.01.2018; ;37;47;46;32; 5;14;--;--;0;0434352;046771;              ;      "
                       "    ;             \n");
    const auto g = Import::lesen(datei);
    EXPECT_EQ(g.format, Import::Format::Ergebnisexport);
    EXPECT_EQ(
        g.ziehungen,
        (std::vector<TZiehung>{
            Hilfe::ziehung("23.02.2013", {49, 35, 26, 17, 46, 44}, 47, 2, "2169907", "704292"),
            Hilfe::ziehung("03.01.2018", {45, 10, 34, 31, 15, 35}, 0, 8, "8977180", "373159"),
            Hilfe::ziehung("06.01.2018", {37, 47, 46, 32, 5, 14}, 0, 0, "0434352", "046771"),
        }));

    const char* kaputt[] = {
        "32.01.2018; ;45;10;34;31;15;35;--;--;8;8977180;373159;1\n",
        "03.01.2018; ;45;10;34;31;15;50;--;--;8;8977180;373159;1\n",
        "03.01.2018; ;45;10;34;31;15;45;--;--;8;8977180;373159;1\n",
        "03.01.2018; ;45;10;34;31;15;35;--;--;10;8977180;373159;1\n",
        "03.01.2018; ;45;10;34;31;15;35;--;--;8;897718;373159;1\n",
        "03.01.2018; ;45;10;34;31;15;35;--;--;8;8977180\n",
        "Summe; ;1;2\n",
    };
    for (const char* z : kaputt)
        EXPECT_THROW(Import::lesen(ergebnisexport(z)), Fehler) << z;
}

TEST(Import, FormatNachInhalt) {
    const std::vector<TZiehung> liste = {
        Hilfe::ziehung("04.05.2013", {3, 15, 21, 26, 33, 45}, 0, 7)};
    auto g = Import::lesen(Csv::schreiben(liste));
    EXPECT_EQ(g.format, Import::Format::Csv);
    EXPECT_EQ(g.ziehungen, liste);
    g = Import::lesen(Ziehungsdatei::packen(liste));
    EXPECT_EQ(g.format, Import::Format::Datenbank);
    EXPECT_EQ(g.ziehungen, liste);
    // Neither form: random bytes, a text, a CSV with another header, a torn record.
    for (const QByteArray& fremd :
         {QByteArray(32, '\xff'), QByteArray("Hallo Welt\n"),
          QByteArray("date,zahlen\n2013-05-04,1\n"), Ziehungsdatei::packen(liste).left(31)})
        EXPECT_THROW(Import::lesen(fremd), Fehler);
}

// Every line end reads the same: LF, CR LF, and the lone CR of old Macintosh files.
TEST(Import, JedesZeilenende) {
    const QByteArray historie = Hilfe::lesen(Hilfe::historieCsv());
    ASSERT_FALSE(historie.isEmpty());
    const auto erwartet = Import::lesen(historie).ziehungen;
    for (const char* ende : {"\r\n", "\r"}) {
        QByteArray anders = historie;
        anders.replace("\n", ende);
        const auto g = Import::lesen(anders);
        EXPECT_EQ(g.format, Import::Format::Csv);
        EXPECT_EQ(g.ziehungen, erwartet) << QByteArray(ende).toHex().toStdString();
    }
}

TEST(Import, AmtlicheMusterGleichenDerHistorie) {
    const QString csv = Hilfe::historieCsv();
    if (csv.isEmpty()) GTEST_SKIP() << "no shared history";
    std::map<double, TZiehung> historie;
    for (const auto& z : Import::dateiLesen(csv).ziehungen)
        historie[z.Datum] = z;
    const QDir ordner(QStringLiteral(KUGELWERK_FIXTURES "/official-export"));
    for (const char* name : {"LOTTO_ab_2012.csv", "LOTTO_ab_2018.csv"}) {
        if (!ordner.exists(QLatin1String(name))) continue;
        const auto g = Import::dateiLesen(ordner.filePath(QLatin1String(name)));
        EXPECT_EQ(g.format, Import::Format::Ergebnisexport);
        EXPECT_GT(g.ziehungen.size(), 100u) << name;
        for (const auto& z : g.ziehungen) {
            ASSERT_TRUE(historie.count(z.Datum))
                << name << " " << Datum::text(z.Datum).toStdString();
            EXPECT_EQ(z, historie[z.Datum]) << name << " " << Datum::text(z.Datum).toStdString();
        }
    }
}
