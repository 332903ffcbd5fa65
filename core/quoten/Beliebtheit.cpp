#include "core/quoten/Beliebtheit.h"

#include "core/basis/Datum.h"
#include "core/basis/Fehler.h"

#include <QDate>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <random>

namespace Beliebtheit {

std::array<std::uint8_t, 6> zufallsziehung(std::array<std::uint8_t, 49>& kugeln,
                                           std::mt19937& zufall) {
    for (int a = 0; a < 6; ++a)
        std::swap(kugeln[std::size_t(a)],
                  kugeln[std::size_t(a) + std::size_t(zufall() % std::uint32_t(49 - a))]);
    std::array<std::uint8_t, 6> d{};
    std::copy(kugeln.begin(), kugeln.begin() + 6, d.begin());
    return d;
}

namespace {

// The layout of the parameters (and of merkmale()).
constexpr int Konstante = 0, Jackpot = 1, JackpotQuadrat = 2, Mittwoch = 3;
constexpr int ErsteZahl = 4;                    // 49 indicators
constexpr int ErsteSuperzahl = ErsteZahl + 49;  // 10 indicators
constexpr int VorigeZahl = ErsteSuperzahl + 10; // numbers of the previous drawing
constexpr int GeburtstagJackpot = VorigeZahl + 1;
constexpr int ErstesPaar = GeburtstagJackpot + 1;
constexpr int Paarmerkmale = 11;
constexpr int Anzahl = ErstesPaar + Paarmerkmale;

// The ticket grid: seven numbers a line, 1..7 the top one.
int zeile(int z) {
    return (z - 1) / 7;
}
int spalte(int z) {
    return (z - 1) % 7;
}

// ln(jackpot / 10 million euros): the jackpot's pull on occasional players.
double jackpotmass(const Umfeld& u) {
    return u.jackpot > 0 ? std::log(u.jackpot / 1e7) : 0.0;
}

// What players may have in mind when they put i and j on one row.
std::array<double, Paarmerkmale> paar(int i, int j, const Umfeld& u, double jz) {
    const int dz = std::abs(zeile(i) - zeile(j)), ds = std::abs(spalte(i) - spalte(j));
    const bool geburtstag = i <= 31 && j <= 31;
    return {double(std::abs(i - j) == 1),
            double(dz == 0),
            double(ds == 0),
            double(zeile(i) - spalte(i) == zeile(j) - spalte(j)),
            double(zeile(i) + spalte(i) == zeile(j) + spalte(j)),
            double(geburtstag),
            double(i <= 12 && j <= 12),
            double(i % 10 == j % 10),
            double(u.vorige[std::size_t(i)] && u.vorige[std::size_t(j)]),
            double(dz <= 1 && ds <= 1),
            geburtstag ? jz : 0.0};
}

struct Ridge {
    // In units of the class's mean count per drawing (see anpassen).
    double zahl = 0.1, superzahl = 0.1, umfeld = 0.1, paar = 0.1;
};

// The pair penalties rolling origin chooses among.
constexpr std::array<double, 6> Paarstrafen{10, 20, 30, 50, 80, 130};
const int Pruefjahre =
    qEnvironmentVariableIsSet("KW_PJ") ? qEnvironmentVariableIntValue("KW_PJ") : 2;

// Newton steps on the penalised Poisson log-likelihood.
std::vector<double> poissonAnpassen(const std::vector<std::vector<double>>& x,
                                    const std::vector<double>& y,
                                    const std::vector<double>& versatz,
                                    const std::vector<double>& strafe) {
    const std::size_t n = x.size(), p = strafe.size();
    if (p <= Konstante) return {};
    std::vector<double> theta(p, 0.0);
    double sy = 0, se = 0;
    for (std::size_t r = 0; r < n; ++r) {
        sy += y[r];
        se += std::exp(versatz[r]);
    }
    theta[Konstante] = sy > 0 ? std::log(sy / se) : 0.0;
    const auto ziel = [&](const std::vector<double>& t) {
        double l = 0;
        for (std::size_t r = 0; r < n; ++r) {
            double eta = versatz[r];
            for (std::size_t a = 0; a < p; ++a)
                eta += x[r][a] * t[a];
            l += y[r] * eta - std::exp(eta);
        }
        for (std::size_t a = 0; a < p; ++a)
            l -= 0.5 * strafe[a] * t[a] * t[a];
        return l;
    };
    double bisher = ziel(theta);
    for (int schritt = 0; schritt < 60; ++schritt) {
        std::vector<double> grad(p, 0.0);
        std::vector<double> h(p * p, 0.0);
        for (std::size_t r = 0; r < n; ++r) {
            double eta = versatz[r];
            for (std::size_t a = 0; a < p; ++a)
                eta += x[r][a] * theta[a];
            const double mu = std::exp(eta);
            const auto& xr = x[r];
            for (std::size_t a = 0; a < p; ++a) {
                if (xr[a] == 0) continue;
                grad[a] += xr[a] * (y[r] - mu);
                const double ma = mu * xr[a];
                for (std::size_t b = 0; b <= a; ++b)
                    h[a * p + b] += ma * xr[b];
            }
        }
        for (std::size_t a = 0; a < p; ++a) {
            grad[a] -= strafe[a] * theta[a];
            h[a * p + a] += strafe[a] + 1e-9;
            for (std::size_t b = 0; b < a; ++b)
                h[b * p + a] = h[a * p + b];
        }
        // Cholesky: h = L L^T, then solve for the step.
        for (std::size_t a = 0; a < p; ++a) {
            for (std::size_t b = 0; b <= a; ++b) {
                double s = h[a * p + b];
                for (std::size_t c = 0; c < b; ++c)
                    s -= h[a * p + c] * h[b * p + c];
                if (a == b)
                    h[a * p + a] = std::sqrt(std::max(s, 1e-12));
                else
                    h[a * p + b] = s / h[b * p + b];
            }
        }
        std::vector<double> d = grad;
        for (std::size_t a = 0; a < p; ++a) {
            for (std::size_t c = 0; c < a; ++c)
                d[a] -= h[a * p + c] * d[c];
            d[a] /= h[a * p + a];
        }
        for (std::size_t a = p; a-- > 0;) {
            for (std::size_t c = a + 1; c < p; ++c)
                d[a] -= h[c * p + a] * d[c];
            d[a] /= h[a * p + a];
        }
        double faktor = 1.0, neu = 0;
        bool angenommen = false;
        std::vector<double> kandidat(p);
        for (int halbieren = 0; halbieren < 30; ++halbieren, faktor /= 2) {
            for (std::size_t a = 0; a < p; ++a)
                kandidat[a] = theta[a] + faktor * d[a];
            neu = ziel(kandidat);
            if (neu >= bisher - 1e-9) {
                angenommen = true;
                break;
            }
        }
        // No step that does not lose (or one into numbers that overflow, as a feature the
        // drawings never vary gives): the fit stays where it is.
        if (!angenommen || !std::isfinite(neu)) break;
        const double gewinn = neu - bisher;
        theta = kandidat;
        bisher = neu;
        if (std::abs(gewinn) < 1e-7 * (1 + std::abs(bisher))) break;
    }
    return theta;
}

// The pair effects on top of the features, by rounds of Newton steps for one pair at a
// time (the pairs of a drawing overlap little): cheap where a full Hessian over the 1,176
// pairs would not be.
constexpr int Runden = 30;

void paareAnpassen(Klassenmodell& km, const std::vector<Fall>& faelle,
                   const std::vector<std::vector<double>>& x, const std::vector<double>& y,
                   const std::vector<double>& versatz, double strafe,
                   const std::vector<double>& vorbild) {
    constexpr std::size_t Breite = Zahlen + 1;
    km.paare.assign(Breite * Breite, 0.0);
    std::vector<double> mitte = vorbild.empty() ? km.paare : vorbild;
    std::vector<double> basis(faelle.size());
    for (std::size_t r = 0; r < faelle.size(); ++r) {
        double e = versatz[r];
        for (std::size_t a = 0; a < km.theta.size(); ++a)
            e += km.theta[a] * x[r][a];
        basis[r] = e;
    }
    const auto index = [&](int i, int j) {
        if (i > j) std::swap(i, j);
        return std::size_t(i) * Breite + std::size_t(j);
    };
    for (int runde = 0; runde < Runden; ++runde) {
        std::vector<double> grad(Breite * Breite, 0.0), kr(Breite * Breite, 0.0);
        for (std::size_t r = 0; r < faelle.size(); ++r) {
            const auto& z = faelle[r].ziehung.Zahlen;
            double e = basis[r];
            for (int a = 0; a < 6; ++a)
                for (int b = a + 1; b < 6; ++b)
                    e += km.paare[index(z[std::size_t(a)], z[std::size_t(b)])];
            const double mu = std::exp(e);
            for (int a = 0; a < 6; ++a)
                for (int b = a + 1; b < 6; ++b) {
                    const auto i = index(z[std::size_t(a)], z[std::size_t(b)]);
                    grad[i] += y[r] - mu;
                    kr[i] += mu;
                }
        }
        for (std::size_t i = 0; i < km.paare.size(); ++i)
            if (kr[i] > 0)
                km.paare[i] +=
                    (grad[i] - strafe * (km.paare[i] - mitte[i])) / (15 * kr[i] + strafe);
    }
}

double binom(int n, int k) {
    if (k < 0 || k > n) return 0;
    double r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

} // namespace

int merkmalzahl() {
    return Anzahl;
}

double reihenpreis(double datum) {
    static const double zwanzig = Datum::ausQDate(QDate(2020, 9, 23));
    if (datum < Datum::Regelwechsel) return 0.75;
    return datum < zwanzig ? 1.00 : 1.20;
}

int treffer(int klasse) {
    static constexpr int t[] = {6, 6, 5, 5, 4, 4, 3, 3, 2};
    return t[klasse - 1];
}

bool mitSuperzahl(int klasse) {
    return klasse % 2 == 1;
}

double gleichverteilt(int klasse) {
    const int m = treffer(klasse);
    return binom(6, m) * binom(43, 6 - m) / binom(49, 6) * (mitSuperzahl(klasse) ? 0.1 : 0.9);
}

Umfeld umfeldVor(const std::vector<TZiehung>& ziehungen, double datum, double jackpot) {
    Umfeld u;
    u.jackpot = jackpot;
    u.mittwoch = Datum::wochentag(datum) == 4;
    const auto it = std::lower_bound(ziehungen.begin(), ziehungen.end(), datum,
                                     [](const TZiehung& z, double d) { return z.Datum < d; });
    if (it != ziehungen.begin())
        for (const auto n : std::prev(it)->Zahlen)
            if (n >= 1 && n <= Zahlen) u.vorige[n] = true;
    return u;
}

std::vector<Fall> faelle(const std::vector<TZiehung>& ziehungen,
                         const std::vector<Quotenziehung>& quoten, double von, double bis) {
    std::map<double, const TZiehung*> nachDatum;
    for (const auto& z : ziehungen)
        nachDatum[z.Datum] = &z;
    std::vector<Fall> r;
    for (const auto& q : quoten) {
        if (q.datum < std::max(von, Datum::Regelwechsel) || q.datum > bis || !q.vollstaendig())
            continue;
        const auto it = nachDatum.find(q.datum);
        if (it == nachDatum.end()) continue;
        Fall f;
        f.ziehung = *it->second;
        const double jackpot =
            q.quote[0] > 0 ? q.quote[0] * double(std::max<std::int64_t>(1, q.gewinner[0])) : 0.0;
        f.umfeld = umfeldVor(ziehungen, q.datum, jackpot);
        f.reihen = q.einsatz / reihenpreis(q.datum);
        f.gewinner = q.gewinner;
        r.push_back(f);
    }
    return r;
}

std::vector<double> merkmale(const TZiehung& ziehung, const Umfeld& umfeld) {
    std::vector<double> x(Anzahl, 0.0);
    const double jz = jackpotmass(umfeld);
    x[Konstante] = 1;
    x[Jackpot] = jz;
    x[JackpotQuadrat] = jz * jz;
    x[Mittwoch] = umfeld.mittwoch ? 1 : 0;
    for (int a = 0; a < 6; ++a) {
        const int i = ziehung.Zahlen[std::size_t(a)];
        x[std::size_t(ErsteZahl + i - 1)] += 1;
        x[VorigeZahl] += umfeld.vorige[std::size_t(i)] ? 1 : 0;
        x[GeburtstagJackpot] += i <= 31 ? jz : 0;
        for (int b = a + 1; b < 6; ++b) {
            const auto p = paar(i, ziehung.Zahlen[std::size_t(b)], umfeld, jz);
            for (int f = 0; f < Paarmerkmale; ++f)
                x[std::size_t(ErstesPaar + f)] += p[std::size_t(f)];
        }
    }
    x[std::size_t(ErsteSuperzahl + std::min<int>(ziehung.Superzahl, 9))] = 1;
    return x;
}

double Zerlegung::eta(const std::array<std::uint8_t, 6>& zahlen, int superzahl) const {
    double e = c + g[std::size_t(superzahl)];
    for (int a = 0; a < 6; ++a) {
        e += u[zahlen[std::size_t(a)]];
        for (int b = a + 1; b < 6; ++b)
            e += v[zahlen[std::size_t(a)]][zahlen[std::size_t(b)]];
    }
    return e;
}

Strafen waehlen(const std::vector<Fall>& faelle) {
    // The years with enough drawings to check a fit on.
    std::map<int, int> jahre;
    for (const auto& f : faelle)
        ++jahre[Datum::zuQDate(f.ziehung.Datum).year()];
    std::vector<int> pruefjahre;
    for (auto it = jahre.rbegin(); it != jahre.rend() && int(pruefjahre.size()) < Pruefjahre; ++it)
        if (it->second >= 80) pruefjahre.push_back(it->first);
    Strafen gewaehlt;
    if (int(pruefjahre.size()) < Pruefjahre) return gewaehlt;
    // fehler[form][c][k]: how badly candidate c predicted class k over the checked years,
    // in its own fit (form 0) and in the calibrated shape of class 6 (form 1).
    std::array<std::array<std::array<double, 10>, Paarstrafen.size()>, 2> fehler{};
    for (const int jahr : pruefjahre) {
        std::vector<Fall> vorher, darin;
        for (const auto& f : faelle) {
            const int y = Datum::zuQDate(f.ziehung.Datum).year();
            if (y < jahr) vorher.push_back(f);
            if (y == jahr) darin.push_back(f);
        }
        if (vorher.size() < 200) return gewaehlt;
        std::vector<Strafen> kandidaten(Paarstrafen.size());
        for (std::size_t c = 0; c < Paarstrafen.size(); ++c)
            kandidaten[c].einzelpaar.fill(Paarstrafen[c]);
        const auto modelle = Modell::anpassenJe(vorher, kandidaten);
        for (std::size_t c = 0; c < Paarstrafen.size(); ++c) {
            const Modell& m = modelle[c];
            for (int k = ErsteKlasse; k <= 9; ++k)
                for (const int form : {0, 1}) {
                    if (form == 1 && k > 4) continue;
                    double summe = 0, quadrate = 0, abweichung = 0;
                    int n = 0;
                    for (const auto& f : darin) {
                        const double y = double(f.gewinner[std::size_t(k - 1)]);
                        const double mu = f.reihen * gleichverteilt(k) *
                                          std::exp(m.eta(k, f.ziehung, f.umfeld, form == 1));
                        abweichung += 2 * ((y > 0 ? y * std::log(y / mu) : 0) - (y - mu));
                        if (y > 0) {
                            const double l = std::log(y / mu);
                            summe += l;
                            quadrate += l * l;
                            ++n;
                        }
                    }
                    const double sd =
                        n > 1 ? std::sqrt(std::max(0.0, (quadrate - summe * summe / n) / (n - 1)))
                              : 0;
                    fehler[std::size_t(form)][c][std::size_t(k)] +=
                        k == 2 ? abweichung / double(darin.size()) : sd;
                }
        }
    }
    const auto beste = [&](int form, int k) {
        std::size_t b = 0;
        for (std::size_t c = 1; c < Paarstrafen.size(); ++c)
            if (fehler[std::size_t(form)][c][std::size_t(k)] <
                fehler[std::size_t(form)][b][std::size_t(k)])
                b = c;
        return b;
    };
    for (int k = ErsteKlasse; k <= 9; ++k)
        gewaehlt.einzelpaar[std::size_t(k)] = Paarstrafen[beste(0, k)];
    // The calibrated shape rests on class 6 as chosen.
    const std::size_t sechs = beste(0, 6);
    for (int k = ErsteKlasse; k <= 4; ++k)
        gewaehlt.sechserform[std::size_t(k)] =
            fehler[1][sechs][std::size_t(k)] <= fehler[0][beste(0, k)][std::size_t(k)];
    return gewaehlt;
}

Modell Modell::anpassen(const std::vector<Fall>& faelle) {
    return anpassen(faelle, waehlen(faelle));
}

Modell Modell::anpassen(const std::vector<Fall>& faelle, const Strafen& strafen) {
    return anpassenJe(faelle, {strafen}).front();
}

std::vector<Modell> Modell::anpassenJe(const std::vector<Fall>& faelle,
                                       const std::vector<Strafen>& strafen) {
    if (faelle.size() < 50)
        throw Fehler(QString::fromUtf8("Zu wenige Ziehungen mit Gewinnquoten (%1) für die "
                                       "Anpassung; nötig sind mindestens 50.")
                         .arg(faelle.size()));
    const Ridge ridge;
    std::vector<double> strafe(Anzahl, 0.0);
    for (int a = ErsteZahl; a < ErsteSuperzahl; ++a)
        strafe[std::size_t(a)] = ridge.zahl;
    for (int a = ErsteSuperzahl; a < VorigeZahl; ++a)
        strafe[std::size_t(a)] = ridge.superzahl;
    strafe[VorigeZahl] = strafe[GeburtstagJackpot] = ridge.umfeld;
    for (int a = ErstesPaar; a < Anzahl; ++a)
        strafe[std::size_t(a)] = ridge.paar;
    strafe[JackpotQuadrat] = ridge.umfeld;
    // Quota data of one weekday alone say nothing of the other: the weekday then stays 0.
    strafe[Mittwoch] = ridge.umfeld;

    std::vector<std::vector<double>> x;
    x.reserve(faelle.size());
    for (const auto& f : faelle)
        x.push_back(merkmale(f.ziehung, f.umfeld));
    // The features do not depend on the pair penalty: fitted once for every Strafen.
    std::vector<Modell> modelle(strafen.size());
    for (int k = 9; k >= ErsteKlasse; --k) {
        std::vector<double> y, versatz;
        for (const auto& f : faelle) {
            y.push_back(double(f.gewinner[std::size_t(k - 1)]));
            versatz.push_back(std::log(f.reihen * Beliebtheit::gleichverteilt(k)));
        }
        // The counts vary far more than Poisson's: the ridge grows with them, so that it
        // weighs the same against the data in every class.
        double mittel = 0;
        for (const double w : y)
            mittel += w / double(y.size());
        std::vector<double> s = strafe;
        for (auto& w : s)
            w *= std::max(1.0, mittel);
        const auto theta = poissonAnpassen(x, y, versatz, s);
        for (std::size_t i = 0; i < modelle.size(); ++i) {
            auto& m = modelle[i];
            auto& km = m.m_klassen[std::size_t(k - 1)];
            km.theta = theta;
            // A class with fewer winners leans on the pairs of the next class (one hit less).
            const std::vector<double> vorbild =
                k <= 7 ? m.m_klassen[std::size_t(k)].paare : std::vector<double>{};
            paareAnpassen(km, faelle, x, y, versatz,
                          strafen[i].einzelpaar[std::size_t(k)] * std::max(1.0, mittel), vorbild);
        }
    }
    for (std::size_t i = 0; i < modelle.size(); ++i) {
        auto& m = modelle[i];
        m.m_klassen[0] = m.m_klassen[1];
        m.kalibrieren(faelle);
        m.m_sechser = strafen[i].sechserform;
        m.m_sechser[1] = true;
    }
    return modelle;
}

Zerlegung Modell::eigeneZerlegung(int klasse, const Umfeld& umfeld) const {
    Zerlegung z;
    const auto& t = m_klassen[std::size_t(klasse - 1)].theta;
    if (t.empty()) return z;
    const double jz = jackpotmass(umfeld);
    z.c = t[Konstante] + t[Jackpot] * jz + t[JackpotQuadrat] * jz * jz +
          (umfeld.mittwoch ? t[Mittwoch] : 0.0);
    for (int i = 1; i <= Zahlen; ++i) {
        z.u[std::size_t(i)] = t[std::size_t(ErsteZahl + i - 1)] +
                              (umfeld.vorige[std::size_t(i)] ? t[VorigeZahl] : 0.0) +
                              (i <= 31 ? t[GeburtstagJackpot] * jz : 0.0);
        for (int j = i + 1; j <= Zahlen; ++j) {
            const auto p = paar(i, j, umfeld, jz);
            double s = 0;
            for (int f = 0; f < Paarmerkmale; ++f)
                s += t[std::size_t(ErstesPaar + f)] * p[std::size_t(f)];
            s += m_klassen[std::size_t(klasse - 1)].paar(i, j);
            z.v[std::size_t(i)][std::size_t(j)] = z.v[std::size_t(j)][std::size_t(i)] = s;
        }
    }
    for (int s = 0; s < 10; ++s)
        z.g[std::size_t(s)] = t[std::size_t(ErsteSuperzahl + s)];
    return z;
}

double Modell::eigenesEta(int klasse, const TZiehung& ziehung, const Umfeld& umfeld) const {
    const auto& t = m_klassen[std::size_t(klasse - 1)].theta;
    if (t.empty()) return 0;
    const auto x = merkmale(ziehung, umfeld);
    double e = 0;
    for (int a = 0; a < Anzahl; ++a)
        e += t[std::size_t(a)] * x[std::size_t(a)];
    const auto& km = m_klassen[std::size_t(klasse - 1)];
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b)
            e += km.paar(ziehung.Zahlen[std::size_t(a)], ziehung.Zahlen[std::size_t(b)]);
    return e;
}

namespace {
int sz(const TZiehung& z) {
    return std::min<int>(z.Superzahl, 9);
}
} // namespace

double Modell::eta(int klasse, const TZiehung& ziehung, const Umfeld& umfeld, bool sechser) const {
    if (!sechser || klasse > 4 || istGleichverteilt()) return eigenesEta(klasse, ziehung, umfeld);
    const auto& k = m_kalibrierung[std::size_t(klasse - 1)];
    const auto& t6 = m_klassen[5].theta;
    const auto& tq = m_klassen[std::size_t(k.superzahlklasse - 1)].theta;
    const int s = sz(ziehung);
    const double form =
        eigenesEta(6, ziehung, umfeld) - t6[Konstante] - t6[std::size_t(ErsteSuperzahl + s)];
    return k.a + k.b * form + tq[std::size_t(ErsteSuperzahl + s)];
}

double Modell::eta(int klasse, const TZiehung& ziehung, const Umfeld& umfeld) const {
    return eta(klasse, ziehung, umfeld, m_sechser[std::size_t(klasse)]);
}

Zerlegung Modell::zerlegung(int klasse, const Umfeld& umfeld) const {
    if (!m_sechser[std::size_t(klasse)] || istGleichverteilt())
        return eigeneZerlegung(klasse, umfeld);
    const auto& k = m_kalibrierung[std::size_t(klasse - 1)];
    Zerlegung z = eigeneZerlegung(6, umfeld);
    const auto& t6 = m_klassen[5].theta;
    const auto& tq = m_klassen[std::size_t(k.superzahlklasse - 1)].theta;
    z.c = k.a + k.b * (z.c - t6[Konstante]);
    for (auto& u : z.u)
        u *= k.b;
    for (auto& zeile : z.v)
        for (auto& v : zeile)
            v *= k.b;
    for (int s = 0; s < 10; ++s)
        z.g[std::size_t(s)] = tq[std::size_t(ErsteSuperzahl + s)];
    return z;
}

void Modell::kalibrieren(const std::vector<Fall>& faelle) {
    // Per drawing: the shape of class 6 without its constant and Superzahl.
    const auto& t6 = m_klassen[5].theta;
    std::vector<double> form;
    for (const auto& f : faelle)
        form.push_back(eigenesEta(6, f.ziehung, f.umfeld) - t6[Konstante] -
                       t6[std::size_t(ErsteSuperzahl + sz(f.ziehung))]);
    // Poisson fit of level and scale (or the level alone for a given scale).
    const auto anpassen = [&](int klasse, int szKlasse, std::optional<double> festesB) {
        Kalibrierung k;
        k.superzahlklasse = szKlasse;
        const auto& tq = m_klassen[std::size_t(szKlasse - 1)].theta;
        if (festesB) k.b = *festesB;
        double a = 0, b = k.b;
        for (int schritt = 0; schritt < 50; ++schritt) {
            double ga = 0, gb = 0, haa = 0, hab = 0, hbb = 0;
            for (std::size_t r = 0; r < faelle.size(); ++r) {
                const auto& f = faelle[r];
                const double y = double(f.gewinner[std::size_t(klasse - 1)]);
                const double mu =
                    f.reihen * gleichverteilt(klasse) *
                    std::exp(a + b * form[r] + tq[std::size_t(ErsteSuperzahl + sz(f.ziehung))]);
                ga += y - mu;
                gb += (y - mu) * form[r];
                haa += mu;
                hab += mu * form[r];
                hbb += mu * form[r] * form[r];
            }
            double da = 0, db = 0;
            if (festesB) {
                da = ga / haa;
            } else {
                const double det = haa * hbb - hab * hab;
                if (det <= 0) break;
                da = (hbb * ga - hab * gb) / det;
                db = (haa * gb - hab * ga) / det;
            }
            a += da;
            b += db;
            if (std::abs(da) + std::abs(db) < 1e-10) break;
        }
        k.a = a;
        k.b = b;
        return k;
    };
    auto& kal = m_kalibrierung;
    kal[3] = anpassen(4, 6, std::nullopt);
    kal[2] = anpassen(3, 5, std::nullopt);
    kal[1] = anpassen(2, 6, kal[3].b);
    kal[0] = kal[2];
    kal[0].a = kal[1].a + (kal[2].a - kal[3].a);
}

double Modell::erwartet(int klasse, const TZiehung& ziehung, const Umfeld& umfeld,
                        double reihen) const {
    return reihen * Beliebtheit::gleichverteilt(klasse) * std::exp(eta(klasse, ziehung, umfeld));
}

std::array<double, Zahlen + 1> Modell::zahlenbeliebtheit() const {
    std::array<double, Zahlen + 1> r{};
    r.fill(1.0);
    r[0] = 0;
    if (istGleichverteilt()) return r;
    // The winners of class 8 a drawing holding the number has on average, against those of
    // any drawing: the number's own effect together with the pairs it forms. Averaged over
    // drawings chosen at random with a fixed start, so the chart is the same every time.
    const Zerlegung z = zerlegung(8, Umfeld{});
    std::mt19937 zufall(20240101u);
    std::array<std::uint8_t, 49> kugeln{};
    std::iota(kugeln.begin(), kugeln.end(), std::uint8_t(1));
    std::array<double, Zahlen + 1> summe{};
    std::array<int, Zahlen + 1> anzahl{};
    double alle = 0;
    constexpr int Stichproben = 40000;
    for (int n = 0; n < Stichproben; ++n) {
        const std::array<std::uint8_t, 6> d = Beliebtheit::zufallsziehung(kugeln, zufall);
        const double w = std::exp(z.eta(d, 0) - z.g[0]);
        alle += w;
        for (const auto k : d) {
            summe[k] += w;
            ++anzahl[k];
        }
    }
    const double mittel = alle / Stichproben;
    for (int i = 1; i <= Zahlen; ++i)
        if (anzahl[std::size_t(i)] > 0)
            r[std::size_t(i)] = summe[std::size_t(i)] / anzahl[std::size_t(i)] / mittel;
    return r;
}

// Little-endian 32-bit counts and 64-bit doubles, class after class: the parameters
// and the pair effects; then the calibrated shapes and which classes take them.
QByteArray Modell::alsBytes() const {
    QByteArray b;
    const auto anhaengen = [&b](auto wert) {
        const auto le = qToLittleEndian(wert);
        b.append(reinterpret_cast<const char*>(&le), sizeof le);
    };
    for (const auto& k : m_klassen) {
        anhaengen(quint32(k.theta.size()));
        anhaengen(quint32(k.paare.size()));
        for (const double w : k.theta)
            anhaengen(std::bit_cast<quint64>(w));
        for (const double w : k.paare)
            anhaengen(std::bit_cast<quint64>(w));
    }
    for (const auto& k : m_kalibrierung) {
        anhaengen(std::bit_cast<quint64>(k.a));
        anhaengen(std::bit_cast<quint64>(k.b));
        anhaengen(qint32(k.superzahlklasse));
    }
    for (const bool s : m_sechser)
        anhaengen(quint8(s));
    return b;
}

std::optional<Modell> Modell::ausBytes(const QByteArray& bytes) {
    constexpr quint32 Paare = (Zahlen + 1) * (Zahlen + 1);
    qsizetype pos = 0;
    const auto lesen = [&](auto& wert) {
        if (bytes.size() - pos < qsizetype(sizeof wert)) return false;
        wert = qFromLittleEndian<std::remove_reference_t<decltype(wert)>>(bytes.constData() + pos);
        pos += qsizetype(sizeof wert);
        return true;
    };
    const auto werte = [&](std::vector<double>& ziel, quint32 n) {
        if (bytes.size() - pos < qsizetype(n) * 8) return false;
        ziel.resize(n);
        for (double& w : ziel) {
            quint64 roh = 0;
            lesen(roh);
            w = std::bit_cast<double>(roh);
        }
        return true;
    };
    Modell m;
    for (auto& k : m.m_klassen) {
        quint32 t = 0, p = 0;
        if (!lesen(t) || !lesen(p)) return std::nullopt;
        // A uniform model has no parameters at all; a fitted one has every one of them.
        if (!(t == 0 && p == 0) && (t != quint32(Anzahl) || p != Paare)) return std::nullopt;
        if (!werte(k.theta, t) || !werte(k.paare, p)) return std::nullopt;
    }
    for (auto& k : m.m_kalibrierung) {
        quint64 a = 0, b = 0;
        qint32 klasse = 0;
        if (!lesen(a) || !lesen(b) || !lesen(klasse) || klasse < 1 || klasse > 9)
            return std::nullopt;
        k.a = std::bit_cast<double>(a);
        k.b = std::bit_cast<double>(b);
        k.superzahlklasse = klasse;
    }
    for (bool& s : m.m_sechser) {
        quint8 w = 0;
        if (!lesen(w) || w > 1) return std::nullopt;
        s = w == 1;
    }
    if (pos != bytes.size()) return std::nullopt;
    return m;
}

} // namespace Beliebtheit
