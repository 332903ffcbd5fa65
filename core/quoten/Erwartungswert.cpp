#include "core/quoten/Erwartungswert.h"

#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>

namespace Erwartungswert {

namespace {

constexpr double Ziehungen = 13983816.0; // 49 choose 6

double median(std::vector<double> w) {
    if (w.empty()) return 0;
    std::sort(w.begin(), w.end());
    const std::size_t n = w.size();
    return n % 2 ? w[n / 2] : (w[n / 2 - 1] + w[n / 2]) / 2;
}

// E[1 / (1 + X)] for X ~ Poisson(lambda).
double teilung(double lambda) {
    return lambda < 1e-9 ? 1.0 - lambda / 2 : -std::expm1(-lambda) / lambda;
}

} // namespace

Regeln regeln(const std::vector<Quotenziehung>& quoten, double datum) {
    // The periods: the same row price from 04.05.2013 on.
    std::vector<const Quotenziehung*> periode;
    const auto preis = [](double d) { return Beliebtheit::reihenpreis(d); };
    double zuletzt = -1;
    for (const auto& q : quoten)
        if (q.datum >= Datum::Regelwechsel && q.vollstaendig() && q.quote[8] > 0) zuletzt = q.datum;
    if (zuletzt < 0)
        throw Fehler(QString::fromUtf8("Keine Gewinnquoten nach den Regeln vom 04.05.2013: "
                                       "ohne sie lässt sich kein Erwartungswert berechnen."));
    const double bezug = preis(datum) == preis(zuletzt) || datum < zuletzt ? datum : zuletzt;
    for (const auto& q : quoten)
        if (q.datum >= Datum::Regelwechsel && q.vollstaendig() && q.quote[8] > 0 &&
            preis(q.datum) == preis(bezug))
            periode.push_back(&q);
    if (periode.empty()) return regeln(quoten, zuletzt);

    Regeln r;
    r.reihenpreis = preis(bezug);
    std::vector<double> fest;
    std::array<std::vector<double>, 9> anteile;
    for (const auto* q : periode) {
        fest.push_back(q->quote[8]);
        const double topf = r.ausschuettung * q->einsatz - double(q->gewinner[8]) * q->quote[8];
        if (topf <= 0) continue;
        for (int k = 2; k <= 8; ++k)
            if (q->gewinner[std::size_t(k - 1)] > 0 && q->quote[std::size_t(k - 1)] > 0)
                anteile[std::size_t(k - 1)].push_back(double(q->gewinner[std::size_t(k - 1)]) *
                                                      q->quote[std::size_t(k - 1)] / topf);
    }
    r.fest9 = median(fest);
    double rest = 1;
    for (int k = 2; k <= 8; ++k) {
        r.anteil[std::size_t(k - 1)] = median(anteile[std::size_t(k - 1)]);
        rest -= r.anteil[std::size_t(k - 1)];
    }
    r.anteil[0] = std::max(0.0, rest);
    return r;
}

Runde naechsteRunde(const std::vector<TZiehung>& ziehungen,
                    const std::vector<Quotenziehung>& quoten) {
    Runde r;
    const double nach = ziehungen.empty() ? 0 : ziehungen.back().Datum + 1;
    std::vector<const Quotenziehung*> letzte;
    for (auto it = quoten.rbegin(); it != quoten.rend() && letzte.size() < 10; ++it)
        if (it->vollstaendig() && it->datum >= Datum::Regelwechsel) letzte.push_back(&*it);
    if (letzte.empty())
        throw Fehler(QString::fromUtf8("Keine Gewinnquoten nach den Regeln vom 04.05.2013: "
                                       "ohne sie lässt sich kein Erwartungswert berechnen."));
    double reihen = 0;
    for (const auto* q : letzte)
        reihen += q->einsatz / Beliebtheit::reihenpreis(q->datum) / double(letzte.size());
    r.reihen = reihen;
    const Quotenziehung& neueste = *letzte.front();
    const double jackpot = neueste.gewinner[0] == 0 && neueste.quote[0] > 0 ? neueste.quote[0] : 0;
    r.umfeld = Beliebtheit::umfeldVor(ziehungen, nach, jackpot);
    r.umfeld.mittwoch = false;
    r.regeln = regeln(quoten, std::max(nach, neueste.datum));
    return r;
}

Jackpotregeln jackpotregeln(double datum) {
    static const double deckel = Datum::ausQDate(QDate(2020, 9, 23));
    static const double fuenfzig = Datum::ausQDate(QDate(2023, 11, 1));
    Jackpotregeln j;
    if (datum < deckel) {
        j.zwangNach = 12;
    } else if (datum < fuenfzig) {
        j.obergrenze = 45e6;
        j.ueberschussNachUnten = true;
        j.zwangAnDerObergrenze = true;
    } else {
        j.obergrenze = 50e6;
    }
    return j;
}

namespace {

// The pool of classes 1..8 a drawing's new money gives.
// The share of drawings at random (one in so many) below the support of the fit.
constexpr int Stuetzanteil = 20;
double neuerTopf(const Runde& r) {
    const Regeln& g = r.regeln;
    return std::max(0.0, g.ausschuettung * r.reihen * g.reihenpreis -
                             g.fest9 * r.reihen * Beliebtheit::gleichverteilt(9));
}

} // namespace

double jackpotDer(const Runde& r) {
    const double eins = r.regeln.anteil[0] * neuerTopf(r) + r.uebertrag[0];
    return r.jackpot.obergrenze > 0 ? std::min(eins, r.jackpot.obergrenze) : eins;
}

Runde kommendeRunde(const std::vector<TZiehung>& ziehungen,
                    const std::vector<Quotenziehung>& quoten, std::optional<double> jackpot) {
    Runde r;
    const double neueste = ziehungen.empty() ? 0 : ziehungen.back().Datum;
    double datum = std::floor(neueste) + 1;
    while (Datum::wochentag(datum) != 4 && Datum::wochentag(datum) != 7)
        datum += 1;
    r.datum = datum;
    const bool mittwoch = Datum::wochentag(datum) == 4;
    // The rows played on that weekday in the last drawings with quotas.
    std::vector<const Quotenziehung*> vollstaendig, gleicherTag;
    for (const auto& q : quoten)
        if (q.vollstaendig() && q.datum >= Datum::Regelwechsel) vollstaendig.push_back(&q);
    if (vollstaendig.empty())
        throw Fehler(QString::fromUtf8("Keine Gewinnquoten nach den Regeln vom 04.05.2013: "
                                       "ohne sie lässt sich kein Erwartungswert berechnen."));
    for (auto it = vollstaendig.rbegin(); it != vollstaendig.rend() && gleicherTag.size() < 10;
         ++it)
        if ((Datum::wochentag((*it)->datum) == 4) == mittwoch) gleicherTag.push_back(*it);
    if (gleicherTag.empty()) gleicherTag.push_back(vollstaendig.back());
    for (const auto* q : gleicherTag)
        r.reihen += q->einsatz / Beliebtheit::reihenpreis(q->datum) / double(gleicherTag.size());
    r.regeln = regeln(quoten, datum);
    r.jackpot = jackpotregeln(datum);

    // What the classes nobody won in the drawing before carry on.
    const Quotenziehung& letzte = *vollstaendig.back();
    r.jackpotBekannt = letzte.datum >= neueste;
    int ohneGewinner = 0;
    if (r.jackpotBekannt) {
        for (int k = 0; k < 2; ++k)
            if (letzte.gewinner[std::size_t(k)] == 0 && letzte.quote[std::size_t(k)] > 0)
                r.uebertrag[std::size_t(k)] = letzte.quote[std::size_t(k)];
        for (auto it = vollstaendig.rbegin(); it != vollstaendig.rend() && (*it)->gewinner[0] == 0;
             ++it)
            ++ohneGewinner;
    }
    if (r.jackpot.obergrenze > 0)
        for (auto& u : r.uebertrag)
            u = std::min(u, r.jackpot.obergrenze);
    r.zwang = (r.jackpot.zwangNach > 0 && ohneGewinner >= r.jackpot.zwangNach) ||
              (r.jackpot.zwangAnDerObergrenze && r.uebertrag[0] >= r.jackpot.obergrenze);
    r.umfeld = Beliebtheit::umfeldVor(ziehungen, datum, jackpotDer(r));
    r.umfeld.mittwoch = mittwoch;
    return jackpot ? mitJackpot(r, *jackpot) : r;
}

Runde mitJackpot(Runde r, double jackpot) {
    r.uebertrag[0] = std::max(0.0, jackpot - r.regeln.anteil[0] * neuerTopf(r));
    if (r.jackpot.obergrenze > 0) r.uebertrag[0] = std::min(r.uebertrag[0], r.jackpot.obergrenze);
    // The drawings without a winner are counted from the quota data; a jackpot at the cap
    // is paid out whoever announced it.
    if (r.jackpot.zwangAnDerObergrenze) r.zwang = r.uebertrag[0] >= r.jackpot.obergrenze;
    r.umfeld.jackpot = jackpotDer(r);
    return r;
}

std::optional<double> betragAusText(const QString& text) {
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    static const QRegularExpression deutsch(QStringLiteral("^\\d{1,3}(\\.\\d{3})+(,\\d+)?$"));
    if (deutsch.match(t).hasMatch() || t.contains(QLatin1Char(',')))
        t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double w = t.toDouble(&ok);
    if (!ok || !std::isfinite(w) || w < 0 || w > 1e10) return std::nullopt;
    return w;
}

Bewerter::Bewerter(const Beliebtheit::Modell& modell, const Runde& runde) : m_runde(runde) {
    const Regeln& g = runde.regeln;
    const double topf = neuerTopf(runde);
    for (int k = 1; k <= 8; ++k)
        m_topf[std::size_t(k - 1)] = g.anteil[std::size_t(k - 1)] * topf;
    // The carried jackpots, each up to the cap; the excess goes a class down where the
    // rules of the date say so, and stays for a later drawing where they do not.
    const auto& j = runde.jackpot;
    for (int k = 0; k < 2; ++k) {
        double t = m_topf[std::size_t(k)] + runde.uebertrag[std::size_t(k)];
        if (j.obergrenze > 0 && t > j.obergrenze) {
            if (j.ueberschussNachUnten) m_topf[std::size_t(k + 1)] += t - j.obergrenze;
            t = j.obergrenze;
        }
        m_topf[std::size_t(k)] = t;
    }
    if (runde.zwang) m_zwang = m_topf[0];
    for (int k = 1; k <= 9; ++k) {
        auto& z = m_zerlegung[std::size_t(k - 1)];
        // Five and six right take the shape the fit chose for them: mostly class 6's
        // (thousands of winners a drawing) calibrated on their own winners.
        z = modell.zerlegung(k, runde.umfeld);
        for (int i = 1; i <= Beliebtheit::Zahlen; ++i)
            for (int n = 1; n <= Beliebtheit::Zahlen; ++n)
                m_paar[std::size_t(k - 1)][std::size_t(i)][std::size_t(n)] =
                    std::exp(-z.v[std::size_t(i)][std::size_t(n)]);
    }
    // How unpopular the fit holds drawings at random to be, at the low end: below it the
    // fit rests on few drawings, and a row chosen there for its value leans on the model's
    // noise (on neighbours among the high numbers, on the grid's edges) more than on players.
    {
        std::mt19937 zufall(20270106u);
        std::vector<int> kugeln(49);
        std::iota(kugeln.begin(), kugeln.end(), 1);
        std::vector<double> formen;
        for (int n = 0; n < 2048; ++n) {
            for (int a = 0; a < 6; ++a)
                std::swap(kugeln[std::size_t(a)],
                          kugeln[std::size_t(a) + std::size_t(zufall() % std::uint32_t(49 - a))]);
            std::array<int, 6> d{};
            std::copy(kugeln.begin(), kugeln.begin() + 6, d.begin());
            formen.push_back(form(d));
        }
        std::nth_element(formen.begin(), formen.begin() + 2048 / Stuetzanteil, formen.end());
        m_stuetze = formen[2048 / Stuetzanteil];
    }
    std::vector<int> vorige;
    for (int n = 1; n <= Beliebtheit::Zahlen; ++n)
        if (runde.umfeld.vorige[std::size_t(n)]) vorige.push_back(n);
    m_muster = Muster::reihen(vorige);
    // Every row equally popular, the yardstick: no copies either.
    if (!modell.istGleichverteilt())
        for (const auto& m : m_muster)
            m_kopien.emplace_back(m.bits, Muster::familien()[std::size_t(m.familie)].jeMillion *
                                              runde.reihen / 1e6);
}

double Bewerter::seltenwert(const std::array<int, 6>& zahlen, std::optional<int> superzahl) const {
    if (muster(zahlen) >= 0 || form(zahlen) < m_stuetze)
        return std::numeric_limits<double>::quiet_NaN();
    return wert(zahlen, superzahl).euro;
}

double Bewerter::form(const std::array<int, 6>& zahlen) const {
    const auto& z = m_zerlegung[5];
    std::array<std::uint8_t, 6> d{};
    for (int a = 0; a < 6; ++a)
        d[std::size_t(a)] = std::uint8_t(zahlen[std::size_t(a)]);
    return z.eta(d, 0) - z.c - z.g[0];
}

int Bewerter::muster(const std::array<int, 6>& zahlen) const {
    return Muster::familieDer(zahlen, m_muster);
}

double Bewerter::kopien(int klasse, std::uint64_t drawing, const Musterkopien& zusatz) const {
    const int m = Beliebtheit::treffer(klasse);
    double n = std::popcount(zusatz.first & drawing) == m ? zusatz.second : 0.0;
    for (const auto& [b, k] : m_kopien)
        if (std::popcount(b & drawing) == m) n += k;
    // The copies carry their tickets' Superzahlen, one in ten the drawn one.
    return n * (Beliebtheit::mitSuperzahl(klasse) ? 0.1 : 0.9);
}

double Bewerter::andere(int klasse, const std::array<std::uint8_t, 6>& d, int s,
                        double kopien) const {
    const auto& z = m_zerlegung[std::size_t(klasse - 1)];
    return m_runde.reihen * Beliebtheit::gleichverteilt(klasse) * std::exp(z.eta(d, s)) + kopien;
}

Bewerter::Summen Bewerter::summe(int klasse, const std::array<int, 6>& zahlen,
                                 const Musterkopien& zusatz) const {
    const int m = Beliebtheit::treffer(klasse);
    const auto& z = m_zerlegung[std::size_t(klasse - 1)];
    const double erwartet = m_runde.reihen * Beliebtheit::gleichverteilt(klasse);
    std::array<int, 43> andereZahlen{};
    {
        std::array<bool, 50> inReihe{};
        for (const int n : zahlen)
            inReihe[std::size_t(n)] = true;
        int a = 0;
        for (int n = 1; n <= 49; ++n)
            if (!inReihe[std::size_t(n)]) andereZahlen[std::size_t(a++)] = n;
    }
    Summen r;
    if (m >= 5) {
        // Few drawings: each one with its own share of the class, and the copies of the
        // pattern rows that the drawing puts into the class too.
        std::array<std::uint8_t, 6> d{};
        const auto zaehlen = [&] {
            std::uint64_t b = 0;
            for (const auto n : d)
                b |= std::uint64_t(1) << n;
            const double muster = kopien(klasse, b, zusatz);
            const bool zwang = m_zwang > 0 && klasse >= 2;
            std::array<double, 4> obenKopien{};
            if (zwang)
                for (int k = 1; k < klasse; ++k)
                    obenKopien[std::size_t(k - 1)] = kopien(k, b, zusatz);
            for (int s = 0; s < 10; ++s) {
                const double t = teilung(erwartet * std::exp(z.eta(d, s)) + muster);
                r.teilung[std::size_t(s)] += t;
                // A forced payout reaches this class when no class above has a winner.
                if (zwang) {
                    double oben = 0;
                    for (int k = 1; k < klasse; ++k)
                        oben += andere(k, d, s, obenKopien[std::size_t(k - 1)]);
                    r.zwang[std::size_t(s)] += std::exp(-oben) * t;
                }
            }
        };
        for (int a = 0; a < 6; ++a)
            d[std::size_t(a)] = std::uint8_t(zahlen[std::size_t(a)]);
        if (m == 6) {
            zaehlen();
            return r;
        }
        for (int weg = 0; weg < 6; ++weg)
            for (const int o : andereZahlen) {
                d = {};
                int p = 0;
                for (int a = 0; a < 6; ++a)
                    if (a != weg) d[std::size_t(p++)] = std::uint8_t(zahlen[std::size_t(a)]);
                d[5] = std::uint8_t(o);
                zaehlen();
            }
        return r;
    }
    // Thousands of co-winners in every such drawing, so E[1 / (1 + X)] is 1 / lambda to
    // the last digit, and the sum over the drawings factors into products of exp(-u), exp(-v).
    const auto& f = m_paar[std::size_t(klasse - 1)];
    double gesamt = 0;
    std::array<double, 43> e{};
    for (unsigned maske = 0; maske < 64; ++maske) {
        if (std::popcount(maske) != m) continue;
        std::array<int, 4> s{};
        int n = 0;
        double basis = 0;
        for (int a = 0; a < 6; ++a)
            if (maske & (1u << a)) s[std::size_t(n++)] = zahlen[std::size_t(a)];
        for (int a = 0; a < n; ++a) {
            basis += z.u[std::size_t(s[std::size_t(a)])];
            for (int b = a + 1; b < n; ++b)
                basis += z.v[std::size_t(s[std::size_t(a)])][std::size_t(s[std::size_t(b)])];
        }
        for (std::size_t o = 0; o < 43; ++o) {
            double w = z.u[std::size_t(andereZahlen[o])];
            for (int a = 0; a < n; ++a)
                w += z.v[std::size_t(s[std::size_t(a)])][std::size_t(andereZahlen[o])];
            e[o] = std::exp(-w);
        }
        double innen = 0;
        if (m == 4) {
            for (std::size_t a = 0; a < 43; ++a) {
                const auto& fa = f[std::size_t(andereZahlen[a])];
                double zeile = 0;
                for (std::size_t b = a + 1; b < 43; ++b)
                    zeile += e[b] * fa[std::size_t(andereZahlen[b])];
                innen += e[a] * zeile;
            }
        } else {
            for (std::size_t a = 0; a < 43; ++a) {
                const auto& fa = f[std::size_t(andereZahlen[a])];
                for (std::size_t b = a + 1; b < 43; ++b) {
                    const auto& fb = f[std::size_t(andereZahlen[b])];
                    double zeile = 0;
                    for (std::size_t c = b + 1; c < 43; ++c)
                        zeile += e[c] * fa[std::size_t(andereZahlen[c])] *
                                 fb[std::size_t(andereZahlen[c])];
                    innen += e[a] * e[b] * fa[std::size_t(andereZahlen[b])] * zeile;
                }
            }
        }
        gesamt += std::exp(-basis) * innen;
    }
    for (int sz = 0; sz < 10; ++sz)
        r.teilung[std::size_t(sz)] = gesamt * std::exp(-z.c - z.g[std::size_t(sz)]) / erwartet;
    return r;
}

Wert Bewerter::zusammen(const std::array<Summen, 9>& summen, std::optional<int> superzahl) const {
    Wert w;
    for (int k = 1; k <= 9; ++k) {
        double euro = 0;
        if (k == 9) {
            euro = m_runde.regeln.fest9 * Beliebtheit::gleichverteilt(9);
        } else {
            // With the Superzahl: the drawings of that one; without: the nine others. An
            // unknown ticket number: the mean over its ten last digits.
            const auto teil = [&](const std::array<double, 10>& a) {
                double alle = 0;
                for (const double x : a)
                    alle += x;
                if (superzahl)
                    return Beliebtheit::mitSuperzahl(k) ? a[std::size_t(*superzahl)]
                                                        : alle - a[std::size_t(*superzahl)];
                return Beliebtheit::mitSuperzahl(k) ? alle / 10 : alle * 9 / 10;
            };
            const auto& s = summen[std::size_t(k - 1)];
            euro = (teil(s.teilung) * m_topf[std::size_t(k - 1)] + teil(s.zwang) * m_zwang) /
                   (Ziehungen * 10);
        }
        w.klassen[std::size_t(k - 1)] = euro;
        w.euro += euro;
    }
    w.prozent = 100 * w.euro / m_runde.regeln.reihenpreis;
    return w;
}

Wert Bewerter::wert(const std::array<int, 6>& zahlen, std::optional<int> superzahl) const {
    std::array<Summen, 9> summen{};
    for (int k = 1; k <= 8; ++k)
        summen[std::size_t(k - 1)] = summe(k, zahlen, {});
    return zusammen(summen, superzahl);
}

Wert Bewerter::wertAlsMuster(const std::array<int, 6>& zahlen, std::optional<int> superzahl,
                             double jeMillion) const {
    // The copies of a family the table already holds for the row replace none: the band
    // asks what the row would be worth if that many more players held it.
    const Musterkopien zusatz{Muster::bits(zahlen), jeMillion * m_runde.reihen / 1e6};
    std::array<Summen, 9> summen{};
    for (int k = 1; k <= 8; ++k)
        summen[std::size_t(k - 1)] = summe(k, zahlen, zusatz);
    return zusammen(summen, superzahl);
}

Wert Bewerter::quicktipp(std::optional<int> superzahl) const {
    // Averaged over rows at random, the sum over the drawings that put a row into class k
    // turns into the class's chance times the mean share over drawings at random.
    constexpr int Stichproben = 4096;
    std::mt19937 zufall(20270105u);
    std::array<std::uint8_t, 49> kugeln{};
    std::iota(kugeln.begin(), kugeln.end(), std::uint8_t(1));
    std::array<Summen, 9> mittel{};
    // The Superzahl enters every class as a factor exp(g): taken out of the loop, and a
    // class of thousands of winners needs only the sum of exp(-eta) over the drawings.
    std::array<std::array<double, 10>, 9> mitG{};
    std::array<double, 9> erwartet{}, vieleSumme{};
    for (int k = 1; k <= 8; ++k) {
        erwartet[std::size_t(k - 1)] = m_runde.reihen * Beliebtheit::gleichverteilt(k);
        for (int s = 0; s < 10; ++s)
            mitG[std::size_t(k - 1)][std::size_t(s)] =
                std::exp(m_zerlegung[std::size_t(k - 1)].g[std::size_t(s)]);
    }
    for (int n = 0; n < Stichproben; ++n) {
        const std::array<std::uint8_t, 6> d = Beliebtheit::zufallsziehung(kugeln, zufall);
        // Classes 1..4 share the shape of class 6 (see the constructor).
        std::array<double, 9> basis{};
        for (int k = 5; k <= 8; ++k) {
            const auto& z = m_zerlegung[std::size_t(k - 1)];
            basis[std::size_t(k - 1)] = std::exp(z.eta(d, 0) - z.g[0]);
        }
        for (int k = 1; k <= 4; ++k)
            basis[std::size_t(k - 1)] = basis[5];
        for (int k = 5; k <= 8; ++k)
            vieleSumme[std::size_t(k - 1)] += 1 / basis[std::size_t(k - 1)];
        // Rows at random are no patterns: the model's winners alone.
        for (int s = 0; s < 10; ++s) {
            double oben = 0;
            for (int k = 1; k <= 4; ++k) {
                const double lambda = erwartet[std::size_t(k - 1)] * basis[std::size_t(k - 1)] *
                                      mitG[std::size_t(k - 1)][std::size_t(s)];
                const double t = teilung(lambda);
                auto& m = mittel[std::size_t(k - 1)];
                m.teilung[std::size_t(s)] += t;
                if (m_zwang > 0 && k >= 2) m.zwang[std::size_t(s)] += std::exp(-oben) * t;
                oben += lambda;
            }
        }
    }
    for (int k = 5; k <= 8; ++k)
        for (int s = 0; s < 10; ++s)
            mittel[std::size_t(k - 1)].teilung[std::size_t(s)] =
                vieleSumme[std::size_t(k - 1)] /
                (erwartet[std::size_t(k - 1)] * mitG[std::size_t(k - 1)][std::size_t(s)]);
    // As many drawings as put one row into the class, each weighted as in summe().
    for (int k = 1; k <= 8; ++k) {
        const double faelle = Beliebtheit::gleichverteilt(k) * Ziehungen /
                              (Beliebtheit::mitSuperzahl(k) ? 0.1 : 0.9) / Stichproben;
        for (auto& x : mittel[std::size_t(k - 1)].teilung)
            x *= faelle;
        for (auto& x : mittel[std::size_t(k - 1)].zwang)
            x *= faelle;
    }
    return zusammen(mittel, superzahl);
}

Schaetzung::Schaetzung(const std::vector<TZiehung>& ziehungen,
                       const std::vector<Quotenziehung>& quoten, bool gleichverteilt,
                       std::optional<double> jackpot) {
    const Runde runde = naechsteRunde(ziehungen, quoten);
    m_faelle = Beliebtheit::faelle(ziehungen, quoten);
    m_modell = std::make_unique<Beliebtheit::Modell>(
        gleichverteilt ? Beliebtheit::Modell() : Beliebtheit::Modell::anpassen(m_faelle));
    m_bewerter = std::make_unique<Bewerter>(*m_modell, runde);
    m_kommend = std::make_unique<Bewerter>(*m_modell, kommendeRunde(ziehungen, quoten, jackpot));
}

std::pair<double, double> Schaetzung::stichprobenband(const std::array<int, 6>& zahlen,
                                                      std::optional<int> superzahl) const {
    const double w = m_bewerter->wert(zahlen, superzahl).prozent;
    if (m_modell->istGleichverteilt()) return {w, w};
    std::call_once(m_haelftenFlag, [this] {
        for (int h = 0; h < 2; ++h) {
            std::vector<Beliebtheit::Fall> haelfte;
            // Week by week: the drawings alternate Wednesday and Saturday, and each half
            // needs both days.
            for (std::size_t i = 0; i < m_faelle.size(); ++i)
                if ((i / 2) % 2 == std::size_t(h)) haelfte.push_back(m_faelle[i]);
            m_haelften[std::size_t(h)] =
                std::make_unique<Beliebtheit::Modell>(Beliebtheit::Modell::anpassen(haelfte));
            m_haelftenBewerter[std::size_t(h)] =
                std::make_unique<Bewerter>(*m_haelften[std::size_t(h)], m_bewerter->runde());
        }
    });
    const double d = std::abs(m_haelftenBewerter[0]->wert(zahlen, superzahl).prozent -
                              m_haelftenBewerter[1]->wert(zahlen, superzahl).prozent);
    return {w - d, w + d};
}

std::unique_ptr<Bewerter> Schaetzung::kommendMit(double jackpot) const {
    return std::make_unique<Bewerter>(*m_modell, mitJackpot(m_kommend->runde(), jackpot));
}

Schaetzung::Schaetzung(
    const std::vector<TZiehung>& ziehungen, const std::vector<Quotenziehung>& quoten,
    const std::function<Beliebtheit::Modell(const std::vector<Beliebtheit::Fall>&)>& anpassen,
    std::optional<double> jackpot) {
    const Runde runde = naechsteRunde(ziehungen, quoten);
    m_faelle = Beliebtheit::faelle(ziehungen, quoten);
    m_modell = std::make_unique<Beliebtheit::Modell>(anpassen(m_faelle));
    m_bewerter = std::make_unique<Bewerter>(*m_modell, runde);
    m_kommend = std::make_unique<Bewerter>(*m_modell, kommendeRunde(ziehungen, quoten, jackpot));
}

std::optional<int> superzahlDerLosnummer(const QString& losnr) {
    const QString t = losnr.trimmed();
    if (t.isEmpty() || t.back() < QLatin1Char('0') || t.back() > QLatin1Char('9'))
        return std::nullopt;
    return t.back().unicode() - '0';
}

namespace {
QLocale deutsch() {
    QLocale l(QLocale::German);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}
} // namespace

QString euroText(double euro) {
    return deutsch().toString(euro, 'f', 2);
}

QString prozentText(double prozent) {
    return deutsch().toString(prozent, 'f', 1);
}

QString faktorText(double faktor) {
    return deutsch().toString(faktor, 'f', 2);
}

} // namespace Erwartungswert
