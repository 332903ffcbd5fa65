// The settings store at scale: a file of n values read, the same values written
// into the in-memory store and each of them read back. Both grow with n, not n².
#include "platform/Einstellungsdatei.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Short distinct names keep 450,000 values under the store's size cap.
QString name(qint64 i) {
    return QString::number(i, 36);
}

QByteArray datei(qint64 n) {
    QByteArray text = "[HKEY_CURRENT_USER\\SOFTWARE\\Velmar\\Ridar]\n";
    text.reserve(n * 14);
    for (qint64 i = 0; i < n; ++i)
        text += '"' + name(i).toLatin1() + "\"=hex:01\n";
    return text;
}

void BM_EinstellungsdateiLesen(benchmark::State& state) {
    const QByteArray inhalt = datei(state.range(0));
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("kugelwerk.reg"));
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write(inhalt);
    f.close();
    for (auto _ : state) {
        Einstellungsdatei d(pfad);
        if (d.namen(Einstellungen::Ridar).size() != state.range(0))
            return state.SkipWithError("values lost");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EinstellungsdateiLesen)
    ->RangeMultiplier(3)
    ->Range(50000, 450000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_SpeicherSchreibenUndLesen(benchmark::State& state) {
    const qint64 n = state.range(0);
    for (auto _ : state) {
        EinstellungenImSpeicher s;
        {
            Einstellungsstapel stapel(s);
            for (qint64 i = 0; i < n; ++i)
                s.schreiben(Einstellungen::Ridar, name(i), Einstellungswert::ausZahl(int(i)));
        }
        qint64 summe = 0;
        for (qint64 i = 0; i < n; ++i)
            summe += s.lesen(Einstellungen::Ridar, name(i).toUpper())->zahl;
        benchmark::DoNotOptimize(summe);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_SpeicherSchreibenUndLesen)
    ->RangeMultiplier(3)
    ->Range(50000, 450000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
