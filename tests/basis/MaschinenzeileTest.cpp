// The form of a new machine line: ";" between fields, a point in numbers, RFC 4180 quotes.
#include "core/basis/Maschinenzeile.h"

#include <gtest/gtest.h>

TEST(Maschinenzeile, FelderUndZahlen) {
    struct Fall {
        QStringList felder;
        const char* zeile;
    } faelle[] = {
        {{QStringLiteral("value"), QStringLiteral("1"), Maschinenzeile::zahl(0.4449, 2)},
         "value;1;0.44"},
        {{QStringLiteral("title"), QStringLiteral("a;b")}, "title;\"a;b\""},
        {{QStringLiteral("message"), QStringLiteral("sagt \"ja\"")}, "message;\"sagt \"\"ja\"\"\""},
        {{QStringLiteral("text"), QStringLiteral("zwei\nZeilen")}, "text;\"zwei\nZeilen\""},
        {{QStringLiteral("leer"), QString()}, "leer;"},
        {{QStringLiteral("komma"), QStringLiteral("1,2,3")}, "komma;1,2,3"}, // "," is no separator
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Maschinenzeile::zeile(f.felder).toStdString(), f.zeile);
    EXPECT_EQ(Maschinenzeile::zahl(-1234.5, 1).toStdString(), "-1234.5");
}
