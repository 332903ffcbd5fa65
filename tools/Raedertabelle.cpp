// The table of wheels delivered with the program (data/Raedertabelle.txt): the program's own
// search for the common cases, each wheel proved before it is written. A wheel already in the
// table stays unless the search finds a smaller one, so running it again only improves it.
//
//   kugelwerk-raeder TABELLE [--seconds S] [--threads T]
#include "core/basis/Dateien.h"
#include "core/basis/Fehler.h"
#include "core/basis/Prozessoren.h"
#include "core/systeme/Radsuche.h"
#include "core/systeme/Radtabelle.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

using namespace Systeme;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 2) {
        std::fprintf(stderr, "kugelwerk-raeder TABELLE [--seconds S] [--threads T]\n");
        return 2;
    }
    const QString pfad = a[1];
    double sekunden = 5;
    int threads = std::min(5, Prozessoren::anzahl());
    for (int i = 2; i + 1 < a.size(); i += 2) {
        if (a[i] == QLatin1String("--seconds")) sekunden = a[i + 1].toDouble();
        if (a[i] == QLatin1String("--threads")) threads = a[i + 1].toInt();
    }
    std::vector<Rad> alt;
    if (QFileInfo(pfad).isFile()) alt = raederLesen(Dateien::regulaerLesen(pfad, 64 << 20));

    std::vector<std::pair<int, Garantie>> faelle;
    const Garantie garantien[] = {{3, 3}, {4, 4}, {5, 5}, {3, 4}, {3, 5},
                                  {3, 6}, {4, 5}, {4, 6}, {5, 6}};
    for (int n = 7; n <= 20; ++n)
        for (const auto g : garantien)
            faelle.push_back({n, g});
    faelle.push_back({49, {3, 6}});

    std::vector<Rad> neu;
    for (const auto& [n, g] : faelle) {
        std::optional<Rad> bisher;
        for (const auto& r : alt)
            if (r.n == n && r.garantie == g && beweisen(r).gilt() &&
                (!bisher || r.reihen.size() < bisher->reihen.size()))
                bisher = r;
        Suchauftrag auftrag;
        auftrag.n = n;
        auftrag.garantie = g;
        auftrag.sekunden = sekunden;
        auftrag.threads = threads;
        auftrag.ziel = std::max(bestBekannt(n, g).value_or(0), schoenheim(n, g).value_or(0));
        auftrag.start = bisher;
        Rad r = (bisher && auftrag.ziel > 0 && int(bisher->reihen.size()) <= auftrag.ziel)
                    ? *bisher
                    : suchen(auftrag);
        if (bisher && (r.reihen.empty() || bisher->reihen.size() <= r.reihen.size())) r = *bisher;
        if (r.reihen.empty() || !beweisen(r).gilt()) {
            std::fprintf(stderr, "%d %d if %d: kein Rad\n", n, g.t, g.p);
            continue;
        }
        std::printf("%d;%dif%d;%zu;%s;%s\n", n, g.t, g.p, r.reihen.size(),
                    bestBekannt(n, g) ? QByteArray::number(*bestBekannt(n, g)).constData() : "",
                    schoenheim(n, g) ? QByteArray::number(*schoenheim(n, g)).constData() : "");
        std::fflush(stdout);
        neu.push_back(r);
    }
    try {
        Dateien::atomarSchreiben(pfad, "# Raeder von kugelwerk-raeder, jedes bewiesen.\n" +
                                           raederSchreiben(neu));
    } catch (const Fehler& f) {
        std::fprintf(stderr, "%s\n", f.text().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
