#include "core/printing/Druckwerte.h"

#include "core/settings/Einstellungsschema.h"

Druckwerte druckwerte(const Einstellungsstand& st) {
    const Druckeinstellungen& d = st.druck;
    Druckwerte w;
    w.NeuerSchein = d.NeuerSchein;
    w.TippTop = d.TippTop;
    w.TippLeft = d.TippLeft;
    for (int n = 1; n <= Positionierung::Felder; ++n)
        w.positionierung[n] = d.EditF8[n - 1];
    w.positionierung.Grundstruktur = d.RadioF8;
    w.Spiel77Ja = st.Spiel77Ja;
    w.Super6Ja = st.Super6Ja;
    w.GlueckJa = st.GlueckJa;
    w.Losnummer = st.Losnr;
    w.schrift = {d.DruckFontName, d.DruckFontSize, d.DruckFontColor, d.DruckSchrift};
    w.Drucker = d.Drucker;
    w.Drucker_Papier = d.Drucker_Papier;
    w.Drucker_Richtung = d.Drucker_Richtung;
    return w;
}

void zurueckschreiben(const Druckwerte& w, Druckeinstellungen& d) {
    d.NeuerSchein = w.NeuerSchein;
    d.TippTop = w.TippTop;
    d.TippLeft = w.TippLeft;
    for (int n = 1; n <= Positionierung::Felder; ++n)
        d.EditF8[n - 1] = w.positionierung[n];
    d.RadioF8 = w.positionierung.Grundstruktur;
    d.DruckFontName = w.schrift.DruckFontName;
    d.DruckFontSize = w.schrift.DruckFontSize;
    d.DruckFontColor = w.schrift.DruckFontColor;
    d.DruckSchrift = quint8(w.schrift.DruckSchrift & 0x0f);
    d.Drucker = w.Drucker;
    d.Drucker_Papier = w.Drucker_Papier;
    d.Drucker_Richtung = w.Drucker_Richtung;
}

void ersterGrundversatz(Druckeinstellungen& d) {
    if (const auto p = lotterieWaehlen(d.NeuerSchein).grundversatz) {
        d.TippTop = p->oben;
        d.TippLeft = p->links;
    }
}
