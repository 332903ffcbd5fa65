// Tip files, the hand-over tip file and the text sheet Tipp.txt.
#include "core/tipfiles/Tippdatei.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/tipfiles/Tipptext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString q(const char* s) {
    return QString::fromUtf8(s);
}
double d(const char* text) {
    return *Datum::lesen(q(text));
}

Tippschein::Texte reihe(int start) {
    Tippschein::Texte t;
    for (int s = 0; s < 6; ++s)
        t[s] = QString::number(start + s);
    return t;
}

QString schreiben(const QTemporaryDir& dir, const QByteArray& inhalt) {
    const QString pfad = dir.filePath(QStringLiteral("t.ktp"));
    QFile f(pfad);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(inhalt);
    return pfad;
}

QByteArray zeilen(int reihen, const char* danach = nullptr) {
    QByteArray b;
    for (int k = 1; k <= reihen; ++k)
        b += QByteArray::number(k) + "," + QByteArray::number(k + 10) + ",21,22,23,24\r\n";
    if (danach) b += QByteArray(danach) + "\r\n";
    return b;
}

} // namespace

TEST(Tippdatei, ZeilenTeilen) {
    const struct {
        const char* zeile;
        std::array<const char*, 6> felder;
    } faelle[] = {
        {"3,11,19,27,35,43", {"3", "11", "19", "27", "35", "43"}},
        {"1,2,3", {"1", "2", "", "", "", "3"}},
        {"5,6,7,8,9,10:xyz", {"5", "6", "7", "8", "9", "10"}},
        {"5,6,7,8,9,10,11", {"5", "6", "7", "8", "9", "10"}},
        {"5,6,7,8,9,10:1,2", {"5", "6", "7", "8", "9", "10"}},
        {",,,,,", {"", "", "", "", "", ""}},
        {"", {"", "", "", "", "", ""}},
        {"1234567", {"", "", "", "", "", "1234567"}},
    };
    for (const auto& f : faelle) {
        Tippschein::Texte erwartet;
        for (int s = 0; s < 6; ++s)
            erwartet[s] = q(f.felder[s]);
        EXPECT_EQ(Tippdatei::zeileTeilen(q(f.zeile)), erwartet) << f.zeile;
    }
}

TEST(Tippdatei, SpeichernUndLadenDerZeilenformen) {
    QTemporaryDir dir;
    Tippschein s;
    for (int k = 1; k <= 14; ++k)
        s.setzeReihe(k, reihe(k));
    s.setzeReihe(4, {});
    s.setzeText(6, 3, {});
    const QString pfad = dir.filePath(QStringLiteral("20130508.ktp"));
    Tippdatei::speichern(pfad, s, q("1234567"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes.count("\r\n"), 15);
    EXPECT_TRUE(bytes.startsWith(
        "1,2,3,4,5,6\r\n2,3,4,5,6,7\r\n3,4,5,6,7,8\r\n,,,,,\r\n5,6,7,8,9,10\r\n6,7,,9,10,11\r\n"));
    EXPECT_TRUE(bytes.endsWith("14,15,16,17,18,19\r\n1234567\r\n"));

    Tippschein geladen;
    geladen.setzeReihe(4, reihe(30)); // an unlocked row is cleared first
    QString losnr = q("alt");
    Tippdatei::Textladen(pfad, geladen, losnr);
    EXPECT_EQ(geladen, s) << "the saved sheet comes back, the empty row empty";
    EXPECT_EQ(losnr, q("1234567"));

    struct Fall {
        const char* name;
        QByteArray inhalt;
        const char* losnr;
        bool reihe13AusDatei, reihe14AusDatei;
    };
    const Fall faelle[] = {
        {"older layout: 12 rows and the ticket number", zeilen(12, "7654321"), "7654321", false,
         false},
        {"14 rows, no ticket number line", zeilen(14), "14,24,21,22,23,24", true, true},
        {"13 rows and the ticket number", zeilen(13, "7654321"), "7654321", true, false},
        {"15 lines", zeilen(14, "7654321"), "7654321", true, true},
        {"only 5 rows", zeilen(5), "alt", false, false},
    };
    for (const auto& fall : faelle) {
        Tippschein sheet;
        for (int k = 1; k <= 14; ++k)
            sheet.setzeReihe(k, reihe(30));
        sheet.setzeGesperrt(13, true);
        QString nr = q("alt");
        Tippdatei::Textladen(schreiben(dir, fall.inhalt), sheet, nr);
        EXPECT_EQ(nr, q(fall.losnr)) << fall.name;
        EXPECT_EQ(sheet.text(1, 2), q("11")) << fall.name;
        EXPECT_EQ(sheet.text(13, 1), fall.reihe13AusDatei ? q("13") : q("30"))
            << fall.name << ": row 13 is locked";
        EXPECT_EQ(sheet.text(14, 1), fall.reihe14AusDatei ? q("14") : q("")) << fall.name;
        EXPECT_EQ(sheet.text(6, 1), fall.inhalt.count('\n') >= 6 ? q("6") : q("")) << fall.name;
    }

    // The field handling applies to what a file says.
    Tippschein sheet;
    QString nr;
    Tippdatei::Textladen(schreiben(dir, "07,50,x,-3,0,49\r\n"), sheet, nr);
    EXPECT_EQ(sheet.texte(1), (Tippschein::Texte{q("7"), {}, {}, {}, {}, q("49")}));
}

TEST(Tippdatei, UnlesbareDateiNenntSichUndLaesstGesperrteReihen) {
    QTemporaryDir dir;
    Tippschein s;
    s.setzeReihe(1, reihe(1));
    s.setzeReihe(2, reihe(2));
    s.setzeGesperrt(2, true);
    QString losnr = q("1234567");
    const QString fehlt = dir.filePath(QStringLiteral("fehlt.ktp"));
    try {
        Tippdatei::Textladen(fehlt, s, losnr);
        FAIL() << "no error";
    } catch (const Fehler& f) {
        EXPECT_TRUE(f.text().contains(fehlt)) << f.text().toStdString();
    }
    EXPECT_FALSE(s.zahlen(1));
    EXPECT_TRUE(s.zahlen(2));
    EXPECT_EQ(losnr, q("1234567"));
}

TEST(Tippdatei, Namensvorschlag) {
    const double heute = d("24.12.2025");
    EXPECT_EQ(Tippdatei::vorschlag(d("04.05.2013"), heute), q("20130508.ktp")); // Saturday + 4
    EXPECT_EQ(Tippdatei::vorschlag(d("08.05.2013"), heute), q("20130511.ktp")); // Wednesday + 3
    EXPECT_EQ(Tippdatei::vorschlag(d("05.05.2013"), heute), q("20130508.ktp")); // Sunday + 3
    EXPECT_EQ(Tippdatei::vorschlag(d("07.05.2013"), heute), q("20251224.ktp")); // Tuesday: today
}

TEST(Tippdatei, Uebergabedatei) {
    QTemporaryDir dir;
    const Programmordner ordner = Programmordner::bestimmen(dir.path(), dir.path());
    Tippschein s;
    s.setzeReihe(1, reihe(1));
    s.setzeReihe(2, reihe(10));
    s.setzeReihe(5, reihe(20));
    s.setzeReihe(7, {q(""), q("2"), q("3"), q("4"), q("5"), q("6")});
    const double heute = d("09.05.2013");
    ASSERT_TRUE(Tippdatei::OnlineSpielClick(ordner, heute, s, q("7")));
    const QString pfad = Tippdatei::uebergabePfad(ordner, heute);
    EXPECT_EQ(pfad, QDir(dir.path()).filePath(QStringLiteral("Tipps/20130509.ktp")));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(),
              QByteArray("1,2,3,4,5,6,7\r\n10,11,12,13,14,15,7\r\n20,21,22,23,24,25,7\r\n"));

    // A file that cannot be written does not stop the hand-over, but it is not
    // reported as written either.
    QDir(dir.path()).mkpath(QStringLiteral("Tipps/20130510.ktp"));
    QFile(QDir(dir.path()).filePath(QStringLiteral("Tipps/20130510.ktp/x")))
        .open(QIODevice::WriteOnly);
    EXPECT_FALSE(Tippdatei::OnlineSpielClick(ordner, heute + 1, s, q("7")));

    // A row with a number twice is refused by name, and nothing is written.
    s.setzeReihe(9, {q("7"), q("7"), q("7"), q("7"), q("7"), q("7")});
    try {
        Tippdatei::OnlineSpielClick(ordner, heute + 2, s, q("7"));
        ADD_FAILURE() << "a row with a number twice was handed over";
    } catch (const Fehler& f) {
        EXPECT_TRUE(f.text().contains(q("9. Tipp"))) << f.text().toStdString();
    }
    EXPECT_FALSE(QFile::exists(Tippdatei::uebergabePfad(ordner, heute + 2)));
}

TEST(Tipptext, BogenMitUeberschriftUndReihen) {
    Tippschein s;
    s.setzeReihe(2, reihe(1));
    s.setzeReihe(5, {q("49"), q("10"), q("3"), q("22"), q("31"), q("8")});
    s.setzeReihe(
        9, {q(""), q("10"), q("3"), q("22"), q("31"), q("8")}); // first field empty: not listed
    const QStringList z = Tipptext::zeilen(s, d("04.05.2013"), true, true, q("Tipp"));
    EXPECT_EQ(z, (QStringList{q("Velmars Kugelwerk Tipp für Mittwoch 08.05.13"),
                              QString(46, QLatin1Char('~')), q(""),
                              q(" 2. Tipp:  1    2    3    4    5    6"),
                              q(" 5. Tipp: 49   10    3   22   31    8")}));

    const struct {
        const char* aktuell;
        bool sa, mi;
        const char* naechste;
    } faelle[] = {
        {"04.05.2013", true, true, "08.05.2013"}, // Saturday, both boxes
        {"08.05.2013", true, true, "11.05.2013"}, // Wednesday
        {"25.12.1955", true, true, "28.12.1955"}, // Sunday: the Wednesday after
        {"04.05.2013", true, false, "11.05.2013"},  {"08.05.2013", false, true, "15.05.2013"},
        {"25.12.1955", true, false, "31.12.1955"},  // Sunday, Saturdays only: the Saturday after
        {"04.05.2013", false, false, "11.05.2013"}, // no box: a week on
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Datum::text(Tipptext::naechsteZiehung(d(f.aktuell), f.sa, f.mi)), q(f.naechste))
            << f.aktuell;

    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Tipp.txt"));
    Tipptext::schreiben(pfad, z);
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().count("\r\n"), 5);

    s.setzeText(5, 6, {});
    EXPECT_THROW(Tipptext::zeilen(s, d("04.05.2013"), true, true, q("Tipp")), Fehler);
}
