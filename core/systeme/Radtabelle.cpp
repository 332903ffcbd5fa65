#include "core/systeme/Radtabelle.h"

#include "core/basis/Dateien.h"
#include "core/basis/Fehler.h"

#include <QFileInfo>
#include <QTextStream>
#include <bit>

namespace Systeme {

std::vector<Rad> raederLesen(const QByteArray& inhalt) {
    std::vector<Rad> raeder;
    std::optional<Rad> offen;
    bool kaputt = false;
    const auto zeilen = inhalt.split('\n');
    for (QByteArray z : zeilen) {
        z = z.trimmed();
        if (z.isEmpty() || z.startsWith('#')) continue;
        const auto teile = z.simplified().split(' ');
        if (teile.front() == "RAD") {
            offen.reset();
            kaputt = false;
            if (teile.size() != 4) continue;
            Rad r;
            bool a = false, b = false, c = false;
            r.n = teile[1].toInt(&a);
            r.garantie = {teile[2].toInt(&b), teile[3].toInt(&c)};
            if (a && b && c && zulaessig(r.n, r.garantie)) offen = r;
        } else if (teile.front() == "ENDE") {
            if (offen && !kaputt && !offen->reihen.empty()) raeder.push_back(*offen);
            offen.reset();
        } else if (offen) {
            std::uint64_t m = 0;
            for (const auto& t : teile) {
                bool ok = false;
                const int p = t.toInt(&ok);
                if (!ok || p < 1 || p > offen->n)
                    kaputt = true;
                else
                    m |= std::uint64_t(1) << (p - 1);
            }
            if (teile.size() != 6 || std::popcount(m) != 6) kaputt = true;
            offen->reihen.push_back(m);
        }
    }
    return raeder;
}

QByteArray raederSchreiben(const std::vector<Rad>& raeder) {
    QByteArray aus;
    for (const auto& r : raeder) {
        aus += "RAD " + QByteArray::number(r.n) + ' ' + QByteArray::number(r.garantie.t) + ' ' +
               QByteArray::number(r.garantie.p) + '\n';
        for (auto m : r.reihen) {
            QByteArray zeile;
            for (; m; m &= m - 1)
                zeile += (zeile.isEmpty() ? "" : " ") + QByteArray::number(std::countr_zero(m) + 1);
            aus += zeile + '\n';
        }
        aus += "ENDE\n";
    }
    return aus;
}

namespace {

std::vector<Rad> datei(const QString& pfad) {
    if (!QFileInfo(pfad).isFile()) return {};
    try {
        return raederLesen(Dateien::regulaerLesen(pfad, 64 << 20));
    } catch (const Fehler&) {
        return {};
    }
}

} // namespace

std::optional<Rad> gespeichertesRad(const Programmordner& ordner, int n, Garantie g) {
    std::optional<Rad> bestes;
    for (const auto& pfad : {ordner.datei(QString::fromLatin1(Radspeicher)),
                             ordner.lieferdatei(QString::fromLatin1(Lieferradtabelle))})
        for (const auto& r : datei(pfad))
            if (r.n == n && r.garantie == g &&
                (!bestes || r.reihen.size() < bestes->reihen.size()) && beweisen(r).gilt())
                bestes = r;
    return bestes;
}

bool radMerken(const Programmordner& ordner, const Rad& rad) {
    if (rad.reihen.empty() || !beweisen(rad).gilt()) return false;
    const QString pfad = ordner.datei(QString::fromLatin1(Radspeicher));
    auto raeder = datei(pfad);
    for (auto& r : raeder)
        if (r.n == rad.n && r.garantie == rad.garantie) {
            if (r.reihen.size() <= rad.reihen.size()) return false;
            r = rad;
            Dateien::atomarSchreiben(pfad, raederSchreiben(raeder));
            return true;
        }
    raeder.push_back(rad);
    Dateien::atomarSchreiben(pfad, raederSchreiben(raeder));
    return true;
}

std::optional<int> schoenheim(int n, Garantie g) {
    if (g.t != g.p) return std::nullopt;
    // L(n, k, t) = ceil(n / k * L(n - 1, k - 1, t - 1)), L(., ., 0) = 1, evaluated inside out.
    long long l = 1;
    for (int i = g.t - 1; i >= 0; --i) {
        const long long v = n - i, k = 6 - i;
        l = (v * l + k - 1) / k;
    }
    return int(l);
}

std::optional<int> bestBekannt(int n, Garantie g) {
    // Covering designs C(n, 6, t): the La Jolla Covering Repository (Gordon, Kuperberg,
    // Patashnik; dmgordon.org/cover). Seven and eight numbers are small enough to be exact:
    // a row of seven misses one number, so t + 1 rows; of eight, the missing pairs must leave no
    // independent set of n - t numbers (Turán). Lotto designs L(n, 6, p, t): the tables of Li
    // and van Rees (Lotto Design Tables, J. Combin. Designs 10, 2002).
    struct Eintrag {
        int n, t, p, groesse;
    };
    static constexpr Eintrag tabelle[] = {
        {7, 3, 3, 4},  {7, 4, 4, 5},   {7, 5, 5, 6},   {8, 3, 3, 4},    {8, 4, 4, 7},
        {8, 5, 5, 12}, {11, 4, 4, 32}, {12, 4, 4, 41}, {14, 4, 4, 80},  {12, 5, 5, 132},
        {12, 4, 6, 6}, {16, 3, 6, 6},  {12, 3, 5, 2},  {49, 3, 6, 163},
    };
    for (const auto& e : tabelle)
        if (e.n == n && e.t == g.t && e.p == g.p) return e.groesse;
    return std::nullopt;
}

} // namespace Systeme
