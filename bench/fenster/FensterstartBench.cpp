// What the window's start is made of, part by part, on the offscreen platform: the
// settings store, the language files and their switch, the database of the delivered
// history, the pages, the main window built, and built and shown (its first show reads
// the settings, provides the database and draws the first chart); and what the start
// leaves to the first use of the dialogs. The whole process, exec to the window mapped,
// is timed by tools/fensterstart.sh.
#include "app/TForm1.h"
#include "core/basis/Dateien.h"
#include "core/basis/Programmordner.h"
#include "core/basis/Uhr.h"
#include "core/draws/Csv.h"
#include "core/draws/Ziehungsdatei.h"
#include "core/draws/Ziehungshistorie.h"
#include "core/settings/Einstellungsschema.h"
#include "core/settings/Sprachdateien.h"
#include "gui/printing/DruckSteuerung.h"
#include "gui/programm/Anwendung.h"
#include "gui/programm/Sprachwahl.h"
#include "gui/seiten/Seiten.h"
#include "gui/shared/Einstellungsabgleich.h"
#include "platform/Einstellungsdatei.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A program folder of its own: the language files of the repository and the delivered
// history as its database; the settings in a folder of their own, written once by a
// window that closes as a player's does.
struct Umgebung {
    QTemporaryDir ordner;
    QString einstellungen;
    std::unique_ptr<Programmordner> programm;
    bool bereit = false;

    Umgebung() {
        einstellungen = ordner.filePath(QStringLiteral("konfig"));
        QDir().mkpath(einstellungen);
        qputenv("XDG_CONFIG_HOME", einstellungen.toLocal8Bit());
        qputenv("XDG_CONFIG_DIRS", einstellungen.toLocal8Bit());
        const QString programmpfad = ordner.filePath(QStringLiteral("programm"));
        QDir().mkpath(programmpfad + QStringLiteral("/land"));
        const QDir land(QStringLiteral(KUGELWERK_DATA "/land"));
        for (const QString& name : land.entryList(QDir::Files))
            QFile::copy(land.filePath(name), programmpfad + QStringLiteral("/land/") + name);
        QFile csv(QStringLiteral(KUGELWERK_DATA "/lotto-6aus49-history.csv"));
        if (!csv.open(QIODevice::ReadOnly)) return;
        const auto alle = Csv::lesen(Dateien::textDekodieren(csv.readAll()));
        QFile db(programmpfad + QLatin1Char('/') + QLatin1String(Ziehungsdatei::Name));
        if (alle.empty() || !db.open(QIODevice::WriteOnly)) return;
        db.write(Ziehungsdatei::packen(alle));
        db.close();
        programm = std::make_unique<Programmordner>(
            Programmordner::bestimmen(QCoreApplication::applicationDirPath(), programmpfad));
        {
            TForm1 f(*programm);
            f.show();
            f.close();
        }
        bereit = QFile::exists(Einstellungsdatei::benutzerpfad());
    }
};

Umgebung& umgebung() {
    static Umgebung u;
    return u;
}

#define BEREIT(state)                                                                              \
    if (!umgebung().bereit) return state.SkipWithError("no history or no settings store")

void BM_StartEinstellungen(benchmark::State& state) {
    BEREIT(state);
    for (auto _ : state) {
        Einstellungsdatei datei(Einstellungsdatei::benutzerpfad(), true);
        const Einstellungsstand st = Einstellungsschema::laden(
            Einstellungsschluessel(datei, Einstellungen::Ridar), Uhr::heuteTag());
        benchmark::DoNotOptimize(st.Sprache);
    }
}
BENCHMARK(BM_StartEinstellungen)->Unit(benchmark::kMillisecond);

void BM_StartSprachdatei(benchmark::State& state) {
    BEREIT(state);
    const QString datei = umgebung().programm->lieferdatei(QStringLiteral("land/bezeich.txt"));
    for (auto _ : state) {
        auto texte = Sprachdateien::Texte::laden(datei, QStringLiteral("de"));
        if (!texte) return state.SkipWithError("no key file");
    }
}
BENCHMARK(BM_StartSprachdatei)->Unit(benchmark::kMillisecond);

// The switch the start does: the stored language applied to every window.
void BM_StartSprachumschaltung(benchmark::State& state) {
    BEREIT(state);
    TForm1 f(*umgebung().programm);
    for (auto _ : state)
        f.sprachwahl()->waehlen(0);
}
BENCHMARK(BM_StartSprachumschaltung)->Unit(benchmark::kMillisecond);

// The file read and decoded as a process's first read does (Ziehungsdatei::lesen keeps
// what it read while the file is unchanged), and the history the charts work on.
void BM_StartDatenbank(benchmark::State& state) {
    BEREIT(state);
    const QString pfad = umgebung().programm->datei(QLatin1String(Ziehungsdatei::Name));
    for (auto _ : state) {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly)) return state.SkipWithError("no database");
        const auto alle = Ziehungsdatei::entpacken(f.readAll());
        benchmark::DoNotOptimize(Ziehungshistorie(alle).anzahl());
    }
}
BENCHMARK(BM_StartDatenbank)->Unit(benchmark::kMillisecond);

void BM_StartSeiten(benchmark::State& state) {
    BEREIT(state);
    for (auto _ : state) {
        QTabWidget reiter;
        benchmark::DoNotOptimize(seitenBauen(&reiter).PageControl1);
        state.PauseTiming();
        reiter.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartSeiten)->Unit(benchmark::kMillisecond);

void BM_StartHauptfenster(benchmark::State& state) {
    BEREIT(state);
    for (auto _ : state) {
        auto f = std::make_unique<TForm1>(*umgebung().programm);
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartHauptfenster)->Unit(benchmark::kMillisecond);

// Built and shown: the first show runs the start-up sequence.
void BM_StartHauptfensterGezeigt(benchmark::State& state) {
    BEREIT(state);
    for (auto _ : state) {
        auto f = std::make_unique<TForm1>(*umgebung().programm);
        f->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        f->hide();
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartHauptfensterGezeigt)->Unit(benchmark::kMillisecond);

// What the start leaves to the first use: the number chooser, the print and positioning
// dialogs with the printers asked for, and the mail window, built in a shown window.
void BM_SpaeterGebaut(benchmark::State& state) {
    BEREIT(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto f = std::make_unique<TForm1>(*umgebung().programm);
        f->show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        f->kontext().alleBauen();
        benchmark::DoNotOptimize(f->findChild<DruckSteuerung*>()->drucker().aktuellerIndex());
        state.PauseTiming();
        f->hide();
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SpaeterGebaut)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Anwendung::einrichten(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
