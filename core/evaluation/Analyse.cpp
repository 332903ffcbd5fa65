#include "core/evaluation/Analyse.h"

#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/basis/Meldungen.h"
#include "core/basis/Prozessoren.h"
#include "core/draws/Ziehungsfenster.h"
#include "core/draws/Ziehungshistorie.h"
#include "core/evaluation/Tippcheck.h"
#include "core/generator/Generator.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace Analyse {

int schrittTage(const Ziehungsfenster& f) {
    return f.Samstag && f.Mittwoch ? 3 : 6;
}

namespace {

struct Pass {
    int bei;  // the drawing the tips are generated at
    int nach; // the drawing they are checked against
};

// The walk of the replay: go to date from the end date, then again and again the
// end date moved on by the step, until go to date stays on the same drawing.
std::vector<Pass> laufweg(const Ziehungshistorie& alle, double start, double heute, int schritt) {
    std::vector<Pass> weg;
    auto index = alle.zielIndex(start);
    if (!index) return weg;
    double aktuell = start;
    double vorher = heute;
    int i = *index;
    // A file out of date order could lead go to date in circles; no walk is longer
    // than the file.
    while (aktuell != vorher && weg.size() <= static_cast<std::size_t>(alle.anzahl())) {
        vorher = aktuell;
        const int naechste = *alle.zielIndex(alle.datum(i) + schritt);
        weg.push_back({i, naechste});
        aktuell = alle.datum(naechste);
        i = naechste;
    }
    return weg;
}

// A row of a sheet as the check sees it: its six numbers when every field holds a
// number 1..49, else nothing.
using Zahlenreihe = std::optional<std::array<int, 6>>;

class Stopper : public Generatorbegleiter {
public:
    explicit Stopper(const std::atomic<bool>& halt) : m_halt(halt) {}
    bool stoppen() override { return m_halt.load(std::memory_order_relaxed); }
    bool zeigtStatus() const override { return false; }
    // Every row the run writes, as its fields will hold it (0 and numbers outside
    // 1..49 leave a field empty).
    void reihe(int k, const Kandidat& c, std::optional<int>) override {
        const bool voll = std::all_of(c.begin(), c.end(), [](int z) { return z >= 1 && z <= 49; });
        reihen[k - 1] = voll ? Zahlenreihe(c) : std::nullopt;
    }
    std::array<Zahlenreihe, Tippschein::Reihen> reihen{};

private:
    const std::atomic<bool>& m_halt;
};

// The rows of a sheet that a run starts from and leaves alone: the locked ones.
std::array<Zahlenreihe, Tippschein::Reihen> gesperrteReihen(const Tippschein& schein) {
    std::array<Zahlenreihe, Tippschein::Reihen> r{};
    for (int k = 1; k <= Tippschein::Reihen; ++k) {
        if (!schein.gesperrt(k)) continue;
        const auto z = schein.zahlen(k);
        if (z && std::all_of(z->begin(), z->end(), [](int n) { return n >= 1 && n <= 49; }))
            r[k - 1] = *z;
    }
    return r;
}

// The hit statistics of Komplettcheck for a sheet whose fields hold numbers 1..49 as
// their plain text or nothing: a row with an empty field or a number twice counts
// nowhere; else its hits are the drawn numbers it holds, with the Zusatzzahl of a
// drawing under the old rules beside them.
std::array<std::array<int, 2>, 7> trefferstatistik(std::span<const Zahlenreihe> reihen,
                                                   const TZiehung& z) {
    std::array<std::array<int, 2>, 7> s{};
    for (const auto& r : reihen) {
        if (!r) continue;
        std::uint64_t menge = 0;
        for (const int n : *r)
            menge |= 1ull << n;
        if (std::popcount(menge) != 6) continue; // a number twice: not playable
        int treffer = 0;
        for (const auto n : z.Zahlen)
            treffer += n < 64 && ((menge >> n) & 1u);
        const bool zusatz =
            z.Datum < Datum::Regelwechsel && z.Zusatzzahl < 64 && ((menge >> z.Zusatzzahl) & 1u);
        ++s[std::min(treffer, 6)][zusatz ? 1 : 0];
    }
    return s;
}

// A cache line each: neighbouring passes are written by different threads.
struct alignas(64) Passergebnis {
    std::array<std::array<int, 2>, 7> statistik{};
    std::uint32_t zufall = 0;
    bool generiert = false;
};

// A copy of the generator's input that shares no text and no table with the original.
// A worker copies its input at every pass; with a copy of its own it counts the
// references of its own texts only, instead of every worker counting on the same
// cache lines.
Generatoreingabe eigeneKopie(const Generatoreingabe& g, const Tippschein& schein) {
    Generatoreingabe k;
    // The list under a count of its own: every pass copies it, and a count that two
    // threads step on one cache line costs more than the pass's own work around it.
    auto halter = std::make_shared<Ziehungsliste>(g.ziehungen);
    k.ziehungen = Ziehungsliste(halter, g.ziehungen.get());
    k.fenster = g.fenster;
    k.nurReihen = g.nurReihen;
    k.historie = g.historie;
    k.index = g.index;
    for (auto it = g.optionen.alle().cbegin(); it != g.optionen.alle().cend(); ++it)
        k.optionen.setzen(it.key(), it.value());
    for (int r = 1; r <= Tippschein::Reihen; ++r) {
        Tippschein::Texte t;
        for (int s = 1; s <= Tippschein::Felder; ++s)
            t[s - 1] = QString(schein.text(r, s).constData(), schein.text(r, s).size());
        k.schein.setzeReihe(r, t);
        k.schein.setzeGesperrt(r, schein.gesperrt(r));
    }
    QStringList zeilen;
    for (const auto& z : g.meldungen.zeilen())
        zeilen << QString(z.constData(), z.size());
    k.meldungen.ersetzen(zeilen);
    // Whatever the copy could not take over the same way is shared after all.
    if (!(k.optionen == g.optionen)) k.optionen = g.optionen;
    if (!(k.schein == schein)) k.schein = schein;
    return k;
}

class Wiederholung {
public:
    Wiederholung(const Wiederholungseingabe& e, Analysebegleiter& b) : e(e), begleiter(b) {
        g.ziehungen = e.ziehungen;
        g.fenster = e.fenster;
        g.optionen = e.optionen;
        // The number list would stop every pass for the user.
        g.optionen.setzen(QStringLiteral("CheckBox20"), 0);
        g.meldungen = e.meldungen;
    }

    Wiederholungsergebnis ausfuehren() {
        Wiederholungsergebnis r;
        r.schein = e.schein;
        if (!e.ziehungen || e.ziehungen->empty())
            throw Fehler(QString::fromUtf8(Texte::ErstZiehungenLesen));
        const auto& alle = *e.ziehungen;
        historie = Ziehungshistorie::fuer(e.ziehungen);
        index = Trefferindex::fuer(e.ziehungen);
        g.historie = historie.get();
        g.index = index.get();
        weg = laufweg(*historie, e.fenster.Enddatum, e.heute, schrittTage(e.fenster));
        if (weg.empty()) {
            r.aktIndex = *historie->zielIndex(e.fenster.Enddatum);
            return r;
        }
        ergebnisse.resize(weg.size());

        const bool nurNachTreffern = e.optionen.an(OptionBox::NurNachDreier);
        // One thread for each processor the process may use (taskset, a container).
        int threads = e.threads > 0 ? e.threads : Prozessoren::anzahl();
        threads = std::clamp(threads, 1, 16);
        const bool inFolge = nurNachTreffern || threads == 1 || weg.size() < 2;
        if (!(inFolge ? nacheinander(r.schein, nurNachTreffern) : parallel(threads))) {
            r.abgebrochen = true;
            return r;
        }
        if (!nurNachTreffern) {
            // The sheet of the last pass, as it was generated and checked.
            Passergebnis letzter;
            r.schein = einPass(weg.back(), e.schein, true, letzter);
        }

        for (std::size_t p = 0; p < weg.size(); ++p) {
            const int tag = Datum::wochentag(alle[weg[p].nach].Datum);
            const int spalte = Ziehungsfenster::samstags(tag) ? 0 : 2;
            for (int h = 0; h <= 6; ++h)
                for (int z = 0; z < 2; ++z)
                    r.zaehler[h][spalte + z] +=
                        static_cast<std::uint32_t>(ergebnisse[p].statistik[h][z]);
            if (ergebnisse[p].generiert) {
                ++r.generiert;
                r.zufallsstand = ergebnisse[p].zufall;
                r.zufallBenutzt = true;
            }
        }
        r.ziehungen = static_cast<int>(weg.size());
        r.aktIndex = weg.back().nach;
        return r;
    }

private:
    // Generates at pass.bei (unless told not to) and checks the sheet against pass.nach.
    Tippschein einPass(const Pass& pass, const Tippschein& schein, bool generieren,
                       Passergebnis& aus) {
        const auto& alle = *e.ziehungen;
        Tippschein neu = schein;
        if (generieren) {
            Generatoreingabe eingabe = g;
            eingabe.fenster.Enddatum = alle[pass.bei].Datum;
            eingabe.schein = schein;
            Zufall zufall(e.glueckszahl);
            Stopper stopper(halt);
            neu = Generator::Lauf(eingabe, zufall, stopper).schein;
            aus.zufall = zufall.stand();
            aus.generiert = true;
        }
        AktuelleZiehung akt;
        akt.uebernehmen(alle[pass.nach], pass.nach);
        const auto pruefung =
            Komplettcheck(neu, akt, e.losnr, {}, e.meldungen.text(Meldung::ScheinNr));
        aus.statistik = pruefung.Trefferstatistik;
        return sortiert(neu, pruefung);
    }

    // A pass that generates and counts its hits from the rows alone, without the
    // texts of a sheet: for passes that do not hand their sheet on.
    // vorlage: the generator's input with the sheet the replay started from.
    void zaehlenderPass(const Pass& pass, Passergebnis& aus, const Generatoreingabe& vorlage) {
        const auto& alle = *e.ziehungen;
        Generatoreingabe eingabe = vorlage;
        eingabe.fenster.Enddatum = alle[pass.bei].Datum;
        eingabe.nurReihen = true;
        Zufall zufall(e.glueckszahl);
        Stopper stopper(halt);
        // A run that ends before its rows leaves the locked rows standing.
        stopper.reihen = gesperrt;
        Generator::Lauf(eingabe, zufall, stopper);
        aus.zufall = zufall.stand();
        aus.generiert = true;
        aus.statistik = trefferstatistik(stopper.reihen, alle[pass.nach]);
    }

    bool nacheinander(Tippschein& schein, bool nurNachTreffern) {
        Generatoreingabe vorlage = g;
        vorlage.schein = e.schein;
        int treffer = 4;
        for (std::size_t p = 0; p < weg.size(); ++p) {
            if (!begleiter.weiter(static_cast<int>(p), static_cast<int>(weg.size()),
                                  (*e.ziehungen)[weg[p].bei].Datum))
                return false;
            // Without the rule below, a pass depends on the sheet before it only
            // through its locked rows, which every pass keeps as they are.
            if (!nurNachTreffern) {
                zaehlenderPass(weg[p], ergebnisse[p], vorlage);
                continue;
            }
            const bool generieren = treffer != 0;
            schein = einPass(weg[p], schein, generieren, ergebnisse[p]);
            treffer = 0;
            for (int h = 3; h <= 6; ++h)
                treffer += ergebnisse[p].statistik[h][0] + ergebnisse[p].statistik[h][1];
        }
        return true;
    }

    // The calling thread and threads - 1 workers take passes in turn. Between its own
    // passes the calling thread reports the finished ones, in order and exactly once, as
    // the sequential walk reports every pass it starts: a stop after the n-th report is
    // the same at any speed of the workers. A finished pass is only counted, so no
    // thread ever waits for another one before the end.
    bool parallel(int threads) {
        const int gesamt = static_cast<int>(weg.size());
        // Each counter on a cache line of its own: both threads step on both.
        alignas(64) std::atomic<int> naechster{0};
        alignas(64) std::atomic<int> fertig{0};
        std::mutex sperre;
        std::exception_ptr fehler; // guarded by sperre
        auto einer = [&](const Generatoreingabe& vorlage) {
            const int p = naechster.fetch_add(1, std::memory_order_relaxed);
            if (p >= gesamt || halt.load(std::memory_order_relaxed)) return false;
            try {
                zaehlenderPass(weg[p], ergebnisse[p], vorlage);
            } catch (...) {
                std::lock_guard<std::mutex> halten(sperre);
                if (!fehler) fehler = std::current_exception();
                halt = true;
                return false;
            }
            fertig.fetch_add(1, std::memory_order_release);
            return true;
        };
        if (!begleiter.weiter(0, gesamt, (*e.ziehungen)[weg.front().bei].Datum)) return false;
        // With a processor for each thread, each keeps its own for the whole run: left to
        // the scheduler, a new worker starts beside the calling thread and may stay there.
        const auto cpus = Prozessoren::erlaubte();
        const bool binden = threads <= static_cast<int>(cpus.size());
        std::optional<Prozessoren::Bindung> eigene;
        if (binden) eigene.emplace(cpus[0]);
        std::vector<std::thread> arbeiter;
        for (int t = 1; t < threads; ++t)
            arbeiter.emplace_back([&, t] {
                if (binden) Prozessoren::binden(cpus[static_cast<std::size_t>(t)]);
                const Generatoreingabe vorlage = eigeneKopie(g, e.schein);
                while (einer(vorlage)) {
                }
            });
        bool weiterGehen = true;
        int gemeldet = 0;
        auto melden = [&] {
            const int stand = fertig.load(std::memory_order_acquire);
            while (weiterGehen && gemeldet < stand && gemeldet + 1 < gesamt) {
                ++gemeldet;
                if (!begleiter.weiter(gemeldet, gesamt, (*e.ziehungen)[weg[gemeldet].bei].Datum))
                    weiterGehen = false;
            }
        };
        {
            const Generatoreingabe vorlage = eigeneKopie(g, e.schein);
            while (weiterGehen && einer(vorlage))
                melden();
        }
        if (!weiterGehen) halt = true;
        for (auto& t : arbeiter)
            t.join();
        if (fehler) std::rethrow_exception(fehler);
        if (weiterGehen) melden();
        if (!weiterGehen) halt = true;
        return weiterGehen;
    }

    const Wiederholungseingabe& e;
    Analysebegleiter& begleiter;
    Generatoreingabe g;
    // Decoded and indexed once for every pass.
    std::shared_ptr<const Ziehungshistorie> historie;
    std::shared_ptr<const Trefferindex> index;
    std::vector<Pass> weg;
    std::vector<Passergebnis> ergebnisse;
    const std::array<Zahlenreihe, Tippschein::Reihen> gesperrt = gesperrteReihen(e.schein);
    std::atomic<bool> halt{false};
};

// The hits of a row of six numbers (stored order) against a drawing, as the row
// check counts them: every drawn number the row holds, as often as the row holds it.
struct Reihenzaehler {
    std::array<int, 256> vielfach{};
    explicit Reihenzaehler(const TZiehung& z) {
        for (const auto n : z.Zahlen)
            ++vielfach[n];
    }
    int treffer(const TZiehung& z) const {
        int t = 0;
        for (const auto n : z.Zahlen)
            t += vielfach[n];
        return t;
    }
};

int begrenzt(int treffer) {
    return std::clamp(treffer, 0, 6);
}

} // namespace

Wiederholungsergebnis generatorWiederholung(const Wiederholungseingabe& e,
                                            Analysebegleiter& begleiter) {
    return Wiederholung(e, begleiter).ausfuehren();
}

QStringList wiederholungsbericht(const Wiederholungsergebnis& r, const Meldungen& m) {
    QStringList z;
    z << m.text(Meldung::EinstellungBrachte);
    auto zeile = [&](int h, const char* art, std::uint32_t sa, std::uint32_t mi) {
        z << QString::number(h) + QLatin1String(art) + QStringLiteral("\t=>\t") +
                 QString::number(sa) + QStringLiteral("\t=>\t") + QString::number(mi);
    };
    for (int h = 0; h <= 6; ++h) {
        zeile(h, "x", r.zaehler[h][0], r.zaehler[h][2]);
        if (h <= 5) zeile(h, "x + ZZ", r.zaehler[h][1], r.zaehler[h][3]);
    }
    z << QString();
    z << QString::number(r.ziehungen) + QLatin1Char(' ') + m.text(Meldung::Ziehungen);
    return z;
}

Aehnlichkeitsergebnis aehnlichkeit(const Aehnlichkeitseingabe& e, Analysebegleiter& begleiter) {
    if (!e.ziehungen || e.ziehungen->empty())
        throw Fehler(QString::fromUtf8(Texte::ErstZiehungenLesen));
    const auto& alle = *e.ziehungen;
    Aehnlichkeitsergebnis r;
    r.schein = e.schein;
    int akt = *Navigation::zielIndex(alle, e.fenster.Enddatum);
    const double letztesDatum = alle.back().Datum;
    const QString m12 = e.meldungen.text(Meldung::ScheinNr);
    int treffer = 0; // the hits of the row checked last

    // A step of the navigation with the check of the sheet; true when it moved on.
    auto schritt = [&](Richtung richtung) {
        const double vorher = alle[akt].Datum;
        if (const auto neu = Navigation::schritt(alle, akt, richtung, e.fenster)) akt = *neu;
        AktuelleZiehung z;
        z.uebernehmen(alle[akt], akt);
        const auto pruefung = Komplettcheck(r.schein, z, e.losnr, {}, m12);
        for (int k = Tippschein::Reihen; k >= 1; --k)
            if (pruefung.reihen[k - 1].ausgewertet) {
                treffer = pruefung.reihen[k - 1].ergebnis.Treffer;
                break;
            }
        r.schein = sortiert(r.schein, pruefung);
        return alle[akt].Datum > vorher;
    };

    const int gesamt = static_cast<int>(alle.size());
    while (alle[akt].Datum < letztesDatum) {
        const TZiehung& d = alle[akt];
        if (!begleiter.weiter(akt, gesamt, d.Datum)) {
            r.abgebrochen = true;
            return r;
        }
        r.schein.ungesperrteLeeren();
        Tippschein::Texte reihe;
        for (int s = 0; s < 6; ++s)
            reihe[s] = QString::number(d.Zahlen[s]);
        r.schein.setzeReihe(1, reihe);

        // Every earlier drawing from the start date on, whatever its weekday.
        const auto& texte = r.schein.texte(1);
        const bool vollstaendig = r.schein.zahlen(1).has_value();
        const Reihenzaehler zaehler(d);
        AktuelleZiehung vergleich;
        for (int i = 0; i < gesamt; ++i) {
            const TZiehung& z = alle[i];
            if (z.Datum < e.fenster.Startdatum || z.Datum >= d.Datum) continue;
            if (vollstaendig) {
                treffer = zaehler.treffer(z);
            } else {
                // A damaged drawing left a field empty: count as the row check does.
                vergleich.uebernehmen(z, i);
                treffer = Zettelcheck(texte, vergleich, e.losnr).Treffer;
            }
            ++r.zaehler[0][begrenzt(treffer)];
            if (treffer >= e.schwelle && !begleiter.fortsetzen(z.Datum)) {
                r.abgebrochen = true;
                r.aktIndex = akt;
                return r;
            }
        }

        // The next three drawings; the walk then goes on from D's successor.
        const bool erster = schritt(Richtung::Vor);
        if (erster)
            ++r.zaehler[1][begrenzt(treffer)];
        else
            break; // no later drawing passes the weekday filter: the walk is over
        const bool zweiter = schritt(Richtung::Vor);
        if (zweiter) {
            ++r.zaehler[2][begrenzt(treffer)];
            if (schritt(Richtung::Vor)) {
                ++r.zaehler[3][begrenzt(treffer)];
                schritt(Richtung::Zurueck);
            }
            schritt(Richtung::Zurueck);
        }
    }
    r.aktIndex = akt;
    return r;
}

QStringList aehnlichkeitsbericht(const Aehnlichkeitsergebnis& r, const Meldungen& m) {
    QStringList z;
    const int ueberschrift[4] = {40, 41, 42, 43};
    for (int a = 0; a < 4; ++a) {
        z << m.text(ueberschrift[a]);
        for (int k = 0; k <= 6; ++k)
            z << QString::number(k) + QStringLiteral("x    =>") + QString::number(r.zaehler[a][k]);
        z << QStringLiteral(" ");
    }
    return z;
}

QByteArray alsText(const QStringList& zeilen) {
    QByteArray b;
    for (const auto& z : zeilen)
        b += z.toUtf8() + "\r\n";
    return b;
}

QByteArray alsRtf(const QStringList& zeilen) {
    QByteArray b =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n\\f0\\fs20 ";
    for (const auto& zeile : zeilen) {
        for (const QChar c : zeile) {
            const char16_t u = c.unicode();
            if (u == '\\' || u == '{' || u == '}') {
                b += '\\';
                b += static_cast<char>(u);
            } else if (u == '\t') {
                b += "\\tab ";
            } else if (u >= 0x20 && u < 0x80) {
                b += static_cast<char>(u);
            } else if (u >= 0x80) {
                // Unicode escape with "?" for readers that do not know it.
                b += "\\u" + QByteArray::number(static_cast<qint16>(u)) + '?';
            }
        }
        b += "\\par\r\n";
    }
    b += "}\r\n";
    return b;
}

} // namespace Analyse
