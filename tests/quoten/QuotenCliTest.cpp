// kugelwerk-cli on the quota data: the import keeps it, popularity holdout checks the fit on
// drawings it has not seen.
#include "tests/Hilfen.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace {

const QString offiziell = QStringLiteral(KUGELWERK_FIXTURES "/official-export/LOTTO_ab_2018.csv");

// The delivered history and the official export imported into a fresh folder.
struct Ordner {
    QTemporaryDir dir;
    QStringList db{QStringLiteral("--db"), dir.filePath(QStringLiteral("Zahlen08.dat"))};
    Ordner() {
        const auto a = Hilfe::cli(db + QStringList{QStringLiteral("import"), Hilfe::historieCsv()});
        EXPECT_EQ(a.status, 0) << a.fehler.toStdString();
    }
    // The official export merged in, with its quotas.
    bool quotenEinlesen() const {
        return Hilfe::cli(
                   db + QStringList{QStringLiteral("import"), QStringLiteral("--merge"), offiziell})
                   .status == 0;
    }
};

} // namespace

TEST(QuotenCli, ImportBehaeltDieQuotenUndSagtWennKeineDaSind) {
    Ordner o;
    const QString quoten = o.dir.filePath(QStringLiteral("Gewinnquoten.csv"));
    auto a = Hilfe::cli(
        o.db + QStringList{QStringLiteral("import"), QStringLiteral("--merge"), offiziell});
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    // The import's own lines stay as they were.
    EXPECT_EQ(a.zeilen.value(0), QStringLiteral("imported;862"));
    EXPECT_TRUE(a.fehler.contains(QStringLiteral("861 Ziehungen in"))) << a.fehler.toStdString();
    QFile f(quoten);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().count('\n'), 862);

    // An export without quota columns: the drawings as always, and a note.
    const QString ohne = o.dir.filePath(QStringLiteral("LOTTO_ab_2015.csv"));
    QFile e(ohne);
    ASSERT_TRUE(e.open(QIODevice::WriteOnly));
    e.write("     Datum; ;        Gewinnzahlen;ZZ;S;Spiel77;Super6\r\n"
            "07.10.2015; ;40; 2;17; 9;33; 5;--;--;3;0371524;046771\r\n");
    e.close();
    a = Hilfe::cli(o.db + QStringList{QStringLiteral("import"), QStringLiteral("--merge"), ohne});
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    EXPECT_EQ(a.zeilen.value(0), QStringLiteral("imported;1"));
    EXPECT_TRUE(a.fehler.contains(QStringLiteral("keine Gewinnquoten"))) << a.fehler.toStdString();
    EXPECT_EQ(QFile(quoten).size(), f.size());
}

// The export is read once: from standard input the quotas come too, and when they cannot
// be stored the drawings that were stored are reported all the same.
TEST(QuotenCli, ImportLiestDenExportEinmal) {
    Ordner o;
    const QString quoten = o.dir.filePath(QStringLiteral("Gewinnquoten.csv"));
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), o.dir.filePath(QStringLiteral("config")));
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.setStandardInputFile(offiziell);
    p.start(QStringLiteral(KUGELWERK_CLI),
            o.db + QStringList{QStringLiteral("import"), QStringLiteral("--merge"),
                               QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(p.readAllStandardOutput().startsWith("imported;862\n"));
    QFile f(quoten);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().count('\n'), 862);
    f.close();

    // Gewinnquoten.csv cannot be written (a folder holds its name).
    Ordner zweiter;
    ASSERT_TRUE(QDir(zweiter.dir.path()).mkdir(QStringLiteral("Gewinnquoten.csv")));
    const auto a = Hilfe::cli(
        zweiter.db + QStringList{QStringLiteral("import"), QStringLiteral("--merge"), offiziell});
    EXPECT_EQ(a.status, 1);
    EXPECT_EQ(a.zeilen.value(0), QStringLiteral("imported;862"));
    EXPECT_EQ(a.zeilen.size(), 4);
    EXPECT_TRUE(a.fehler.contains(QStringLiteral("Die Ziehungen sind gespeichert")))
        << a.fehler.toStdString();
}

TEST(QuotenCli, PopularityHoldoutTrifftDieZiele) {
    Ordner o;
    ASSERT_TRUE(o.quotenEinlesen());
    // Every choice of the fit made on the drawings up to the date; the sd of
    // ln(actual / predicted) on those after it, per class.
    struct Teilung {
        const char* bis;
        int ziehungen;
        std::map<int, double> ziel;
    };
    const Teilung teilungen[] = {
        {"31.12.2023", 235, {{4, 0.25}, {5, 0.125}, {6, 0.105}, {8, 0.040}}},
        {"31.12.2021", 444, {{4, 0.268}, {6, 0.110}, {8, 0.041}}},
    };
    static const QRegularExpression form(
        QStringLiteral("^winners;\\d\\d\\.\\d\\d\\.20\\d\\d;[2-9];\\d+;\\d+\\.\\d{4}$"));
    for (const auto& t : teilungen) {
        const auto a =
            Hilfe::cli(o.db + QStringList{QStringLiteral("popularity"), QStringLiteral("holdout"),
                                          QStringLiteral("--until"), QLatin1String(t.bis)});
        ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
        // Every drawing after the date to 04.2026 with quotas, classes 2 to 9.
        ASSERT_EQ(a.zeilen.size(), t.ziehungen * 8);
        if (t.ziehungen == 235) {
            EXPECT_EQ(a.zeilen.value(0).left(22), QStringLiteral("winners;03.01.2024;2;0"));
        }
        std::map<int, std::vector<double>> abweichung;
        for (const auto& z : a.zeilen) {
            ASSERT_TRUE(form.match(z).hasMatch()) << z.toStdString();
            const auto f = z.split(QLatin1Char(';'));
            const double ist = f[3].toDouble(), erwartet = f[4].toDouble();
            if (ist > 0) abweichung[f[2].toInt()].push_back(std::log(ist / erwartet));
        }
        for (const auto& [klasse, grenze] : t.ziel) {
            const auto& w = abweichung[klasse];
            double s = 0, q = 0;
            for (const double x : w) {
                s += x;
                q += x * x;
            }
            const double n = double(w.size());
            const double sd = std::sqrt((q - s * s / n) / (n - 1));
            EXPECT_LE(sd, grenze) << t.bis << " class " << klasse;
        }
    }
    EXPECT_EQ(
        Hilfe::cli(o.db + QStringList{QStringLiteral("popularity"), QStringLiteral("holdout")})
            .status,
        2); // --until missing: a wrong call
}

TEST(QuotenCli, ValueJeAusgefuellteReihe) {
    Ordner o;
    ASSERT_TRUE(o.quotenEinlesen());
    const QStringList reihen = {QStringLiteral("--row"),   QStringLiteral("1=1,2,3,4,5,6"),
                                QStringLiteral("--row"),   QStringLiteral("3=40,44,45,46,47,48"),
                                QStringLiteral("--losnr"), QStringLiteral("1234567")};
    static const QRegularExpression form(QStringLiteral("^value;[13];\\d+,\\d\\d;\\d+,\\d$"));
    for (const bool gleich : {false, true}) {
        const auto a =
            Hilfe::cli(o.db + reihen + QStringList{QStringLiteral("value")} +
                       (gleich ? QStringList{QStringLiteral("--uniform")} : QStringList{}));
        ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
        // The empty rows are left out.
        ASSERT_EQ(a.zeilen.size(), 2) << a.zeilen.join(QLatin1Char('|')).toStdString();
        for (const auto& z : a.zeilen)
            EXPECT_TRUE(form.match(z).hasMatch()) << z.toStdString();
        const double erste = a.zeilen[0].section(QLatin1Char(';'), 3).replace(',', '.').toDouble();
        const double zweite = a.zeilen[1].section(QLatin1Char(';'), 3).replace(',', '.').toDouble();
        if (gleich)
            EXPECT_EQ(erste, zweite);
        else
            EXPECT_LT(erste + 5, zweite);
    }
}

// A row that cannot be played is refused by name, as the ticket refuses it, instead of
// being left out; check refuses what is no number and shows a repeat as "doppelt".
TEST(QuotenCli, UnspielbareReihenWerdenAbgelehnt) {
    Ordner o;
    ASSERT_TRUE(o.quotenEinlesen());
    const struct {
        const char* reihe;
        const char* meldung;
        bool auchCheck;
    } faelle[] = {
        {"2=1,2,3,4,5,50", "Tippreihe 2: \"50\" ist keine Zahl von 1 bis 49", true},
        {"2=1,2,x,4,5,6", "Tippreihe 2: \"x\" ist keine Zahl von 1 bis 49", true},
        {"2=7,7,7,7,7,7", "Tippreihe 2: die Zahl 7 steht zweimal darin", false},
    };
    for (const auto& f : faelle) {
        const QStringList reihen = {QStringLiteral("--row"), QStringLiteral("1=1,2,3,4,5,6"),
                                    QStringLiteral("--row"), QString::fromUtf8(f.reihe)};
        for (const char* befehl : {"ticket", "value", "check"}) {
            const auto a = Hilfe::cli(o.db + reihen + QStringList{QString::fromLatin1(befehl)});
            const bool abgelehnt = QLatin1String(befehl) != QLatin1String("check") || f.auchCheck;
            EXPECT_EQ(a.status, abgelehnt ? 1 : 0) << befehl << ' ' << f.reihe;
            if (abgelehnt) {
                EXPECT_TRUE(a.zeilen.isEmpty()) << befehl << ' ' << f.reihe;
                EXPECT_TRUE(a.fehler.contains(QString::fromUtf8(f.meldung)))
                    << befehl << ' ' << a.fehler.toStdString();
            }
        }
    }
}

// Quota lines that cannot be true are named and left out, so no figure turns into "nan".
TEST(QuotenCli, UnmoeglicheQuotenWerdenBenannt) {
    Ordner o;
    ASSERT_TRUE(o.quotenEinlesen());
    const QString pfad = o.dir.filePath(QStringLiteral("Gewinnquoten.csv"));
    const QByteArray gut = Hilfe::lesen(pfad);
    // Eight classes nobody won and a ninth that many did: a line that could be true.
    const QByteArray klassen = QByteArray(",0,1.00").repeated(8) + ",500000,5.00";
    const struct {
        QByteArray zeile;
        const char* grund;
    } faelle[] = {
        {"2027-07-31,30000000.00" + klassen, "nach heute"},
        {"2026-12-30,1e300" + klassen, "größer als eine Milliarde"},
        {"2026-12-30,120.00" + QByteArray(",0,1.00").repeated(8) + ",500,5.00",
         "500 Gewinner bei 100 gespielten Reihen"},
        {"2026-12-30,30000000.00" + QByteArray(",0,1.00").repeated(9), "in keiner Klasse"},
    };
    for (const auto& f : faelle) {
        {
            QFile d(pfad);
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            d.write(gut + f.zeile + '\n');
        }
        for (const char* befehl : {"value", "popularity"}) {
            QStringList args =
                o.db + QStringList{QStringLiteral("--today"), QStringLiteral("05.01.2027")};
            if (QLatin1String(befehl) == QLatin1String("value"))
                args << QStringLiteral("--row") << QStringLiteral("1=1,2,3,4,5,6")
                     << QStringLiteral("value");
            else
                args << QStringLiteral("popularity") << QStringLiteral("holdout")
                     << QStringLiteral("--until") << QStringLiteral("01.01.2024");
            const auto a = Hilfe::cli(args);
            EXPECT_EQ(a.status, 0) << befehl << ' ' << a.fehler.toStdString();
            EXPECT_TRUE(a.fehler.contains(QStringLiteral("Gewinnquoten.csv, Zeile"))) << befehl;
            EXPECT_TRUE(a.fehler.contains(QString::fromUtf8(f.grund)))
                << befehl << ' ' << a.fehler.toStdString();
            EXPECT_FALSE(a.zeilen.join(QLatin1Char('\n')).contains(QStringLiteral("nan")));
        }
    }
}

TEST(QuotenCli, GenerateBevorzugtSelteneKombinationen) {
    Ordner o;
    ASSERT_TRUE(o.quotenEinlesen());
    const QStringList lauf = {QStringLiteral("--losnr"), QStringLiteral("1234567"),
                              QStringLiteral("generate"), QStringLiteral("--seed"),
                              QStringLiteral("42")};
    const QStringList selten = {QStringLiteral("--set"), QStringLiteral("SelteneKombinationen=1")};
    // The mean expected payout of the generated rows, in percent.
    const auto mittel = [&](const QStringList& zeilen) {
        QStringList reihen;
        for (const auto& z : zeilen) {
            const auto f = z.split(QLatin1Char(';'));
            if (f[0] == QLatin1String("row") && !f[2].isEmpty())
                reihen << QStringLiteral("--row") << f[1] + QLatin1Char('=') + f.mid(2).join(',');
        }
        const auto a = Hilfe::cli(o.db + reihen +
                                  QStringList{QStringLiteral("--losnr"), QStringLiteral("1234567"),
                                              QStringLiteral("value")});
        double s = 0;
        for (const auto& z : a.zeilen)
            s += z.section(QLatin1Char(';'), 3).replace(',', '.').toDouble() / a.zeilen.size();
        return s;
    };
    const auto ohne = Hilfe::cli(o.db + lauf);
    const auto mit = Hilfe::cli(o.db + selten + lauf);
    ASSERT_EQ(mit.status, 0) << mit.fehler.toStdString();
    // The same rules, the same number of rows, and the same rows again from the same seed.
    EXPECT_EQ(mit.zeilen.size(), ohne.zeilen.size());
    EXPECT_EQ(mit.zeilen.filter(QStringLiteral("status;")),
              ohne.zeilen.filter(QStringLiteral("status;")));
    EXPECT_EQ(Hilfe::cli(o.db + selten + lauf).zeilen, mit.zeilen);
    EXPECT_GT(mittel(mit.zeilen), mittel(ohne.zeilen) + 2);
}

TEST(QuotenCli, ValueComingUndRelative) {
    Ordner o;
    ASSERT_TRUE(o.quotenEinlesen());
    const QStringList reihen = {QStringLiteral("--row"),   QStringLiteral("1=1,2,3,4,5,6"),
                                QStringLiteral("--row"),   QStringLiteral("3=13,14,15,35,36,43"),
                                QStringLiteral("--losnr"), QStringLiteral("1234567"),
                                QStringLiteral("value")};
    const auto lang = Hilfe::cli(o.db + reihen);
    ASSERT_EQ(lang.status, 0) << lang.fehler.toStdString();
    const auto zahl = [](const QString& zeile, int feld) {
        return zeile.section(QLatin1Char(';'), feld, feld).replace(',', '.').toDouble();
    };
    const auto a = Hilfe::cli(
        o.db + reihen + QStringList{QStringLiteral("--coming"), QStringLiteral("--relative")});
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    // The history runs past the quota data: the carried jackpot is not known, and said so.
    EXPECT_TRUE(a.fehler.contains(QStringLiteral("--jackpot"))) << a.fehler.toStdString();
    static const QRegularExpression kopf(QStringLiteral("^drawing;26\\.08\\.2026;\\d+,\\d\\d;0$"));
    ASSERT_FALSE(a.zeilen.isEmpty());
    EXPECT_TRUE(kopf.match(a.zeilen[0]).hasMatch()) << a.zeilen[0].toStdString();
    // The long-run lines as value alone prints them, the new figures beside them.
    EXPECT_EQ(a.zeilen.filter(QRegularExpression(QStringLiteral("^value;"))), lang.zeilen);
    EXPECT_EQ(a.zeilen.filter(QRegularExpression(QStringLiteral("^pattern;"))),
              QStringList{QStringLiteral("pattern;1;1 bis 6")});
    const auto relativ = a.zeilen.filter(QRegularExpression(QStringLiteral("^relative;")));
    ASSERT_EQ(relativ.size(), 2);
    EXPECT_LT(zahl(relativ[0], 2), 1.0);
    EXPECT_GT(zahl(relativ[1], 2), 1.1);
    EXPECT_EQ(a.zeilen.filter(QRegularExpression(QStringLiteral("^coming;"))).size(), 2);
    EXPECT_EQ(a.zeilen.filter(QRegularExpression(QStringLiteral("^coming-relative;"))).size(), 2);

    // An announced jackpot: the rare row is worth more in that drawing than in the long run.
    const auto mit = Hilfe::cli(o.db + reihen +
                                QStringList{QStringLiteral("--coming"), QStringLiteral("--jackpot"),
                                            QStringLiteral("30.000.000")});
    ASSERT_EQ(mit.status, 0) << mit.fehler.toStdString();
    EXPECT_EQ(mit.zeilen.value(0), QStringLiteral("drawing;26.08.2026;30000000,00;0"));
    const auto kommend = mit.zeilen.filter(QRegularExpression(QStringLiteral("^coming;")));
    ASSERT_EQ(kommend.size(), 2);
    EXPECT_GT(zahl(kommend[1], 3), zahl(lang.zeilen[1], 3) + 5);

    for (const auto& falsch : {QStringList{QStringLiteral("--coming"), QStringLiteral("--jackpot"),
                                           QStringLiteral("viel")},
                               QStringList{QStringLiteral("--coming"), QStringLiteral("--jackpot"),
                                           QStringLiteral("-5")},
                               QStringList{QStringLiteral("--jackpot"), QStringLiteral("1000")}}) {
        const auto f = Hilfe::cli(o.db + reihen + falsch);
        // A jackpot without --coming is a wrong call (2); an amount that is none, a failure (1).
        EXPECT_EQ(f.status, falsch.size() == 2 ? 2 : 1) << falsch.join(' ').toStdString();
        EXPECT_TRUE(f.zeilen.isEmpty());
        EXPECT_TRUE(f.fehler.contains(QStringLiteral("--jackpot"))) << f.fehler.toStdString();
    }
}

TEST(QuotenCli, PopularityCalibrationJeFuenftel) {
    Ordner o;
    ASSERT_TRUE(o.quotenEinlesen());
    const auto a =
        Hilfe::cli(o.db + QStringList{QStringLiteral("popularity"), QStringLiteral("calibration"),
                                      QStringLiteral("--until"), QStringLiteral("31.12.2023")});
    ASSERT_EQ(a.status, 0) << a.fehler.toStdString();
    // Five fifths and the slope for each class 2..9.
    ASSERT_EQ(a.zeilen.size(), 8 * 6);
    static const QRegularExpression fuenftel(
        QStringLiteral("^calibration;[2-9];[1-5];\\d+\\.\\d{4};\\d+\\.\\d{4}$"));
    for (int k = 0; k < 8; ++k) {
        double vorher = 0;
        for (int q = 0; q < 5; ++q) {
            const auto& z = a.zeilen[6 * k + q];
            ASSERT_TRUE(fuenftel.match(z).hasMatch()) << z.toStdString();
            // Sorted by what was predicted.
            const double erwartet = z.section(QLatin1Char(';'), 3, 3).toDouble();
            EXPECT_GE(erwartet, vorher);
            vorher = erwartet;
        }
        const auto steigung = a.zeilen[6 * k + 5].split(QLatin1Char(';'));
        ASSERT_EQ(steigung.value(0), QStringLiteral("slope"));
        EXPECT_EQ(steigung.value(1).toInt(), k + 2);
        // Held out, the large classes spread as far as the model says.
        if (k + 2 >= 5) {
            EXPECT_GT(steigung.value(2).toDouble(), 0.9) << k + 2;
            EXPECT_LT(steigung.value(2).toDouble(), 1.1) << k + 2;
        }
    }
}
