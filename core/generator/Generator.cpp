#include "core/generator/Generator.h"

#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Meldungen.h"
#include "core/draws/Navigation.h"
#include "core/generator/Ziehungsstrom.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace Generator {

Ziehungsbytes bytes(const TZiehung& z) {
    Ziehungsbytes b{};
    for (int i = 0; i < 6; ++i)
        b[i] = z.Zahlen[i];
    b[6] = z.Zusatzzahl;
    b[7] = z.Superzahl;
    return b;
}

QString kandidatenText(int reihe, const Kandidat& c, int quersumme, const Meldungen& m) {
    QString s =
        QString::number(reihe) + QLatin1Char('.') + m.text(Meldung::Tipp) + QStringLiteral(":  ");
    s += QString::number(c[0]) + QLatin1Char(' ');
    for (int i = 1; i < 6; ++i) {
        s += QString::number(c[i]);
        if (i < 5) s += QStringLiteral("  ");
    }
    // The blanks keep the cross sum in place as the row number grows in width.
    const char* luecke = reihe == 3                   ? "    QS: "
                         : (reihe == 2 || reihe == 4) ? "   QS: "
                                                      : "  QS: ";
    return s + QLatin1String(luecke) + QString::number(quersumme);
}

std::optional<std::uint32_t> glueckszahl(const QString& text) {
    bool ok = false;
    const int wert = text.toInt(&ok);
    if (!ok) return std::nullopt;
    return static_cast<std::uint32_t>(wert);
}

namespace {

struct Start {
    std::array<Ziehungsbytes, 3> letzte{};
    int index = 0;
    Ziehungsfenster fenster;
    bool zusatzzahlAus = false;
    std::shared_ptr<const Ziehungshistorie> halter; // when the input brings none
    const Ziehungshistorie* historie = nullptr;
};

// The capture through the navigation: go to date, two steps back, go to date again.
// The drawing that go to date finds becomes the end date of everything that follows.
Start erfassen(const Generatoreingabe& e) {
    if (!e.ziehungen || e.ziehungen->empty())
        throw Fehler(QString::fromUtf8(Texte::ErstZiehungenLesen));
    const auto& alle = *e.ziehungen;
    Start s;
    if (e.historie) {
        s.historie = e.historie;
    } else {
        s.halter = Ziehungshistorie::fuer(e.ziehungen);
        s.historie = s.halter.get();
    }
    s.index = *s.historie->zielIndex(e.fenster.Enddatum);
    s.letzte[0] = bytes(alle[s.index]);
    int i = s.index;
    for (int d = 1; d <= 2; ++d) {
        i = Navigation::schritt(alle, i, Richtung::Zurueck, e.fenster).value_or(i);
        s.letzte[d] = bytes(alle[i]);
    }
    // A step shows the Zusatzzahl option only while the window reaches back before
    // 04.05.2013, and clears it otherwise.
    s.zusatzzahlAus =
        e.fenster.Startdatum >= Datum::Regelwechsel && e.optionen.an(OptionBox::Zusatzzahl);
    s.fenster = e.fenster;
    s.fenster.Enddatum = alle[s.index].Datum;
    return s;
}

Pooleingabe pooleingabe(const Generatoreingabe& e, const Start& s, const Optionen& o) {
    Pooleingabe p;
    p.ziehungen = *e.ziehungen;
    p.historie = s.historie;
    p.fenster = s.fenster;
    p.optionen = &o;
    p.letzte = s.letzte;
    p.meldungen = &e.meldungen;
    return p;
}

// Six numbers in ascending order without a branch that depends on them: the
// generator sorts tens of thousands of candidates a run.
void sortieren(Kandidat& c) {
    int z0 = c[0], z1 = c[1], z2 = c[2], z3 = c[3], z4 = c[4], z5 = c[5];
    // With plain arithmetic: compilers turn min and max here into jumps, which the
    // processor guesses wrong half of the time.
    auto paar = [](int& a, int& b) {
        const int d = a - b;
        const int kleiner = d >> 31; // all bits set when a < b
        const int u = b + (d & kleiner), o = a - (d & kleiner);
        a = u;
        b = o;
    };
    paar(z0, z5), paar(z1, z3), paar(z2, z4);
    paar(z1, z2), paar(z3, z4);
    paar(z0, z3), paar(z2, z5);
    paar(z0, z1), paar(z2, z3), paar(z4, z5);
    paar(z1, z2), paar(z3, z4);
    c = {z0, z1, z2, z3, z4, z5};
}

int summe(const Kandidat& c) {
    int s = 0;
    for (const int z : c)
        s += z;
    return s;
}

} // namespace

Zahlenpool nurPool(const Generatoreingabe& e) {
    const Start s = erfassen(e);
    Poolbegleiter still;
    return Pool::aufbauen(pooleingabe(e, s, e.optionen), still);
}

Generatorergebnis Lauf(const Generatoreingabe& e, Zufall& zufall, Generatorbegleiter& begleiter) {
    const Start s = erfassen(e);
    Optionen o = e.optionen;
    if (s.zusatzzahlAus) o.setzen(QStringLiteral("CheckBox35"), 0);

    Generatorergebnis r;
    r.letzte = s.letzte;
    r.aktIndex = s.index;
    r.zusatzzahlAus = s.zusatzzahlAus;
    r.budget = o.upDown(OptionUpDown::Berechnungslaeufe) * 1000;
    r.schein = e.schein;
    r.schein.ungesperrteLeeren();

    if (!Pool::bauen(pooleingabe(e, s, o), begleiter, r.pool)) return r;
    r.ausgefuehrt = true;
    const auto& m = e.meldungen;

    // Fewer than six different numbers can never fill a row.
    if (r.pool.verschiedene() < 6) {
        r.status = m.text(Meldung::ParameterAendern);
        return r;
    }

    begleiter.status(m.text(Meldung::BeginnTippberechnung));
    begleiter.beginn();

    const auto halter = e.index ? nullptr : Trefferindex::fuer(e.ziehungen);
    const Trefferindex* index = e.index ? e.index : halter.get();
    Regelwerte w = Regelwerte::aus(o);
    std::array<Kandidat, Tippschein::Reihen> fruehere{};
    std::array<std::uint64_t, Tippschein::Reihen> fruehereMengen{};
    Regelkontext k;
    k.index = index;
    k.fenster = s.fenster;
    k.letzte = s.letzte;

    // The silent default companion stops nothing and shows nothing: it is not asked.
    const bool still = typeid(begleiter) == typeid(Generatorbegleiter);
    const bool melden = begleiter.zeigtKandidaten();
    const bool selten = o.an(OptionSchalter::SelteneKombinationen) && bool(e.reihenwert);
    // How many passing rows the rare-combinations switch compares for each row.
    constexpr int Seltenkandidaten = 16;
    const int budget = r.budget;
    const int gewuenscht = o.upDown(OptionUpDown::AnzahlTipps);
    Ziehungsstrom strom(zufall, r.pool.eintraege());
    int& versuche = r.versuche;

    for (int reihe = 1; reihe <= Tippschein::Reihen; ++reihe) {
        Kandidat c{};
        std::optional<int> quersumme;
        k.fruehere = std::span<const Kandidat>(fruehere.data(), reihe - 1);
        k.fruehereMengen = std::span<const std::uint64_t>(fruehereMengen.data(), reihe - 1);

        if (r.schein.gesperrt(reihe)) {
            // A locked row stays as it stands and constrains the rows after it.
            for (int sp = 1; sp <= 6; ++sp) {
                bool ok = false;
                c[sp - 1] = r.schein.text(reihe, sp).toInt(&ok);
                if (!ok) throw Fehler(Pool::keineGanzzahl(r.schein.text(reihe, sp)));
            }
        } else if (reihe == 1 || versuche < budget) {
            bool fertig = false;
            int gefunden = 0;
            Kandidat bester{};
            double besterWert = 0;
            if (reihe == 1 || reihe - 1 < gewuenscht) {
                while (!fertig) {
                    if (versuche >= budget || (!still && begleiter.stoppen())) break;
                    ++versuche;
                    if (versuche == budget / 2 && w.paarErzwingen) {
                        w.paarErzwingen = false;
                        begleiter.lockerung(QStringLiteral("CheckBox8"), 0);
                    }
                    // Near the end of the budget the history and recent-drawing rules give way.
                    if (reihe >= 3) {
                        const int rest = budget - versuche;
                        if (rest == 20000) {
                            w.fensterTreffer = 6;
                            begleiter.lockerung(QStringLiteral("UpDown6"), 6);
                        } else if (rest == 10000 || rest == 5000) {
                            w.letzte[1].max = rest == 10000 ? 2 : 3;
                            w.letzte[0].max = rest == 10000 ? 1 : 2;
                            begleiter.lockerung(QStringLiteral("UpDown5"), w.letzte[1].max);
                            begleiter.lockerung(QStringLiteral("UpDown4"), w.letzte[0].max);
                        }
                    }
                    strom.ziehen(c);
                    const int qs = summe(c);
                    // The rules do not depend on the order of a candidate's numbers;
                    // only what is shown or kept is sorted.
                    if (melden) {
                        sortieren(c);
                        begleiter.kandidat(reihe, c, qs);
                    }
                    if (Reihenregeln::besteht(c, qs, w, k)) {
                        if (!melden) sortieren(c);
                        if (selten) {
                            // The rare rows: several that pass, the one worth most.
                            const double wert = e.reihenwert(c);
                            if (!std::isnan(wert)) {
                                if (gefunden == 0 || wert > besterWert) {
                                    bester = c;
                                    besterWert = wert;
                                }
                                fertig = ++gefunden == Seltenkandidaten;
                            }
                            c = {};
                        } else {
                            fertig = true;
                        }
                    } else {
                        c = {};
                    }
                }
            }
            if (selten && gefunden > 0) {
                c = bester;
            } else if (versuche >= budget) {
                c = {};
            }
            std::sort(c.begin(), c.end());
            quersumme = summe(c);
        }

        if (!e.nurReihen)
            for (int sp = 1; sp <= 6; ++sp)
                r.schein.setzeText(reihe, sp, c[sp - 1] ? QString::number(c[sp - 1]) : QString());
        r.quersummen[reihe - 1] = quersumme;
        fruehere[reihe - 1] = c;
        fruehereMengen[reihe - 1] = Reihenregeln::reihenmenge(c);
        begleiter.reihe(reihe, c, quersumme);
    }

    r.status =
        versuche < budget ? m.text(Meldung::TippsNeuBerechnet) : m.text(Meldung::ParameterAendern);
    return r;
}

} // namespace Generator
