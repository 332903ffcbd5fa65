// kugelwerk-cli ticket and losnr.
#include "tests/Hilfen.h"

#include "core/basis/Zufall.h"
#include "core/printing/Losnummer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString q(const char* s) {
    return QString::fromUtf8(s);
}

QStringList args(std::initializer_list<const char*> a) {
    QStringList l;
    for (const char* s : a)
        l << q(s);
    return l;
}

QString zeileMit(const QStringList& zeilen, const QString& anfang) {
    for (const auto& z : zeilen)
        if (z.startsWith(anfang + QLatin1Char(';'))) return z;
    return {};
}

} // namespace

TEST(DruckCli, TicketGibtKreuzeMarkenUndKostenAus) {
    const auto a = Hilfe::cli(args({"--today",
                                    "24.12.2026",
                                    "ticket",
                                    "--layout",
                                    "8",
                                    "--top",
                                    "37",
                                    "--left",
                                    "77",
                                    "--row",
                                    "1=1,2,3,4,5,6",
                                    "--row",
                                    "2=10,11,12,13,14,15",
                                    "--row",
                                    "3=7,8,9,16,17,18",
                                    "--row",
                                    "4=20,30,40,45,48,49",
                                    "--sa",
                                    "--mi",
                                    "--spiel77",
                                    "yes",
                                    "--super6",
                                    "grey",
                                    "--glueck",
                                    "no"}));
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    ASSERT_EQ(a.zeilen.size(), 84 + 8 + 1);
    EXPECT_EQ(a.zeilen.first(), q("QRLabel1;77;37;x"));
    EXPECT_EQ(zeileMit(a.zeilen, q("QRLabel7")), q("QRLabel7;105;169;x"));   // row 2, number 10
    EXPECT_EQ(zeileMit(a.zeilen, q("QRLabel24")), q("QRLabel24;260;249;x")); // row 4, number 49
    EXPECT_EQ(zeileMit(a.zeilen, q("QRLabel25")), q("QRLabel25;;;"));
    EXPECT_EQ(a.zeilen[83], q("QRLabel107;;;"));
    const QStringList marken = a.zeilen.mid(84, 8);
    EXPECT_EQ(marken,
              (QStringList{q("Samstag;245;303;x;enabled"), q("Mittwoch;245;303;x;enabled"),
                           q("Spiel77Ja;482;303;x;enabled"), q("Spiel77Nein;482;334;x;disabled"),
                           q("Super6;552;303;x;disabled"), q("Super6nein;552;334;x;disabled"),
                           q("Glueck;623;303;x;disabled"), q("GlueckNein;623;334;x;enabled")}));
    // 4 rows at 1,20 plus Spiel 77, both days, fee 0,20.
    EXPECT_EQ(a.zeilen.last(), q("cost;14,80 \u20ac"));
}

TEST(DruckCli, TicketVorgabenUndFehler) {
    // Without options: the stored layout 0 with the stored offset 47/39, and the
    // day of the coming drawing (Thursday 24.12.2026: Saturday).
    const auto a = Hilfe::cli(args({"--today", "24.12.2026", "ticket", "--row", "1=1,,,,,49"}));
    ASSERT_EQ(a.status, 0);
    EXPECT_EQ(a.zeilen.first(), q("QRLabel1;47;39;x"));
    EXPECT_EQ(a.zeilen[5], q("QRLabel6;128;123;x"));
    EXPECT_EQ(a.zeilen[84], q("Samstag;500;268;x;enabled"));
    EXPECT_EQ(a.zeilen[85], q("Mittwoch;582;268;x;disabled"));
    EXPECT_EQ(a.zeilen.last(), q("cost;1,40 \u20ac"));
    const auto mi = Hilfe::cli(args({"--today", "23.12.2026", "ticket"}));
    EXPECT_EQ(mi.zeilen[85], q("Mittwoch;582;268;x;enabled"));

    // The stored print values are the defaults.
    QTemporaryDir speicher;
    const QString datei = speicher.filePath(q("kugelwerk.reg"));
    for (const auto& [name, typ, wert] : {std::tuple{"NeuerSchein", "integer", "8"},
                                          {"TippTop", "integer", "30"},
                                          {"TippLeft", "integer", "70"},
                                          {"Spiel77Ja", "flag", "1"},
                                          {"ZWEIPREIS", "text", "0,50"}})
        ASSERT_EQ(
            Hilfe::cli(args({"--settings"}) << datei << args({"settings", "set", name, typ, wert}))
                .status,
            0);
    const auto gespeichert =
        Hilfe::cli(args({"--settings"})
                   << datei << args({"--today", "24.12.2026", "ticket", "--row", "1=1,,,,,"}));
    ASSERT_EQ(gespeichert.status, 0) << gespeichert.fehler.toStdString();
    EXPECT_EQ(gespeichert.zeilen.first(), q("QRLabel1;70;30;x"));
    EXPECT_EQ(gespeichert.zeilen[86], q("Spiel77Ja;475;296;x;enabled")); // Hessen's box
    EXPECT_EQ(gespeichert.zeilen.last(), q("cost;4,20 \u20ac"));         // the stored fee 0,50

    // The user's own positioning: a field without an integer is named.
    const auto eigen = Hilfe::cli(args({"ticket", "--layout", "15", "--pos", "Edit2=1x4"}));
    EXPECT_EQ(eigen.status, 1);
    EXPECT_TRUE(eigen.fehler.contains(q("Feldweite:"))) << eigen.fehler.toStdString();

    QTemporaryDir dir;
    const QString ktp = dir.filePath(q("t.ktp"));
    QFile f(ktp);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1,2,3,4,5,6\r\n7,8,9,10,11,12\r\n1,2,3,4,5,60\r\n1234567\r\n");
    f.close();
    const auto kaputt = Hilfe::cli(args({"ticket", "--sheet"}) << ktp);
    EXPECT_EQ(kaputt.status, 1);
    EXPECT_TRUE(kaputt.zeilen.isEmpty());
    EXPECT_TRUE(kaputt.fehler.contains(q("Tippreihe 3"))) << kaputt.fehler.toStdString();

    for (const auto& falsch :
         {args({"ticket", "--spiel77", "vielleicht"}), args({"ticket", "--layout", "16"}),
          args({"ticket", "--top", "201"})})
        EXPECT_EQ(Hilfe::cli(falsch).status, 1) << falsch.join(' ').toStdString();
}

TEST(DruckCli, Losnummern) {
    QTemporaryDir dir;
    const QString db = dir.filePath(q("Zahlen08.dat"));
    std::vector<TZiehung> alle;
    for (int n = 0; n < 10000; ++n) {
        const QString s77 = QStringLiteral("123%1").arg(n, 4, 10, QLatin1Char('0'));
        alle.push_back(Hilfe::ziehung("06.07.2009", {1, 2, 3, 4, 5, 6}, 0, 0,
                                      s77.toLatin1().constData(), "000000"));
    }
    alle.push_back(Hilfe::ziehung("08.07.2009", {1, 2, 3, 4, 5, 6}, 0, 0, "0000000", "765432"));
    Hilfe::datenbankSchreiben(db, alle);

    // Every four-digit ending is taken: the level drops to 3.
    const auto neu = Hilfe::cli(
        args({"--db"}) << db
                       << args({"losnr", "new", "--seed", "2024", "--level", "4", "--end", "7"}));
    ASSERT_EQ(neu.status, 0) << neu.fehler.toStdString();
    Zufall z(2024);
    const Endungsindex index(alle);
    const auto r = neueLosnummer(z, 4, 7, &index);
    EXPECT_EQ(neu.zeilen, (QStringList{q("losnr;") + Losnummer::text(r.ziffern), q("level;3")}));

    // Strictness 0 does not need the database.
    const auto frei = Hilfe::cli(args({"--db", "/nirgends/Zahlen08.dat", "losnr", "new", "--seed",
                                       "1", "--level", "0", "--end", "4"}));
    ASSERT_EQ(frei.status, 0) << frei.fehler.toStdString();
    EXPECT_TRUE(frei.zeilen.value(0).endsWith(QLatin1Char('4')));
    EXPECT_EQ(frei.zeilen.value(1), q("level;0"));

    struct Fall {
        const char* nummer;
        const char* zeile;
    };
    for (const Fall& f :
         {Fall{"1230042", "message;LosNr. wurde am 06.07.2009 im Spiel 77 gezogen"},
          Fall{"1765432", "message;LosNr. wurde am 08.07.2009 bei der Super 6 gezogen"},
          Fall{"0000000", "message;Losnummer noch nie als Super6 oder Spiel 77 "
                          "Gewinnzahl gezogen"}}) {
        const auto s = Hilfe::cli(args({"--db"}) << db << args({"losnr", "search", f.nummer}));
        EXPECT_EQ(s.zeilen, QStringList{q(f.zeile)}) << f.nummer;
    }
    EXPECT_EQ(Hilfe::cli(args({"--db"}) << db << args({"losnr", "search", "12345"})).status, 1);
    EXPECT_EQ(
        Hilfe::cli(args({"--db", "/nirgends/Zahlen08.dat", "losnr", "new", "--level", "2"})).status,
        1);
}
