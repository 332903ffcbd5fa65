#include "core/generator/Zahlenpool.h"

#include "core/basis/Fehler.h"
#include "core/basis/Meldungen.h"
#include "core/generator/Optionsleser.h"
#include "core/stats/Statistik.h"

#include <cfenv>
#include <cmath>

void Zahlenpool::anhaengen(int zahl) {
    if (groesse() < Kapazitaet) m_eintraege.push_back(static_cast<std::uint8_t>(zahl));
}

void Zahlenpool::leeren(int zahl) {
    for (auto& e : m_eintraege)
        if (e == zahl) e = 0;
}

void Zahlenpool::ersteLeeren(int zahl) {
    for (auto& e : m_eintraege)
        if (e == zahl) {
            e = 0;
            return;
        }
}

void Zahlenpool::unterLeeren(int grenze) {
    for (auto& e : m_eintraege)
        if (e < grenze) e = 0;
}

void Zahlenpool::kompaktieren() {
    std::size_t i = 0;
    while (i < m_eintraege.size()) {
        if (m_eintraege[i] == 0) {
            m_eintraege[i] = m_eintraege.back();
            m_eintraege.pop_back();
        } else {
            ++i;
        }
    }
}

std::array<int, 50> Zahlenpool::gewichte() const {
    std::array<int, 50> g{};
    for (const auto e : m_eintraege)
        if (e >= 1 && e <= 49) ++g[e];
    return g;
}

int Zahlenpool::verschiedene() const {
    int n = 0;
    for (const int g : gewichte())
        n += g > 0;
    return n;
}

namespace Pool {

int runden(double wert) {
    // The default rounding mode of the floating-point unit rounds halves to even.
    return static_cast<int>(std::nearbyint(wert));
}

QString keineGanzzahl(const QString& text) {
    return Texte::keinIntegerwert(text);
}

namespace {

// The bar heights of a statistic by x (0 where the chart has no bar).
std::array<int, 50> hoehen(const Diagramm& d) {
    std::array<int, 50> h{};
    for (const auto& b : d.balken)
        if (b.x >= 0 && b.x < 50) h[b.x] = b.y;
    return h;
}

class Aufbau {
public:
    Aufbau(const Pooleingabe& e, Poolbegleiter& b)
        : e(e), o(*e.optionen), m(*e.meldungen), begleiter(b),
          ziehungen(e.historie ? Statistik::Ziehungen(*e.historie)
                               : Statistik::Ziehungen(e.ziehungen)) {}

    Zahlenpool ausfuehren() {
        folgen(Statistik::Folge::Paare, 1, 11, 18, 48);
        folgen(Statistik::Folge::Dreier, 6, 12, 19, 47);
        folgen(Statistik::Folge::Vierer, 7, 13, 20, 46);
        haeufigkeit();
        ueberfaellig();
        nachbarn();
        grundblock();
        ausschluss();
        if (o.an(OptionBox::OhneMonatszahlen)) pool.unterLeeren(13);
        if (o.an(OptionBox::DatumszahlenSeltener))
            for (int v = 1; v <= 31; ++v)
                pool.ersteLeeren(v);
        pool.kompaktieren();
        return std::move(pool);
    }

private:
    void beginn(int meldung) {
        if (!begleiter.zeigtStatus()) return;
        begleiter.status(m.text(Meldung::BerechnungDer) + QLatin1Char(' ') + m.text(meldung));
    }

    void grenzen(int unten, int oben, bool einBlank = false) {
        if (!begleiter.zeigtStatus()) return;
        begleiter.status(QStringLiteral("Min: ") + QString::number(unten) +
                         (einBlank ? QStringLiteral(" Max: ") : QStringLiteral("  Max: ")) +
                         QString::number(oben) + QStringLiteral("  ") +
                         QString::number(pool.groesse()));
    }

    // Runs of consecutive numbers, often (box oft) and rarely (box selten) formed.
    void folgen(Statistik::Folge art, int oft, int selten, int meldung, int letzterStart) {
        if (!o.an(oft) && !o.an(selten)) return;
        const int laenge = static_cast<int>(art);
        beginn(meldung);
        const Diagramm d = Statistik::folgen(ziehungen, e.fenster, art, m);
        const auto c = hoehen(d);
        const double max = d.maximum, min = d.minimum;
        auto lauf = [&](int i) {
            for (int z = i; z < i + laenge; ++z)
                pool.anhaengen(z);
        };
        if (o.an(oft)) {
            const int unten = runden(max - 0.3 * (max - min));
            const int oben = runden(max);
            grenzen(unten, oben);
            for (int i = 1; i <= letzterStart; ++i)
                if (unten < c[i] && c[i] <= oben) lauf(i);
        }
        if (o.an(selten)) {
            const int oben = runden(min + 0.3 * (max - min));
            grenzen(0, oben, art == Statistik::Folge::Vierer);
            for (int i = 1; i <= letzterStart; ++i)
                if (0 < c[i] && c[i] <= oben) lauf(i);
        }
    }

    // Every number whose count lies in [unten, oben] is appended mal times.
    void band(const std::array<int, 50>& c, int unten, int oben, int mal) {
        for (int n = 1; n <= 49; ++n)
            if (unten <= c[n] && c[n] <= oben) pool.anhaengen(n, mal);
    }

    // The top p of a chart: two entries, the top p/2 three.
    void oberesBand(const Diagramm& d, int prozent, bool einBlank) {
        const auto c = hoehen(d);
        const double max = d.maximum, min = d.minimum;
        const double p = prozent / 100.0;
        const int unten = runden(max - p * (max - min));
        const int oben = runden(max);
        grenzen(unten, oben, einBlank);
        band(c, unten, oben, 2);
        const int unten2 = runden(max - p / 2 * (max - min));
        grenzen(unten2, oben);
        band(c, unten2, oben, 1);
    }

    void haeufigkeit() {
        if (!o.an(OptionBox::OftGezogen) && !o.an(OptionBox::SeltenGezogen)) return;
        beginn(0);
        const Diagramm d = Statistik::zahlenhaeufigkeit(ziehungen, e.fenster, m);
        if (o.an(OptionBox::OftGezogen)) oberesBand(d, o.upDown(OptionUpDown::OftProzent), false);
        if (o.an(OptionBox::SeltenGezogen)) {
            // The bottom p: two entries, the bottom p/2 three.
            const auto c = hoehen(d);
            const double max = d.maximum, min = d.minimum;
            const double p = o.upDown(OptionUpDown::SeltenProzent) / 100.0;
            const int unten = runden(min);
            const int oben = runden(min + p * (max - min));
            grenzen(unten, oben);
            band(c, unten, oben, 2);
            const int oben2 = runden(min + p / 2 * (max - min));
            grenzen(unten, oben2);
            band(c, unten, oben2, 1);
        }
    }

    void ueberfaellig() {
        if (!o.an(OptionBox::Ueberfaellig)) return;
        beginn(21);
        oberesBand(Statistik::ueberfaelligeZahlen(ziehungen, e.fenster, m),
                   o.upDown(OptionUpDown::UeberfaelligProzent), true);
    }

    void nachbarn() {
        if (!o.an(OptionBox::Nachbarn)) return;
        beginn(22);
        // A byte of 0 (a Superzahl 0, no Zusatzzahl) thus adds the 1; a damaged byte
        // above 50 adds nothing that is no number.
        for (const int b : e.letzte[0]) {
            if (b >= 2 && b - 1 <= 49) pool.anhaengen(b - 1, 4);
            if (b < 49) pool.anhaengen(b + 1, 4);
        }
    }

    void grundblock() {
        if (o.an(OptionBox::NurBevorzugte)) return; // only the preferred numbers
        for (int n = 1; n <= 49; ++n)
            pool.anhaengen(n);
        pool.anhaengen(1);
    }

    void ausschluss() {
        // A maximum of 0 numbers of a recent drawing takes them out of the pool; a
        // higher maximum is a row rule.
        const struct { int box, upDown; } regeln[] = {{4, 4}, {5, 5}, {23, 11}};
        for (int d = 0; d < 3; ++d) {
            if (!o.an(regeln[d].box) || o.upDown(regeln[d].upDown) != 0) continue;
            for (int b = 0; b < 7; ++b)
                pool.leeren(e.letzte[d][b]);
        }
    }

    const Pooleingabe& e;
    const Optionsleser o;
    const Meldungen& m;
    Poolbegleiter& begleiter;
    const Statistik::Ziehungen ziehungen;
    Zahlenpool pool;
};

} // namespace

Zahlenpool aufbauen(const Pooleingabe& e, Poolbegleiter& begleiter) {
    return Aufbau(e, begleiter).ausfuehren();
}

Werteliste alsListe(const Zahlenpool& pool) {
    Werteliste l;
    const auto g = pool.gewichte();
    for (int n = 1; n <= 49; ++n) {
        l.an[n - 1] = g[n] > 0;
        l.gewicht[n - 1] = QString::number(g[n]);
    }
    return l;
}

Zahlenpool ausListe(const Werteliste& liste) {
    Zahlenpool pool;
    for (int n = 1; n <= 49; ++n) {
        if (!liste.istAn(n)) continue;
        bool ok = false;
        int w = liste.gewichtVon(n).trimmed().toInt(&ok);
        if (!ok) throw Fehler(keineGanzzahl(liste.gewichtVon(n)));
        if (w == 0) w = 1;
        pool.anhaengen(n, w);
    }
    return pool;
}

bool bauen(const Pooleingabe& e, Poolbegleiter& begleiter, Zahlenpool& pool) {
    pool = aufbauen(e, begleiter);
    if (!e.optionen->an(20)) return true;
    Werteliste liste = alsListe(pool);
    switch (begleiter.liste(liste)) {
    case Listenentscheid::Behalten:
        return true;
    case Listenentscheid::Neu:
        pool = ausListe(liste);
        return true;
    case Listenentscheid::Abbrechen:
        return false;
    }
    return false;
}

} // namespace Pool
