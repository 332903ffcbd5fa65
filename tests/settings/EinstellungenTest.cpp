// The settings store interface on its in-memory form: typed reads, wrong kinds,
// batches and the text forms of kugelwerk-cli settings.
#include "core/settings/Einstellungen.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

QString q(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

TEST(Einstellungen, GelesenWirdNurDieArtDieGespeichertIst) {
    EinstellungenImSpeicher s;
    Einstellungsschluessel k(s, Einstellungen::Ridar);
    k.flagSchreiben(q("Chekcbox1"), true);
    k.ganzzahlSchreiben(q("UpDown8"), -7);
    k.textSchreiben(q("Losnummer"), q("0123456"));
    k.datumSchreiben(q("DateTimePicker2"), 45000);
    k.stilSchreiben(q("DruckSchrift"), Schriftstil::Fett | Schriftstil::Durchgestrichen);
    k.rohSchreiben(q("Krumm"), Einstellungswert::ausBytes("abc"));

    EXPECT_EQ(k.flag(q("chekcbox1")), true) << "names compare case-insensitively";
    EXPECT_EQ(k.ganzzahl(q("Chekcbox1")), 1) << "a flag reads as integer";
    EXPECT_EQ(k.flag(q("UpDown8")), true);
    EXPECT_EQ(k.ganzzahl(q("UpDown8")), -7);
    EXPECT_EQ(k.text(q("Losnummer")), q("0123456"));
    EXPECT_EQ(k.datum(q("DateTimePicker2")), 45000.0);
    EXPECT_EQ(k.stil(q("DruckSchrift")), 9);
    EXPECT_EQ(k.ganzzahl(q("fehlt")), std::nullopt);
    EXPECT_EQ(Einstellungsschluessel(s, q("\\software\\velmar\\RIDAR")).text(q("Losnummer")),
              q("0123456"));

    struct Fall {
        const char* name;
        std::function<void()> lesen;
    };
    const Fall falsch[] = {
        {"text as integer", [&] { (void)k.ganzzahl(q("Losnummer")); }},
        {"text as flag", [&] { (void)k.flag(q("Losnummer")); }},
        {"integer as text", [&] { (void)k.text(q("UpDown8")); }},
        {"date as style", [&] { (void)k.stil(q("DateTimePicker2")); }},
        {"style as date", [&] { (void)k.datum(q("DruckSchrift")); }},
        {"3 bytes as date", [&] { (void)k.datum(q("Krumm")); }},
        {"3 bytes as style", [&] { (void)k.stil(q("Krumm")); }},
        {"date as integer", [&] { (void)k.ganzzahl(q("DateTimePicker2")); }},
    };
    for (const auto& f : falsch)
        EXPECT_THROW(f.lesen(), FalscherTyp) << f.name;

    // Eight bytes that form no date (NaN) are no date either.
    k.rohSchreiben(q("Nan"), Einstellungswert::ausBytes(QByteArray::fromHex("000000000000f87f")));
    EXPECT_THROW((void)k.datum(q("Nan")), FalscherTyp);
}

TEST(Einstellungen, ReihenfolgeLoeschenUndUeberschreiben) {
    EinstellungenImSpeicher s;
    Einstellungsschluessel k(s, Einstellungen::Ridar);
    for (const char* n : {"b", "a", "c"})
        k.ganzzahlSchreiben(q(n), 1);
    k.textSchreiben(q("A"), q("neu")); // keeps its place and its first spelling
    EXPECT_EQ(k.namen(), (QStringList{q("b"), q("a"), q("c")}));
    EXPECT_EQ(k.text(q("a")), q("neu"));
    EXPECT_TRUE(k.loeschen(q("B")));
    EXPECT_FALSE(k.loeschen(q("b")));
    EXPECT_EQ(k.namen(), (QStringList{q("a"), q("c")}));
    Einstellungsschluessel(s, Einstellungen::TastomatSettings).textSchreiben(q("x"), q("y"));
    EXPECT_EQ(s.schluessel(), (QStringList{Einstellungen::Ridar, Einstellungen::TastomatSettings}));
    EXPECT_TRUE(Einstellungsschluessel(s, Einstellungen::Tastomat).namen().isEmpty());
}

TEST(Einstellungen, EinStapelSchreibtEinmalUndEinFehlerVerliertNichts) {
    EinstellungenImSpeicher s;
    Einstellungsschluessel k(s, Einstellungen::Ridar);
    k.ganzzahlSchreiben(q("x"), 1);
    EXPECT_EQ(s.uebertragungen(), 1);
    {
        Einstellungsstapel stapel(s);
        for (int i = 0; i < 100; ++i)
            k.ganzzahlSchreiben(q("v%1").arg(i), i);
        EXPECT_EQ(s.uebertragungen(), 1);
        stapel.festschreiben();
        EXPECT_EQ(s.uebertragungen(), 2);
    }
    EXPECT_EQ(s.uebertragungen(), 2) << "nothing left to write";
    k.ganzzahlSchreiben(q("x"), 1);
    EXPECT_EQ(s.uebertragungen(), 2) << "an unchanged value writes nothing";

    s.schreibfehlerSetzen(true);
    EXPECT_THROW(k.ganzzahlSchreiben(q("x"), 2), Fehler);
    {
        Einstellungsstapel stapel(s);
        k.ganzzahlSchreiben(q("y"), 3);
        EXPECT_THROW(stapel.festschreiben(), Fehler);
    } // the destructor swallows the second failure
    s.schreibfehlerSetzen(false);
    s.festschreiben();
    EXPECT_EQ(s.uebertragungen(), 3) << "pending changes stay pending after a failure";
    EXPECT_EQ(k.ganzzahl(q("y")), 3);
}

TEST(Einstellungen, TextformenDerTypen) {
    struct Fall {
        Werttyp typ;
        const char* text;
        const char* zurueck; // nullptr: not a value of that type
    };
    const Fall faelle[] = {
        {Werttyp::Flag, "1", "1"},
        {Werttyp::Flag, "0", "0"},
        {Werttyp::Flag, "2", nullptr},
        {Werttyp::Flag, "ja", nullptr},
        {Werttyp::Ganzzahl, "-12", "-12"},
        {Werttyp::Ganzzahl, "2147483647", "2147483647"},
        {Werttyp::Ganzzahl, "2147483648", nullptr},
        {Werttyp::Ganzzahl, "1,5", nullptr},
        {Werttyp::Text, "a;b \"c\"", "a;b \"c\""},
        {Werttyp::Text, "", ""},
        {Werttyp::Datum, "24.12.2026", "24.12.2026"},
        {Werttyp::Datum, "9.10.1955", "09.10.1955"},
        {Werttyp::Datum, "31.02.2026", nullptr},
        {Werttyp::Stil, "15", "15"},
        {Werttyp::Stil, "256", nullptr},
        {Werttyp::Stil, "-1", nullptr},
    };
    for (const auto& f : faelle) {
        const QString was = typname(f.typ) + q(" ") + q(f.text);
        if (!f.zurueck) {
            EXPECT_THROW(wertAusText(f.typ, q(f.text)), Fehler) << was.toStdString();
            continue;
        }
        const auto w = wertAusText(f.typ, q(f.text));
        EXPECT_EQ(wertAlsText(f.typ, w), q(f.zurueck)) << was.toStdString();
        // A flag is kept as the same 32-bit number as an integer.
        EXPECT_EQ(w.typ(), f.typ == Werttyp::Flag ? Werttyp::Ganzzahl : f.typ) << was.toStdString();
    }
    EXPECT_EQ(wertAusText(Werttyp::Datum, q("09.10.1955")), Einstellungswert::ausDatum(20371));
    for (const char* n : {"flag", "integer", "text", "date", "style"})
        EXPECT_EQ(typname(*typAusName(q(n))), q(n));
    EXPECT_FALSE(typAusName(q("dword")));
}
