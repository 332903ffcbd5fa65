#include "core/settings/Einstellungsschema.h"

#include <algorithm>
#include <cmath>

namespace {

QString s(const char* text) {
    return QString::fromLatin1(text);
}
QString nummeriert(const char* stamm, int n, const char* ende = "") {
    return QString::fromLatin1(stamm) + QString::number(n) + QString::fromLatin1(ende);
}

// The stored window size: at least the minimum, and no more than any screen has.
int fenstermass(int wert, int minimum) {
    return std::clamp(wert, minimum, 16384);
}

// A group of start-up: a wrongly typed value abandons the rest of it silently.
template <class F> void gruppe(F&& schritte) {
    try {
        schritte();
    } catch (const FalscherTyp&) {
    }
}

// Edits of the main window that are not tip fields but show an up-down's position.
const UpDownDef* upDownZuEdit(int editNr) {
    for (const auto& d : upDownTabelle())
        if (d.editNr == editNr) return &d;
    return nullptr;
}

// The 84 tip-field edits in ascending order.
QList<int> tippfelder() {
    QList<int> felder;
    for (int n = 1; n <= 107; ++n)
        if (Tippschein::position(n)) felder << n;
    return felder;
}

} // namespace

namespace Einstellungsschema {

Einstellungsstand vorgaben() {
    return {};
}

Einstellungsstand laden(const Einstellungsschluessel& k, double heute) {
    Einstellungsstand st;
    auto& o = st.optionen;
    auto& d = st.druck;

    // 1. The ticket type, with its own fallback: a text that says yes counts as 1.
    try {
        if (const auto v = k.ganzzahl(s("NeuerSchein"))) d.NeuerSchein = *v;
    } catch (const FalscherTyp&) {
        const auto w = k.roh(s("NeuerSchein"));
        const QString t =
            w && w->art == Einstellungswert::Art::Text ? w->text.trimmed() : QString();
        d.NeuerSchein = t == QLatin1String("1") || t.compare(s("true"), Qt::CaseInsensitive) == 0;
    }
    d.NeuerSchein = std::clamp(d.NeuerSchein, 0, 15);

    // 2. The check boxes, the weekday rule, the games, the window and the print offset.
    gruppe([&] {
        auto box = [&](int n) {
            if (const auto v = k.flag(nummeriert("Chekcbox", n)))
                o.setzen(nummeriert("CheckBox", n), *v);
        };
        for (int n = 1; n <= 17; ++n)
            box(n);
        // Without a weekday no drawing would count: both then.
        if (!o.an(16) && !o.an(17)) {
            o.setzen(s("CheckBox16"), 1);
            o.setzen(s("CheckBox17"), 1);
        }
        for (int n = 18; n <= 35; ++n)
            if (n != 21) box(n);
        for (const auto& c : schalterTabelle())
            if (const auto v = k.flag(QLatin1String(c.name))) o.setzen(QLatin1String(c.name), *v);
        if (const auto v = k.ganzzahl(s("Spiel77Ja"))) st.Spiel77Ja = *v != 0;
        if (const auto v = k.ganzzahl(s("Super6Ja"))) st.Super6Ja = *v != 0;
        if (const auto v = k.ganzzahl(s("GlueckJa"))) st.GlueckJa = *v != 0;
        if (const auto v = k.ganzzahl(s("height")))
            st.hoehe = fenstermass(*v, Einstellungsstand::MinHoehe);
        if (const auto v = k.ganzzahl(s("width")))
            st.breite = fenstermass(*v, Einstellungsstand::MinBreite);
        if (const auto v = k.ganzzahl(s("TippTop"))) d.TippTop = std::clamp(*v, 0, 200);
        if (const auto v = k.ganzzahl(s("TippLeft"))) d.TippLeft = std::clamp(*v, 0, 200);
    });

    // 3. The radio groups stand alone: a wrong one is skipped on its own.
    for (const char* name : {"RadioGroup1", "RadioGroup2"})
        gruppe([&] {
            if (const auto v = k.ganzzahl(s(name))) o.setzen(s(name), *v);
        });

    // 4. Language, up-downs, then every stored edit of the main window.
    gruppe([&] {
        if (const auto v = k.ganzzahl(s("Sprache"))) st.Sprache = *v;
        for (const auto& u : upDownTabelle())
            if (const auto v = k.ganzzahl(nummeriert("UpDown", u.nr)))
                o.setzen(nummeriert("UpDown", u.nr), *v);
        for (int n = 1; n <= 107; ++n) {
            const auto v = k.text(nummeriert("Edit", n));
            if (!v) continue;
            if (const auto pos = Tippschein::position(n)) {
                st.schein.setzeText(pos->reihe, pos->spalte, *v);
            } else if (const auto* u = upDownZuEdit(n)) {
                // The edit shows the up-down's position; a number moves it.
                bool ok = false;
                const int z = v->trimmed().toInt(&ok);
                if (ok) o.setzen(nummeriert("UpDown", u->nr), z);
            } else if (n == 81) {
                st.Edit81 = *v;
            } else if (n == 82) {
                st.Edit82 = *v;
            }
        }
    });

    // 5. The ticket number stands alone.
    gruppe([&] {
        if (const auto v = k.text(s("Losnummer"))) st.Losnr = *v;
    });

    // 6. The positioning dialog and the printer.
    gruppe([&] {
        for (int n = 1; n <= Druckeinstellungen::Positionsfelder; ++n)
            if (const auto v = k.text(nummeriert("Edit", n, "F8"))) d.EditF8[n - 1] = *v;
        if (const auto v = k.ganzzahl(s("RadioF8"))) d.RadioF8 = std::clamp(*v, 0, 1);
        if (const auto v = k.ganzzahl(s("Drucker"))) d.Drucker = std::max(*v, 0);
        if (const auto v = k.text(s("Drucker_Papier"))) d.Drucker_Papier = *v;
        if (const auto v = k.ganzzahl(s("Drucker_Richtung"))) d.Drucker_Richtung = *v;
    });

    // 7. The print font, only when its style is stored; all four or none.
    gruppe([&] {
        const auto stil = k.stil(s("DruckSchrift"));
        if (!stil) return;
        Druckeinstellungen schrift = d;
        schrift.DruckSchrift = *stil & 0x0f;
        if (const auto v = k.ganzzahl(s("DruckFontColor"))) schrift.DruckFontColor = *v & 0xffffff;
        if (const auto v = k.ganzzahl(s("DruckFontSize")))
            schrift.DruckFontSize = std::clamp(*v, 1, 200);
        if (const auto v = k.text(s("DruckFontName")); v && !v->trimmed().isEmpty())
            schrift.DruckFontName = *v;
        d = schrift;
    });

    // 8. The fees.
    gruppe([&] {
        if (const auto v = k.text(s("ZWEIPREIS"))) st.Edit81 = *v;
        if (const auto v = k.text(s("EINPREIS"))) st.Edit82 = *v;
    });

    // 9. The link page; a text where the flag belongs clears the box.
    try {
        if (const auto v = k.flag(s("Browser"))) o.setzen(s("CheckBox21"), *v);
    } catch (const FalscherTyp&) {
        const auto w = k.roh(s("Browser"));
        if (w && w->art == Einstellungswert::Art::Text && !w->text.isEmpty())
            o.setzen(s("CheckBox21"), 0);
    }

    // 10. The proxy.
    gruppe([&] {
        if (const auto v = k.text(s("ProxyHostEdit"))) st.ProxyHostEdit = v->trimmed();
        if (const auto v = k.text(s("ProxyPortEdit"))) st.ProxyPortEdit = v->trimmed();
    });

    // The addresses of the servers, each on its own: a damaged one keeps its default.
    for (const QString& name : adressfelder()) {
        try {
            if (const auto v = k.text(name)) st.adressen.insert(name, v->trimmed());
        } catch (const FalscherTyp&) {
        }
    }

    // 11. The start date of the selection window: a week before today at the latest,
    // never before the first drawing; otherwise the whole history.
    try {
        if (const auto v = k.datum(s("DateTimePicker2"))) st.DateTimePicker2 = std::floor(*v);
    } catch (const FalscherTyp&) {
        st.DateTimePicker2 = Datum::ErsteZiehung;
    }
    if (!(st.DateTimePicker2 <= heute - 7) || st.DateTimePicker2 < Datum::ErsteZiehung)
        st.DateTimePicker2 = Datum::ErsteZiehung;

    if (st.ProxyHostEdit.isEmpty()) st.ProxyPortEdit = s("80");
    return st;
}

bool grundversatzGespeichert(const Einstellungsschluessel& k) {
    return k.existiert(s("TippTop")) || k.existiert(s("TippLeft"));
}

void speichern(const Einstellungsstand& st, Einstellungsschluessel& k, bool normalerZustand) {
    const auto& o = st.optionen;
    const auto& d = st.druck;
    Einstellungsspeicher& speicher = k.speicher();
    Einstellungsstapel stapel(speicher);

    k.ganzzahlSchreiben(s("NeuerSchein"), d.NeuerSchein);
    k.textSchreiben(s("Losnummer"), st.Losnr);
    for (int n = 1; n <= 35; ++n)
        if (n != 21) k.flagSchreiben(nummeriert("Chekcbox", n), o.an(n));
    if (normalerZustand) {
        if (st.hoehe) k.ganzzahlSchreiben(s("height"), *st.hoehe);
        if (st.breite) k.ganzzahlSchreiben(s("width"), *st.breite);
    }
    k.ganzzahlSchreiben(s("Sprache"), st.Sprache);
    k.ganzzahlSchreiben(s("TippTop"), d.TippTop);
    k.ganzzahlSchreiben(s("TippLeft"), d.TippLeft);
    k.ganzzahlSchreiben(s("RadioGroup1"), o.wert(s("RadioGroup1")));
    k.ganzzahlSchreiben(s("RadioGroup2"), o.wert(s("RadioGroup2")));
    for (const auto& u : upDownTabelle())
        k.ganzzahlSchreiben(nummeriert("UpDown", u.nr), o.upDown(u.nr));
    for (const int n : tippfelder()) {
        const auto pos = *Tippschein::position(n);
        k.textSchreiben(nummeriert("Edit", n), st.schein.text(pos.reihe, pos.spalte));
    }
    k.textSchreiben(s("ZWEIPREIS"), st.Edit81);
    k.textSchreiben(s("EINPREIS"), st.Edit82);
    k.flagSchreiben(s("Browser"), o.an(21));
    k.textSchreiben(s("ProxyHostEdit"), st.ProxyHostEdit);
    k.textSchreiben(s("ProxyPortEdit"), st.ProxyPortEdit);
    for (const QString& name : adressfelder())
        if (st.adressen.contains(name)) k.textSchreiben(name, st.adressen.value(name));
    k.datumSchreiben(s("DateTimePicker2"), st.DateTimePicker2);
    k.ganzzahlSchreiben(s("Spiel77Ja"), st.Spiel77Ja);
    k.ganzzahlSchreiben(s("Super6Ja"), st.Super6Ja);
    k.ganzzahlSchreiben(s("GlueckJa"), st.GlueckJa);
    // The switches keyed by name came later: after everything the older versions wrote.
    for (const auto& c : schalterTabelle())
        k.flagSchreiben(QLatin1String(c.name), o.an(c.name));
    // The dialogs' values last: a failure among them keeps everything above.
    try {
        for (int n = 1; n <= Druckeinstellungen::Positionsfelder; ++n)
            k.textSchreiben(nummeriert("Edit", n, "F8"), d.EditF8[n - 1]);
        k.ganzzahlSchreiben(s("RadioF8"), d.RadioF8);
        k.stilSchreiben(s("DruckSchrift"), d.DruckSchrift);
        k.ganzzahlSchreiben(s("DruckFontColor"), d.DruckFontColor);
        k.ganzzahlSchreiben(s("DruckFontSize"), d.DruckFontSize);
        k.textSchreiben(s("DruckFontName"), d.DruckFontName);
    } catch (const Fehler&) {
    }
    stapel.festschreiben();
}

void scheinwahlSpeichern(const Scheinwahl& w, Einstellungsschluessel& k) {
    Einstellungsstapel stapel(k.speicher());
    k.textSchreiben(s("Losnummer"), w.Losnr);
    k.flagSchreiben(s("Spiel77Ja"), w.Spiel77);
    k.flagSchreiben(s("Super6Ja"), w.Super6);
    k.flagSchreiben(s("GlueckJa"), w.Glueck);
    k.ganzzahlSchreiben(s("Drucker"), w.Drucker);
    k.ganzzahlSchreiben(s("Drucker_Richtung"), w.quer ? 1 : 0);
    k.textSchreiben(s("Drucker_Papier"), w.Drucker_Papier);
    stapel.festschreiben();
}

void abgabewahlSpeichern(const QString& losnr, bool spiel77, bool super6, bool glueck,
                         Einstellungsschluessel& k) {
    Einstellungsstapel stapel(k.speicher());
    k.textSchreiben(s("Losnummer"), losnr);
    k.flagSchreiben(s("Spiel77Ja"), spiel77);
    k.flagSchreiben(s("Super6Ja"), super6);
    k.flagSchreiben(s("GlueckJa"), glueck);
    stapel.festschreiben();
}

const QStringList& adressfelder() {
    static const QStringList namen = {
        s("DatenserverEdit"),  s("ErgebnisseitenEdit"), s("LinkserverEdit"), s("PartnerhostEdit"),
        s("PartnerwerteEdit"), s("PortalEdit"),         s("AuswertungEdit"), s("SkriptserverEdit")};
    return namen;
}

int maxBerechnungslaeufe(const Optionen& optionen) {
    return optionen.upDown(7) * 1000;
}

const QList<Eintrag>& bekannteWerte() {
    static const QList<Eintrag> liste = [] {
        QList<Eintrag> l;
        auto add = [&l](const QString& n, Werttyp t) { l.append({n, t}); };
        add(s("NeuerSchein"), Werttyp::Ganzzahl);
        add(s("Losnummer"), Werttyp::Text);
        for (int n = 1; n <= 35; ++n)
            if (n != 21) add(nummeriert("Chekcbox", n), Werttyp::Flag);
        add(s("height"), Werttyp::Ganzzahl);
        add(s("width"), Werttyp::Ganzzahl);
        for (const char* n : {"Sprache", "TippTop", "TippLeft", "RadioGroup1", "RadioGroup2"})
            add(s(n), Werttyp::Ganzzahl);
        for (const auto& u : upDownTabelle())
            add(nummeriert("UpDown", u.nr), Werttyp::Ganzzahl);
        for (const int n : tippfelder())
            add(nummeriert("Edit", n), Werttyp::Text);
        add(s("ZWEIPREIS"), Werttyp::Text);
        add(s("EINPREIS"), Werttyp::Text);
        add(s("Browser"), Werttyp::Flag);
        add(s("ProxyHostEdit"), Werttyp::Text);
        add(s("ProxyPortEdit"), Werttyp::Text);
        for (const QString& name : adressfelder())
            add(name, Werttyp::Text);
        add(s("DateTimePicker2"), Werttyp::Datum);
        for (const char* n : {"Spiel77Ja", "Super6Ja", "GlueckJa"})
            add(s(n), Werttyp::Ganzzahl);
        for (const auto& c : schalterTabelle())
            add(QLatin1String(c.name), Werttyp::Flag);
        for (int n = 1; n <= Druckeinstellungen::Positionsfelder; ++n)
            add(nummeriert("Edit", n, "F8"), Werttyp::Text);
        add(s("RadioF8"), Werttyp::Ganzzahl);
        add(s("DruckSchrift"), Werttyp::Stil);
        add(s("DruckFontColor"), Werttyp::Ganzzahl);
        add(s("DruckFontSize"), Werttyp::Ganzzahl);
        add(s("DruckFontName"), Werttyp::Text);
        // Read at start-up or written by the print run only.
        add(s("Drucker"), Werttyp::Ganzzahl);
        add(s("Drucker_Papier"), Werttyp::Text);
        add(s("Drucker_Richtung"), Werttyp::Ganzzahl);
        for (int n = 1; n <= 107; ++n)
            if (!Tippschein::position(n)) add(nummeriert("Edit", n), Werttyp::Text);
        return l;
    }();
    return liste;
}

std::optional<Werttyp> typVon(const QString& name) {
    for (const auto& e : bekannteWerte())
        if (e.name.compare(name, Qt::CaseInsensitive) == 0) return e.typ;
    return std::nullopt;
}

QList<Gelistet> auflisten(const Einstellungsschluessel& k) {
    auto typ = [](const std::optional<Werttyp>& tabelle, const Einstellungswert& w) {
        const auto gespeichert = w.typ();
        if (tabelle == Werttyp::Flag && gespeichert == Werttyp::Ganzzahl) return tabelle;
        return gespeichert;
    };
    QList<Gelistet> liste;
    QStringList gezeigt;
    for (const auto& e : bekannteWerte())
        if (const auto w = k.roh(e.name)) {
            liste.append({e.name, typ(e.typ, *w), *w});
            gezeigt << e.name.toLower();
        }
    for (const auto& name : k.namen())
        if (!gezeigt.contains(name.toLower())) {
            const auto w = *k.roh(name);
            liste.append({name, typ(std::nullopt, w), w});
        }
    return liste;
}

} // namespace Einstellungsschema
