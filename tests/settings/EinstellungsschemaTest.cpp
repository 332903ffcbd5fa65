// The table of stored settings: load order and groups, the rules applied on loading,
// the write list and the partial writes.
#include "core/settings/Einstellungsschema.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

QString q(const char* s) {
    return QString::fromUtf8(s);
}

const double Heute = 46380; // 24.12.2026

struct Speicher {
    EinstellungenImSpeicher s;
    Einstellungsschluessel k{s, Einstellungen::Ridar};
    Einstellungsstand laden() const { return Einstellungsschema::laden(k, Heute); }
};

// A state with every written value away from its default.
Einstellungsstand vollerStand() {
    Einstellungsstand st;
    for (const auto& c : checkBoxTabelle())
        st.optionen.setzen(q("CheckBox%1").arg(c.nr), !c.vorgabe);
    st.optionen.setzen(q("CheckBox17"), 1); // one weekday stays
    for (const auto& u : upDownTabelle())
        st.optionen.setzen(q("UpDown%1").arg(u.nr), u.vorgabe == u.max ? u.min : u.vorgabe + 1);
    st.optionen.setzen(q("RadioGroup1"), 2);
    st.optionen.setzen(q("RadioGroup2"), 1);
    st.optionen.setzen(q("SelteneKombinationen"), 1);
    for (int k = 1; k <= Tippschein::Reihen; ++k)
        for (int f = 1; f <= Tippschein::Felder; ++f)
            st.schein.setzeText(k, f, QString::number((k * 6 + f) % 49 + 1));
    st.Losnr = q("0815471");
    st.Spiel77Ja = st.Super6Ja = st.GlueckJa = 1;
    st.hoehe = 700;
    st.breite = 900;
    st.Sprache = 3;
    st.Edit81 = q("0,25");
    st.Edit82 = q("0,50");
    st.ProxyHostEdit = q("proxy.local");
    st.ProxyPortEdit = q("3128");
    st.DateTimePicker2 = Heute - 400;
    auto& d = st.druck;
    d.NeuerSchein = 15;
    d.TippTop = 12;
    d.TippLeft = 200;
    for (int i = 0; i < Druckeinstellungen::Positionsfelder; ++i)
        d.EditF8[i] = QString::number(100 + i);
    d.RadioF8 = 1;
    d.DruckSchrift = Schriftstil::Kursiv | Schriftstil::Unterstrichen;
    d.DruckFontColor = 0x0000ff;
    d.DruckFontSize = 11;
    d.DruckFontName = q("DejaVu Sans");
    return st;
}

} // namespace

TEST(Einstellungsschema, OhneSpeicherGeltenDieVorgaben) {
    Speicher sp;
    const auto st = sp.laden();
    EXPECT_EQ(st, Einstellungsschema::vorgaben());
    EXPECT_EQ(st.druck.TippTop, 39);
    EXPECT_EQ(st.druck.TippLeft, 47);
    EXPECT_TRUE(st.optionen.an(16) && st.optionen.an(17));
    EXPECT_EQ(st.DateTimePicker2, Datum::ErsteZiehung);
    EXPECT_EQ(st.ProxyPortEdit, q("80"));
    EXPECT_FALSE(st.hoehe || st.breite);
    EXPECT_EQ(Einstellungsschema::maxBerechnungslaeufe(st.optionen), 50000);
}

TEST(Einstellungsschema, SchreiblisteInIhrerOrdnungUndZurueck) {
    Speicher sp;
    const auto voll = vollerStand();
    Einstellungsschema::speichern(voll, sp.k);
    EXPECT_EQ(sp.s.uebertragungen(), 1) << "one rewrite of the store";

    QStringList erwartet{q("NeuerSchein"), q("Losnummer")};
    for (int n = 1; n <= 35; ++n)
        if (n != 21) erwartet << q("Chekcbox%1").arg(n);
    erwartet << q("height") << q("width") << q("Sprache") << q("TippTop") << q("TippLeft")
             << q("RadioGroup1") << q("RadioGroup2");
    for (int n = 1; n <= 21; ++n)
        erwartet << q("UpDown%1").arg(n);
    for (auto [von, bis] : {std::pair{1, 36}, {43, 54}, {56, 79}, {96, 107}})
        for (int n = von; n <= bis; ++n)
            erwartet << q("Edit%1").arg(n);
    erwartet << q("ZWEIPREIS") << q("EINPREIS") << q("Browser") << q("ProxyHostEdit")
             << q("ProxyPortEdit") << q("DateTimePicker2") << q("Spiel77Ja") << q("Super6Ja")
             << q("GlueckJa") << q("SelteneKombinationen");
    for (int n = 1; n <= 23; ++n)
        erwartet << q("Edit%1F8").arg(n);
    erwartet << q("RadioF8") << q("DruckSchrift") << q("DruckFontColor") << q("DruckFontSize")
             << q("DruckFontName");
    EXPECT_EQ(sp.k.namen(), erwartet);
    EXPECT_EQ(sp.k.roh(q("Browser")), Einstellungswert::ausZahl(1));
    EXPECT_EQ(sp.k.roh(q("DateTimePicker2")), Einstellungswert::ausDatum(Heute - 400));
    EXPECT_EQ(sp.k.roh(q("DruckSchrift")), Einstellungswert::ausStil(6));

    EXPECT_EQ(sp.laden(), voll);

    // Closed maximised: the size stored before stays; shut-down never writes the printer.
    auto anders = voll;
    anders.hoehe = 1000;
    anders.druck.Drucker = 3;
    Einstellungsschema::speichern(anders, sp.k, false);
    EXPECT_EQ(sp.k.ganzzahl(q("height")), 700);
    EXPECT_FALSE(sp.k.existiert(q("Drucker")));
}

TEST(Einstellungsschema, EinFalscherTypBeendetNurSeineGruppe) {
    struct Fall {
        const char* falsch;   // stored as text "x" (or as a number where a text belongs)
        const char* gelesen;  // the value before it in its group: applied
        const char* verloren; // the value after it in its group: default
        const char* naechste; // the first value of the next group: applied
    };
    const Fall faelle[] = {
        {"Chekcbox5", "Chekcbox4", "Chekcbox6", "RadioGroup1"},
        {"Chekcbox12", "Chekcbox11", "TippLeft", "RadioGroup1"}, // across the weekday rule
        {"Chekcbox30", "Chekcbox29", "TippTop", "RadioGroup1"},
        {"RadioGroup1", nullptr, nullptr, "RadioGroup2"},
        {"UpDown3", "UpDown2", "Edit1", "Losnummer"},
        {"Edit5F8", "Edit4F8", "Drucker", "DruckSchrift"},
        {"ZWEIPREIS", nullptr, "EINPREIS", "Browser"},
        {"ProxyHostEdit", nullptr, "ProxyPortEdit", "DateTimePicker2"},
    };
    const auto voll = vollerStand();
    for (const auto& f : faelle) {
        Speicher sp;
        Einstellungsschema::speichern(voll, sp.k);
        sp.k.ganzzahlSchreiben(q("Drucker"), 2);
        const bool text = Einstellungsschema::typVon(q(f.falsch)) == Werttyp::Text;
        sp.k.rohSchreiben(q(f.falsch),
                          text ? Einstellungswert::ausZahl(1) : Einstellungswert::ausText(q("x")));
        Speicher frisch;
        const auto vorgabe = frisch.laden();
        const auto st = sp.laden();
        // Compare through the store: write both states and look at the value.
        auto wert = [](const Einstellungsstand& s, const char* name) {
            Speicher aus;
            Einstellungsschema::speichern(s, aus.k);
            if (auto d = s.druck.Drucker) aus.k.ganzzahlSchreiben(q("Drucker"), *d);
            return aus.k.roh(q(name));
        };
        if (f.gelesen) {
            EXPECT_EQ(wert(st, f.gelesen), wert(voll, f.gelesen)) << f.falsch;
        }
        if (f.verloren) {
            EXPECT_EQ(wert(st, f.verloren), wert(vorgabe, f.verloren)) << f.falsch;
        }
        EXPECT_EQ(wert(st, f.naechste), wert(voll, f.naechste)) << f.falsch;
        EXPECT_NE(wert(voll, f.naechste), wert(vorgabe, f.naechste)) << f.falsch;
    }
}

TEST(Einstellungsschema, RegelnBeimLaden) {
    struct Fall {
        const char* name;
        Einstellungswert wert;
        std::function<bool(const Einstellungsstand&)> pruefen;
    };
    auto zahl = Einstellungswert::ausZahl;
    auto text = [](const char* t) { return Einstellungswert::ausText(q(t)); };
    const Fall faelle[] = {
        {"height", zahl(300), [](auto& s) { return s.hoehe == 556; }},
        {"width", zahl(400), [](auto& s) { return s.breite == 580; }},
        {"width", zahl(-1), [](auto& s) { return s.breite == 580; }},
        {"height", zahl(2000000000), [](auto& s) { return s.hoehe == 16384; }},
        {"UpDown8", zahl(99), [](auto& s) { return s.optionen.upDown(8) == 14; }},
        {"UpDown1", zahl(-5), [](auto& s) { return s.optionen.upDown(1) == 21; }},
        {"RadioGroup2", zahl(9), [](auto& s) { return s.optionen.wert(q("RadioGroup2")) == 4; }},
        {"Chekcbox3", zahl(7), [](auto& s) { return s.optionen.an(3); }},
        {"TippTop", zahl(500), [](auto& s) { return s.druck.TippTop == 200; }},
        {"TippLeft", zahl(-3), [](auto& s) { return s.druck.TippLeft == 0; }},
        {"NeuerSchein", zahl(99), [](auto& s) { return s.druck.NeuerSchein == 15; }},
        {"NeuerSchein", text("1"), [](auto& s) { return s.druck.NeuerSchein == 1; }},
        {"NeuerSchein", text("vier"), [](auto& s) { return s.druck.NeuerSchein == 0; }},
        {"Spiel77Ja", zahl(5), [](auto& s) { return s.Spiel77Ja == 1; }},
        {"Sprache", zahl(9), [](auto& s) { return s.Sprache == 9; }},
        {"Edit1", text("07"), [](auto& s) { return s.schein.text(1, 1) == q("7"); }},
        {"Edit102", text("50"), [](auto& s) { return s.schein.text(14, 1).isEmpty(); }},
        {"Edit37", text("60"), [](auto& s) { return s.optionen.upDown(1) == 60; }},
        {"Edit80", text("x"), [](auto& s) { return s.optionen.upDown(8) == 12; }},
        {"Edit81", text("0,30"), [](auto& s) { return s.Edit81 == q("0,30"); }},
        {"Browser", zahl(1), [](auto& s) { return s.optionen.an(21); }},
        {"Browser", text("ja"), [](auto& s) { return !s.optionen.an(21); }},
        {"DateTimePicker2", Einstellungswert::ausDatum(Heute - 3),
         [](auto& s) { return s.DateTimePicker2 == Datum::ErsteZiehung; }},
        {"DateTimePicker2", Einstellungswert::ausDatum(Heute - 7),
         [](auto& s) { return s.DateTimePicker2 == Heute - 7; }},
        {"DateTimePicker2", Einstellungswert::ausDatum(100),
         [](auto& s) { return s.DateTimePicker2 == Datum::ErsteZiehung; }},
        {"DateTimePicker2", text("01.01.2000"),
         [](auto& s) { return s.DateTimePicker2 == Datum::ErsteZiehung; }},
        {"ProxyPortEdit", text("8080"), [](auto& s) { return s.ProxyPortEdit == q("80"); }},
        {"DruckFontSize", zahl(20), [](auto& s) { return s.druck.DruckFontSize == 8; }},
        {"DruckSchrift", Einstellungswert::ausStil(0xff),
         [](auto& s) { return s.druck.DruckSchrift == 0x0f; }},
    };
    for (const auto& f : faelle) {
        Speicher sp;
        sp.k.rohSchreiben(q(f.name), f.wert);
        EXPECT_TRUE(f.pruefen(sp.laden()))
            << f.name << " " << wertAlsText(*f.wert.typ(), f.wert).toStdString();
    }

    // Both weekday boxes stored clear: both checked.
    Speicher tage;
    tage.k.flagSchreiben(q("Chekcbox16"), false);
    tage.k.flagSchreiben(q("Chekcbox17"), false);
    auto st = tage.laden();
    EXPECT_TRUE(st.optionen.an(16) && st.optionen.an(17));
    tage.k.flagSchreiben(q("Chekcbox17"), true);
    st = tage.laden();
    EXPECT_TRUE(!st.optionen.an(16) && st.optionen.an(17));

    // The fee under its own name wins over the edit's; the proxy port stays with a host.
    Speicher mehr;
    mehr.k.textSchreiben(q("Edit81"), q("0,30"));
    mehr.k.textSchreiben(q("ZWEIPREIS"), q("0,40"));
    mehr.k.textSchreiben(q("ProxyHostEdit"), q(" proxy "));
    mehr.k.textSchreiben(q("ProxyPortEdit"), q("8080"));
    mehr.k.stilSchreiben(q("DruckSchrift"), 0);
    mehr.k.ganzzahlSchreiben(q("DruckFontSize"), 20);
    st = mehr.laden();
    EXPECT_EQ(st.Edit81, q("0,40"));
    EXPECT_EQ(st.ProxyHostEdit, q("proxy"));
    EXPECT_EQ(st.ProxyPortEdit, q("8080"));
    EXPECT_EQ(st.druck.DruckSchrift, 0);
    EXPECT_EQ(st.druck.DruckFontSize, 20);
}

TEST(Einstellungsschema, TeilweisesSpeichernUndAuflisten) {
    Speicher sp;
    Einstellungsschema::speichern(Einstellungsschema::vorgaben(), sp.k);
    Einstellungsschema::scheinwahlSpeichern({q("1234567"), true, false, true, 2, true, q("A4")},
                                            sp.k);
    EXPECT_EQ(sp.s.uebertragungen(), 2);
    EXPECT_EQ(sp.k.roh(q("Spiel77Ja")), Einstellungswert::ausZahl(1));
    EXPECT_EQ(sp.k.roh(q("Drucker_Richtung")), Einstellungswert::ausZahl(1));
    EXPECT_EQ(sp.k.text(q("Drucker_Papier")), q("A4"));
    auto st = sp.laden();
    EXPECT_EQ(st.Losnr, q("1234567"));
    EXPECT_EQ(st.Spiel77Ja + st.Super6Ja * 2 + st.GlueckJa * 4, 5);
    EXPECT_EQ(st.druck.Drucker, 2);
    EXPECT_EQ(st.druck.Drucker_Richtung, 1);

    Einstellungsschema::abgabewahlSpeichern(q("7654321"), false, true, false, sp.k);
    st = sp.laden();
    EXPECT_EQ(st.Losnr, q("7654321"));
    EXPECT_EQ(st.Spiel77Ja + st.Super6Ja * 2 + st.GlueckJa * 4, 2);

    // Listing: write-list order, then the values only start-up reads, then unknown ones.
    sp.k.textSchreiben(q("Eigenes"), q("x"));
    sp.k.rohSchreiben(q("Krumm"), Einstellungswert::ausBytes("abc"));
    sp.k.textSchreiben(q("Chekcbox2"), q("falsch"));
    const auto liste = Einstellungsschema::auflisten(sp.k);
    ASSERT_GE(liste.size(), 4);
    EXPECT_EQ(liste[0].name, q("NeuerSchein"));
    EXPECT_EQ(liste[0].typ, Werttyp::Ganzzahl);
    EXPECT_EQ(liste[2].name, q("Chekcbox1"));
    EXPECT_EQ(liste[2].typ, Werttyp::Flag);
    EXPECT_EQ(liste[3].typ, Werttyp::Text) << "the stored kind shows when it does not fit";
    const auto ende = liste.mid(liste.size() - 5);
    QStringList namen;
    for (const auto& g : ende)
        namen << g.name;
    EXPECT_EQ(namen, (QStringList{q("Drucker"), q("Drucker_Papier"), q("Drucker_Richtung"),
                                  q("Eigenes"), q("Krumm")}));
    EXPECT_FALSE(ende.last().typ);
}
