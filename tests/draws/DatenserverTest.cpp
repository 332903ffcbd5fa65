// The data server's request and answer format, both sides.
#include "core/draws/Datenserver.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/draws/Endpunkte.h"
#include "tests/Hilfen.h"

#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

double d(const char* text) {
    return *Datum::lesen(QString::fromLatin1(text));
}

QString ziffern(std::span<const std::uint8_t> z) {
    QString s;
    for (const auto c : z)
        s += QString::number(c);
    return s;
}

} // namespace

TEST(Datenserver, ZiehungstageRueckenVor) {
    struct Fall {
        const char* von;
        const char* nach;
    } faelle[] = {
        {"03.10.2015", "07.10.2015"}, // Saturday -> Wednesday
        {"07.10.2015", "10.10.2015"}, // Wednesday -> Saturday
        {"04.10.2015", "07.10.2015"}, // Sunday -> Wednesday
        {"05.10.2015", "07.10.2015"}, // Monday
        {"06.10.2015", "07.10.2015"}, // Tuesday
        {"08.10.2015", "10.10.2015"}, // Thursday
        {"09.10.2015", "10.10.2015"}, // Friday
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Datenserver::naechsterZiehungstag(d(f.von)), d(f.nach)) << f.von;
}

TEST(Datenserver, AnfrageUndUpload) {
    EXPECT_EQ(Datenserver::anfrageUrl(QStringLiteral("http://127.0.0.1:8049"), d("07.10.2015")),
              QStringLiteral(
                  "http://127.0.0.1:8049/zahlen/lotto_neu.asp?Programm=VevezIZ&Datum=20151007"));
    const TZiehung z =
        Hilfe::ziehung("07.10.2015", {2, 5, 9, 17, 33, 40}, 0, 3, "0371524", "046771");
    EXPECT_EQ(
        Datenserver::uploadUrl(QStringLiteral("http://h/x"), z),
        QStringLiteral(
            "http://h/x/zahlen/"
            "VevezIZ_eintragen.asp?Programm=VevezIZ&Datum=20151007&Zahl1=2&Zahl2=5&"
            "Zahl3=9&Zahl4=17&Zahl5=33&Zahl6=40&Zusatz=0&Super=3&Spiel77=0371524&Super6=046771"));
}

TEST(Datenserver, AntwortzeilenLesen) {
    struct Fall {
        const char* antwort;
        const char* spiel77;
        const char* super6;
    } faelle[] = {
        {"07.10.2015,40,2,17,9,33,5,0,3;0084093;046771;", "0084093", "046771"},
        {"x,40,2,17,9,33,5,0,3;", "0000000", "000000"},               // no digit fields at all
        {"x,40,2,17,9,33,5,0,3;0084093", "0000000", "000000"},        // Spiel 77 not closed by ";"
        {"x,40,2,17,9,33,5,0,3;0084093;046771", "0084093", "000000"}, // Super 6 not closed
        {"x,40,2,17,9,33,5,0,3;00x4093;04677;", "0000000", "000000"}, // not all digits / too short
        {"x, 40 ,02,17,9,33,5,0, 3 ;00840931;0467712;\r\n\r\n", "0084093",
         "046771"}, // blanks, longer fields
    };
    for (const auto& f : faelle) {
        const auto l = Datenserver::antwortLesen(QByteArray(f.antwort));
        ASSERT_FALSE(l.fehler) << f.antwort << ": " << l.fehler->toStdString();
        ASSERT_EQ(l.zeilen.size(), 1u) << f.antwort;
        const TZiehung& z = l.zeilen[0].ziehung;
        EXPECT_EQ(z.Zahlen, (std::array<std::uint8_t, 6>{40, 2, 17, 9, 33, 5})) << f.antwort;
        EXPECT_EQ(z.Superzahl, 3) << f.antwort;
        EXPECT_EQ(ziffern(z.Spiel77), QLatin1String(f.spiel77)) << f.antwort;
        EXPECT_EQ(ziffern(z.Super6), QLatin1String(f.super6)) << f.antwort;
    }

    const auto zwei =
        Datenserver::antwortLesen("a,1,2,3,4,5,6,7,8;;;\nb,11,12,13,14,15,16,17,9;1234567;;\n");
    ASSERT_EQ(zwei.zeilen.size(), 2u);
    EXPECT_EQ(zwei.zeilen[1].ziehung.Zahlen[0], 11);
    EXPECT_EQ(zwei.zeilen[1].ziehung.Zusatzzahl, 17);
    EXPECT_EQ(zwei.zeilen[1].spiel77Text, QStringLiteral("1234567"));
    EXPECT_TRUE(Datenserver::antwortLesen("\r\n  \r\n").zeilen.empty());
}

TEST(Datenserver, FehlerhafteZeilen) {
    const char* faelle[] = {
        "x,1,2,3,4,5,6,7,8",   // ";" after the Superzahl missing
        "x,1,2,3,4,5,6,7;",    // too few fields
        "x,1,2,3,4,5,50,7,8;", // number out of range
        "x,0,2,3,4,5,6,7,8;",  // number out of range
        "x,1,2,3,4,5,6,50,8;", // Zusatzzahl out of range
        "x,1,2,3,4,5,6,7,10;", // Superzahl not a digit
        "x,1,2,3,4,-5,6,7,8;", // not decimal
        "x,1,2,3,4,5,0x6,7,8;",
        "x,1,2,3,4,5,,7,8;",
        "x,1,2,3,4,5,5,7,8;", // a number twice
        "<html><body>Wartung</body></html>",
    };
    for (const char* f : faelle) {
        const auto l = Datenserver::antwortLesen(QByteArray(f));
        EXPECT_TRUE(l.fehler) << f;
        EXPECT_TRUE(l.zeilen.empty()) << f;
    }
    // The lines before the bad one are read.
    const auto l = Datenserver::antwortLesen("a,1,2,3,4,5,6,7,8;;;\nb,1,2,3,4,5,6,7,8\n");
    EXPECT_EQ(l.zeilen.size(), 1u);
    ASSERT_TRUE(l.fehler);
    EXPECT_TRUE(l.fehler->startsWith(QStringLiteral("Zeile 2"))) << l.fehler->toStdString();
}

TEST(Datenserver, ServerzeileUndUploadLesenPassenZumClient) {
    const TZiehung z =
        Hilfe::ziehung("04.05.2013", {3, 15, 21, 26, 33, 45}, 0, 7, "0084093", "046771");
    const auto l = Datenserver::antwortLesen(Datenserver::antwortzeile(z));
    ASSERT_EQ(l.zeilen.size(), 1u);
    TZiehung gelesen = l.zeilen[0].ziehung;
    gelesen.Datum = z.Datum;
    EXPECT_EQ(gelesen, z);

    // The upload the client sends is what the server accepts.
    const QUrl url(Datenserver::uploadUrl(QStringLiteral("http://h"), z));
    Datenserver::Parameter p;
    for (const auto& [k, v] : QUrlQuery(url).queryItems())
        p.append({k, v});
    const auto hochgeladen = Datenserver::uploadLesen(p);
    ASSERT_TRUE(std::holds_alternative<TZiehung>(hochgeladen));
    EXPECT_EQ(std::get<TZiehung>(hochgeladen), z);

    struct Fall {
        const char* name;
        const char* wert; // nullptr: leave the parameter out
    } schlecht[] = {{"Programm", "Andere"}, {"Datum", "20130230"}, {"Datum", "2013050"},
                    {"Zahl1", "50"},        {"Zahl2", "3"},        {"Zahl3", " 21"},
                    {"Zusatz", "x"},        {"Super", "10"},       {"Spiel77", "008409"},
                    {"Super6", "04677a"},   {"Zahl6", nullptr},    {"Extra", "1"}};
    for (const auto& f : schlecht) {
        Datenserver::Parameter q;
        bool ersetzt = false;
        for (const auto& [k, v] : p) {
            if (k == QLatin1String(f.name)) {
                ersetzt = true;
                if (f.wert) q.append({k, QString::fromLatin1(f.wert)});
            } else {
                q.append({k, v});
            }
        }
        if (!ersetzt) q.append({QString::fromLatin1(f.name), QString::fromLatin1(f.wert)});
        EXPECT_TRUE(std::holds_alternative<QString>(Datenserver::uploadLesen(q))) << f.name;
    }
    Datenserver::Parameter doppelt = p;
    doppelt.append({QStringLiteral("Super"), QStringLiteral("1")});
    EXPECT_TRUE(std::holds_alternative<QString>(Datenserver::uploadLesen(doppelt)));
}

TEST(Endpunkte, BasisadressenPruefen) {
    EXPECT_EQ(Endpunkte::basis(QStringLiteral(" http://127.0.0.1:8049/ "), QStringLiteral("x")),
              QStringLiteral("http://127.0.0.1:8049"));
    EXPECT_EQ(Endpunkte::basis(QStringLiteral("https://example.org/lotto"), QStringLiteral("x")),
              QStringLiteral("https://example.org/lotto"));
    for (const char* schlecht :
         {"", "127.0.0.1:8049", "ftp://h", "http://", "http://h/?a=1", "http://h/#x"})
        EXPECT_THROW(Endpunkte::basis(QString::fromLatin1(schlecht), QStringLiteral("x")), Fehler)
            << schlecht;
}
