#include "core/quoten/Erwartungswert.h"

#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"

#include <QLocale>
#include <algorithm>
#include <bit>
#include <cmath>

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

Bewerter::Bewerter(const Beliebtheit::Modell& modell, const Runde& runde)
    : m_modell(modell), m_runde(runde) {
    const Regeln& g = runde.regeln;
    const double topf = g.ausschuettung * runde.reihen * g.reihenpreis -
                        g.fest9 * runde.reihen * Beliebtheit::gleichverteilt(9);
    for (int k = 1; k <= 8; ++k)
        m_topf[std::size_t(k - 1)] = g.anteil[std::size_t(k - 1)] * std::max(0.0, topf);
    for (int k = 1; k <= 9; ++k) {
        auto& z = m_zerlegung[std::size_t(k - 1)];
        // Five and six right are won a few hundred times a drawing at most: their own fits
        // follow the noise when carried to rows far from any drawing seen. They take the
        // shape of class 6 (four right), fitted on thousands of winners a drawing.
        z = modell.zerlegung(k <= 4 ? 6 : k, runde.umfeld);
        for (int i = 1; i <= Beliebtheit::Zahlen; ++i)
            for (int j = 1; j <= Beliebtheit::Zahlen; ++j)
                m_paar[std::size_t(k - 1)][std::size_t(i)][std::size_t(j)] =
                    std::exp(-z.v[std::size_t(i)][std::size_t(j)]);
    }
}

std::array<double, 10> Bewerter::summe(int klasse, const std::array<int, 6>& zahlen) const {
    const int m = Beliebtheit::treffer(klasse);
    const auto& z = m_zerlegung[std::size_t(klasse - 1)];
    const double erwartet = m_runde.reihen * Beliebtheit::gleichverteilt(klasse);
    std::array<int, 43> andere{};
    {
        std::array<bool, 50> inReihe{};
        for (const int n : zahlen)
            inReihe[std::size_t(n)] = true;
        int a = 0;
        for (int n = 1; n <= 49; ++n)
            if (!inReihe[std::size_t(n)]) andere[std::size_t(a++)] = n;
    }
    std::array<double, 10> r{};
    if (m >= 5) {
        // Few drawings: each one with its own share of the class.
        std::array<std::uint8_t, 6> d{};
        const auto zaehlen = [&] {
            for (int s = 0; s < 10; ++s)
                r[std::size_t(s)] += teilung(erwartet * std::exp(z.eta(d, s)));
        };
        for (int a = 0; a < 6; ++a)
            d[std::size_t(a)] = std::uint8_t(zahlen[std::size_t(a)]);
        if (m == 6) {
            zaehlen();
            return r;
        }
        for (int weg = 0; weg < 6; ++weg)
            for (const int o : andere) {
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
            double w = z.u[std::size_t(andere[o])];
            for (int a = 0; a < n; ++a)
                w += z.v[std::size_t(s[std::size_t(a)])][std::size_t(andere[o])];
            e[o] = std::exp(-w);
        }
        double innen = 0;
        if (m == 4) {
            for (std::size_t a = 0; a < 43; ++a) {
                const auto& fa = f[std::size_t(andere[a])];
                double zeile = 0;
                for (std::size_t b = a + 1; b < 43; ++b)
                    zeile += e[b] * fa[std::size_t(andere[b])];
                innen += e[a] * zeile;
            }
        } else {
            for (std::size_t a = 0; a < 43; ++a) {
                const auto& fa = f[std::size_t(andere[a])];
                for (std::size_t b = a + 1; b < 43; ++b) {
                    const auto& fb = f[std::size_t(andere[b])];
                    double zeile = 0;
                    for (std::size_t c = b + 1; c < 43; ++c)
                        zeile += e[c] * fa[std::size_t(andere[c])] * fb[std::size_t(andere[c])];
                    innen += e[a] * e[b] * fa[std::size_t(andere[b])] * zeile;
                }
            }
        }
        gesamt += std::exp(-basis) * innen;
    }
    for (int sz = 0; sz < 10; ++sz)
        r[std::size_t(sz)] = gesamt * std::exp(-z.c - z.g[std::size_t(sz)]) / erwartet;
    return r;
}

Wert Bewerter::wert(const std::array<int, 6>& zahlen, std::optional<int> superzahl) const {
    Wert w;
    for (int k = 1; k <= 9; ++k) {
        double euro = 0;
        if (k == 9) {
            euro = m_runde.regeln.fest9 * Beliebtheit::gleichverteilt(9);
        } else {
            const auto a = summe(k, zahlen);
            double alle = 0;
            for (const double x : a)
                alle += x;
            // With the Superzahl: the drawings of that one; without: the nine others. An
            // unknown ticket number: the mean over its ten last digits.
            double s = 0;
            if (superzahl)
                s = Beliebtheit::mitSuperzahl(k) ? a[std::size_t(*superzahl)]
                                                 : alle - a[std::size_t(*superzahl)];
            else
                s = Beliebtheit::mitSuperzahl(k) ? alle / 10 : alle * 9 / 10;
            euro = s * m_topf[std::size_t(k - 1)] / (Ziehungen * 10);
        }
        w.klassen[std::size_t(k - 1)] = euro;
        w.euro += euro;
    }
    w.prozent = 100 * w.euro / m_runde.regeln.reihenpreis;
    return w;
}

Schaetzung::Schaetzung(const std::vector<TZiehung>& ziehungen,
                       const std::vector<Quotenziehung>& quoten, bool gleichverteilt) {
    const Runde runde = naechsteRunde(ziehungen, quoten);
    m_modell = std::make_unique<Beliebtheit::Modell>(
        gleichverteilt ? Beliebtheit::Modell()
                       : Beliebtheit::Modell::anpassen(Beliebtheit::faelle(ziehungen, quoten)));
    m_bewerter = std::make_unique<Bewerter>(*m_modell, runde);
}

Schaetzung::Schaetzung(
    const std::vector<TZiehung>& ziehungen, const std::vector<Quotenziehung>& quoten,
    const std::function<Beliebtheit::Modell(const std::vector<Beliebtheit::Fall>&)>& anpassen) {
    const Runde runde = naechsteRunde(ziehungen, quoten);
    m_modell =
        std::make_unique<Beliebtheit::Modell>(anpassen(Beliebtheit::faelle(ziehungen, quoten)));
    m_bewerter = std::make_unique<Bewerter>(*m_modell, runde);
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

} // namespace Erwartungswert
