#include "core/online/Tippmail.h"

#include <gtest/gtest.h>

namespace {

TEST(Tippmail, BodyLinesAndTheLinkOverAllRows) {
    Tippschein s;
    s.setzeReihe(1, {"1", "2", "3", "4", "5", "6"});
    s.setzeReihe(3, {"7", "8", "9", "10", "11", "12"});
    s.setzeReihe(4, {"", "14", "15", "16", "17", "18"}); // no line, but in the link
    const QStringList z = Tippmail::textzeilen(s, QStringLiteral("http://h/auswerten.asp"));
    ASSERT_EQ(z.size(), 6);
    EXPECT_EQ(z[0], QStringLiteral("1,2,3,4,5,6"));
    EXPECT_EQ(z[1], QStringLiteral("7,8,9,10,11,12"));
    EXPECT_EQ(z[2], QStringLiteral(" "));
    EXPECT_EQ(z[3], QStringLiteral(" "));
    EXPECT_EQ(z[4], QStringLiteral("Web-Link für Online Auswertung:"));
    const QString link = z[5];
    EXPECT_TRUE(link.startsWith(QStringLiteral("http://h/auswerten.asp?Z1_1=1&Z1_2=2&")));
    EXPECT_TRUE(
        link.contains(QStringLiteral("&Z1_6=6&Z2_1=&Z2_2=&Z2_3=&Z2_4=&Z2_5=&Z2_6=&Z3_1=7")));
    EXPECT_TRUE(link.contains(QStringLiteral("&Z4_1=&Z4_2=14&")));
    EXPECT_TRUE(link.endsWith(QStringLiteral("&Z14_6=")));
    EXPECT_EQ(link.count(QLatin1Char('=')), 84);
    EXPECT_EQ(Tippmail::betreff(QDate(2026, 1, 3)),
              QStringLiteral("Velmar Kugelwerk Tipp vom 03.01.2026"));
}

TEST(Tippmail, HtmlFromText) {
    struct Fall {
        const char* text;
        const char* html;
    };
    const Fall faelle[] = {
        {"a b", "<html><body>a &nbsp;b</body></html>"},
        {"x\ny", "<html><body>x\n<br>y</body></html>"},
        {"<script>&amp;", "<html><body>&lt;script&gt;&amp;amp;</body></html>"},
        {"", "<html><body></body></html>"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Tippmail::htmlAusText(QString::fromUtf8(f.text)), QString::fromUtf8(f.html))
            << f.text;
}

} // namespace
