#include "core/online/Portallink.h"

#include "core/basis/Fehler.h"

#include <gtest/gtest.h>

namespace {

const QString Basis = QStringLiteral("https://p.example/klick?ref=1&diurl=https%3A%2F%2Fl.example%"
                                     "2Flotto%2Fin-den-warenkorb-legen%3Fmc%3Dx%26");

Tippschein schein14() {
    Tippschein s;
    for (int r = 1; r <= 14; ++r)
        for (int k = 1; k <= 6; ++k)
            s.setzeText(r, k, QString::number((r + 7 * k) % 49 + 1));
    return s;
}

QString reihe(const Tippschein& s, int r) {
    QStringList t;
    for (int k = 1; k <= 6; ++k)
        t << s.text(r, k);
    return t.join(QStringLiteral("%2C"));
}

// The link written out as the portal expects it, built independently of the code.
QString erwartet(const QString& tag, const char* spiele, const QStringList& kasten) {
    QString l = Basis + tag + QLatin1String(spiele) +
                QStringLiteral("%26laufzeit%3D1%26is_dauerspiel%3D0%26spielscheinnummer%3D1234567"
                               "%26dauerspiel_name%3D0%26jackpotknacker%3D0");
    for (int r = 1; r <= 12; ++r)
        l += QStringLiteral("%26kasten%1%3D").arg(r) + kasten.value(r - 1);
    return l + QStringLiteral("%26redirect_warenkorb%3D1%26jackpotknacker%3D0%26ref%3D99");
}

TEST(Portallink, LinksForTheSheet) {
    const Tippschein s = schein14();
    Tippschein mitLuecke = s;
    mitLuecke.setzeText(2, 3, QString());
    struct Fall {
        const char* name;
        Tippschein schein;
        int n;
        Abgabeauswahl auswahl;
        QStringList links;
    };
    QStringList fuenf, zwoelf, luecke;
    for (int r = 1; r <= 5; ++r)
        fuenf << reihe(s, r);
    for (int r = 1; r <= 12; ++r)
        zwoelf << reihe(s, r);
    for (int r = 1; r <= 2; ++r)
        luecke << reihe(mitLuecke, r);
    const Fall faelle[] = {
        {"n=5, both days, Spiel 77",
         s,
         5,
         {true, true, true, false, false, QStringLiteral("1234567")},
         {erwartet(QStringLiteral("tag_teilnahme%3DB"),
                   "%26spiel77_teilnahme%3D1%26super6_teilnahme%3D0%26gs_teilnahme%3D0", fuenf)}},
        {"n=14: a second link with rows 13 and 14 and no additional games",
         s,
         14,
         {true, false, true, true, true, QStringLiteral("1234567")},
         {erwartet(QStringLiteral("tag_teilnahme%3DS"),
                   "%26spiel77_teilnahme%3D1%26super6_teilnahme%3D1%26gs_teilnahme%3D1", zwoelf),
          erwartet(QStringLiteral("tag_teilnahme%3DS"),
                   "%26spiel77_teilnahme%3D0%26super6_teilnahme%3D0%26gs_teilnahme%3D0",
                   {reihe(s, 13), reihe(s, 14)})}},
        {"n=13: row 14 stays empty",
         s,
         13,
         {false, true, false, false, false, QStringLiteral("1234567")},
         {erwartet(QStringLiteral("tag_teilnahme%3DM"),
                   "%26spiel77_teilnahme%3D0%26super6_teilnahme%3D0%26gs_teilnahme%3D0", zwoelf),
          erwartet(QStringLiteral("tag_teilnahme%3DM"),
                   "%26spiel77_teilnahme%3D0%26super6_teilnahme%3D0%26gs_teilnahme%3D0",
                   {reihe(s, 13)})}},
        {"no day: the games follow the base link directly",
         mitLuecke,
         2,
         {false, false, false, false, false, QStringLiteral("1234567")},
         {erwartet(QString(), "%26spiel77_teilnahme%3D0%26super6_teilnahme%3D0%26gs_teilnahme%3D0",
                   luecke)}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Portallink::links(Basis, f.schein, f.n, f.auswahl, QStringLiteral("99")),
                  f.links);
    }
    // The empty field of row 2 is an empty item between two "%2C".
    EXPECT_TRUE(luecke[1].contains(QStringLiteral("%2C%2C")));
    EXPECT_TRUE(Portallink::reihenparameter(1, {"3", "11", "19", "27", "35", "43"}) ==
                QStringLiteral("%26kasten1%3D3%2C11%2C19%2C27%2C35%2C43"));
}

TEST(Portallink, LongerThan2048IsRefusedNotCut) {
    const Tippschein s = schein14();
    const Abgabeauswahl a{true, true, false, false, false, QStringLiteral("1234567")};
    const QString kurz = Portallink::links(Basis, s, 12, a, QStringLiteral("99")).first();
    // Exactly at the limit the link goes out, one character more is refused.
    const QString genau = Basis + QString(2048 - kurz.size(), QLatin1Char('a'));
    EXPECT_EQ(Portallink::links(genau, s, 12, a, QStringLiteral("99")).first().size(), 2048);
    EXPECT_THROW(Portallink::links(genau + QLatin1Char('a'), s, 12, a, QStringLiteral("99")),
                 Fehler);
}

TEST(Portallink, BaseLinkCheck) {
    struct Fall {
        const char* antwort;
        bool gut;
    };
    const Fall faelle[] = {
        {"https://p.example/k?a=1&diurl=x%26", true},
        {"http://127.0.0.1:8049/partner/klick?x=1\r\n", true}, // the line end is dropped
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://p.example/", false},
        {"https://p.example/a b", false},
        {"https://p.example/\"onload=\"x", false},
        {"https://p.example/'x", false},
        {"https://p.example/<script>", false},
        {"https://p.example/\\x", false},
        {"https://p.example/\tx", false},
        {"<html>Fehler</html>", false},
        {"", false},
        {"https://", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.antwort);
        EXPECT_EQ(Portallink::basislinkPruefen(QString::fromUtf8(f.antwort)).has_value(), f.gut);
    }
    EXPECT_FALSE(Portallink::basislinkPruefen(QStringLiteral("https://p.example/") +
                                              QString(3000, QLatin1Char('a'))));
}

TEST(Portallink, LinkPageCarriesTheLinkEscaped) {
    const QString link = QStringLiteral("https://p.example/k?a=1&b=2%26kasten1%3D1");
    const QStringList zeilen = QString::fromUtf8(Portallink::linkseite(link))
                                   .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 12);
    EXPECT_EQ(zeilen[0], QStringLiteral("<html>"));
    EXPECT_TRUE(zeilen[2].startsWith(QStringLiteral("<title>")));
    EXPECT_TRUE(zeilen[2].endsWith(QStringLiteral("</Title>")));
    EXPECT_EQ(zeilen[3], QStringLiteral("<script language=\"JavaScript\">"));
    EXPECT_EQ(zeilen[5], QStringLiteral("window.location.href=\"") + link + QStringLiteral("\";}"));
    EXPECT_EQ(zeilen[8], QStringLiteral("<body onload=aufruf()>"));
    EXPECT_TRUE(zeilen[9].startsWith(
        QStringLiteral("<a href=\"https://p.example/k?a=1&amp;b=2%26kasten1%3D1\">")));
    EXPECT_TRUE(zeilen[9].endsWith(QStringLiteral("</a>")));
    EXPECT_EQ(zeilen[11], QStringLiteral("</html>"));
}

TEST(Portallink, PartnerLinkEndsInAnEncodedAmpersand) {
    const Partnerlink p;
    const QString b = p.basislink();
    EXPECT_TRUE(b.startsWith(QStringLiteral("http://127.0.0.1:8049/partner/klick?ref=")));
    EXPECT_TRUE(b.contains(QStringLiteral("%2Flotto%2Fin-den-warenkorb-legen%3Fmc%3D")));
    EXPECT_TRUE(b.endsWith(QStringLiteral("%26")));
    EXPECT_TRUE(Portallink::basislinkPruefen(b));
}

} // namespace

namespace {

TEST(Portallink, WhatTheLinkServerAnswerMeans) {
    using Art = Portallink::Linkserverantwort::Art;
    const QString partner = QStringLiteral("https://partner.example/k?x=1%26");
    struct Fall {
        const char* name;
        Abrufergebnis ergebnis;
        Art art;
        const char* text; // empty: not checked
    };
    const auto antwort = [](int status, const char* body) {
        return Abrufergebnis{Abrufergebnis::Art::Antwort, status, {}, QByteArray(body)};
    };
    const Fall faelle[] = {
        {"base link", antwort(200, "https://p.example/k?a=1%26\r\n"), Art::Basislink,
         "https://p.example/k?a=1%26"},
        {"notice", antwort(503, "<h1>Mitteilung</h1>Wartung"), Art::Mitteilung,
         "<h1>Mitteilung</h1>Wartung"},
        {"error without notice: partner link", antwort(404, "weg"), Art::Basislink,
         "https://partner.example/k?x=1%26"},
        {"garbage", antwort(200, "\x01\x02<html>"), Art::Fehler, ""},
        {"script address", antwort(200, "javascript:alert(1)"), Art::Fehler, ""},
        {"nothing", antwort(200, ""), Art::Fehler, ""},
        {"no answer",
         Abrufergebnis{
             Abrufergebnis::Art::Fehlgeschlagen, 0, QStringLiteral("zu viele Weiterleitungen"), {}},
         Art::Fehler, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto a = Portallink::linkserverAuswerten(f.ergebnis, partner);
        EXPECT_EQ(a.art, f.art);
        if (*f.text) {
            EXPECT_EQ(a.text, QString::fromUtf8(f.text));
        }
        if (f.art == Art::Fehler) {
            EXPECT_FALSE(a.text.isEmpty());
        }
    }
}

} // namespace
