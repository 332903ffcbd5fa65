// The CSV reader takes what spreadsheets write: RFC 4180 quotes and ";" separators.
#include "core/draws/Csv.h"
#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"

#include <gtest/gtest.h>

namespace {

QString q(const char* text) {
    return QString::fromUtf8(text);
}

QString fehlerVon(const char* text) {
    try {
        Csv::lesen(q(text));
    } catch (const Fehler& f) {
        return f.text();
    }
    return {};
}

} // namespace

TEST(Csv, AnfuehrungszeichenUndSemikolon) {
    const char* formen[] = {
        "date,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl,spiel77,super6\n"
        "2013-05-04,3,15,21,26,33,45,,7,0084093,\n",
        "\"date\",\"n1\",\"n2\",\"n3\",\"n4\",\"n5\",\"n6\",\"zusatzzahl\",\"superzahl\","
        "\"spiel77\",\"super6\"\r\n\"2013-05-04\",\"3\",15,21,26,33,45,\"\",7,\"0084093\",\r\n",
        "date;n1;n2;n3;n4;n5;n6;zusatzzahl;superzahl;spiel77;super6\n"
        "04.05.2013;3;15;21;26;33;45;;7;0084093;\n",
        "\xEF\xBB\xBF\"date\";n1;n2;n3;n4;n5;n6;zusatzzahl;superzahl;spiel77;super6\n\n"
        " \"04.05.2013\" ; 3;15;21;26;33;45;;7;\"0084093\";\"\"\n",
    };
    for (const char* f : formen) {
        const auto z = Csv::lesen(q(f));
        ASSERT_EQ(z.size(), 1u) << f;
        EXPECT_EQ(Datum::text(z[0].Datum), q("04.05.2013")) << f;
        EXPECT_EQ(z[0].Zahlen[0], 3) << f;
        EXPECT_EQ(z[0].Superzahl, 7) << f;
        EXPECT_EQ(z[0].Spiel77[2], 8) << f;
    }
}

TEST(Csv, FehlerNennenDieZeile) {
    const struct {
        const char* text;
        const char* meldung;
    } faelle[] = {
        // A separator inside quotes does not split the field.
        {"date,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl,spiel77,super6\n"
         "2013-05-04,\"3,15\",21,26,33,45,,7,,\n",
         "Zeile 2: 11 Felder erwartet, 10 gefunden"},
        {"date,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl,spiel77,super6\n"
         "2013-05-04,\"3,15,21,26,33,45,,7,,\n",
         "Zeile 2: ein Feld in Anführungszeichen wird nicht geschlossen."},
        {"date,n1,n2,n3,n4,n5,n6,zusatzzahl,superzahl,spiel77,super6\n\n"
         "2013-02-31,3,15,21,26,33,45,,7,,\n",
         "Zeile 3: den 2013-02-31 gibt es nicht: der Februar 2013 hat nur 28 Tage."},
    };
    for (const auto& f : faelle)
        EXPECT_TRUE(fehlerVon(f.text).contains(q(f.meldung))) << fehlerVon(f.text).toStdString();
}
