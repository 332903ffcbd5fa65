#include "core/systeme/Systempruefung.h"

#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"
#include "core/printing/Kosten.h"
#include "core/quoten/Beliebtheit.h"
#include "core/quoten/Erwartungswert.h"

#include <algorithm>
#include <bit>
#include <map>

namespace Systeme {

double Pruefergebnis::summe() const {
    double s = 0;
    for (const double e : euro)
        s += e;
    return s;
}

namespace {

std::uint64_t maske(const Reihe& r) {
    std::uint64_t m = 0;
    for (const int z : r)
        m |= std::uint64_t(1) << z;
    return m;
}

// The estimates per row price: the shares of a period depend on nothing else.
class Schaetzer {
public:
    explicit Schaetzer(const std::vector<Quotenziehung>& quoten) : m_quoten(quoten) {}

    std::optional<double> betrag(int klasse, double datum) {
        const double preis = Beliebtheit::reihenpreis(datum);
        auto it = m_regeln.find(preis);
        if (it == m_regeln.end()) {
            std::optional<Erwartungswert::Regeln> r;
            try {
                r = Erwartungswert::regeln(m_quoten, datum);
            } catch (const Fehler&) {
            }
            it = m_regeln.emplace(preis, r).first;
        }
        if (!it->second) return std::nullopt;
        const auto& g = *it->second;
        if (klasse == 9) return g.fest9;
        // Per row played: half the price less what class 9 takes, the class's share of it,
        // shared by the rows that win the class by chance.
        const double topf =
            g.ausschuettung * g.reihenpreis - g.fest9 * Beliebtheit::gleichverteilt(9);
        return g.anteil[std::size_t(klasse - 1)] * std::max(0.0, topf) /
               Beliebtheit::gleichverteilt(klasse);
    }

private:
    const std::vector<Quotenziehung>& m_quoten;
    std::map<double, std::optional<Erwartungswert::Regeln>> m_regeln;
};

const Quotenziehung* quotenVom(const std::vector<Quotenziehung>& quoten, double datum) {
    const auto it = std::lower_bound(quoten.begin(), quoten.end(), datum,
                                     [](const Quotenziehung& q, double d) { return q.datum < d; });
    return it != quoten.end() && it->datum == datum ? &*it : nullptr;
}

} // namespace

std::optional<Betrag> quote(int klasse, double datum, const std::vector<Quotenziehung>& quoten) {
    if (klasse < 1 || klasse > 9) return std::nullopt;
    if (const auto* q = quotenVom(quoten, datum); q && q->quote[std::size_t(klasse - 1)] >= 0)
        return Betrag{q->quote[std::size_t(klasse - 1)], false};
    Schaetzer s(quoten);
    if (const auto b = s.betrag(klasse, datum)) return Betrag{*b, true};
    return std::nullopt;
}

Pruefergebnis pruefen(const std::vector<Reihe>& reihen, std::optional<int> superzahl,
                      const std::vector<TZiehung>& ziehungen,
                      const std::vector<Quotenziehung>& quoten) {
    Pruefergebnis e;
    std::vector<std::uint64_t> masken;
    masken.reserve(reihen.size());
    for (const auto& r : reihen)
        masken.push_back(maske(r));
    Schaetzer schaetzer(quoten);
    for (const auto& z : ziehungen) {
        ++e.ziehungen;
        e.einsatz += double(reihen.size()) * reihenpreis(z.Datum);
        std::uint64_t gezogen = 0;
        for (const auto n : z.Zahlen)
            gezogen |= std::uint64_t(1) << n;
        const bool alt = z.Datum < Datum::Regelwechsel;
        const bool sz = superzahl && *superzahl == z.Superzahl;
        std::array<int, 7> richtige{};
        std::array<int, 7> mitZusatz{};
        for (const auto m : masken) {
            const int j = std::popcount(m & gezogen);
            ++richtige[std::size_t(j)];
            if (alt && z.Zusatzzahl >= 1 && z.Zusatzzahl <= 49 && (m >> z.Zusatzzahl & 1))
                ++mitZusatz[std::size_t(j)];
        }
        const Quotenziehung* q = quotenVom(quoten, z.Datum);
        for (int j = 2; j <= 6; ++j) {
            for (const bool zz : {false, true}) {
                const int anzahl = alt ? (zz ? mitZusatz[std::size_t(j)]
                                             : richtige[std::size_t(j)] - mitZusatz[std::size_t(j)])
                                       : (zz ? 0 : richtige[std::size_t(j)]);
                if (anzahl == 0) continue;
                const int k = gewinnklasse(j, sz, zz, z.Datum);
                if (k == 0) continue;
                e.gewinne[std::size_t(k)] += anzahl;
                double betrag = 0;
                if (q && q->quote[std::size_t(k - 1)] >= 0) {
                    betrag = q->quote[std::size_t(k - 1)];
                } else if (const auto b = schaetzer.betrag(k, z.Datum)) {
                    betrag = *b;
                    e.geschaetzt += betrag * anzahl;
                }
                e.euro[std::size_t(k)] += betrag * anzahl;
            }
        }
        if (!q) ++e.ohneQuoten;
    }
    return e;
}

} // namespace Systeme
